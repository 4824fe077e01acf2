#pragma once
// A crank-driven puzzle's scene: the touch fixture with a stage manager and a crank that a finger
// pulls by its handle.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/animator_movable_angular_data.h"
#include "progress/stages/stage_manager.h"
#include "tests/puzzles/touch_fixture.h"

namespace puzzles_test {

// The crank at (2,0,10) turns about z from 0 to 90 degrees, pulled by a handle above it, and triggers the
// run above phase 0.9; released, it snaps home.
class CrankRunFixture : public TouchFixture {
protected:
    CrankRunFixture() {
        engine::BuildScope scope;
        stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
        tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("tuning");
        tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        tuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        tuning->SetMinimalMovement(0.001f);
        tuning->SetMinimalSnappingMovement(0.001f);
        crank = Angular("crank", {2, 0, 10}, 90.0f, &handle);
        crank->SetImmediateTriggers({Range(1.0f, 0.0f, 0.1f)});
        crank->SetSnaps({Range(0.0f, 1.0f, 0.0f)});
        pulledWatch = crank->ImmediateTriggerEvent.Subscribe([this](game::ActionAnimatorTriggerBase*) { pulled = true; });
    }

    // An angular animator turning a pivot at `at` by a piece 0.8 above it.
    game::ActionAnimatorTriggerMovableAngular* Angular(const std::string& name, engine::Vector3 at, float endAngle, game::ActionObject** piece) {
        auto* pivot = engine::GameObject::Create(name + "Pivot")->transform();
        pivot->SetPosition(at);
        *piece = MakePiece(name + "Piece", at + engine::Vector3(0, 0.8f, 0), 0.2f, pivot);
        auto* a = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name);
        a->SetAnimationPivot(pivot);
        a->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        a->SetAnimatedActionObject(*piece);
        a->SetAnimatorData_MovableAngular(tuning);
        a->SetAnimatorData_MovableSimple(tuning);
        a->SetEndAngle(endAngle);
        (*piece)->RecieverAnimators().emplace_back(a);
        return a;
    }
    // Pulls the crank by its handle and lets go in the frame of its first trigger (the run's start).
    void PullCrank() {
        pulled = false;
        const engine::Vector3 pivot = crank->AnimationPivot()->position();
        const engine::Vector3 path[] = {pivot + engine::Vector3(0, 0.8f, 0), pivot + engine::Vector3(-0.6f, 0.55f, 0),
                                        pivot + engine::Vector3(-0.8f, 0.05f, 0)};
        pointer.MovePointer(Screen(path[0]));
        pointer.PressButton(0);
        Frames(1);
        // Two legs of 8 frames, then the handle held still while the crank catches up with the finger.
        for (int frame = 1; frame <= 26; ++frame) {
            const int leg = std::min((frame - 1) / 8, 1);
            const float along = std::min(static_cast<float>(frame - 8 * leg) / 8.0f, 1.0f);
            pointer.MovePointer(Screen(path[leg] + (path[leg + 1] - path[leg]) * along));
            Frames(1);
            if (pulled) {
                pointer.ReleaseButton(0);
                return;
            }
        }
        pointer.ReleaseButton(0);
        Frames(10);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / dt))); }
    static void ExpectAngle(float actual, float expected) { EXPECT_NEAR(engine::Mathf::DeltaAngle(actual, expected), 0.0f, 0.01f) << actual; }

    game::StageManager* stages = nullptr;
    std::shared_ptr<game::AnimatorMovableAngularData> tuning;
    game::ActionAnimatorTriggerMovableAngular* crank = nullptr;
    game::ActionObject* handle = nullptr;
    bool pulled = false;
    engine::Subscription pulledWatch;
};

}  // namespace puzzles_test
