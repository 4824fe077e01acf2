#pragma once
// A minigame scene played by finger: a camera at the origin looking along +z, the input manager and
// the input-action manager over a scripted pointer, touchable pieces with input planes that face the
// camera, and the logic fixture's handler and journal for the signals the minigame sends. Sounds
// played by name are recorded once RecordSounds has been called; on request the fixture's handler
// becomes the current stage's.

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/reflection/reflected_method.h"
#include "engine/reflection/reflected_type.h"
#include "engine/reflection/reflection_registry.h"
#include "foundation/normalized_xy_curve.h"
#include "frontend/audio/audio_manager.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "objects/phase_info.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/input_plane_marker.h"
#include "player/camera/camera_data_constrain.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"
#include "progress/stages/stages_graph.h"
#include "support/logic_fixture.h"

namespace puzzles_test {

// A sound played at a place is recorded as "NAME at PARENT".
class RecordingAudio : public game::AudioManager {
public:
    void PlayAudioSound(const std::string& itemName) override { played.push_back(itemName); }
    void PlayAudioSound(const std::string& itemName, engine::Vector3, engine::Transform* parent) override {
        played.push_back(itemName + " at " + (parent ? parent->gameObject()->name() : std::string("-")));
    }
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
    // Calls a method as a graph's reflection node does: by its name and parameter types; its parameter
    // names must be `names`.
    template <typename... Args>
    static void CallByName(engine::Object& target, const char* method, std::initializer_list<const char*> names, Args... args) {
        engine::ReflectionRegistry& registry = engine::ReflectionRegistry::Instance();
        const engine::ReflectedType* type = registry.ClassOf(target);
        ASSERT_NE(type, nullptr);
        const std::array<const engine::ReflectedType*, sizeof...(Args)> types{&registry.TypeOf<Args>()...};
        const engine::ReflectedMethod* found = type->FindMethod(method, types);
        ASSERT_NE(found, nullptr) << method;
        std::vector<std::string> actual;
        for (const engine::ReflectedParameter& p : found->parameters()) actual.push_back(p.name);
        EXPECT_EQ(actual, std::vector<std::string>(names.begin(), names.end())) << method;
        std::string error;
        EXPECT_TRUE(found->Invoke(target, std::array<engine::Variant, sizeof...(Args)>{engine::Variant(args)...}, error)) << error;
    }
    // Makes the fixture's handler the handler of the current stage.
    game::StageControl* EnterHandlersStage() {
        auto stage = engine::MakeAsset<game::Stage>("stage");
        stage->SetCameraConstraint(engine::MakeAsset<game::CameraDataConstrain>("constraint"));
        stage->SetParentGraph(stagesGraph);
        auto* control = handler->gameObject()->AddComponent<game::StageControl>();
        control->SetControledStage(stage);
        auto* stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
        Frames(1);
        EXPECT_TRUE(stages->SetNewStage(control, true, true, 0.0f, 0.0f));
        return control;
    }
    RecordingAudio* RecordSounds() {
        if (!audio) audio = engine::GameObject::Create("Audio")->AddComponent<RecordingAudio>();
        return audio;
    }

    engine::Vector3 Screen(engine::Vector3 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        s.z = 0;
        return s;
    }
    // A finger's drag: press on `from`, glide to `to` over `frames` held frames, hold `settle` more
    // frames and lift.
    void Drag(engine::Vector3 from, engine::Vector3 to, int frames = 20, int settle = 40) {
        Press(from);
        Glide(from, to, frames);
        Frames(settle);
        Lift();
        Frames(10);  // past the double-tap wait
    }
    // The parts of a drag: a press for one frame, a glide of one step a frame, a lift for one frame.
    void Press(engine::Vector3 at) {
        pointer.MovePointer(Screen(at));
        pointer.PressButton(0);
        Frames(1);
    }
    void Glide(engine::Vector3 from, engine::Vector3 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            pointer.MovePointer(Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
            Frames(1);
        }
    }
    void Lift() {
        pointer.ReleaseButton(0);
        Frames(1);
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
        DragAlong(std::vector<engine::Vector3>(path), framesPerLeg, settle);
    }
    void DragAlong(const std::vector<engine::Vector3>& path, int framesPerLeg = 15, int settle = 20) {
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
    // Tuning of a turning piece that follows the finger closely, snaps fast and does not glide.
    static std::shared_ptr<game::AnimatorMovableAngularData> TurnTuning() {
        auto data = engine::MakeAsset<game::AnimatorMovableAngularData>("turn tuning");
        data->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        data->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        data->SetInertia(game::NormalizedXYCurve(1.0f, 100000.0f));
        data->SetMinimalMovement(0.001f);
        data->SetMinimalSnappingMovement(0.001f);
        return data;
    }
    // A disc turning about the view axis at `centre`, from startAngle to endAngle degrees, with its
    // knob at `radius` above the centre. It wakes by the build scope's rule: set more of it inside a scope.
    struct Turnable {
        engine::Transform* pivot = nullptr;
        game::ActionObject* knob = nullptr;
        game::ActionAnimatorTriggerMovableAngular* animator = nullptr;
        float radius = 0.8f;
    };
    static Turnable MakeTurnable(const std::string& name, engine::Vector3 centre, float startAngle, float endAngle,
                                 const std::shared_ptr<game::AnimatorMovableAngularData>& tuning, float radius = 0.8f,
                                 engine::Transform* parent = nullptr) {
        engine::BuildScope scope;
        Turnable t;
        t.radius = radius;
        t.pivot = engine::GameObject::Create(name + "Pivot")->transform();
        t.pivot->SetPosition(centre);
        if (parent) t.pivot->SetParent(parent, true);
        t.knob = MakePiece(name + "Knob", centre + engine::Vector3(0, radius, 0), 0.2f, t.pivot);
        t.animator = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name);
        t.animator->SetAnimationPivot(t.pivot);
        t.animator->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        t.animator->SetAnimatedActionObject(t.knob);
        t.animator->SetAnimatorData_MovableAngular(tuning);
        t.animator->SetAnimatorData_MovableSimple(tuning);
        t.animator->SetStartAngle(startAngle);
        t.animator->SetEndAngle(endAngle);
        return t;
    }
    // The knob's world position.
    static engine::Vector3 KnobOf(const Turnable& t) { return t.knob->transform()->position(); }
    // A finger on the knob turns the disc by `degrees` (counter-clockwise on screen when positive),
    // in legs of at most 45 degrees round its centre, and lets it come to rest after the release.
    void Turn(const Turnable& t, float degrees, int settle = 20, int rest = 40) {
        const engine::Vector3 centre = t.pivot->position();  // the disc may ride on another one
        const engine::Vector3 from = KnobOf(t) - centre;
        const float start = std::atan2(from.y, from.x);
        const int legs = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / 45.0f)));
        std::vector<engine::Vector3> path{KnobOf(t)};
        for (int i = 1; i <= legs; ++i) {
            const float a = start + degrees * (3.14159265f / 180.0f) * (static_cast<float>(i) / static_cast<float>(legs));
            path.push_back(centre + engine::Vector3(std::cos(a), std::sin(a), 0) * t.radius);
        }
        DragAlong(path, 8, settle);
        Frames(rest);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(dt);
    }

    engine::Camera* camera = nullptr;
    RecordingAudio* audio = nullptr;
    std::shared_ptr<game::StagesGraph> stagesGraph = engine::MakeAsset<game::StagesGraph>("stages");
    engine::ScriptedInputSource& pointer = engine::Input::scripted();
};

}  // namespace puzzles_test
