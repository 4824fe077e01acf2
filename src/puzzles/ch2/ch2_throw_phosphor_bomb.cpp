/*
 * Registers REFLNODE_FireBomb by name for callers that go through reflection, and passes the spawn
 * point and ForceValue to the held bomb's Launch; each call uses that same bomb and creates none.
 */
#include "puzzles/ch2/ch2_throw_phosphor_bomb.h"

#include "engine/reflection/class_binder.h"

namespace game {

namespace {
const engine::ClassRegistration<CH2_ThrowPhosphorBomb, engine::Script> ch2ThrowPhosphorBombReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_FireBomb"), &CH2_ThrowPhosphorBomb::REFLNODE_FireBomb);
});
}  // namespace

CH2_ThrowPhosphorBomb::~CH2_ThrowPhosphorBomb() = default;

void CH2_ThrowPhosphorBomb::REFLNODE_FireBomb() {
    if (!SpawnPointAndDirection || !InstantiatedBomb) return;
    InstantiatedBomb->Launch(*SpawnPointAndDirection, ForceValue);
}

}  // namespace game
