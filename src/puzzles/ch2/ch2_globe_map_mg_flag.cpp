/*
 * Turns the flag a little each frame toward the angles of its owner state, and stops when it gets
 * there.
 */
#include "puzzles/ch2/ch2_globe_map_mg_flag.h"

#include "engine/game_object.h"
#include "puzzles/contract/turn_towards.h"

namespace game {

void CH2_GlobeMap_MG_Flag::RefreshFlag(bool conquered) {
    if (!gameObject()->activeInHierarchy()) return;
    // Two routines with different targets would turn the flag against each other.
    StopAllRoutines();
    StartRoutine(FlagRoutine(conquered));
}

engine::Routine CH2_GlobeMap_MG_Flag::FlagRoutine(bool conquered) {
    if (!flag) co_return;
    const engine::Quaternion target = engine::Quaternion::Euler(conquered ? _conquered : _notConquered);
    while (flag && TurnLocalRotationTowards(*flag, target, _turningSpeed)) co_await engine::WaitForEndOfFrame();
}

}  // namespace game
