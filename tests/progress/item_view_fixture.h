/*
 * Builds the world that the item tests share and brings it to a known state. SetUp makes the items
 * first, hands them to the inventory, gives a derived fixture its turn through BeforeStartUp, and
 * then starts the chapter in Hall. MakeItem ties an item to its stage by one ID, while listeners
 * on the graphs write the journal that tests read to check the order of stage changes.
 */
#pragma once
// A chapter with two stages, an inventory and items whose models carry their own item stage; the item
// stages' graphs journal "created key" when their model is made and "enter key view" / "leave key view".

#include <memory>
#include <string>

#include "engine/build_scope.h"
#include "engine/game_object.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "player/camera/camera_data.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "stage_fixture.h"

namespace progress_test {

class ItemViewTest : public StageTest {
protected:
    void SetUp() override {
        hall = &AddStage("Hall", 30.0f, 10.0f);
        desk = &AddStage("Desk", 0.0f, 0.0f);
        stages()->SetStartingStageControl(hall->control);
        // Templates hang under an inactive parent, so a model is not active in the scene by itself
        // and its "created" line appears when a copy is made.
        templates->SetActive(false);
        key = MakeItem("key", 40.0f, 20.0f);
        lamp = MakeItem("lamp", 100.0f, 5.0f);
        {
            // The inventory takes the default angles from its items when it wakes, so the list is
            // set before this scope ends.
            engine::BuildScope scope;
            auto* go = engine::GameObject::Create("Inventory");
            inventory = go->AddComponent<game::InventoryManager>();
            inventory->SetAvailableItems({key, lamp});
        }
        BeforeStartUp();
        StartUp();
        // Drops what start-up wrote, so the first TakeJournal of a test holds its own lines alone.
        TakeJournal();
    }
    // Scene objects that must wake before the chapter starts.
    virtual void BeforeStartUp() {}

    // An item whose model template carries an item stage registered under name + "_view".
    std::shared_ptr<game::InventoryObject> MakeItem(const std::string& name, float yaw, float pitch) {
        auto stage = engine::MakeAsset<game::Stage>(name + " view");
        stage->SetStageName(name + " view");
        auto info = engine::MakeAsset<game::CameraInfo>(name + " camera");
        info->SetCameraType(game::CameraTypeEnum::AroundTargetLocal);
        stage->SetCameraInfo(info);
        stage->SetCameraConstraint(camera_test::FreeConstraint(yaw, pitch));
        stage->SetParentGraph(graph);

        auto* model = engine::GameObject::Create(name + " model", templates->transform());
        model->AddComponent<game::GraphicalLogicHandler>();
        auto* control = model->AddComponent<game::StageControl>();
        control->SetControledStage(stage);
        control->SetIsInventoryItemStage(true);
        control->SetSingleObject(pivot->transform());
        control->SetCompID(MakeID(name + "_view"));
        auto itemGraph = engine::MakeAsset<game::LogicGraph>(name + " view graph");
        model->GetComponent<game::GraphicalLogicHandler>()->LogicGraphs().push_back(itemGraph);
        auto created = Listen<game::CustomSignalEventVerifier>(*itemGraph, "created " + name);
        created.first->SetCustomSignal("sys_itemInstanceCreated");
        StageRig r;
        r.graph = itemGraph;
        Journal(r, game::InternalCallEnum::StageEnter, "enter " + name + " view");
        Journal(r, game::InternalCallEnum::StageLeave, "leave " + name + " view");

        auto item = engine::MakeAsset<game::InventoryObject>(name);
        item->SetInvObjectName(name);
        item->SetObjectPrefab(model);
        // Must equal the ID given to the stage control above; with an ID that matches no stage the
        // view is refused.
        item->SetInitStageControlID(MakeID(name + "_view"));
        item->SetSlotTexture(name + ".png");
        return item;
    }

    game::CameraData& Camera() { return rig.manager->GetCameraData(); }
    void Turn(float yaw, float pitch) {
        Camera().SetHorizontalAngle(yaw);
        Camera().SetVerticalAngle(pitch);
    }
    // Gives an empty name when no stage is current, so a comparison fails instead of reading
    // through a null pointer.
    std::string CurrentStage() {
        game::StageControl* c = stages()->CurrentStageControl();
        return c ? c->ControledStage()->StageName() : std::string();
    }

    game::InventoryManager* inventory = nullptr;
    StageRig* hall = nullptr;
    StageRig* desk = nullptr;
    // These initialisers run before SetUp; the runtime comes from the base class, which C++
    // constructs first.
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    engine::GameObject* pivot = engine::GameObject::Create("Item pivot");
    std::shared_ptr<game::InventoryObject> key;
    std::shared_ptr<game::InventoryObject> lamp;
};

}  // namespace progress_test
