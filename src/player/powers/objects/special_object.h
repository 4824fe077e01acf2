/*
 * Couples a dissolve value to the player's power and stage, with settings for the fade and the
 * boost. The public show and hide calls are the same ones the private event handlers use, so an
 * outside call lasts only until the next event that decides otherwise. A fade picks its speed,
 * global or local, when it starts, so a change of speed waits for the next fade.
 */
#pragma once
// An object revealed by echo waves: it dissolves in while echo waves are on (in its stages, or in every
// stage when it lists none) and vanishes at once when they go off. All material writes go to the shared
// material, so special objects sharing a material dissolve together.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "foundation/identifiable_component.h"
#include "player/powers/player_powers_enum.h"

namespace engine {
class Renderer;
}

namespace game {

class Stage;

enum class SpecialObjectTypeEnum { SpecialObjectPainted = 0, SpecialObjectXRayed = 1 };

// A subclass that overrides Awake or Start must call these versions, or the subscriptions and the
// hidden starting state are lost.
class SpecialObject : public IdentifiableComponent {
public:
    // Shader LOD limit while the dissolve value is moving; RestingLOD replaces it once the end is
    // reached.
    static constexpr int ShowingLOD = 90;
    static constexpr int RestingLOD = 80;

    bool UseGlobalDissolveSpeed() const { return _useGlobalDissolveSpeed; }
    void SetUseGlobalDissolveSpeed(bool value) { _useGlobalDissolveSpeed = value; }
    float LocalShowSpeed() const { return _localShowSpeed; }
    // Negative speeds become 0, as they would drive the value away from the end it should reach.
    void SetLocalShowSpeed(float value) { _localShowSpeed = value < 0.0f ? 0.0f : value; }
    float LocalHideSpeed() const { return _localHideSpeed; }
    void SetLocalHideSpeed(float value) { _localHideSpeed = value < 0.0f ? 0.0f : value; }
    SpecialObjectTypeEnum SpecialObjectType() const { return _specialObjectType; }
    void SetSpecialObjectType(SpecialObjectTypeEnum type) { _specialObjectType = type; }
    // Sampled from 0 to 1 over one period, however many seconds that period lasts.
    engine::AnimationCurve& BoostCurve() { return _boostCurve; }
    float BoostCurvePeriod() const { return _boostCurvePeriod; }
    // Update divides by the period, so it is kept at 0.001 or more; NaN becomes 0.001 too.
    void SetBoostCurvePeriod(float value) { _boostCurvePeriod = value > 0.001f ? value : 0.001f; }
    // Edits to the list take effect at the next power or stage event, not at once.
    std::vector<std::shared_ptr<Stage>>& ActiveInStages() { return _activeInStages; }
    bool CanEditMaterialProperties() const { return _canEditMaterialProperties; }
    // When false, a gradual fade still takes its full time, but only the renderer's enabled state
    // changes.
    void SetCanEditMaterialProperties(bool value) { _canEditMaterialProperties = value; }

    // 1 fully dissolved (hidden), 0 fully shown.
    float CurrentDissolveValue() const { return _currentDissolveValue; }

    void ShowSpecObejct(bool immediate);
    void HideSpecObejct(bool immediate);
    bool IsStageInMyList(const Stage* stage) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine ShowSpecObjectRoutine(bool immediate);
    engine::Routine HideSpecObjectRoutine(bool immediate);
    void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);
    void Instance_NewStageEnter(const std::shared_ptr<Stage>& oldStage, const std::shared_ptr<Stage>& newStage);
    void WriteDissolve();
    void SetLOD(int lod);

    int DissolveAttributeName = 0;
    int BoostAttributeName = 0;
    bool _useGlobalDissolveSpeed = true;
    float _localShowSpeed = 1.0f;
    float _localHideSpeed = 1.0f;
    SpecialObjectTypeEnum _specialObjectType = SpecialObjectTypeEnum::SpecialObjectXRayed;
    engine::AnimationCurve _boostCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float _boostCurvePeriod = 1.0f;
    std::vector<std::shared_ptr<Stage>> _activeInStages;
    bool _canEditMaterialProperties = true;
    engine::Ref<engine::Renderer> Rend;
    float BoostParamElapsedTime = 0.0f;
    // Lies between the two ends until Start sets it to 1.
    float _currentDissolveValue = 0.5f;
    // One object that both fade loops await in each frame.
    engine::WaitForEndOfFrame cashedWaitForEndOfFrame;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
