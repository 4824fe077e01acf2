#pragma once
// The reflection node under its second name: the same fields and the same call.

#include <memory>

#include "logic/reflection/reflection_logic_node.h"

namespace game {

class ReflectionEngineMethodsLogicNode : public ReflectionLogicNode {
public:
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ReflectionEngineMethodsLogicNode>(*this);
    }
};

}  // namespace game
