#pragma once
// A multi-line network shared by several action objects, one at a time: each object remembers the
// line and phase it was left on and starts there at its next grab; a position observer per line
// moves the visual of the object being carried.

#include <memory>
#include <string>
#include <vector>

#include "objects/action_animator_multi_linear.h"
#include "objects/observers/phase_observers.h"

namespace game {

class ActionAnimatorMultiLinearMultiActionObject : public ActionAnimatorMultiLinear {
public:
    struct MultiLinearObseLineAnim {
        engine::Ref<ActionAnimatorTriggerMovableLinear> linearAnimator;
        engine::Ref<ObserveAndSetPositionObjectLinear> observer;
    };
    struct MutliLinearActionObject {
        engine::Ref<ActionObject> actionObject;
        std::shared_ptr<PhaseInfo> initPhase;
        std::string startingLine;
        engine::Ref<engine::GameObject> movingObserverObject;
        std::string lastLine;
        float lastPhase = 0.0f;
        const std::string& LastLine() const { return lastLine; }
        void SetLastLine(std::string id) { lastLine = std::move(id); }
        float LastPhase() const { return lastPhase; }
        void SetLastPhase(float p) { lastPhase = p; }
    };

    // Re-raised when a line's linear animator stops (only with storeDataOnAnimatorStop).
    ActionAnimatorTriggerBase::TriggerAnimatorEvent ObjectStoppedMovingEvent;

    bool multiActionObjectActive = true;
    bool observingActionObject = true;
    bool storeDataOnAnimatorStop = false;
    std::vector<MultiLinearObseLineAnim> linearObserverObjects;
    std::vector<MutliLinearActionObject> mulLinearObjects;

    // No object owns the network.
    bool FreeToStartAnimation() const { return freeToStartAnimation; }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void LinearAnimator_ObjectStoppedMovingEvent(ActionAnimatorTriggerBase* animatorLinear);

protected:
    void Awake() override;
    void onSetNextAnimator(ActionAnimatorTriggerMovableLinear* last, ActionAnimatorTriggerMovableLinear* next) override;
    void OnDestroy() override {
        _stopSubscriptions.Clear();
        ActionAnimatorMultiLinear::OnDestroy();
    }

private:
    void initPhaseInfo();
    void initStartingLines();
    // The index of the last matching record, or -1.
    int findActionObject(const ActionObject* checkedAO) const;
    int findObserverByLinearAnimator(const ActionAnimatorTriggerMovableLinear* linAnim) const;
    // Takes the carried object's line and phase from the current line.
    void StoreCurrentObject();
    void DetachObserver();
    void AttachObserver(const ActionAnimatorTriggerMovableLinear* linear);

    // The current records by index: the public lists may grow while an object is carried.
    MutliLinearActionObject* CurrentMulObject();
    MultiLinearObseLineAnim* CurrentLinObsObject();

    bool freeToStartAnimation = true;
    int currentLinObsObject = -1;
    int currentMulObject = -1;
    engine::SubscriptionSet _stopSubscriptions;
};

}  // namespace game
