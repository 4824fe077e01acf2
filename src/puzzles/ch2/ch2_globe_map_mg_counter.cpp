/*
 * Splits a count into three digits and turns one wheel per digit, each in its own routine, until
 * it stands at that digit's face.
 */
#include "puzzles/ch2/ch2_globe_map_mg_counter.h"

#include <algorithm>

#include "engine/game_object.h"
#include "puzzles/contract/turn_towards.h"

namespace game {

// With the default step, 9 lies one step from blank (about 32.7 degrees) and 0 lies ten (about
// 327.3).
engine::Quaternion CH2_GlobeMap_MG_Counter::FaceRotation(int digit) const {
    if (digit == Blank) return engine::Quaternion::Euler(0.0f, 0.0f, 0.0f);
    return engine::Quaternion::Euler(static_cast<float>(10 - digit) * _stepOnCircle, 0.0f, 0.0f);
}

void CH2_GlobeMap_MG_Counter::RefreshNumber(int newNumber) {
    if (!gameObject()->activeInHierarchy()) return;
    // A turn still running toward the old number would pull the same wheel against the new one.
    StopAllRoutines();
    // A negative count would pick faces that are no digit.
    const int n = std::clamp(newNumber, 0, 999);
    const int hundreds = n / 100;
    const int tens = (n % 100) / 10;
    const int units = n % 10;
    // Only leading zeros go blank: 40 shows blank, 4, 0, while 305 keeps its middle 0.
    StartRoutine(TurnTile(left, hundreds, hundreds == 0));
    StartRoutine(TurnTile(mid, tens, hundreds == 0 && tens == 0));
    StartRoutine(TurnTile(right, units, false));
}

engine::Routine CH2_GlobeMap_MG_Counter::TurnTile(engine::Ref<engine::Transform> wheel, int numberToShow, bool noNumber) {
    if (!wheel) co_return;
    const engine::Quaternion target = FaceRotation(noNumber ? Blank : numberToShow);
    while (wheel && TurnLocalRotationTowards(*wheel, target, _turningSpeed)) co_await engine::WaitForEndOfFrame();
}

}  // namespace game
