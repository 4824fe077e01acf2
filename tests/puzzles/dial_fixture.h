#pragma once
// The touch fixture with turning parts: dials and levers (angular animators about the view axis,
// turned by a knob on their rim), a stage manager for the stage-change switch, and the sounds played.

#include <cmath>
#include <string>
#include <vector>

#include "foundation/normalized_xy_curve.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/animator_movable_angular_data.h"
#include "progress/stages/stage_manager.h"
#include "tests/puzzles/touch_fixture.h"

namespace puzzles_test {

class DialFixture : public TouchFixture {
protected:
    static constexpr float Radius = 0.5f;

    struct Dial {
        game::ActionAnimatorTriggerMovableAngular* animator = nullptr;
        game::ActionObject* knob = nullptr;
        engine::Vector3 pivot;
        float startAngle = 0.0f;
    };

    DialFixture() {
        tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("dial tuning");
        tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        tuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        tuning->SetMinimalMovement(0.001f);
        tuning->SetMinimalSnappingMovement(0.001f);
        stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
        RecordSounds();
    }

    // A part turning about the view axis at `at` from startAngle to endAngle (degrees, counter-clockwise
    // as the camera sees it), with its knob on the rim straight up at angle 0. The knob's receivers are
    // the part itself, or `receiver` alone when one is given.
    Dial MakeDial(const std::string& name, engine::Vector3 at, float startAngle, float endAngle,
                  game::ActionAnimatorTriggerMovableAngular::PhaseList snaps, game::ActionAnimatorBase* receiver = nullptr) {
        engine::BuildScope scope;
        auto* pivot = engine::GameObject::Create(name + "Pivot")->transform();
        pivot->SetPosition(at);
        Dial d;
        d.pivot = at;
        d.startAngle = startAngle;
        d.knob = MakePiece(name + "Knob", at + engine::Vector3(0, Radius, 0), 0.2f, pivot);
        d.animator = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name);
        d.animator->SetAnimationPivot(pivot);
        d.animator->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        d.animator->SetAnimatedActionObject(d.knob);
        d.animator->SetAnimatorData_MovableAngular(tuning);
        d.animator->SetAnimatorData_MovableSimple(tuning);
        d.animator->SetStartAngle(startAngle);
        d.animator->SetEndAngle(endAngle);
        d.animator->SetSnaps(std::move(snaps));
        d.knob->RecieverAnimators().emplace_back(receiver ? receiver : d.animator);
        return d;
    }
    // Snap ranges that split the travel into n - 1 equal steps with a snap at each step.
    static game::ActionAnimatorTriggerMovableAngular::PhaseList Steps(int n) {
        game::ActionAnimatorTriggerMovableAngular::PhaseList list;
        const float half = 0.5f / static_cast<float>(n - 1);
        for (int i = 0; i < n; ++i) list.push_back(Range(static_cast<float>(i) / static_cast<float>(n - 1), half, half));
        return list;
    }

    engine::Vector3 OnRim(const Dial& d, float angle) const {
        const float a = angle * 3.14159265f / 180.0f;
        return d.pivot + engine::Vector3(-std::sin(a) * Radius, std::cos(a) * Radius, 0.0f);
    }
    // Presses the knob at the dial's rest and holds the finger at `angle` for `frames` frames, still down.
    void Hold(const Dial& d, float angle, int frames) {
        pointer.MovePointer(Screen(OnRim(d, 0.0f)));
        pointer.PressButton(0);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            pointer.MovePointer(Screen(OnRim(d, angle)));
            Frames(1);
        }
    }
    // Turns the dial by finger along its rim from where it stands to `angle`, lets it snap.
    void TurnTo(const Dial& d, float angle) {
        const float from = d.animator->CurrentAngle();
        const int legs = std::max(1, static_cast<int>(std::ceil(std::fabs(angle - from) / 15.0f)));
        pointer.MovePointer(Screen(OnRim(d, from)));
        pointer.PressButton(0);
        Frames(1);
        for (int leg = 1; leg <= legs; ++leg) {
            const float a = from + (angle - from) * static_cast<float>(leg) / static_cast<float>(legs);
            for (int i = 0; i < 4; ++i) {
                pointer.MovePointer(Screen(OnRim(d, a)));
                Frames(1);
            }
        }
        Frames(20);
        pointer.ReleaseButton(0);
        Frames(30);  // the snap, past the double-tap wait
    }

    std::shared_ptr<game::AnimatorMovableAngularData> tuning;
    game::StageManager* stages = nullptr;
};

}  // namespace puzzles_test
