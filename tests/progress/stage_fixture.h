/*
 * Builds a small playable scene for the stage tests and records the order in which things happen
 * in it. The constructor connects the stage manager of the camera rig to the persistent records,
 * the light and the global speed data, and AddStage then adds stages one by one to the shared
 * graph. Each stage's own logic graph holds probes that write to the shared journal, next to the
 * announcements. A test adds and links its stages, names a starting control, calls StartUp and
 * compares TakeJournal with the expected lines.
 */
#pragma once
// A chapter scene with the camera rig and stages whose graphs write what reaches them into a journal:
// "leave Hall", "enter Desk", and the stage manager's announcements "announce Hall>Desk".

#include <memory>
#include <string>
#include <vector>

#include "camera/camera_rig_fixture.h"
#include "engine/rendering/light.h"
#include "foundation/bezier_curve.h"
#include "foundation/components_manager.h"
#include "frontend/audio/audio_manager.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "player/camera/camera_info.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/persistent_previous_stages_info.h"
#include "progress/saves/persistent_stage_info.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_light_data.h"
#include "progress/stages/stages_graph.h"
#include "support/logic_fixture.h"

namespace progress_test {

// Plays nothing and remembers the names it was asked to play.
class RecordingAudioManager : public game::AudioManager {
public:
    // Overrides the playing call, so a test can compare the names and their order without any
    // sound data.
    void PlayAudioSound(const std::string& itemName) override { played.push_back(itemName); }
    std::vector<std::string> played;
};

// Uses the text both as the asset's name and as the identifier, so two calls with one text give
// two assets with equal identifiers.
inline std::shared_ptr<game::ObjectID> MakeID(const std::string& text) {
    auto id = engine::MakeAsset<game::ObjectID>(text);
    id->SetID(text);
    return id;
}

// A node of a graph, kept alive by the graph; an entry node when entry is set.
template <typename T, typename... Args>
std::shared_ptr<T> AddNode(game::LogicGraph& graph, bool entry, Args&&... args) {
    // An entry node is put in two lists of the graph, as an order and as an event verifier; any
    // other node is only an order and runs when a slot leads to it.
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    graph.LogicOrders().push_back(node);
    if (entry) graph.EventVerifiers().push_back(node);
    return node;
}

// Keeps the parts of one stage together. The shared pointers own their assets, while control and
// handler are plain pointers to components of the stage's game object and must not be used after
// that object is destroyed.
struct StageRig {
    std::shared_ptr<game::Stage> stage;
    game::StageControl* control = nullptr;
    game::GraphicalLogicHandler* handler = nullptr;
    std::shared_ptr<game::LogicGraph> graph;
    std::shared_ptr<game::ObjectID> id;
};

// Base of the tests that need a scene. Stages have to be added and the starting control set before
// StartUp, since the start-up frames read them.
class StageTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    // The members below have their initial values before this body runs, so the graph, the records
    // and the journal can be handed over here.
    StageTest() {
        audio = engine::GameObject::Create("Audio")->AddComponent<RecordingAudioManager>();
        persistence = engine::GameObject::Create("Persistence")->AddComponent<game::PersistenceManager>();
        stages()->SetPersistentInfoAboutCurrentStage(stageInfo);
        stages()->SetPersistentInfoAboutPreviousStages(previousInfo);
        light = rig.camera->gameObject()->AddComponent<engine::Light>();
        rig.camera->SetCameraLight(light);
        graph->SetGlobalCameraSpeedData(globalSpeed);
        announcement = stages()->NewStageEnter.Subscribe(
            [this](const std::shared_ptr<game::Stage>& from, const std::shared_ptr<game::Stage>& to) {
                // Either side may be null and then gives no name: the first entry into Hall is
                // written as "announce >Hall".
                journal->push_back("announce " + (from ? from->StageName() : std::string()) + ">" +
                                   (to ? to->StageName() : std::string()));
            });
    }

    game::StageManager* stages() { return rig.stages; }

    // A stage orbiting its own control's object, with a free constraint and its own light.
    StageRig& AddStage(const std::string& name, float yaw = 0.0f, float pitch = 0.0f) {
        StageRig r;
        r.stage = engine::MakeAsset<game::Stage>(name);
        r.stage->SetStageName(name);
        r.stage->SetParentGraph(graph);
        auto info = engine::MakeAsset<game::CameraInfo>(name + " camera");
        info->SetCameraType(game::CameraTypeEnum::AroundTargetLocal);
        r.stage->SetCameraInfo(info);
        r.stage->SetCameraConstraint(camera_test::FreeConstraint(yaw, pitch));
        auto lightData = engine::MakeAsset<game::StageLightData>(name + " light");
        // Gives stages different light ranges in the order they are added: 1 for the first, 2 for
        // the second.
        lightData->SetRange(static_cast<float>(rigs.size() + 1));
        r.stage->SetStageLightData(lightData);
        graph->Stages().push_back(r.stage);

        {
            // The scope spans the whole set-up, so the control has its stage, object and
            // identifier by the time the scope closes.
            engine::BuildScope scope;
            auto* go = engine::GameObject::Create(name);
            r.handler = go->AddComponent<game::GraphicalLogicHandler>();
            r.control = go->AddComponent<game::StageControl>();
            r.control->SetControledStage(r.stage);
            r.control->SetSingleObject(go->transform());
            r.id = MakeID(name);
            r.control->SetCompID(r.id);
        }
        r.graph = engine::MakeAsset<game::LogicGraph>(name + " graph");
        r.handler->LogicGraphs().push_back(r.graph);
        // Both probes go into the stage's own graph, so a line shows that the call reached this
        // stage's handler and not just the manager.
        Journal(r, game::InternalCallEnum::StageEnter, "enter " + name);
        Journal(r, game::InternalCallEnum::StageLeave, "leave " + name);
        // The rig is copied to the heap and the vector holds only the pointer, so references
        // returned earlier stay valid when more stages are added.
        rigs.push_back(std::make_unique<StageRig>(r));
        return *rigs.back();
    }

    // A probe in a graph, started by a verifier of type V.
    template <typename V>
    std::pair<std::shared_ptr<V>, std::shared_ptr<logic_test::ProbeLogicNode>> Listen(game::LogicGraph& g,
                                                                                       const std::string& label) {
        // The verifier is the entry node and its first output leads to the probe. Both are
        // returned because the caller often still has to configure the verifier, for example with
        // the signal it waits for.
        auto verifier = AddNode<V>(g, true);
        auto probe = AddNode<logic_test::ProbeLogicNode>(g, false, label, journal);
        verifier->SlotOut1()->emplace_back(probe, game::NodeSlotEnum::S1);
        return {verifier, probe};
    }

    // A probe in the stage's graph that runs on the internal call and journals text.
    std::shared_ptr<logic_test::ProbeLogicNode> Journal(StageRig& r, game::InternalCallEnum call, const std::string& text) {
        auto verifier = AddNode<game::InternalCallEventVerifier>(*r.graph, true);
        verifier->SetInternalCall(call);
        auto probe = AddNode<logic_test::ProbeLogicNode>(*r.graph, false, text, journal);
        verifier->SlotOut1()->emplace_back(probe, game::NodeSlotEnum::S1);
        // The callback captures the text by value and no reference to the rig, because AddStage
        // passes a local rig that is gone when the probe runs.
        probe->onStart = [this, text](logic_test::ProbeLogicNode&, game::LogicHandler*) {
            journal->pop_back();  // the probe's own "start" line
            journal->push_back(text);
            // Hooks are looked up when the probe runs, so a test may set one after adding the
            // stage. The line is written first, so whatever the hook triggers is journaled after
            // it.
            if (auto it = hooks.find(text); it != hooks.end()) it->second();
        };
        return probe;
    }

    // Appends a one-way transition and returns the stored element, not the local one, so that
    // changes take effect. Finish configuring it before linking from the same stage again, as
    // growing the list may move its elements.
    game::Transition& Link(StageRig& from, StageRig& to) {
        game::Transition t;
        t.SetDestination(to.stage);
        from.stage->Transitions().push_back(t);
        return from.stage->Transitions().back();
    }

    // Runs the start-up: the stage manager's first frame, then the frame that enters the first stage.
    void StartUp() {
        // One step is not enough: after the first frame there is still no current stage.
        rt.Step(0.02f);
        rt.Step(0.02f);
    }
    // Leaves out the probes' "finish" lines, which would otherwise follow each start, and empties
    // the journal, so each call returns just what happened since the last one.
    Lines TakeJournal() {
        Lines out;
        for (const auto& line : *journal)
            if (line.rfind("finish ", 0) != 0) out.push_back(line);
        journal->clear();
        return out;
    }

    // Order matters: the runtime is declared before the rig that is built on it, and is destroyed
    // after it.
    engine::Runtime rt;
    camera_test::CameraRigScene rig{rt};
    RecordingAudioManager* audio = nullptr;
    game::PersistenceManager* persistence = nullptr;
    engine::Light* light = nullptr;
    std::shared_ptr<game::StagesGraph> graph = engine::MakeAsset<game::StagesGraph>("Stages");
    std::shared_ptr<game::CameraSpeedData> globalSpeed = engine::MakeAsset<game::CameraSpeedData>("Global speed");
    std::shared_ptr<game::PersistentStageInfo> stageInfo = engine::MakeAsset<game::PersistentStageInfo>("StageInfo");
    std::shared_ptr<game::PersistentPreviousStagesInfo> previousInfo =
        engine::MakeAsset<game::PersistentPreviousStagesInfo>("Previous");
    // Shared with the probes, which keep their own pointer to it, so it must be cleared in place
    // and not replaced by a new list.
    std::shared_ptr<Lines> journal = std::make_shared<Lines>();
    std::map<std::string, std::function<void()>> hooks;
    std::vector<std::unique_ptr<StageRig>> rigs;
    // Declared last and so destroyed first, while the journal its callback writes to still exists.
    engine::Subscription announcement;
};

}  // namespace progress_test
