/*
 * Plays the pop-up as a small state machine: ShowDefeatFlag arms it and shows the renderer, then
 * Update advances the clock and places the flag by the curve until the time is up. Both share
 * CurrentlyAnimating and ElapsedTime.
 */
#include "puzzles/ch2/ch2_globe_map_mg_defeat_flag.h"

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/time.h"
#include "foundation/logging.h"

namespace game {

void CH2_GlobeMap_MG_DefeatFlag::ShowRenderer(bool visible) {
    if (engine::Renderer* r = defeatFlagRenderer.get()) r->SetEnabled(visible);
}

void CH2_GlobeMap_MG_DefeatFlag::Start() {
    defeatFlagRenderer = gameObject()->GetComponent<engine::Renderer>();
    ShowRenderer(false);
}

void CH2_GlobeMap_MG_DefeatFlag::ShowDefeatFlag() {
    if (!gameObject()->activeInHierarchy()) return;
    // Mirrors the time about the middle, which keeps the height because the default curve is
    // symmetric: with 1.5 seconds, 1.2 becomes 0.3. A flag still rising just goes on.
    if (CurrentlyAnimating && ElapsedTime > _animationDuration / 2.0f) ElapsedTime = _animationDuration - ElapsedTime;
    CurrentlyAnimating = true;
    ShowRenderer(true);
}

void CH2_GlobeMap_MG_DefeatFlag::Update() {
    if (!defeatFlag || !CurrentlyAnimating) return;
    ElapsedTime += engine::Time::deltaTime();
    float t = 1.0f;
    if (_animationDuration > 0.0f) {
        t = engine::Mathf::Clamp01(ElapsedTime / _animationDuration);
    } else {
        Logging::LogBugReport("CH2_GlobeMap_MG_DefeatFlag " + gameObject()->name() + ": animation duration is 0, the pop-up ends at once",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    }
    if (t >= 1.0f) {
        CurrentlyAnimating = false;
        // Only the clock is reset; t stays 1, so the line below still puts the flag at the curve's
        // end.
        ElapsedTime = 0.0f;
        ShowRenderer(false);
    }
    defeatFlag->SetLocalPosition(engine::Vector3::Lerp(_hiddenPosition, _visiblePosition, _curve.Evaluate(t)));
}

}  // namespace game
