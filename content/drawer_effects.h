#pragma once
// What the desk graph does to the scene when the drawer is pulled open: a hidden key appears and is
// put into the drawer, the drawer rattles on its state machine, then takes a warmer tint.

#include <memory>

namespace engine {
class AnimationClip;
class GameObject;
}  // namespace engine

namespace game {
class BaseGUILogicNode;
class LogicGraph;
class ObjectID;
}  // namespace game

namespace content {

struct DrawerEffectAssets {
    std::shared_ptr<game::ObjectID> drawerBodyId, keyId;
    std::shared_ptr<engine::AnimationClip> rattle;
};

// The effect nodes of graph, run after `after` finishes.
DrawerEffectAssets AddDrawerOpenedEffects(game::LogicGraph& graph, const std::shared_ptr<game::BaseGUILogicNode>& after);

// The drawer's identity, renderer and state machine, and the hidden key beside it.
void AddDrawerEffectObjects(engine::GameObject& drawer, const DrawerEffectAssets& assets);

}  // namespace content
