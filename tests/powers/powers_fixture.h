#pragma once
// A chapter scene for the powers: the camera rig with its two secondary cameras, stages whose graphs
// journal every custom signal ("sys_echoWavesOn special=1 time=0", with the two secondary cameras'
// state at that moment) and every power event ("event 1"), and sounds journalled as "sound name".

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "logic/logic_node.h"
#include "logic/verifiers/event_verifier.h"
#include "player/camera/camera_secondary.h"
#include "player/powers/player_power_changed_verifier.h"
#include "player/powers/player_powers_manager.h"
#include "progress/stage_fixture.h"

namespace powers_test {

using Lines = std::vector<std::string>;
using game::PlayerPowersEnum;

class JournalAudioManager : public game::AudioManager {
public:
    void PlayAudioSound(const std::string& itemName) override { journal->push_back("sound " + itemName); }
    std::shared_ptr<Lines> journal;
};

// Journals every custom signal with the secondary cameras' state; matches none.
class AnySignalJournal : public game::LogicNode<AnySignalJournal, game::EventVerifier<game::CustomSignalEventData>> {
public:
    AnySignalJournal(std::shared_ptr<Lines> journal, const game::CameraPrimary* camera)
        : journal_(std::move(journal)), camera_(camera) {}

protected:
    bool Matches(const game::CustomSignalEventData& event) const override {
        journal_->push_back(event.CustomSignal + " special=" + On(camera_->CameraForSpecialObjects()) +
                            " time=" + On(camera_->CameraForTimeShiftedObjects()));
        return false;
    }

private:
    static std::string On(const game::CameraSecondary* c) {
        return c && c->CameraComponent() && c->CameraComponent()->enabled() ? "1" : "0";
    }
    std::shared_ptr<Lines> journal_;
    const game::CameraPrimary* camera_;
};

class PowersTest : public progress_test::StageTest {
protected:
    PowersTest() {
        engine::DestroyImmediate(audio->gameObject());
        audio = nullptr;
        sound = engine::GameObject::Create("Sound")->AddComponent<JournalAudioManager>();
        sound->journal = journal;
        powers = engine::GameObject::Create("Powers")->AddComponent<game::PlayerPowersManager>();
        rig.camera->SetCameraForSpecialObjects(Secondary("Special camera"));
        rig.camera->SetCameraForTimeShiftedObjects(Secondary("Time camera"));
    }

    static game::CameraSecondary* Secondary(const char* name) {
        auto* go = engine::GameObject::Create(name);
        auto* camera = go->AddComponent<engine::Camera>();
        auto* secondary = go->AddComponent<game::CameraSecondary>();
        secondary->SetCameraComponent(camera);
        camera->SetEnabled(false);
        return secondary;
    }

    // A stage whose graph journals the signals and power events that reach it.
    progress_test::StageRig& Room(const std::string& name) {
        progress_test::StageRig& r = AddStage(name);
        progress_test::AddNode<AnySignalJournal>(*r.graph, true, journal, rig.camera);
        for (int p = 0; p <= 4; ++p) {
            auto [verifier, probe] = Listen<game::PlayerPowerChangedVerifier>(*r.graph, "event " + std::to_string(p));
            verifier->SetPlayerPower(static_cast<PlayerPowersEnum>(p));
        }
        return r;
    }

    // Starts the scene in a first stage and empties the journal.
    progress_test::StageRig& StartIn(const std::string& name) {
        progress_test::StageRig& r = Room(name);
        stages()->SetStartingStageControl(r.control);
        StartUp();
        TakeJournal();
        return r;
    }

    // Journals "changed N" for every PlayerPowerChanged.
    void ListenToChanges() {
        changes = powers->PlayerPowerChanged.Subscribe(
            [this](PlayerPowersEnum p) { journal->push_back("changed " + std::to_string(static_cast<int>(p))); });
    }

    // The journal without the probes' own "start event N" prefix.
    Lines Take() {
        Lines out;
        for (std::string& line : TakeJournal()) out.push_back(line.rfind("start ", 0) == 0 ? line.substr(6) : line);
        return out;
    }

    JournalAudioManager* sound = nullptr;
    game::PlayerPowersManager* powers = nullptr;
    engine::Subscription changes;
};

}  // namespace powers_test
