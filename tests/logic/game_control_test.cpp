// The control switches that timed nodes apply at their start and finish, and the control node.

#include <gtest/gtest.h>

#include "logic/nodes/control_over_game_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "player/input/input_action_manager.h"
#include "player/powers/player_powers_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stages/stage_manager.h"
#include "support/logic_fixture.h"

namespace {

using game::GameControlingFlagsEnum;
using game::PlayerPowersEnum;
using Flags = GameControlingFlagsEnum;

// A snapshot of the seven switches that can be compared as a whole. The constants and expected
// values fill it by position, so a change in the order of the fields must be repeated in them and
// in Read().
struct Switches {
    bool echo, timeShift, stageTransition, items, actionObjects, clicks, camera;
    bool operator==(const Switches&) const = default;
};

// Lets a failed comparison print the switches by name.
std::ostream& operator<<(std::ostream& os, const Switches& s) {
    return os << "{echo " << s.echo << " time " << s.timeShift << " stage " << s.stageTransition << " items " << s.items
              << " objects " << s.actionObjects << " clicks " << s.clicks << " camera " << s.camera << "}";
}

constexpr Switches AllOn{true, true, true, true, true, true, true};
constexpr Switches AllOff{false, false, false, false, false, false, false};

class GameControl : public logic_test::LogicFixture {
protected:
    // The managers are created before the test body runs, so they exist when a node or Write()
    // changes the switches. The pointers are kept for Read() and for setting or checking the
    // power.
    GameControl() {
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        powers = managers->AddComponent<game::PlayerPowersManager>();
        stages = managers->AddComponent<game::StageManager>();
        inventory = managers->AddComponent<game::InventoryManager>();
        grabbing = managers->AddComponent<game::InputActionManager>();
    }

    Switches Read() const {
        // The values follow the field order of Switches. The stage manager answers for both stage
        // changes and clicks, the action manager for both objects and the camera.
        return {powers->EchoWavesPowerButtonActive(),    powers->TimeShiftPowerButtonActive(),
                stages->CanTransitionStage(),            inventory->CanShowAndUseItem(),
                grabbing->CanManipulateActionObject(),   stages->CanUseInputClicksInStage(),
                grabbing->CanManipulteCamera()};
    }
    void Write(const Switches& s) {
        // NoChange leaves the current power alone, so a test can set the switches without
        // disturbing the power it checks.
        game::GameControlingLogicNode::SetGameControl(game::ControlOverGameInitPower::NoChange, s.echo, s.timeShift,
                                                      s.stageTransition, s.items, s.actionObjects, s.clicks, s.camera);
    }

    // A timed (or instant) probe started by the empty signal.
    std::shared_ptr<logic_test::ProbeLogicNode> Started(float duration, Flags word) {
        auto p = Probe("P", duration);
        // The word has to be set before the signal, which starts the node and applies the start
        // half at once.
        p->SetGameControllingFlags(word);
        Connect(AddVerifier<game::CustomSignalEventVerifier>(), p);
        Signal("");
        return p;
    }

    game::PlayerPowersManager* powers = nullptr;
    game::StageManager* stages = nullptr;
    game::InventoryManager* inventory = nullptr;
    game::InputActionManager* grabbing = nullptr;
};

TEST_F(GameControl, DefaultWordRestrictsPlayWhileATimedNodeRunsAndRestoresItAfter) {
    powers->SetCurrentPower(PlayerPowersEnum::EchoWaves);
    Started(0.25f, game::GameControlingLogicNode::DefaultGameControllingFlags);
    // The start half of the default word turns off stage changes, items, objects and clicks, and
    // leaves both power buttons and the camera on.
    EXPECT_EQ(Read(), (Switches{true, true, false, false, false, false, true}));
    Step(0.25f);
    EXPECT_EQ(Read(), AllOn);
    EXPECT_EQ(powers->CurrentPower(), PlayerPowersEnum::EchoWaves);
}

TEST_F(GameControl, NodeThatTakesNoTimeAppliesNoSwitch) {
    // Starting from all off makes a stray switch visible: the end half of the default word would
    // turn everything on.
    Write(AllOff);
    Started(0.0f, game::GameControlingLogicNode::DefaultGameControllingFlags);
    EXPECT_EQ(Read(), AllOff);
}

TEST_F(GameControl, FirstPowerBitThatIsSetChoosesThePower) {
    struct Case {
        Flags startPower;
        PlayerPowersEnum expected;
    };
    // The bits are tried in the order no change, no power, echo, time shift. In the third row "no
    // power" wins over echo, and in the last row echo wins over time shift. With no bit set the
    // power stays as it was, here EchoWaves.
    const Case cases[] = {
        {Flags(0), PlayerPowersEnum::EchoWaves},
        {Flags::S_Pow_NoChange | Flags::S_Pow_NoPowerActive, PlayerPowersEnum::EchoWaves},
        {Flags::S_Pow_NoPowerActive | Flags::S_Pow_EchoActive, PlayerPowersEnum::NoneActivated},
        {Flags::S_Pow_TimeShiftAnomalyActive, PlayerPowersEnum::TimeShiftAnomalyPhase},
        {Flags::S_Pow_EchoActive | Flags::S_Pow_TimeShiftAnomalyActive, PlayerPowersEnum::EchoWaves},
    };
    for (const Case& c : cases) {
        powers->SetCurrentPower(PlayerPowersEnum::EchoWaves);
        // Drops the verifier of the previous case; otherwise the empty signal would start that
        // case's probe again as well.
        graph->EventVerifiers().clear();
        // No Step follows, so the node is still running at the check and only its start half has
        // acted.
        Started(1.0f, Flags::ExecuteStart | c.startPower);
        EXPECT_EQ(powers->CurrentPower(), c.expected) << std::uint32_t(c.startPower);
    }
}

TEST_F(GameControl, EndHalfOfTheWordAppliesAtTheFinish) {
    Write(AllOff);
    // Start half off; end: stage changes and camera on, echo power.
    Started(0.25f, Flags::ExecuteStart | Flags::S_EchoPowerActive | Flags::ExecuteEnd | Flags::E_stageTransitionActive |
                       Flags::E_manipulateCamerActive | Flags::E_Pow_EchoActive);
    // A start half writes all the switches: those whose bit is missing go off, not just those
    // named go on. The power has not moved yet, because the echo bit given belongs to the end
    // half.
    EXPECT_EQ(Read(), (Switches{true, false, false, false, false, false, false}));
    EXPECT_EQ(powers->CurrentPower(), PlayerPowersEnum::NoneActivated);
    Step(0.25f);
    // The echo button, on since the start, goes off here because the end half lacks its bit.
    EXPECT_EQ(Read(), (Switches{false, false, true, false, false, false, true}));
    EXPECT_EQ(powers->CurrentPower(), PlayerPowersEnum::EchoWaves);
}

TEST_F(GameControl, WithoutExecuteStartOnlyTheEndIsApplied) {
    Write(AllOff);
    // The start bits of the default word stay in place and only ExecuteStart is taken out. The
    // switches stay off after the start, so those bits have no effect without it.
    const Flags word = game::GameControlingLogicNode::DefaultGameControllingFlags & ~Flags::ExecuteStart;
    Started(0.25f, word);
    EXPECT_EQ(Read(), AllOff);
    Step(0.25f);
    EXPECT_EQ(Read(), AllOn);
}

TEST_F(GameControl, NodeRemovedBeforeItsFinishNeverRestores) {
    auto p = Started(5.0f, game::GameControlingLogicNode::DefaultGameControllingFlags);
    const int ids[] = {p->LogicNodeID()};
    handler->RemoveFromLogicOrderListByLOID(ids);
    Step(0.25f);
    // What the start half turned off stays off after a removal. Whoever removes a running node has
    // to restore the switches by other means.
    EXPECT_FALSE(stages->CanTransitionStage());
    EXPECT_FALSE(inventory->CanShowAndUseItem());
}

TEST_F(GameControl, ControlNodeWithDefaultsTurnsEverythingOffButTheCamera) {
    Write(AllOn);
    // A power other than none is set first, so that the check below can tell "left alone" from
    // "cleared".
    powers->SetCurrentPower(PlayerPowersEnum::EchoWaves);
    auto control = Add<game::ControlOverGameLogicNode>();
    Connect(AddVerifier<game::CustomSignalEventVerifier>(), control);
    Connect(control, Probe("next"));
    Signal("");
    // Unlike the default word of a timed node, the control node's defaults also turn off both
    // power buttons.
    EXPECT_EQ(Read(), (Switches{false, false, false, false, false, false, true}));
    EXPECT_EQ(powers->CurrentPower(), PlayerPowersEnum::EchoWaves);
    EXPECT_EQ(Journal(), (logic_test::Lines{"start next", "finish next"}));
}

TEST_F(GameControl, ControlNodeSetsEachSwitchFromItsField) {
    game::ControlOverGameLogicNode control;
    control.SetEchoPowerActive(true);
    control.SetStageTransitionActive(true);
    control.SetUseInputClicksInStageActive(true);
    control.SetManipulateCameraActive(false);
    control.SetInitPower(game::ControlOverGameInitPower::TimeShiftAnomalyActive);
    // Running the copy instead of the node shows that the copy carries the fields. Time shift,
    // items and objects were not set and come out off. No graph is needed, since finishing the
    // node applies the switches.
    auto copy = control.MakeCopyOfLogicNode();
    EXPECT_EQ(copy->NodeExecutionFinish(), game::NodeSlotEnum::S1);
    EXPECT_EQ(Read(), (Switches{true, false, true, false, false, true, false}));
    EXPECT_EQ(powers->CurrentPower(), PlayerPowersEnum::TimeShiftAnomalyPhase);
}

TEST(GameControlFlags, DefaultWordAndBitOperations) {
    game::ControlOverGameLogicNode node;
    EXPECT_EQ(std::uint32_t(node.GameControllingFlags()), 16711815u);
    EXPECT_TRUE(node.IsSetGameControllingFlag(Flags::ExecuteStart | Flags::ExecuteEnd));
    // A query with several bits is true only if all of them are set: here ExecuteStart is, but the
    // stage bit is not.
    EXPECT_FALSE(node.IsSetGameControllingFlag(Flags::ExecuteStart | Flags::S_stageTransitionActive));
    node.SetBitOnControllingFlag(Flags::S_stageTransitionActive | Flags::E_Pow_reserve2, true);
    EXPECT_TRUE(node.IsSetGameControllingFlag(Flags::S_stageTransitionActive | Flags::E_Pow_reserve2));
    // Clearing takes out just the bits in the mask, so ExecuteEnd and the reserve bit set above
    // must still be there at the end.
    node.SetBitOnControllingFlag(Flags::ExecuteStart | Flags::S_stageTransitionActive, false);
    EXPECT_FALSE(node.IsSetGameControllingFlag(Flags::ExecuteStart));
    EXPECT_FALSE(node.IsSetGameControllingFlag(Flags::S_stageTransitionActive));
    EXPECT_TRUE(node.IsSetGameControllingFlag(Flags::ExecuteEnd | Flags::E_Pow_reserve2));
}

}  // namespace
