/*
 * Applies one operation to each listed object as the node finishes, then goes on through S1
 * whether or not anything was found.
 */
#include "logic/scene/particle_system_manipulation_logic_node.h"

#include "engine/particles/particle_system.h"

namespace game {

NodeSlotEnum ParticleSystemManipulationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // Copied once, so the whole list gets the same operation.
    const ParticleSystemManipulationOperationEnum operation = _operation;
    ForEachTargetObject(_listOfIDObjects.get(), [operation](engine::GameObject& go) {
        auto* system = go.GetComponent<engine::ParticleSystem>();
        // An object without a particle system is passed over and the rest still run.
        if (!system) return;
        switch (operation) {
            case ParticleSystemManipulationOperationEnum::Play:
                if (!system->IsPlaying()) system->Play();  // a paused system is played again
                break;
            case ParticleSystemManipulationOperationEnum::Stop:
                if (system->IsPlaying()) system->Stop();
                break;
            case ParticleSystemManipulationOperationEnum::Pause:
                // An already paused system is not paused again.
                if (!system->IsPaused()) system->Pause();
                break;
        }
    });
    return NodeSlotEnum::S1;
}

}  // namespace game
