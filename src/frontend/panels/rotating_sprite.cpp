/*
 * Turns a sprite by reading its angle from a shared table, rotating it by one frame's share and
 * writing the result back. The subclasses supply the table and, for the main menu, the clock.
 */
#include "frontend/panels/rotating_sprite.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace game {

namespace {
// The array's elements are filled explicitly so that every slot starts as a valid rotation with no
// turn.
template <std::size_t N> std::array<engine::Quaternion, N> IdentityTable() {
    std::array<engine::Quaternion, N> t;
    t.fill(engine::Quaternion::Identity());
    return t;
}
}  // namespace

float RotatingSprite::frameTime() const { return engine::Time::deltaTime(); }

void RotatingSprite::Update() {
    int count = 0;
    engine::Quaternion* angles = table(count);
    // With 12 entries the valid indices are 0 to 11. Disabling the script below keeps the warning
    // from being repeated every frame.
    if (index < 0 || index >= count) {
        engine::Log::Warning("Spinner '" + gameObject()->name() + "' has index " + std::to_string(index) +
                             " outside its table of " + std::to_string(count) + "; it does not turn.");
        SetEnabled(false);
        return;
    }
    engine::Transform* t = transform();
    t->SetRotation(angles[index]);
    // At speed 30 a frame of 0.02 seconds adds 0.6 degrees. Active spinners with the same index
    // each add their share to the same slot.
    t->Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), speed * frameTime(), engine::Space::Self);
    angles[index] = t->rotation();
}

engine::Quaternion* RotatingSpriteGame::table(int& count) const {
    static std::array<engine::Quaternion, 12> rotations = IdentityTable<12>();
    count = static_cast<int>(rotations.size());
    return rotations.data();
}

engine::Quaternion* RotatingSpriteMainMenu::table(int& count) const {
    static std::array<engine::Quaternion, 3> rotations = IdentityTable<3>();
    count = static_cast<int>(rotations.size());
    return rotations.data();
}

float RotatingSpriteMainMenu::frameTime() const {
    return UseUnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

}  // namespace game
