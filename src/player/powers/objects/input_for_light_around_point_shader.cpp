/*
 * A flag, worked out anew on each power or stage change, decides whether Update writes the
 * object's position into the data texture. This spares Update the list searches in every frame.
 * When the flag goes false the writing just stops, and the last pixels stay in the texture.
 */
#include "player/powers/objects/input_for_light_around_point_shader.h"

#include <algorithm>

#include "engine/rendering/texture.h"
#include "engine/transform.h"
#include "foundation/helper_functions.h"
#include "player/powers/objects/stage_list.h"
#include "player/powers/player_powers_manager.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

void InputForLightAroundPointShader::Awake() {
    _subscriptions.Add(
        PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe([this](PlayerPowersEnum) { RefreshUpdateFlag(); }));
}

void InputForLightAroundPointShader::Start() {
    _subscriptions.Add(StageManager::Instance()->NewStageEnter.Subscribe(
        [this](const std::shared_ptr<Stage>&, const std::shared_ptr<Stage>&) { RefreshUpdateFlag(); }));
}

bool InputForLightAroundPointShader::IsStageInMyList(const Stage* stage) const {
    return IsStageInList(_availableInStages, stage);
}

bool InputForLightAroundPointShader::IsPowerInMyList(PlayerPowersEnum power) const {
    return std::find(_availableInPowers.begin(), _availableInPowers.end(), power) != _availableInPowers.end();
}

void InputForLightAroundPointShader::RefreshUpdateFlag() {
    StageControl* control = StageManager::Instance()->CurrentStageControl();
    const Stage* stage = control ? control->ControledStage().get() : nullptr;
    // Without a current stage the flag keeps its last value instead of turning false.
    if (!stage) return;
    // Both lists have to match, and an empty list matches nothing, so an object with no stages or
    // no powers listed never writes.
    _updateFlag = IsStageInMyList(stage) && IsPowerInMyList(PlayerPowersManager::Instance()->CurrentPower());
}

void InputForLightAroundPointShader::Update() {
    engine::Texture2D* texture = dataTexture.get();
    if (!texture || !_updateFlag) return;
    // Has to come before the pixel writes, which it would otherwise wipe.
    PlayerPowersManager::Instance()->ClearDataTexture4x4(*texture);
    const engine::Vector3 p = transform()->position();
    const float axes[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i)
        texture->SetPixel(0, i, HelperFunctions::EncodeFloatRGBA(
                                    HelperFunctions::TransformValueTo01(axes[i], -CubeHalfSide, CubeHalfSide)));
    // The shader sees the new pixels only after Apply.
    texture->Apply();
}

}  // namespace game
