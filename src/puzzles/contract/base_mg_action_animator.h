#pragma once
// Base of every minigame: an animator that receives the player's drags through its pieces' action
// objects, is entered and left by the stage graphs, tells a logic handler when it is solved, sends
// side signals, and replaces the hint list while it is played. The base keeps no end latch: every
// CheckEndMG while solved sends the end signal again.

#include <memory>
#include <string>

#include "objects/action_animator_base.h"

namespace game {

class ObjectID;
class ProgressHint;

class Base_MG_ActionAnimator : public ActionAnimatorBase {
public:
    const std::string& MgEndSignalValue() const { return _mgEndSignalValue; }
    // The empty text switches the end signal off.
    void SetMgEndSignalValue(std::string value) { _mgEndSignalValue = std::move(value); }
    const std::shared_ptr<ObjectID>& MgEndLogicHandlerID() const { return _mgEndLogicHandler; }
    void SetMgEndLogicHandlerID(std::shared_ptr<ObjectID> id) { _mgEndLogicHandler = std::move(id); }
    const std::shared_ptr<ObjectID>& LogicHandlerIDForCustomSignals() const { return _logicHandlerForCustomSignals; }
    void SetLogicHandlerIDForCustomSignals(std::shared_ptr<ObjectID> id) { _logicHandlerForCustomSignals = std::move(id); }
    const std::shared_ptr<ProgressHint>& ProgressHintOverride() const { return _progressHintOverride; }
    void SetProgressHintOverride(std::shared_ptr<ProgressHint> hint) { _progressHintOverride = std::move(hint); }

    virtual void MinigameEnter();
    virtual void MinigameExit();

protected:
    virtual void SendMinigameCustomSignal(const std::string& signal);
    virtual void SendEndGameSignal();
    // Sends the end signal when IsMGFinished says the puzzle is solved.
    virtual void CheckEndMG();
    virtual bool IsMGFinished() { return false; }

    bool CurrentlyInMinigame = false;

private:
    std::string _mgEndSignalValue;
    std::shared_ptr<ObjectID> _mgEndLogicHandler;
    std::shared_ptr<ObjectID> _logicHandlerForCustomSignals;
    std::shared_ptr<ProgressHint> _progressHintOverride;
};

}  // namespace game
