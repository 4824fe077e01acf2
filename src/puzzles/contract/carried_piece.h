#pragma once
// Small steps of the puzzles whose pieces the finger carries: a layer switched by name, a collider
// switched on or off, a sound played by name.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class ActionObject;

// An unknown layer name leaves the layer as it is (the engine logs it).
void SetLayerByName(engine::GameObject* object, const std::string& layer);
// The piece's own collider; nothing for a missing piece or collider.
void SetPieceColliderEnabled(ActionObject* piece, bool enabled);
// The empty name plays nothing.
void PlayNamedSound(const std::string& sound);

}  // namespace game
