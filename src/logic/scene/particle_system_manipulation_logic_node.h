/*
 * Pairs one operation with a list of identifiers and does its work in NodeExecutionFinish, the one
 * execution step it overrides.
 */
#pragma once
// Plays, stops or pauses the particle system on each listed object (with its child systems).

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

// The numbers are written out, so reordering the names alone changes no value.
enum class ParticleSystemManipulationOperationEnum : int { Play = 0, Stop = 1, Pause = 2 };

class ParticleSystemManipulationLogicNode : public LogicNode<ParticleSystemManipulationLogicNode> {
public:
    ParticleSystemManipulationOperationEnum Operation() const { return _operation; }
    void SetOperation(ParticleSystemManipulationOperationEnum value) { _operation = value; }
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfIDObjects() const { return _listOfIDObjects; }
    // SetListHolder ignores null, so the previous list stays in place.
    void SetListOfIDObjects(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_listOfIDObjects, std::move(list)); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    ParticleSystemManipulationOperationEnum _operation = ParticleSystemManipulationOperationEnum::Play;
    // Created with the node, so the list can be read before a setter has run.
    std::shared_ptr<ObjectIDListForLogicNode> _listOfIDObjects = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
