#pragma once
// Line networks and turning parts for the minigames that carry a figure along lines: lines made
// from two ends, exits from one line onto another, and dials turned about z by a grip at their top.

#include <map>
#include <memory>
#include <string>

#include "foundation/normalized_xy_curve.h"
#include "objects/action_animator_multi_linear.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "tests/puzzles/touch_fixture.h"

namespace puzzles_test {

class LineNetworkFixture : public TouchFixture {
protected:
    LineNetworkFixture() {
        lineData = engine::MakeAsset<game::AnimatorMovableSimpleData>("line tuning");
        lineData->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        lineData->SetSnapSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        lineData->SetMinimalMovement(0.001f);
    }

    // A line from `from` to `to`, its object placed by nobody, starting at `phase`.
    game::ActionAnimatorTriggerMovableLinear* Line(const std::string& id, engine::Vector3 from, engine::Vector3 to, float phase = 0.0f) {
        engine::BuildScope scope;
        auto* start = engine::GameObject::Create(id + "Start")->transform();
        auto* end = engine::GameObject::Create(id + "End")->transform();
        start->SetPosition(from);
        end->SetPosition(to);
        auto* linear = ObjectWith<game::ActionAnimatorTriggerMovableLinear>(id);
        linear->SetStartObject(start);
        linear->SetEndObject(end);
        linear->SetAnimatorData_MovableSimple(lineData);
        linear->SetInitObjectPositionOnStartUp(false);
        linear->SetInitPhase(phase);
        lines[id] = linear;
        return linear;
    }
    // From the end of this line onto the start of `to`.
    game::MultiLinerarExitAreaDesc ExitAtEnd(const std::string& to) { return {Range(1.0f, 0.0f, 0.1f), lines.at(to), Range(0.0f)}; }

    // A dial about z at `centre` from 0 to endAngle degrees with tuning of its own, turned by a knob
    // `radius` above it that lists the dial as its receiver; it starts at initPhase.
    game::ActionAnimatorTriggerMovableAngular* Dial(const std::string& name, engine::Vector3 centre, float endAngle, float radius = 0.3f,
                                                    float initPhase = 0.0f) {
        engine::BuildScope scope;
        Turnable t = MakeTurnable(name, centre, 0.0f, endAngle, TurnTuning(), radius);
        t.animator->SetInitPhase(initPhase);
        t.knob->RecieverAnimators().emplace_back(t.animator);
        dials[t.animator] = t;
        return t.animator;
    }
    static bool Touchable(const game::ActionAnimatorTriggerMovableAngular* dial) {
        return dial->AnimatedActionObject()->ActionObjectCollider()->enabled();
    }
    // Turns a dial by its knob, counter-clockwise on screen when positive.
    using TouchFixture::Turn;
    void Turn(const game::ActionAnimatorTriggerMovableAngular* dial, float degrees) { Turn(dials.at(dial), degrees, 20, 20); }
    bool Closed(const game::ActionAnimatorMultiLinear* network, const std::string& id) const {
        return network->FindInInGameListBytID(id)->NotAccessible;
    }

    std::shared_ptr<game::AnimatorMovableSimpleData> lineData;
    std::map<std::string, game::ActionAnimatorTriggerMovableLinear*> lines;
    std::map<const game::ActionAnimatorTriggerMovableAngular*, Turnable> dials;
};

}  // namespace puzzles_test
