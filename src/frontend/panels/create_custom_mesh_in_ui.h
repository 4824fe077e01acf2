#pragma once
// Shows a custom mesh with a material in the interface, and hides it at once or after a delay.

#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class CanvasRenderer;
class Material;
class Mesh;
}  // namespace engine

namespace game {

class CreateCustomMeshInUI : public engine::Script {
public:
    void Show();
    // Hides now for a delay of 0, else after that many seconds of scaled time unless cancelled.
    void Hide(float delay);

    engine::Ref<engine::CanvasRenderer> canvasRederer;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> mat;

private:
    engine::Routine DelayedHide(float delay);
    void hideNow();
};

}  // namespace game
