/*
 * Hands a mesh and its material to a canvas renderer and switches the object on, or clears the
 * renderer and switches the object off. Show and Hide first stop the running routines, so the
 * latest call wins over a hide still waiting.
 */
#include "frontend/panels/create_custom_mesh_in_ui.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_renderer.h"

namespace game {

void CreateCustomMeshInUI::Show() {
    StopAllRoutines();
    if (engine::CanvasRenderer* renderer = canvasRederer.get()) {
        renderer->Clear();
        renderer->SetMesh(mesh);
        renderer->SetMaterial(mat);
    }
    gameObject()->SetActive(true);
}

void CreateCustomMeshInUI::Hide(float delay) {
    StopAllRoutines();
    if (delay == 0.0f) {
        hideNow();
        return;
    }
    StartRoutine(DelayedHide(delay));
}

engine::Routine CreateCustomMeshInUI::DelayedHide(float delay) {
    co_await engine::WaitForSeconds(delay);
    hideNow();
}

void CreateCustomMeshInUI::hideNow() {
    if (engine::CanvasRenderer* renderer = canvasRederer.get()) renderer->Clear();
    gameObject()->SetActive(false);
}

}  // namespace game
