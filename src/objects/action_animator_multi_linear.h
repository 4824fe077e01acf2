#pragma once
// A network of lines, each a linear animator, joined by exit areas. While held the drag is handed
// to the nearest accessible neighbour line through an exit area of the current line that leads
// there. Moves nothing itself: it routes the drag to the current line's linear animator.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "objects/action_animator_base.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/phase_info.h"

namespace game {

// Where a line can be left: from this line's phase range, onto the line of exitTo.
struct MultiLinerarExitAreaDesc {
    // The range of this line's phase from which the exit is possible; its Phase is where this line's
    // position is put when leaving.
    std::shared_ptr<PhaseInfo> phaseInfo;
    engine::Ref<ActionAnimatorTriggerMovableLinear> exitTo;
    // Where the destination line's position is put; none keeps it.
    std::shared_ptr<PhaseInfo> exitToPhase;
};

// A line as designed.
struct MultiLinerarLineDesignDesc {
    std::string uniqueID;
    bool NotAccessible = false;
    engine::Ref<ActionAnimatorTriggerMovableLinear> linearAnimator;
    std::vector<MultiLinerarExitAreaDesc> exitAreas;
    std::vector<std::string> neighbors;
};

// A line in use, with its neighbours resolved.
struct MultiLinerarLineInGameDesc : MultiLinerarLineDesignDesc {
    std::vector<std::weak_ptr<MultiLinerarLineInGameDesc>> neigborsReferences;
};

class ActionAnimatorMultiLinear : public ActionAnimatorBase {
public:
    using LinePtr = std::shared_ptr<MultiLinerarLineInGameDesc>;
    using NextLineDelegate = engine::Event<const std::string&>;

    // The drag was handed to another line (its uniqueID).
    NextLineDelegate eventNextLine;

    const std::string& StartingLineID() const { return _startingLineID; }
    void SetStartingLineID(std::string id) { _startingLineID = std::move(id); }
    std::vector<MultiLinerarLineDesignDesc>& DesignLines() { return _designLines; }
    void SetDesignLines(std::vector<MultiLinerarLineDesignDesc> lines) { _designLines = std::move(lines); }
    engine::GameObject* PlaneForUpdatedHitPointProjection() const { return _planeForUpdatedHitPointProjection.get(); }
    void SetPlaneForUpdatedHitPointProjection(engine::GameObject* plane) { _planeForUpdatedHitPointProjection = plane; }
    const std::vector<LinePtr>& InGameLines() const { return _inGameLines; }
    void SetInGameLines(std::vector<LinePtr> lines) { _inGameLines = std::move(lines); }
    MultiLinerarLineInGameDesc* CurrentLine() const { return _currentLine.get(); }

    // An id that names no line is ignored.
    void SetCurrentLineByLineID(const std::string& lineID);
    void SetNotAccessible(const std::string& lineID, bool notAccessible);
    // The starting line becomes current with this animator's object; every line is initialised again.
    void ResetToStartPosition(bool rebuildInGameLines);
    void SetActionObjectOnLinearAnimators(ActionObject* animatedActionObject);
    void SetCurrentSpeedOnLinearAnimators(float v);
    LinePtr FindInInGameListBytID(const std::string& id) const;
    ActionAnimatorTriggerMovableLinear* FindActionAnimatorInInGameListBytID(const std::string& id) const;
    void BuildInGameLinesList();
    void CheckTransition();
    // Squared distance of the finger to the line's segment; the largest float for a line without ends.
    float CheckingDistance(const MultiLinerarLineInGameDesc* lineDesc) const;
    void SetNextAnimator(const LinePtr& nextLine, const PhaseInfo* phaseOnDest);
    void SetAnimatedActionObjectOnCurrentLine(ActionObject* animatedActionObject);

    void AnimatorUpdate() override;
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override;

protected:
    void Awake() override;
    void Start() override;
    // Moves the object reference from the line left to the line taken.
    virtual void onSetNextAnimator(ActionAnimatorTriggerMovableLinear* last, ActionAnimatorTriggerMovableLinear* next);
    ActionAnimatorTriggerMovableLinear* CurrentLinear() const {
        return _currentLine ? _currentLine->linearAnimator.get() : nullptr;
    }

private:
    std::string _startingLineID;
    std::vector<MultiLinerarLineDesignDesc> _designLines;
    engine::Ref<engine::GameObject> _planeForUpdatedHitPointProjection;
    std::vector<LinePtr> _inGameLines;
    LinePtr _currentLine;
};

}  // namespace game
