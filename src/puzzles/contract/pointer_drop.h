#pragma once
// The drop test of the puzzles whose pieces are carried by the finger: where the pointer is let go.

namespace engine {
class Collider;
}

namespace game {

// The longest drop the ray reaches, in units from the main camera.
inline constexpr float PointerDropDistance = 50.0f;

// The collider the ray from the main camera through the pointer hits first, within 50 units and on every
// layer but "BBT"; null when it hits nothing.
engine::Collider* ColliderUnderDrop();

// The drop lands on place: the hit collider's object has place as its collider. False for a missing place.
bool IsPointerDropOn(const engine::Collider* place);

}  // namespace game
