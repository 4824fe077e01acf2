#pragma once
// One scene object and whether a light-map switch leaves it active.

#include <memory>

namespace game {
class ObjectID;
}

namespace game::tools {

struct IDActivation {
    IDActivation() = default;
    explicit IDActivation(std::shared_ptr<ObjectID> id, bool active = false) : ID(std::move(id)), Active(active) {}

    std::shared_ptr<ObjectID> ID;
    bool Active = false;
};

}  // namespace game::tools
