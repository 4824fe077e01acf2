/*
 * Runs inventory and view nodes inside a small logic graph and checks which exit they leave by. A
 * signal verifier starts the node under test, and a probe on each exit writes to a shared journal,
 * from which the test reads "O1" for success or "O2" for failure. Instant operations answer within
 * the event call, while adding and swapping hold the flow until a wait has passed and the pointer
 * is pressed. A second fixture puts its graph into the chapter before it starts, to cover items
 * added during loading.
 */
#include <gtest/gtest.h>

#include "chapter_fixture.h"
#include "engine/ui/event_system.h"
#include "frontend/texts/localisation_key.h"
#include "item_view_fixture.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "progress/inventory/game_view_manager.h"
#include "progress/inventory/game_view_set_logic_node.h"
#include "progress/inventory/inventory_items_logic_node.h"
#include "progress/inventory/override_item_previous_main_stage_control_logic_node.h"

namespace {

using game::InventoryItemsOperationEnum;
using Items = std::vector<std::shared_ptr<game::InventoryObject>>;

// A script handler whose graph runs one node on the signal "go" and journals "O1" or "O2".
class InventoryNodesTest : public progress_test::ItemViewTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since it provides the runtime, the inventory and the items
        // that the script works on.
        ItemViewTest::SetUp();
        auto* go = engine::GameObject::Create("Script");
        auto* h = go->AddComponent<game::GraphicalLogicHandler>();
        script = h;
        scriptGraph = engine::MakeAsset<game::LogicGraph>("Script graph");
        // The handler shares this graph, which is still empty. Each test fills it later, and the
        // nodes are found when the signal arrives.
        h->LogicGraphs().push_back(scriptGraph);
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // Wires signal to node to probes and returns the node for the test to configure. It adds to
    // whatever the graph already holds, so calling it twice without clearing leaves two nodes that
    // answer the same signal.
    template <typename T>
    std::shared_ptr<T> Run() {
        auto verifier = progress_test::AddNode<game::CustomSignalEventVerifier>(*scriptGraph, true);
        verifier->SetCustomSignal("go");
        auto node = progress_test::AddNode<T>(*scriptGraph, false);
        verifier->SlotOut1()->emplace_back(node, game::NodeSlotEnum::S1);
        for (int slot = 1; slot <= 2; ++slot) {
            auto probe = progress_test::AddNode<logic_test::ProbeLogicNode>(*scriptGraph, false,
                                                                           "O" + std::to_string(slot), journal);
            // A node may have no list for one of its exits; the null check then leaves that probe
            // unconnected, and it stays silent.
            if (auto* out = slot == 1 ? node->SlotOut1() : node->SlotOut2()) out->emplace_back(probe, game::NodeSlotEnum::S1);
        }
        return node;
    }
    // Arguments are given by position, and their meaning depends on the operation: for a swap the
    // first is the item given up and the second the one received, and the third is the item that
    // SwapRemoveItem takes away.
    std::shared_ptr<game::InventoryItemsLogicNode> Operation(InventoryItemsOperationEnum op,
                                                            std::shared_ptr<game::InventoryObject> first = nullptr,
                                                            std::shared_ptr<game::InventoryObject> second = nullptr,
                                                            std::shared_ptr<game::InventoryObject> third = nullptr) {
        // Both lists are emptied so that the new node alone answers "go". Otherwise the nodes of
        // earlier cases would run again and add their own exits to the journal.
        scriptGraph->LogicOrders().clear();
        scriptGraph->EventVerifiers().clear();
        auto node = Run<game::InventoryItemsLogicNode>();
        node->SetOperation(op);
        node->SetInventoryItem(std::move(first));
        node->SetSecondInventoryItem(std::move(second));
        node->SetThirdInventoryItem(std::move(third));
        return node;
    }
    // The payload lives on the stack for the length of this call. Instant nodes have reached their
    // exit when it returns; waiting ones need frames as well.
    void Go() {
        game::CustomSignalEventData payload("go");
        script->NewEvent(&payload);
    }
    // Press and release fall in separate frames, so each is seen as its own input change. The two
    // frames also add 0.04 s to the running time.
    void Press() {
        pointer.MovePointer({960.0f, 540.0f, 0.0f});
        pointer.PressButton(0);
        rt.Step(0.02f);
        pointer.ReleaseButton(0);
        rt.Step(0.02f);
    }
    // Runs frames of dt until the time has passed.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) rt.Step(0.1f);
    }
    // Takes the journal and keeps just the starts of the two exit probes: "start O1" becomes "O1"
    // by cutting its first six characters, and the finish lines are dropped. As the journal is
    // taken, each call reports what happened since the last one.
    Lines Outputs() {
        Lines out;
        for (const auto& line : TakeJournal())
            if (line == "start O1" || line == "start O2") out.push_back(line.substr(6));
        return out;
    }

    game::GraphicalLogicHandler* script = nullptr;
    std::shared_ptr<game::LogicGraph> scriptGraph;
    engine::EventSystem* events = nullptr;
    engine::ScriptedInputSource& pointer = engine::Input::scripted();
};

TEST_F(InventoryNodesTest, InstantOperationsLeaveByTheirResult) {
    int changed = 0, back = 0, noBack = 0;
    auto a = inventory->InventoryChanged.Subscribe([&] { ++changed; });
    auto b = inventory->InventoryActivateBackPanel.Subscribe([&] { ++back; });
    auto c = inventory->InventoryDeActivateBackPanel.Subscribe([&] { ++noBack; });
    inventory->AddToInventory(key, false, true);
    // Adding the key has raised the event already, so the count starts over here and covers the
    // cases alone.
    changed = 0;
    struct Case {
        InventoryItemsOperationEnum op;
        std::shared_ptr<game::InventoryObject> item;
        const char* out;
        Items carried;
        const char* stage;
    };
    // The rows run in order on one inventory, each starting from what the row before left behind.
    // Showing the key in the second row, for instance, is what gives the first StopShow a view to
    // close and a way back to "Hall". Moving a row can change the results of the ones after it.
    const Case cases[] = {
        {InventoryItemsOperationEnum::Show, lamp, "O2", {key}, "Hall"},  // not carried
        {InventoryItemsOperationEnum::Show, key, "O1", {key}, "key view"},
        {InventoryItemsOperationEnum::StopShow, nullptr, "O1", {key}, "Hall"},
        {InventoryItemsOperationEnum::StopShow, nullptr, "O1", {key}, "Hall"},  // nothing shown
        {InventoryItemsOperationEnum::ActivateBackPanel, nullptr, "O1", {key}, "Hall"},
        {InventoryItemsOperationEnum::DeactivateBackPanel, nullptr, "O1", {key}, "Hall"},
        {InventoryItemsOperationEnum::RefreshInventoryUI, nullptr, "O1", {key}, "Hall"},
        {InventoryItemsOperationEnum::RemoveItem, lamp, "O2", {key}, "Hall"},
        {InventoryItemsOperationEnum::RemoveItem, key, "O1", {}, "Hall"},
        {InventoryItemsOperationEnum::RemoveItem, nullptr, "O2", {}, "Hall"},
        {static_cast<InventoryItemsOperationEnum>(42), key, "O2", {}, "Hall"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.op));
        // No frames are stepped in this loop, so an operation that needed time would show up as a
        // missing exit.
        Operation(k.op, k.item);
        Go();
        EXPECT_EQ(Outputs(), Lines{k.out});
        EXPECT_EQ(inventory->CurrentItems(), k.carried);
        EXPECT_EQ(CurrentStage(), k.stage);
    }
    // One call each from the activate and deactivate rows; showing and closing the item view does
    // not raise these two events.
    EXPECT_EQ(back, 1);
    EXPECT_EQ(noBack, 1);
    EXPECT_EQ(changed, 3);  // refresh and two removes (one of an item not carried)
}

TEST_F(InventoryNodesTest, AddingWaitsForAPressOnceTheWaitIsOverAndKeepsTheInterfaceOff) {
    Operation(InventoryItemsOperationEnum::AddItem, key)->SetShowItemPanel(false);
    Go();
    // The item is carried at once, before any press. What waits for the press is the node's exit,
    // and with it the flow of the graph.
    EXPECT_EQ(inventory->CurrentItems(), Items{key});
    EXPECT_TRUE(audio->played.empty());  // no panel: no sound
    // The event system is off while the node waits, so the interface cannot react to the press
    // that ends it; it is on again once the exit is taken.
    EXPECT_FALSE(events->enabled());
    Wait(4.0f);
    Press();  // too early: nothing listens yet
    EXPECT_TRUE(Outputs().empty());
    // About 5.5 s have passed in all, so the wait ends somewhere between the early press at 4 s
    // and this one.
    Wait(1.5f);
    Press();
    EXPECT_EQ(Outputs(), Lines{"O1"});
    EXPECT_TRUE(events->enabled());

    Operation(InventoryItemsOperationEnum::AddItem, key);  // carried already
    Go();
    // A failed add waits for its press as well, and then leaves by the second exit.
    Wait(5.2f);
    Press();
    EXPECT_EQ(Outputs(), Lines{"O2"});
}

TEST_F(InventoryNodesTest, SwapsKeepTheSlotAndNameTheNewItem) {
    auto coin = MakeItem("coin", 0.0f, 0.0f);
    auto book = MakeItem("book", 0.0f, 0.0f);
    inventory->SetAvailableItems({key, lamp, coin, book});
    for (const auto& item : {key, coin, book}) inventory->AddToInventory(item, false, true);
    std::vector<std::shared_ptr<game::LocalisationKey>> names;
    auto sub = inventory->InventoryNewItemName.Subscribe(
        [&](const std::shared_ptr<game::LocalisationKey>& k) { names.push_back(k); });
    // The name is set before the first swap because that swap brings in the lamp, and the key is
    // compared with the published one at the end.
    lamp->SetLocalizationKey(engine::MakeAsset<game::LocalisationKey>("lamp name"));

    struct Case {
        InventoryItemsOperationEnum op;
        std::shared_ptr<game::InventoryObject> what, forThis, remove;
        const char* out;
        Items carried;
    };
    // The rows build on each other. From key, coin, book the first swap gives lamp, coin, book.
    // The second finds no key and changes nothing. The third fails in the same way but takes the
    // coin out, leaving lamp, book. The fourth puts the key in the lamp's place and removes the
    // book, leaving the key.
    const Case cases[] = {
        {InventoryItemsOperationEnum::SwapItem, key, lamp, nullptr, "O1", {lamp, coin, book}},
        {InventoryItemsOperationEnum::SwapItem, key, lamp, nullptr, "O2", {lamp, coin, book}},  // key not carried
        // the swap fails, the third item is removed all the same
        {InventoryItemsOperationEnum::SwapRemoveItem, key, lamp, coin, "O2", {lamp, book}},
        {InventoryItemsOperationEnum::SwapRemoveItem, lamp, key, book, "O1", {key}},
    };
    for (const Case& k : cases) {
        Operation(k.op, k.what, k.forThis, k.remove)->SetShowItemPanel(false);
        Go();
        Wait(5.2f);
        Press();
        EXPECT_EQ(Outputs(), Lines{k.out});
        EXPECT_EQ(inventory->CurrentItems(), k.carried);
    }
    // Four names for four rows, although the swaps in the second and third rows fail.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], lamp->LocalizationKey());
}

TEST_F(InventoryNodesTest, TheOverrideNodeSetsWhereTheViewReturns) {
    inventory->AddToInventory(key, false, true);
    // The override concerns the way back from an open item view, so one has to be open before the
    // nodes run.
    ASSERT_TRUE(inventory->ShowItem(key, false));
    struct Case {
        std::shared_ptr<game::ObjectID> id;
        const char* out;
    };
    // A missing ID and one that belongs to no stage both leave by the failure exit; neither may
    // spoil the last row, which names the desk.
    const Case cases[] = {{nullptr, "O2"}, {progress_test::MakeID("nothing"), "O2"}, {desk->id, "O1"}};
    for (const Case& k : cases) {
        scriptGraph->LogicOrders().clear();
        scriptGraph->EventVerifiers().clear();
        auto node = Run<game::OverrideItemPreviousMainStageControlLogicNode>();
        node->SetStageControlID(k.id);
        node->SetHorizontalOverride(15.0f);
        node->SetVerticalOverride(5.0f);
        Go();
        EXPECT_EQ(Outputs(), Lines{k.out});
    }
    // The override takes effect on leaving the view: the player lands on the desk, with the camera
    // at the angle given, and not on the stage the view was opened from.
    inventory->StopShowItem();
    EXPECT_EQ(CurrentStage(), "Desk");
    EXPECT_FLOAT_EQ(Camera().HorizontalAngle(), 15.0f);
}

TEST_F(InventoryNodesTest, TheGameViewNodeSwitchesTheView) {
    // One node serves both directions. The target is read when the signal arrives, so changing it
    // between two signals is enough.
    auto node = Run<game::GameViewSetLogicNode>();
    node->SetTargetGameView(game::InGameViewEnum::InventoryView);
    Go();
    EXPECT_EQ(Outputs(), Lines{"O1"});
    EXPECT_EQ(game::GameViewManager::Instance()->CurrentGameViewState(), game::InGameViewEnum::InventoryView);
    node->SetTargetGameView(game::InGameViewEnum::GamePlayView);
    Go();
    EXPECT_EQ(game::GameViewManager::Instance()->CurrentGameViewState(), game::InGameViewEnum::GamePlayView);
}

// Graphs started before loading has finished take their items silently and at once.
class InventoryLoadPhaseTest : public progress_test::ChapterTest {
protected:
    void BuildChapter() override {
        ChapterTest::BuildChapter();
        // The recorder is in place before the chapter starts, so a sound played during loading
        // would be caught.
        stages->gameObject()->AddComponent<progress_test::RecordingAudioManager>();
        inventory = engine::GameObject::Create("Inventory")->AddComponent<game::InventoryManager>();
        inventory->SetAvailableItems({key});
        auto* h = stages->gameObject()->AddComponent<game::GraphicalLogicHandler>();
        // The handler shares the graph, so nodes that the test adds after this but before
        // StartChapter still take part.
        h->LogicGraphs().push_back(graph);
    }
    std::shared_ptr<game::InventoryObject> key = engine::MakeAsset<game::InventoryObject>("key");
    std::shared_ptr<game::LogicGraph> graph = engine::MakeAsset<game::LogicGraph>("Stage manager graph");
    game::InventoryManager* inventory = nullptr;
};

TEST_F(InventoryLoadPhaseTest, AnAddDuringTheLoadPhaseIsSilentAndInstant) {
    WriteProfile();
    auto verifier = progress_test::AddNode<game::CustomSignalEventVerifier>(*graph, true);
    // Nothing in the test sends this signal; it comes from the chapter's own start, which places
    // the add inside the load phase.
    verifier->SetCustomSignal("sys_stageManagerStarted");
    auto add = progress_test::AddNode<game::InventoryItemsLogicNode>(*graph, false);
    // No operation is set, so this also relies on the node adding its item by default.
    add->SetInventoryItem(key);
    verifier->SlotOut1()->emplace_back(add, game::NodeSlotEnum::S1);
    auto journal = std::make_shared<std::vector<std::string>>();
    auto probe = progress_test::AddNode<logic_test::ProbeLogicNode>(*graph, false, "added", journal);
    add->SlotOut1()->emplace_back(probe, game::NodeSlotEnum::S1);
    StartChapter();
    // Both lines are there with no press sent, whereas the same operation after loading holds its
    // exit until one comes.
    EXPECT_EQ(*journal, (std::vector<std::string>{"start added", "finish added"}));
    EXPECT_EQ(inventory->CurrentItems(), Items{key});
    auto* audio = dynamic_cast<progress_test::RecordingAudioManager*>(game::AudioManager::Instance());
    // Has to be fatal, because the next line goes through the pointer, which is null if another
    // kind of audio manager is registered.
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->played.empty());
}

}  // namespace
