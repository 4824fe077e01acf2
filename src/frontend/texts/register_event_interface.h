#pragma once
// A component that subscribes to the events it needs when a broadcaster asks it to.

namespace game {

class RegisterEventInterface {
public:
    virtual ~RegisterEventInterface() = default;
    virtual void RegisterEvents() = 0;
};

}  // namespace game
