#pragma once
// Chapter 3, the board: pieces travel one at a time on a shared line network. A piece picks up its
// switch on the line before its finish, which opens its finish line; a piece that reaches its finish
// locks there. Solved when every piece has finished. Only listens to the lines' triggers.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "objects/action_animator_multi_linear_multi_action_object.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH3_BoardMiniGame : public Base_MG_ActionAnimator {
public:
    struct SwitchComponent {
        engine::Ref<ActionObject> actionObject;
        engine::Ref<engine::Transform> tSwitch;
        engine::Ref<ActionAnimatorTriggerMovableLinear> linearAnimatorFinish;
        engine::Ref<ActionAnimatorTriggerMovableLinear> linearAnimatorBFinish;
        std::string uniqueID;  // of the finish line in the network
        engine::Ref<engine::Transform> oldParent;
        bool isFinish = false;
    };

    ActionAnimatorMultiLinearMultiActionObject* MultiLinearAnim() const { return multiLinearAnim.get(); }
    void SetMultiLinearAnim(ActionAnimatorMultiLinearMultiActionObject* network) { multiLinearAnim = network; }
    std::vector<SwitchComponent>& SwitchComp() { return switchComp; }
    void SetSwitchComp(std::vector<SwitchComponent> pieces) { switchComp = std::move(pieces); }
    const std::shared_ptr<PhaseInfo>& BeforeFinish_1() const { return beforeFinish_1; }
    void SetBeforeFinish_1(std::shared_ptr<PhaseInfo> range) { beforeFinish_1 = std::move(range); }

    // Every piece that has not finished becomes touchable again.
    void REFLNODE_setColliders();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    void BeforeFinishTrigger(const ActionAnimatorTriggerBase* line);
    void FinishTrigger(const ActionAnimatorTriggerBase* line);
    void SetAccessible(const std::string& lineID, bool accessible);

    engine::Ref<ActionAnimatorMultiLinearMultiActionObject> multiLinearAnim;
    std::vector<SwitchComponent> switchComp;
    std::shared_ptr<PhaseInfo> beforeFinish_1;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
