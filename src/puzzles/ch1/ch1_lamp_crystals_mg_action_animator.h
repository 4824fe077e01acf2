#pragma once
// Chapter 1, the lamp crystals: a chain of crystals turned by the player. The light runs along the
// chain in list order while each crystal stands right; the first wrong one shows a stray ray and the
// rest stay dark. Lit crystals play their particles once the turned crystal has stopped. Solved when
// every crystal stands right.

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/particles/particle_system.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH1_LampCrystals_MG_CrystalDesc {
    engine::Ref<ActionObject> CrystalActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> CrystalAngularAnim;
    std::shared_ptr<PhaseInfo> CorrectCrystalPosition;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticlesWhenInCorrectPosition;
    engine::Ref<engine::GameObject> NotCorrectRay;  // shown when the light reaches this crystal standing wrong
    std::vector<engine::Ref<engine::GameObject>> CorrectRay;  // the ray leaving the lit crystal
};

class CH1_LampCrystals_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    CH1_LampCrystals_MG_ActionAnimator();

    const std::vector<CH1_LampCrystals_MG_CrystalDesc>& CrystalDescriptors() const { return _crystalDescriptors; }
    void SetCrystalDescriptors(std::vector<CH1_LampCrystals_MG_CrystalDesc> crystals);
    // No released crystal is still being waited for.
    bool finishMovement() const { return _finishMovement; }

    // Walks the chain and shows the rays and plays the particles of the lit crystals, as asked.
    void SetObjects(bool rays, bool particles);

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Start() override;
    bool IsMGFinished() override;

private:
    static bool IsCorrect(const CH1_LampCrystals_MG_CrystalDesc& crystal);
    ActionAnimatorTriggerMovableAngular* CurrentTurn() const;
    engine::Routine ActiveWaitToEndMovement();

    std::vector<CH1_LampCrystals_MG_CrystalDesc> _crystalDescriptors;
    const CH1_LampCrystals_MG_CrystalDesc* currentDesc = nullptr;
    bool _finishMovement = true;
};

}  // namespace game
