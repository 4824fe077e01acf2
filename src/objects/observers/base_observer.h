#pragma once
// Base of the components that make scene content follow a mechanism. An observer works only while
// ObserverActive is set; subclasses add side effects to the switch.

#include "engine/component.h"

namespace game {

class BaseObserver : public engine::Script {
public:
    bool StartObserverOnStart() const { return _startObserverOnStart; }
    void SetStartObserverOnStart(bool value) { _startObserverOnStart = value; }
    virtual bool ObserverActive() const { return _observerActive; }
    // Never applies a phase by itself.
    virtual void SetObserverActive(bool value) { _observerActive = value; }

protected:
    // Switches the observer on through the overridable write when asked to.
    void Start() override {
        if (_startObserverOnStart) SetObserverActive(true);
    }

private:
    bool _startObserverOnStart = false;
    bool _observerActive = false;
};

// Forces an observer to a phase, as if its animator stood there.
class ObserverSimpleAnimator {
public:
    virtual ~ObserverSimpleAnimator() = default;
    virtual void setObserverByCustomPhase(float customPhase) = 0;
};

}  // namespace game
