/*
 * On start it hands the input manager its own RectTransform and zone kind, or does nothing without
 * a manager instance.
 */
#include "player/input/register_ui_game_zone.h"

#include "engine/ui/rect_transform.h"
#include "player/input/input_manager_advanced.h"

namespace game {

void RegisterUIGameZone::Start() {
    if (InputManagerAdvanced* input = InputManagerAdvanced::Instance())
        input->RegisterNewGameZone(ZoneType, GetComponent<engine::RectTransform>());
}

}  // namespace game
