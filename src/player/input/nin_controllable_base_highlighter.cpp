/*
 * Moves a highlight phase between 0 and 1, at once or as a fade, and hands each value to
 * UpdateHighlight. One fade runs at a time: starting either direction stops the other and goes on
 * from the phase reached.
 */
#include "player/input/nin_controllable_base_highlighter.h"

#include "engine/time.h"

namespace game::Orvik::Veltane::Core::UI {

void NinControllableBaseHighlighter::show(float phase) {
    highlightPhase = phase;
    UpdateHighlight(phase);
}

void NinControllableBaseHighlighter::SafeStopHighlightCoroutine() {
    if (!highlightroutine) return;
    StopRoutine(highlightroutine);
    // A routine stopped midway never reaches the line that clears its own flag. Left set, the flag
    // would make the next StartHighlight or EndHighlight return early.
    highlighting = false;
    removingHiglighting = false;
}

void NinControllableBaseHighlighter::StartHighlight(bool instant) {
    if (instant) {
        SafeStopHighlightCoroutine();
        show(1.0f);
        return;
    }
    // A fade in that is already running goes on; restarting it on repeated calls would put off its
    // end.
    if (highlighting) return;
    SafeStopHighlightCoroutine();
    if (IsActiveAndEnabled()) highlightroutine = StartRoutine(fade(1.0f, StartHighlightDuration));
    else show(1.0f);
}

void NinControllableBaseHighlighter::EndHighlight(bool instant) {
    if (instant) {
        SafeStopHighlightCoroutine();
        show(0.0f);
        return;
    }
    if (removingHiglighting) return;
    SafeStopHighlightCoroutine();
    if (IsActiveAndEnabled()) highlightroutine = StartRoutine(fade(0.0f, EndtHighlightDuration));
    else show(0.0f);
}

engine::Routine NinControllableBaseHighlighter::fade(float target, float duration) {
    // A reference to the flag of this direction, so the same code marks a fade in or a fade out as
    // running.
    bool& running = target > 0.5f ? highlighting : removingHiglighting;
    const float from = highlightPhase;
    running = true;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Fading in from 0.5 over 0.3 s, the phase after 0.15 s is 0.5 + 0.5 * 0.15 / 0.3 = 0.75.
        // A duration of 0 skips the loop and with it the division.
        show(from + (target - from) * elapsed / duration);
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    running = false;
    // The last frame usually passes the duration, so the exact target is set here instead of a
    // value beyond it.
    show(target);
}

}  // namespace game::Orvik::Veltane::Core::UI
