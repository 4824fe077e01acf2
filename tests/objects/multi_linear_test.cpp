// Multi-line networks: hand-over to the nearest accessible neighbour through an exit area, and
// several objects sharing one network.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/transform.h"
#include "objects/action_animator_multi_linear.h"
#include "objects/action_animator_multi_linear_multi_action_object.h"
#include "tests/objects/objects_fixture.h"

namespace {

using game::ActionAnimatorMultiLinear;
using game::ActionAnimatorTriggerMovableLinear;
using game::MultiLinerarExitAreaDesc;
using game::MultiLinerarLineDesignDesc;
using objects_test::Strings;

// Lines from (1,0,0): "A" from the origin, "B" up to (1,1,0), "D" down to (1,-1,0), "C" on to (2,0,0).
template <typename Network>
class NetworkFixture : public objects_test::ObjectsFixture {
protected:
    // Builds one straight line from two end objects and an animator on an object of its own. The
    // ends are set before UpdateTotalDistance is called, since the length depends on them. The
    // result is filed in lines, where Exit and Build look it up.
    ActionAnimatorTriggerMovableLinear* Line(const std::string& id, engine::Vector3 from, engine::Vector3 to) {
        auto* start = engine::GameObject::Create(id + "Start")->transform();
        auto* end = engine::GameObject::Create(id + "End")->transform();
        start->SetPosition(from);
        end->SetPosition(to);
        auto* linear = engine::GameObject::Create(id)->AddComponent<ActionAnimatorTriggerMovableLinear>();
        linear->SetStartObject(start);
        linear->SetEndObject(end);
        linear->SetAnimatorData_MovableSimple(data);
        linear->UpdateTotalDistance();
        lines[id] = linear;
        return linear;
    }
    // An area around phase from, reaching plus above it and minus below it, that leads to phase
    // onDest of line to. Exit(1.0f, 0.0f, 0.1f, "B", 0.0f) covers phases 0.9 to 1.0 and lands at
    // the start of B. The target line has to exist already, because lines.at throws on an unknown
    // id.
    MultiLinerarExitAreaDesc Exit(float from, float plus, float minus, const std::string& to, float onDest) {
        MultiLinerarExitAreaDesc exit;
        exit.phaseInfo = Range(from, plus, minus);
        exit.exitTo = lines.at(to);
        exit.exitToPhase = Range(onDest, 0, 0);
        return exit;
    }
    // Opens a build scope that the test's Start closes, so that the network wakes with what both set.
    void Build(std::vector<MultiLinerarExitAreaDesc> exitsOfA, std::vector<std::string> neighboursOfA) {
        building.emplace();
        network = ObjectWith<Network>("network");
        // A alone gets exits and neighbours. The other lines lead nowhere, so a piece handed over
        // stays on its new line unless a test moves it.
        MultiLinerarLineDesignDesc a{"A", false, lines.at("A"), std::move(exitsOfA), std::move(neighboursOfA)};
        std::vector<MultiLinerarLineDesignDesc> design{a};
        for (const char* id : {"B", "C", "D"}) design.push_back({id, false, lines.at(id), {}, {}});
        design.push_back({"broken", false, nullptr, {}, {}});
        network->SetDesignLines(std::move(design));
        network->SetStartingLineID("A");
        piece = MakeActionObject("piece", {0, 0, 0});
        piece->RecieverAnimators().emplace_back(network);
        subs.Add(network->eventNextLine.Subscribe([this](const std::string& id) { events.push_back("next " + id); }));
    }
    void SetUpLines() {
        // Speed is ten times the gap, so a 0.05 s frame closes half of what is left: from 0
        // towards 1 that is 0.5, 0.75, 0.875. The data has to be there before the first Line call,
        // which hands this one object to each animator.
        data = Tuning<game::AnimatorMovableSimpleData>(1.0f, 10.0f);
        Line("A", {0, 0, 0}, {1, 0, 0});
        Line("B", {1, 0, 0}, {1, 1, 0});
        Line("C", {1, 0, 0}, {2, 0, 0});
        Line("D", {1, 0, 0}, {1, -1, 0});
    }
    engine::Vector3 At() const { return piece->transform()->position(); }

    std::optional<engine::BuildScope> building;
    std::shared_ptr<game::AnimatorMovableSimpleData> data;
    std::map<std::string, ActionAnimatorTriggerMovableLinear*> lines;
    Network* network = nullptr;
    game::ActionObject* piece = nullptr;
};

class MultiLinearTest : public NetworkFixture<ActionAnimatorMultiLinear> {
protected:
    MultiLinearTest() { SetUpLines(); }
    void Start() {
        // Set while the build scope is still open, so the network already has its piece when it
        // wakes.
        network->SetAnimatedActionObject(piece);
        building.reset();
        Step(dt);
    }
};

TEST_F(MultiLinearTest, AtTheExitTheDragIsHandedToTheNeighbourUnderTheFinger) {
    // "broken" names a line that was dropped for want of an animator, so the search for the
    // nearest neighbour has to get past an id with no line behind it.
    Build({Exit(1.0f, 0.0f, 0.1f, "B", 0.0f)}, {"B", "broken"});
    Start();
    ASSERT_EQ(network->InGameLines().size(), 4u);  // the line without an animator does not exist
    EXPECT_EQ(lines["A"]->AnimatedActionObject(), piece);
    Grab(piece);
    // The finger projects onto the very end of A. Closing half the gap a frame, A reaches 0.5,
    // 0.75, 0.875 and 0.9375, so the fourth of the five frames is inside the area.
    Drag(piece, {1.0f, 0.6f, 0}, 5);  // A follows the projection into its exit range (phase 0.9 and on)
    EXPECT_EQ(network->CurrentLine()->uniqueID, "B");
    EXPECT_EQ(Take(), Strings{"next B"});
    EXPECT_EQ(lines["A"]->AnimatedActionObject(), nullptr);
    EXPECT_EQ(lines["B"]->AnimatedActionObject(), piece);
    Drag(piece, {1.0f, 0.6f, 0}, 15);
    EXPECT_NEAR(At().x, 1.0f, 1e-5f);
    EXPECT_NEAR(At().y, 0.6f, 0.01f);
}

TEST_F(MultiLinearTest, TiesGoToTheFirstNeighbourAndAClosedLineIsPassedOver) {
    Build({Exit(1.0f, 0.0f, 0.1f, "D", 0.0f), Exit(1.0f, 0.0f, 0.1f, "B", 0.0f)}, {"D", "B"});
    Start();
    // Puts A at phase 1.0, inside both exit areas, so a single dragged frame is enough for the
    // hand-over.
    lines["A"]->SetCurrentDistance(1.0f);
    Grab(piece);
    // At the junction every line is at distance 0: the first listed neighbour wins over the current line.
    Drag(piece, {1.0f, 0.0f, 0});
    EXPECT_EQ(network->CurrentLine()->uniqueID, "D");

    // Back to A for a second round. The unknown id in the next call must leave A current, or the
    // last drag would not start from there.
    network->SetCurrentLineByLineID("A");
    network->SetCurrentLineByLineID("nowhere");
    network->SetNotAccessible("D", true);
    network->SetAnimatedActionObjectOnCurrentLine(piece);
    Take();
    Drag(piece, {1.0f, 0.0f, 0});
    EXPECT_EQ(network->CurrentLine()->uniqueID, "B");
    EXPECT_EQ(Take(), Strings{"next B"});
}

TEST_F(MultiLinearTest, WithoutAnExitTowardsTheNearestNeighbourTheDragStays) {
    // C is nearest to a finger ahead of the junction, but only B has an exit.
    Build({Exit(1.0f, 0.0f, 0.1f, "B", 0.0f)}, {"B", "C"});
    Start();
    Grab(piece);
    // The finger is 0.2 from C, 0.5 from B and about 0.54 from the end of A. C wins but no exit
    // leads to it, and the network does not fall back to B, although B has an exit and is nearer
    // than A.
    Drag(piece, {1.5f, 0.2f, 0}, 20);
    EXPECT_EQ(network->CurrentLine()->uniqueID, "A");
    EXPECT_NEAR(At().x, 1.0f, 1e-5f);
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(MultiLinearTest, AResetRebuildsTheLinesAndPutsEveryLineBackToItsInitialPhase) {
    Build({Exit(1.0f, 0.0f, 0.1f, "B", 0.0f)}, {"B"});
    Start();
    // Access to B, the distance on A and the current line are all disturbed before the reset. B
    // opens again because the lines are built anew from the design, where it was accessible.
    network->SetNotAccessible("B", true);
    lines["A"]->SetCurrentDistance(0.7f);
    network->SetCurrentLineByLineID("C");
    network->ResetToStartPosition(true);
    EXPECT_EQ(network->CurrentLine()->uniqueID, "A");
    EXPECT_FALSE(network->FindInInGameListBytID("B")->NotAccessible);
    EXPECT_EQ(lines["A"]->CurrentDistance(), 0.0f);
    EXPECT_EQ(network->FindActionAnimatorInInGameListBytID("C"), lines["C"]);
    EXPECT_EQ(network->FindActionAnimatorInInGameListBytID("nowhere"), nullptr);
}

// Two pieces on one network; each remembers its line and phase.
class SharedNetworkTest : public NetworkFixture<game::ActionAnimatorMultiLinearMultiActionObject> {
protected:
    using Record = game::ActionAnimatorMultiLinearMultiActionObject::MutliLinearActionObject;
    SharedNetworkTest() { SetUpLines(); }
    // Adds two pieces with a record each and a stranger without one. With storeOnStop false a
    // release frees the network at once; with true it stays taken until the line has come to rest.
    // The records go in before the scope closes, so the network wakes with them.
    void Start(bool storeOnStop) {
        second = MakeActionObject("second", {0, 0, 0});
        second->RecieverAnimators().emplace_back(network);
        stranger = MakeActionObject("stranger", {0, 0, 0});
        stranger->RecieverAnimators().emplace_back(network);
        network->storeDataOnAnimatorStop = storeOnStop;
        network->observingActionObject = false;
        network->mulLinearObjects.push_back(Record{piece, Range(0.0f, 0, 0), "A", nullptr, "", 0.0f});
        network->mulLinearObjects.push_back(Record{second, Range(0.5f, 0, 0), "C", nullptr, "", 0.0f});
        building.reset();
        Step(dt);
    }
    game::ActionObject* second = nullptr;
    game::ActionObject* stranger = nullptr;
};

TEST_F(SharedNetworkTest, EachObjectStartsWhereItWasLeft) {
    Build({}, {});
    Start(false);
    EXPECT_EQ(network->mulLinearObjects[1].LastLine(), "C");
    EXPECT_FLOAT_EQ(network->mulLinearObjects[1].LastPhase(), 0.5f);
    // The grab makes the network switch to the line in the object's record and put it at the
    // recorded phase, so C stands at 0.5 before any drag.
    Grab(second);
    EXPECT_EQ(network->CurrentLine()->uniqueID, "C");
    EXPECT_FLOAT_EQ(lines["C"]->CurrentDistance(), 0.5f);
    EXPECT_FALSE(network->FreeToStartAnimation());
    Grab(piece);  // owned by the second piece: ignored
    EXPECT_EQ(network->CurrentLine()->uniqueID, "C");
    // An x of 1.8 is phase 0.8 on C, which runs from 1 to 2. The gap of 0.3 halved ten times is
    // about 0.0003, and the release stores the phase reached.
    Drag(second, {1.8f, 0, 0}, 10);
    second->FinishActionAnimation();
    EXPECT_TRUE(network->FreeToStartAnimation());
    EXPECT_NEAR(network->mulLinearObjects[1].LastPhase(), 0.8f, 0.01f);

    Grab(piece);
    EXPECT_EQ(network->CurrentLine()->uniqueID, "A");
    EXPECT_EQ(lines["A"]->AnimatedActionObject(), piece);
}

TEST_F(SharedNetworkTest, AnObjectWithoutARecordIsIgnoredAndLeavesTheNetworkFree) {
    Build({}, {});
    Start(true);
    Grab(stranger);
    Drag(stranger, {0.5f, 0, 0}, 3);
    stranger->FinishActionAnimation();
    EXPECT_TRUE(network->FreeToStartAnimation());
    EXPECT_EQ(stranger->transform()->position(), engine::Vector3::Zero());
    // A piece with a record can still take the network, so the ignored grab left no owner behind.
    Grab(piece);
    EXPECT_FALSE(network->FreeToStartAnimation());
}

TEST_F(SharedNetworkTest, WithStoreOnStopTheNetworkIsFreeOnlyOnceTheLineHasStopped) {
    Build({}, {});
    Start(true);
    // The snap covers phases 0.2 to 0.8, so a release at 0.3 falls inside it and is pulled to 0.5.
    lines["A"]->SetSnaps({Range(0.5f, 0.3f, 0.3f)});
    // At this speed the way from 0.3 to 0.5 takes about four frames, which leaves time to try a
    // grab while the line is still moving.
    data->SetSnapSpeed(Constant(1.0f));  // 0.05 a frame
    int stops = 0;
    subs.Add(network->ObjectStoppedMovingEvent.Subscribe([&stops](game::ActionAnimatorTriggerBase*) { ++stops; }));
    Grab(piece);
    Drag(piece, {0.3f, 0, 0}, 10);
    piece->FinishActionAnimation();  // at 0.3, snapping on to 0.5
    EXPECT_FALSE(network->FreeToStartAnimation());
    stops = 0;
    Step(dt);
    Grab(second);  // still snapping: ignored
    EXPECT_EQ(network->CurrentLine()->uniqueID, "A");
    Frames(10);
    EXPECT_GE(stops, 1);
    EXPECT_TRUE(network->FreeToStartAnimation());
    EXPECT_EQ(network->mulLinearObjects[0].LastLine(), "A");
    EXPECT_NEAR(network->mulLinearObjects[0].LastPhase(), 0.5f, 0.001f);  // within the minimal snapping movement
}

}  // namespace
