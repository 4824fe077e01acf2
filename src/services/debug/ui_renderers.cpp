/*
 * Finds a scene object by the name in a label and switches one component of it, or passes a
 * quality preset on to the quality manager. Nothing happens outside development builds.
 */
#include "services/debug/ui_renderers.h"

#include "engine/game_object.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/graphic.h"
#include "foundation/helper_functions.h"
#include "foundation/logging.h"
#include "foundation/quality_settings_manager.h"
#include "services/debug/development_build.h"

namespace game {

namespace {

// T chooses the component to switch. A missing label, object or component ends the call silently,
// so a log line means that a component was found and is being switched.
template <typename T>
void Switch(const engine::Ref<engine::Text>& name, bool on, const char* onText, const char* offText) {
    if (!IsDevelopmentBuild() || !name) return;
    engine::GameObject* object = engine::GameObject::Find(name->text());
    T* target = object ? object->GetComponent<T>() : nullptr;
    if (!target) return;
    // The path is logged because the typed name alone may fit several objects, and only the one
    // found is switched.
    Logging::Log((on ? onText : offText) + HelperFunctions::GetPath(*object));
    target->SetEnabled(on);
}

}  // namespace

void UIRenderers::switchRenderer(bool on) {
    Switch<engine::Renderer>(rendName, on, "Activate Rend: ", "Deactivate Rend: ");
}

void UIRenderers::switchImage(bool on) { Switch<engine::Image>(rendName, on, "Activate Img: ", "Deactivate Img: "); }

void UIRenderers::SetLowQS() {
    if (IsDevelopmentBuild()) QualitySettingsManager::Instance()->DEBUG_SetQualitySettingLow();
}

void UIRenderers::SetDefQS() {
    if (IsDevelopmentBuild()) QualitySettingsManager::Instance()->DEBUG_SetQualitySettingDefault();
}

}  // namespace game
