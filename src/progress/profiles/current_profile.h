#pragma once
// The label that shows the current profile's name; its grandparent object hides while none is active.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace game {

class CurrentProfile : public engine::Script {
public:
    engine::Text* profileText() const { return _profileText.get(); }

protected:
    void Awake() override;

private:
    void onActivateAnotherProfile();
    engine::GameObject* grandparent() const;

    engine::Ref<engine::Text> _profileText;
    engine::Subscription activated_;
};

}  // namespace game
