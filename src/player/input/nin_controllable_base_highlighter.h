#pragma once
// How a navigable control shows that it is selected: a phase from 0 (not highlighted) to 1 (fully
// highlighted) that fades in over 0.3 s and out over 0.15 s of unscaled time, so it also plays in the
// paused game. A fade started from a half-faded phase goes on from there over the full duration.

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/routine.h"

namespace game::Orvik::Veltane::Core::UI {

class NinControllableBaseHighlighter : public engine::Script {
public:
    virtual void StartHighlight(bool instant);
    virtual void EndHighlight(bool instant);
    // Shows the phase.
    virtual void UpdateHighlight(float hphase) = 0;
    void SafeStopHighlightCoroutine();

    float StartHighlightDuration = 0.3f;
    float EndtHighlightDuration = 0.15f;
    float HighlightPhase() const { return highlightPhase; }

private:
    engine::Routine fade(float target, float duration);
    void show(float phase);

    float highlightPhase = 0.0f;
    engine::RoutineHandle highlightroutine;
    bool highlighting = false;
    bool removingHiglighting = false;
};

// A highlighter that blends a colour from NoHighlightColor to FullHighlightColor with the phase.
class NinControllableColorHighlighter : public NinControllableBaseHighlighter {
public:
    engine::Color NoHighlightColor = engine::Color::White();
    engine::Color FullHighlightColor = engine::Color::Red();

protected:
    engine::Color ColorAt(float hphase) const { return engine::Color::Lerp(NoHighlightColor, FullHighlightColor, hphase); }
};

}  // namespace game::Orvik::Veltane::Core::UI
