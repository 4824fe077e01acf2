#pragma once
// Shared pieces of the mechanism tests: tuning assets, phase ranges, touchable objects and their
// drags, and a recorder of animator events.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "objects/phase_info.h"
#include "tests/support/animator_recorder.h"
#include "tests/support/logic_fixture.h"

namespace objects_test {

using Strings = std::vector<std::string>;

class ObjectsFixture : public logic_test::LogicFixture {
protected:
    static constexpr float dt = 0.05f;

    static std::shared_ptr<game::PhaseInfo> Range(float phase, float plus, float minus) {
        auto p = engine::MakeAsset<game::PhaseInfo>("range");
        p->SetPhase(phase);
        p->SetRangePlus(plus);
        p->SetRangeMinus(minus);
        return p;
    }
    // A curve that is `value` everywhere.
    static game::NormalizedXYCurve Constant(float value) {
        return game::NormalizedXYCurve(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f), 1.0f, value);
    }
    // Held speed `gain` times the gap up to a gap of maxGap; small thresholds.
    template <typename Data>
    static std::shared_ptr<Data> Tuning(float maxGap, float gain) {
        auto data = engine::MakeAsset<Data>("tuning");
        data->SetSpeed(game::NormalizedXYCurve(maxGap, maxGap * gain));
        data->SetSnapSpeed(game::NormalizedXYCurve(maxGap, maxGap * gain));
        data->SetMinimalMovement(0.001f);
        data->SetMinimalSnappingMovement(0.001f);
        return data;
    }
    static game::ActionObject* MakeActionObject(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        if (parent) go->transform()->SetParent(parent, true);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return go->AddComponent<game::ActionObject>();
    }
    // Grabs at the object's own position, as a press on it would.
    static void Grab(game::ActionObject* object) {
        const engine::Vector3 at = object->transform()->position();
        object->SetActionHitPointPosition(at);
        object->InitActionAnimation(at, -1);
    }
    void Drag(game::ActionObject* object, engine::Vector3 finger, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            object->UpdateActionAnimation(finger);
            Step(dt);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    void Record(game::ActionAnimatorTriggerMovableSimpleBase* animator) { test_support::RecordAnimatorEvents(animator, events, subs); }
    Strings Take() {
        Strings out;
        out.swap(events);
        return out;
    }

    Strings events;
    engine::SubscriptionSet subs;
};

}  // namespace objects_test
