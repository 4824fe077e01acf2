/*
 * Builds a complete drawer scene in the constructor and lets tests act as the finger on it. Grab,
 * Drag and Release go through the action object, which passes them on to the linear animator,
 * while the recorder appends that animator's events to a list that Take empties. Only Drag steps
 * the runtime by itself.
 */
#pragma once
// A drawer on a linear animator from (0,0,0) to (2,0,0), tuned so that its held speed is 10 times
// the gap (up to a gap of 1), with a recorder of its events in order.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "tests/support/animator_recorder.h"
#include "tests/support/logic_fixture.h"

namespace input_test {

class DrawerFixture : public logic_test::LogicFixture {
protected:
    DrawerFixture() {
        auto* start = engine::GameObject::Create("start");
        auto* end = engine::GameObject::Create("end");
        end->transform()->SetPosition({2, 0, 0});
        auto* go = engine::GameObject::Create("drawer");
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        drawer = go->AddComponent<game::ActionObject>();
        data = engine::MakeAsset<game::AnimatorMovableSimpleData>("drawer tuning");
        // With frames of 0.05 s, a gap of up to 1 is halved each frame: a gap of 0.5 gives a speed
        // of 5 and a move of 0.25. Above a gap of 1 the move stays at 0.5. Tests that expect exact
        // positions depend on these numbers.
        data->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        data->SetSnapSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        data->SetMinimalMovement(0.001f);
        data->SetMinimalSnappingMovement(0.001f);
        {
            engine::BuildScope scope;
            auto* animatorObject = engine::GameObject::Create("drawerAnimator");
            linear = animatorObject->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
            linear->SetCompID(MakeID("drawerAnimator"));
            linear->SetAnimatedActionObject(drawer);
            linear->SetStartObject(start->transform());
            linear->SetEndObject(end->transform());
            linear->SetAnimatorData_MovableSimple(data);
            linear->SetLogicHandlerID(handler->CompID());
        }
        // The link is needed in both directions: the animator was told which object it moves, and
        // here the object learns which animator to pass input to.
        drawer->RecieverAnimators().emplace_back(linear);
        // Recording starts before the first step, so events from that frame are in the list as
        // well.
        Record();
        Step(dt);
    }

    void Record() { test_support::RecordAnimatorEvents(linear, events, subs); }

    // The range reaches from phase - minus to phase + plus. The upward reach comes first:
    // Range(0.3f, 0.1f, 0.0f) covers 0.3 to 0.4.
    static std::shared_ptr<game::PhaseInfo> Range(float phase, float plus, float minus) {
        auto p = engine::MakeAsset<game::PhaseInfo>("range");
        p->SetPhase(phase);
        p->SetRangePlus(plus);
        p->SetRangeMinus(minus);
        return p;
    }

    // Grabs at the drawer's own position, as a press on it would.
    void Grab() {
        const engine::Vector3 at = drawer->transform()->position();
        drawer->SetActionHitPointPosition(at);
        drawer->InitActionAnimation(at, -1);
    }
    void Drag(engine::Vector3 finger, int frames = 1) {
        // The finger stays at one point for all the frames, which gives the drawer time to close
        // the gap. With 0 frames nothing happens.
        for (int i = 0; i < frames; ++i) {
            drawer->UpdateActionAnimation(finger);
            Step(dt);
        }
    }
    // Takes no step of its own, so a test that wants to see the drawer move after the release has
    // to step the runtime itself.
    void Release() { drawer->FinishActionAnimation(); }
    float X() const { return drawer->transform()->position().x; }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping empties the list in place. The recorder goes on writing to the same vector, so
        // each Take returns just the events since the last one.
        out.swap(events);
        return out;
    }

    static constexpr float dt = 0.05f;
    game::ActionObject* drawer = nullptr;
    game::ActionAnimatorTriggerMovableLinear* linear = nullptr;
    std::shared_ptr<game::AnimatorMovableSimpleData> data;
    std::vector<std::string> events;
    // Declared after events and therefore destroyed before it, while the list that the recorder
    // fills still exists.
    engine::SubscriptionSet subs;
};

}  // namespace input_test
