/*
 * Appends a chain of four effect nodes to a graph and equips the drawer and key objects that those
 * nodes act on. The two halves meet through DrawerEffectAssets: AddDrawerOpenedEffects makes the
 * ids and the clip, and AddDrawerEffectObjects then registers the scene objects under the same
 * ids. The state name "Rattle" and the colour parameter "_Color" are also shared by spelling
 * alone, so a rename has to be made in both halves.
 */
#include "content/drawer_effects.h"

#include "content/graph_builder.h"
#include "content/scene_parts.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/transform.h"
#include "foundation/deactivate_after_start.h"
#include "foundation/identifiable_component.h"
#include "logic/animation/engine_animator_play_state_logic_node.h"
#include "logic/rendering/renderer_color_param_logic_node.h"
#include "logic/scene/game_object_manipulation_logic_node.h"
#include "logic/scene/parent_manipulation_logic_node.h"

namespace content {

namespace {

// Wraps one id as the list that the show and parenting nodes take, with the count set to match the
// single entry.
std::shared_ptr<game::ObjectIDListForLogicNode> ListOf(const std::shared_ptr<game::ObjectID>& id) {
    auto list = std::make_shared<game::ObjectIDListForLogicNode>();
    list->List().push_back(id);
    list->SetCount(1);
    return list;
}

// The Rattle state's 0.5 equals the length given to the rattle clip; the graph's play node picks
// the state by this name.
std::shared_ptr<engine::AnimatorController> DrawerController() {
    auto controller = engine::MakeAsset<engine::AnimatorController>("Drawer states");
    engine::AnimatorControllerLayer layer;
    layer.states = {{"Still", 1.0f}, {"Rattle", 0.5f}};
    controller->layers.push_back(layer);
    return controller;
}

void Register(engine::GameObject& go, const std::shared_ptr<game::ObjectID>& id) {
    go.AddComponent<game::IdentifiableComponent>()->SetCompID(id);
}

}  // namespace

// The nodes run one after another through their S1 slots. The results of Connect are not read, so
// `after` must have an S1 output or the chain stays unattached.
DrawerEffectAssets AddDrawerOpenedEffects(game::LogicGraph& graph, const std::shared_ptr<game::BaseGUILogicNode>& after) {
    DrawerEffectAssets a;
    a.drawerBodyId = MakeId("DeskDrawerBody_1");
    a.keyId = MakeId("DrawerKey_1");
    a.rattle = std::make_shared<engine::AnimationClip>("Drawer rattle", 0.5f);

    auto show = AddNode<game::GameObjectManipulationLogicNode>(graph);
    show->SetOperation(game::GameObjectManipulationOperationEnum::Activate);
    show->SetListOfIDObjects(ListOf(a.keyId));
    auto putIn = AddNode<game::ParentManipulationLogicNode>(graph);
    putIn->SetParentID(a.drawerBodyId);
    putIn->SetChildIDObjects(ListOf(a.keyId));
    auto rattle = AddNode<game::EngineAnimatorPlayStateLogicNode>(graph);
    rattle->SetEngineAnimatorObjectID(a.drawerBodyId);
    rattle->SetStateName("Rattle");
    rattle->SetAnimClip(a.rattle);
    auto tint = AddNode<game::RendererColorParamLogicNode>(graph);
    tint->SetRendererObject(a.drawerBodyId);
    tint->SetFloatParamName("_Color");
    // The drawer starts at an even grey of 0.5, so this raises red and green and lowers blue.
    tint->SetFinalParamValue({0.8f, 0.6f, 0.3f, 1.0f});
    tint->SetChangeDuration(0.5f);

    // The key is activated before it is parented, and the tint comes last, after the rattle node.
    Connect(after, show);
    Connect(show, putIn);
    Connect(putIn, rattle);
    Connect(rattle, tint);
    return a;
}

// The parenting, rattle and tint nodes look up the same drawer id, so the renderer and the
// animator both have to sit on this object.
void AddDrawerEffectObjects(engine::GameObject& drawer, const DrawerEffectAssets& a) {
    Register(drawer, a.drawerBodyId);
    auto wood = std::make_shared<engine::Material>(nullptr, "Drawer wood");
    wood->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.0f});
    drawer.AddComponent<engine::Renderer>(wood);
    drawer.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(DrawerController());

    // Registered when the scene wakes, hidden from the first frame until the graph shows it.
    auto* key = engine::GameObject::Create("DrawerKey");
    // Placed beside the drawer in world space and not as its child; the graph does the parenting
    // later.
    key->transform()->SetPosition(drawer.transform()->position() + engine::Vector3(0.2f, 0.1f, 0.0f));
    Register(*key, a.keyId);
    key->AddComponent<game::DeactivateAfterStart>();
}

}  // namespace content
