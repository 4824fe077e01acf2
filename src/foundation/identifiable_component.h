#pragma once
// Base of every scene component that data and graphs find by its ObjectID.

#include <memory>

#include "engine/component.h"
#include "foundation/object_id.h"

namespace game {

class IdentifiableComponent : public engine::Script {
public:
    const std::shared_ptr<ObjectID>& CompID() const { return _compID; }
    void SetCompID(std::shared_ptr<ObjectID> id) { _compID = std::move(id); }

    bool DeactivateAfterRegistration() const { return _deactivateAfterRegistration; }
    void SetDeactivateAfterRegistration(bool value) { _deactivateAfterRegistration = value; }

protected:
    // Registers, then deactivates the object when asked to. Overrides call this first.
    void Awake() override;
    void Start() override {}
    virtual void DeactAfterReg();
    virtual void InvokeRegister();
    void OnDestroy() override;

private:
    std::shared_ptr<ObjectID> _compID;
    bool _deactivateAfterRegistration = false;
};

}  // namespace game
