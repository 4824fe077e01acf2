/*
 * Gives the chapter one carried item, a key, from its progress flags and graph logic to its slot,
 * its close-up view, the lock it fits and the hint interface. MakeInventoryAssets extends the
 * chapter's window, desk and start graphs; AddInventoryToChapter later builds the scene objects
 * and reads the result through chapter.inventory, so the caller must have stored it there. Two
 * flags carry the state: KeyTaken stops a second pick-up, and BoxOpened stops the key from
 * returning after use. Using the key reaches the desk graph as the signal "key_used", spelled the
 * same on the item and on the verifier.
 */
#include "content/inventory_content.h"

#include "content/graph_builder.h"
#include "content/pointer_binding.h"
#include "content/sample_assets.h"
#include "content/scene_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/object_id.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/ui_setter_language.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "player/camera/camera_data_constrain.h"
#include "player/input/register_ui_game_zone.h"
#include "progress/hints/hint.h"
#include "progress/hints/hint_button_holder.h"
#include "progress/hints/hint_manager.h"
#include "progress/inventory/inv_item_place.h"
#include "progress/inventory/inventory_items_logic_node.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "progress/inventory/inventory_view_canvas.h"
#include "progress/inventory/ui_inventory_back_panel.h"
#include "progress/inventory/ui_inventory_item_name.h"
#include "progress/inventory/ui_inventory_slot.h"
#include "progress/saves/progress_node_manual_set_logic_node.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace content {

namespace {

const engine::Vector3 kLockPosition{4.0f, 1.0f, 0.0f};  // on the desk, where its view looks

// The asset and its text key share one name, so this string has to match the entry in the texts.
// Two calls with one name make two separate assets.
std::shared_ptr<game::LocalisationKey> Key(const char* name) {
    auto key = engine::MakeAsset<game::LocalisationKey>(name);
    key->SetLocalKey(name);
    return key;
}

// The graph keeps the node in its list, and the node gets the graph's address in return, so it
// belongs to the one graph passed here. Marking it a checkpoint is what ties the flag to saving.
std::shared_ptr<game::ProgressValueNode> AddProgress(game::ValueGraph& graph, const char* name) {
    auto node = engine::MakeAsset<game::ProgressValueNode>(name);
    node->SetNodeName(name);
    node->SetIsCheckPoint(true);
    node->SetParentGraph(&graph);
    graph.ValueNodes().push_back(node);
    return node;
}

// Returned without edges, like the nodes of the two helpers below; a node does nothing in the flow
// until the caller connects it.
std::shared_ptr<game::InventoryItemsLogicNode> Inventory(game::LogicGraph& g, game::InventoryItemsOperationEnum op,
                                                         const std::shared_ptr<game::InventoryObject>& item) {
    auto node = AddNode<game::InventoryItemsLogicNode>(g);
    node->SetOperation(op);
    node->SetInventoryItem(item);
    return node;
}

// Writes 1, the value that Query's users treat as done.
std::shared_ptr<game::ProgressNodeManualSetLogicNode> SetProgress(game::LogicGraph& g,
                                                                  const std::shared_ptr<game::ProgressValueNode>& node) {
    auto set = AddNode<game::ProgressNodeManualSetLogicNode>(g);
    set->ValueNodeList()->List().push_back(node);
    set->SetValueToSet(1.0f);
    return set;
}

// As wired below, S1 is the way out when the flag is set and S2 when it is not.
std::shared_ptr<game::ValueNodeQueryBasicLogicNode> Query(game::LogicGraph& g,
                                                          const std::shared_ptr<game::ProgressValueNode>& node) {
    auto query = AddNode<game::ValueNodeQueryBasicLogicNode>(g);
    query->SetQueryNode(node);
    return query;
}

}  // namespace

// Writes into the chapter's progress graph, stages and logic graphs, so those must exist
// beforehand, as must deskHandlerId and drawerOpened. Calling it twice for one chapter would add
// the flags and entries a second time.
InventoryAssets MakeInventoryAssets(ChapterAssets& chapter) {
    using Op = game::InventoryItemsOperationEnum;
    InventoryAssets a;
    a.keyTaken = AddProgress(*chapter.progress, "KeyTaken");
    a.boxOpened = AddProgress(*chapter.progress, "BoxOpened");
    a.keyView = MakeStage("Key view", chapter.stages, false);
    a.keyView->CameraConstraint()->SetHorizontalDefault(40.0f);
    a.keyView->CameraConstraint()->SetVerticalDefault(20.0f);
    a.keyViewId = MakeId("KeyViewStage_5");
    a.keyViewHandlerId = MakeId("KeyViewHandler_5");
    a.keyViewGraph = engine::MakeAsset<game::LogicGraph>("Key view graph");

    a.key = engine::MakeAsset<game::InventoryObject>("Key");
    a.key->SetInvObjectName("Key");
    a.key->SetLocalizationKey(Key("KeyName"));
    a.key->SetSlotTexture("key.png");
    // The same id goes on the StageControl of the key's model in AddKeyModelTemplate, which links
    // the item to its view.
    a.key->SetInitStageControlID(a.keyViewId);
    // A correct use is reported to the desk's handler, whose graph listens for this signal further
    // down.
    a.key->SetCorrectUseLogicHandlerID(chapter.deskHandlerId);
    a.key->SetCorrectUseCustomSignalValue("key_used");

    // Looking out of the window finds the key; the announcement waits for the player's press.
    auto atWindow = AddEntry<game::InternalCallEventVerifier>(*chapter.windowGraph);
    atWindow->SetInternalCall(game::InternalCallEnum::StageEnter);
    auto notTaken = Query(*chapter.windowGraph, a.keyTaken);
    auto take = Inventory(*chapter.windowGraph, Op::AddItem, a.key);
    // On the first visit KeyTaken is unset, so S2 leads to the item and then sets the flag. On a
    // later visit the query leaves by S1, which has no edge, and no second key is given.
    Connect(atWindow, notTaken);
    Connect(notTaken, take, game::NodeSlotEnum::S2);
    Connect(take, SetProgress(*chapter.windowGraph, a.keyTaken));

    // The key dropped on the box's lock opens the box and is used up.
    auto used = AddEntry<game::CustomSignalEventVerifier>(*chapter.deskGraph);
    used->SetCustomSignal("key_used");
    auto useUp = Inventory(*chapter.deskGraph, Op::RemoveItem, a.key);
    Connect(used, useUp);
    // BoxOpened is set after the key is removed; from then on the start graph no longer hands the
    // key back.
    Connect(useUp, SetProgress(*chapter.deskGraph, a.boxOpened));

    // Carried items are not saved: while the chapter loads, a key taken and not yet used comes back.
    auto started = AddEntry<game::CustomSignalEventVerifier>(*chapter.startGraph);
    started->SetCustomSignal("sys_stageManagerStarted");
    auto taken = Query(*chapter.startGraph, a.keyTaken);
    auto notUsed = Query(*chapter.startGraph, a.boxOpened);
    // Three cases: KeyTaken unset ends at the first query; KeyTaken set and BoxOpened unset goes
    // through S1, then S2, and adds the key; both set ends at the second query. KeyTaken needs no
    // new write here, as it is already set on the path that adds the key.
    Connect(started, taken);
    Connect(taken, notUsed);
    Connect(notUsed, Inventory(*chapter.startGraph, Op::AddItem, a.key), game::NodeSlotEnum::S2);

    // The desk's hint: while the drawer is shut.
    auto hint = engine::MakeAsset<game::Hint>("Drawer hint");
    hint->localizationKeys.push_back(Key("HintDrawer"));
    // The hint is bound to the drawer's flag, the same node that the chapter sets, and not to a
    // copy.
    hint->valueNodes.push_back(chapter.drawerOpened);
    a.hints = engine::MakeAsset<game::ProgressHint>("Introduction hints");
    a.hints->progressHints.push_back(hint);
    return a;
}

namespace {

// Presses on an interface element never reach the stage.
void RegisterZone(engine::GameObject* element, game::GameZoneType zone) {
    element->AddComponent<game::RegisterUIGameZone>()->ZoneType = zone;
}

// An interface element at a screen point (pixels, origin bottom left).
engine::GameObject* Element(const char* name, engine::Transform* parent, engine::Vector3 at, float size) {
    // The size is used for both width and height, so these elements are square.
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({size, size});
    return go;
}

// Unscaled time keeps the panel moving when the game's time scale is set to zero, as in a pause.
// The animator is added here, so the object must not have one yet.
engine::Animator* AnimatedPanel(engine::GameObject* go) {
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PanelController("ChangeState"));
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// Adds the text and its language setter to one object and returns the setter, which is what the
// managers and panels are given.
game::UISetterLanguage* Label(engine::GameObject* go) {
    go->AddComponent<engine::Text>();
    return go->AddComponent<game::UISetterLanguage>();
}

// The model is a pattern and not a visible object: it hangs under the inactive templates and is
// handed to the key as its prefab. Handler and stage control sit on the model itself, so a spawned
// copy brings its own view logic with it.
void AddKeyModelTemplate(const ChapterAssets& chapter, engine::Transform* templates) {
    const InventoryAssets& a = *chapter.inventory;
    auto* model = engine::GameObject::Create("Key model", templates);
    auto* handler = model->AddComponent<game::GraphicalLogicHandler>();
    handler->SetCompID(a.keyViewHandlerId);
    handler->LogicGraphs().push_back(a.keyViewGraph);
    auto* control = model->AddComponent<game::StageControl>();
    control->SetCompID(a.keyViewId);
    control->SetControledStage(a.keyView);
    control->SetIsInventoryItemStage(true);
    // The view orbits a fixed point of its own; the spawned model stands there before the camera.
    auto* pivot = engine::GameObject::Create("Key view pivot");
    pivot->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    control->SetSingleObject(pivot->transform());
    a.key->SetObjectPrefab(model);
}

void AddBoxLock(const std::shared_ptr<game::InventoryObject>& key) {
    auto* lock = engine::GameObject::Create("Box lock");
    // The layer name comes from InvItemPlace itself, so the lock and the code that looks for item
    // places cannot drift apart.
    lock->SetLayer(engine::LayerMask::NameToLayer(game::InvItemPlace::InvItemPlaceLayerName));
    lock->transform()->SetPosition(kLockPosition);
    lock->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    // The lock names just the item it takes. What follows a correct drop is set on the key, in
    // MakeInventoryAssets.
    lock->AddComponent<game::InvItemPlace>()->SetItemToPlace(key);
}

}  // namespace

// Builds the slot with its picture as a child, so the picture can be moved while the slot itself
// stays in place. The index has to be different for each slot added; the chapter uses 0.
game::UIInventorySlot* AddInventorySlot(engine::Transform* canvas, engine::Transform* parking, int index,
                                        engine::Vector3 at) {
    const std::string name = "Inventory slot " + std::to_string(index);
    auto* slotObject = Element(name.c_str(), canvas, at, 120.0f);
    auto* picture = engine::GameObject::Create("Slot picture", slotObject->transform())->AddComponent<engine::Image>();
    auto* showHide = slotObject->AddComponent<game::BaseAnimationUI>();
    showHide->SetPanelAnimator(AnimatedPanel(slotObject));
    auto* slot = slotObject->AddComponent<game::UIInventorySlot>();
    slot->SetInventorySlotIndex(index);
    slot->SlotImage = picture;
    slot->ShowHideAnimator = showHide;
    // The child picture's transform, not the slot's own, is what gets offset.
    slot->SlotOffsetRoot = picture->transform();
    slot->outOfRenderPanel = parking;
    auto* binding = slotObject->AddComponent<PointerBinding>();
    // The callbacks keep a plain pointer to the slot. That holds because the binding sits on the
    // same object and goes away with it.
    binding->onTap = [slot] { slot->ClickOnSlot(); };
    binding->onDragStart = [slot] { slot->DragStartOnSlot(); };
    binding->onDragEnd = [slot](bool counts) { slot->DragEndOnSlot(counts); };
    return slot;
}

namespace {

// Uses the inventory manager without a null check, so the manager must already be in the scene.
void AddInventoryInterface(engine::Transform* canvas, engine::Transform* parking) {
    game::InventoryManager* inventory = game::InventoryManager::Instance();
    auto* announcement = Element("Item announcement", canvas, {960.0f, 900.0f, 0.0f}, 400.0f);
    inventory->SetPanelAnimator(AnimatedPanel(announcement));
    inventory->SetUIText(Label(announcement));
    // A second label under the announcement: it joins the manager's UITexts, while the first is
    // set as its main text.
    auto* heading = Label(engine::GameObject::Create("Item announcement heading", announcement->transform()));
    inventory->UITexts().emplace_back(heading);
    inventory->LocalisationKeyForNewItem = Key("NewItem");
    inventory->SetOutOfRenderPanel(parking);

    AddInventorySlot(canvas, parking, 0, {100.0f, 100.0f, 0.0f});

    // The item view's own interface: the back button in place of the menu button, and the item's name.
    auto* viewCanvas = engine::GameObject::Create("Inventory view canvas", canvas);
    viewCanvas->AddComponent<game::InventoryViewCanvas>();
    auto* backPanel = engine::GameObject::Create("Inventory back panel", canvas);
    // Shares its point with the menu button made below, (1820, 980), so just one of the two should
    // show at a time; the back panel is given both.
    auto* back = Element("Inventory back button", backPanel->transform(), {1820.0f, 980.0f, 0.0f}, 120.0f);
    back->AddComponent<game::UIInventoryBackButton>();
    RegisterZone(back, game::GameZoneType::InventoryBackButton);
    // The manager is looked up at the moment of the tap, so no pointer to it is kept in the
    // button.
    back->AddComponent<PointerBinding>()->onTap = [] { game::InventoryManager::Instance()->StopShowItem(); };
    auto* menuButton = Element("Menu button", backPanel->transform(), {1820.0f, 980.0f, 0.0f}, 120.0f);
    auto* panel = backPanel->AddComponent<game::UIInventoryBackPanel>();
    panel->backButton = back->transform();
    panel->mainMenuButton = menuButton->transform();
    auto* nameObject = Element("Inventory item name", viewCanvas->transform(), {960.0f, 80.0f, 0.0f}, 300.0f);
    auto* name = nameObject->AddComponent<game::UIInventoryItemName>();
    name->InvItemNameSetter = Label(nameObject);
    name->outOfRenderPanel = parking;
}

// Builds the hint button, its highlight, the level buttons' pattern and the text first, then a
// manager that is handed all of them. It reads chapter.inventory for the hints.
void AddHints(const ChapterAssets& chapter, engine::Transform* canvas, engine::Transform* parking,
              engine::Transform* templates) {
    auto* buttonPanel = Element("Hint button", canvas, {1820.0f, 100.0f, 0.0f}, 120.0f);
    auto* hintButton = buttonPanel->AddComponent<game::BaseAnimationUI>();
    hintButton->SetPanelAnimator(AnimatedPanel(buttonPanel));
    auto* press = buttonPanel->AddComponent<game::UIHintButton>();
    RegisterZone(buttonPanel, game::GameZoneType::HintButton);
    // The captured pointer belongs to a component on this same panel, so it lives as long as the
    // binding.
    buttonPanel->AddComponent<PointerBinding>()->onTap = [press] { press->HintButtonPress(); };
    auto* magic = engine::GameObject::Create("Hint highlight", canvas)->AddComponent<game::BaseAnimationUI>();
    magic->SetPanelAnimator(AnimatedPanel(magic->gameObject()));
    auto* levels = engine::GameObject::Create("Hint levels", buttonPanel->transform());
    // Kept under the inactive templates, so it does not show on screen itself; the manager
    // receives it together with the levels panel.
    auto* levelButton = Element("Hint level", templates, {0.0f, 0.0f, 0.0f}, 60.0f);
    levelButton->AddComponent<engine::Button>();
    levelButton->AddComponent<game::HintButtonHolder>();

    auto* text = Element("Hint text", canvas, {960.0f, 540.0f, 0.0f}, 600.0f);
    auto* go = engine::GameObject::Create("Hints");
    auto* hints = go->AddComponent<game::HintManager>();
    hints->SetPanelAnimator(AnimatedPanel(text));
    hints->SetUIText(Label(text));
    hints->SetOutOfRenderPanel(parking);
    hints->SetButton(levelButton);
    hints->SetPanelButton(levels->transform());
    hints->SetPanelHintButton(hintButton);
    hints->SetPanelMagicColor(magic);
    // The same graph that AddProgress extends, so the flags the hints depend on are found in it.
    hints->SetValueProgressGraph(chapter.progress);
    hints->SetProgressHints(chapter.inventory->hints);
    hints->SetHintTimeForNextHint(20.0f);
}

}  // namespace

// Needs chapter.inventory filled and an inventory manager in the scene. The shared parents come
// first, because the calls below hang their objects under them.
void AddInventoryToChapter(const ChapterAssets& chapter) {
    auto* templates = engine::GameObject::Create("Templates");
    // Switched off before anything is put inside, so components added to the templates do not wake
    // in the scene.
    templates->SetActive(false);
    auto* canvasObject = engine::GameObject::Create("Interface");
    canvasObject->AddComponent<engine::Canvas>();
    // Stands outside the canvas, so interface elements moved under it are no longer drawn but
    // still exist.
    auto* parking = engine::GameObject::Create("Out of render")->transform();
    game::InventoryManager::Instance()->SetAvailableItems({chapter.inventory->key});

    AddKeyModelTemplate(chapter, templates->transform());
    AddBoxLock(chapter.inventory->key);
    AddInventoryInterface(canvasObject->transform(), parking);
    AddHints(chapter, canvasObject->transform(), parking, templates->transform());
}

}  // namespace content
