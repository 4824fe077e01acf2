#pragma once
// A minigame scene played by finger: a camera at the origin looking along +z, the input manager and
// the input-action manager over a scripted pointer, touchable pieces with input planes that face the
// camera, and the logic fixture's handler and journal for the signals the minigame sends. Sounds
// played by name are recorded once RecordSounds has been called.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "frontend/audio/audio_manager.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/input_plane_marker.h"
#include "support/logic_fixture.h"

namespace puzzles_test {

class RecordingAudio : public game::AudioManager {
public:
    void PlayAudioSound(const std::string& itemName) override { played.push_back(itemName); }
    std::vector<std::string> played;
};

class TouchFixture : public logic_test::LogicFixture {
protected:
    static constexpr float dt = 0.05f;

    TouchFixture() {
        engine::LayerMask::SetLayerName(8, "InputPlane");
        engine::LayerMask::SetLayerName(9, "ActionObjects");
        engine::LayerMask::SetLayerName(10, "InvObj3DDragObject");
        engine::LayerMask::SetLayerName(11, "BBT");
        runtime.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("InputActions")->AddComponent<game::InputActionManager>();
    }
    ~TouchFixture() override { engine::LayerMask::ResetNames(); }

    static std::shared_ptr<game::PhaseInfo> Range(float phase, float plus = 0.0f, float minus = 0.0f) {
        auto p = engine::MakeAsset<game::PhaseInfo>("range");
        p->SetPhase(phase);
        p->SetRangePlus(plus);
        p->SetRangeMinus(minus);
        return p;
    }

    // A touchable box of the given size; its input plane goes through it, facing the camera.
    static game::ActionObject* MakePiece(const std::string& name, engine::Vector3 at, float size = 0.2f,
                                         engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        if (parent) go->transform()->SetParent(parent, true);
        go->SetLayer(9);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({size, size, size});
        auto* piece = go->AddComponent<game::ActionObject>();
        auto* marker = engine::GameObject::Create(name + "Plane");
        marker->transform()->SetPosition(at);
        marker->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
        piece->SetDefinedInputPlane(marker->AddComponent<game::InputPlaneMarker>());
        return piece;
    }
    // A plain box collider on its own object, on the named layer.
    static engine::BoxCollider* MakeBox(const std::string& name, engine::Vector3 at, engine::Vector3 size,
                                        const char* layer = "Default") {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Each signal, when it reaches the fixture's handler, journals "start S" and "finish S".
    void ProbeSignals(std::initializer_list<const char*> signals) {
        for (const char* s : signals) {
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal(s);
            Connect(v, Probe(s));
        }
    }
    RecordingAudio* RecordSounds() {
        if (!audio) audio = engine::GameObject::Create("Audio")->AddComponent<RecordingAudio>();
        return audio;
    }
    template <typename T>
    static T* Dormant(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    static void Wake(engine::Component* c) { c->gameObject()->SetActive(true); }

    engine::Vector3 Screen(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        s.z = 0;
        return s;
    }
    // A finger's drag: press on `from`, glide to `to` over `frames` held frames, hold `settle` more
    // frames and lift.
    void Drag(engine::Vector3 from, engine::Vector3 to, int frames = 20, int settle = 40) {
        pointer.MovePointer(Screen(from));
        pointer.PressButton(0);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            pointer.MovePointer(Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
            Frames(1);
        }
        Frames(settle);
        pointer.ReleaseButton(0);
        Frames(10);  // past the double-tap wait
    }
    // A finger's tap: press on `at`, hold two frames, lift.
    void Tap(engine::Vector3 at, int after = 2) {
        pointer.MovePointer(Screen(at));
        pointer.PressButton(0);
        Frames(2);
        pointer.ReleaseButton(0);
        Frames(after);
    }
    // A drag along several points in turn, in one hold.
    void DragPath(std::initializer_list<engine::Vector3> path, int framesPerLeg = 15, int settle = 20) {
        auto it = path.begin();
        engine::Vector3 at = *it;
        pointer.MovePointer(Screen(at));
        pointer.PressButton(0);
        Frames(1);
        for (++it; it != path.end(); ++it) {
            for (int i = 1; i <= framesPerLeg; ++i) {
                pointer.MovePointer(Screen(at + (*it - at) * (static_cast<float>(i) / static_cast<float>(framesPerLeg))));
                Frames(1);
            }
            at = *it;
        }
        Frames(settle);
        pointer.ReleaseButton(0);
        Frames(10);  // past the double-tap wait
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(dt);
    }

    engine::Camera* camera = nullptr;
    RecordingAudio* audio = nullptr;
    engine::ScriptedInputSource& pointer = engine::Input::scripted();
};

}  // namespace puzzles_test
