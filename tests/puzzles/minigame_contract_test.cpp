// The minigame contract: end and side signals to logic handlers, entering and leaving with the hint
// override, and the node that enters and leaves a minigame.

#include <gtest/gtest.h>

#include "foundation/identifiable_component.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "progress/hints/hint.h"
#include "progress/hints/hint_manager.h"
#include "puzzles/contract/base_mg_action_animator.h"
#include "puzzles/contract/minigame_operation_logic_node.h"
#include "support/logic_fixture.h"

namespace logic_test {
namespace {

// Opens protected parts of the base class to the tests. CheckEndMG asks IsMGFinished, which here
// just returns solved, so a test decides by hand whether a check finds the game finished.
class SolvableMinigame : public game::Base_MG_ActionAnimator {
public:
    bool solved = false;
    void Check() { CheckEndMG(); }
    void Side(const std::string& text) { SendMinigameCustomSignal(text); }
    bool Entered() const { return CurrentlyInMinigame; }

protected:
    bool IsMGFinished() override { return solved; }
};

class MinigameContractTest : public LogicFixture {
protected:
    MinigameContractTest() {
        // Each signal text gets its own verifier and a probe of the same name, so the journal
        // tells which signal reached the handler and how often.
        for (const char* s : {"solved", "side"}) {
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal(s);
            Connect(v, Probe(s));
        }
        auto* go = engine::GameObject::Create("Minigame");
        // The object stays inactive until its IDs and end signal are set, so whatever activation
        // starts finds them in place.
        go->SetActive(false);
        minigame = go->AddComponent<SolvableMinigame>();
        minigame->SetCompID(MakeID("Minigame_1"));
        minigame->SetMgEndLogicHandlerID(handler->CompID());
        minigame->SetLogicHandlerIDForCustomSignals(handler->CompID());
        minigame->SetMgEndSignalValue("solved");
        go->SetActive(true);
    }

    SolvableMinigame* minigame = nullptr;
};

TEST_F(MinigameContractTest, EachCheckWhileSolvedSendsTheEndSignalAgainAndAnEmptyTextSendsNothing) {
    minigame->Check();
    EXPECT_EQ(Journal(), Lines{});
    minigame->solved = true;
    // Two checks in a row give two start/finish pairs: nothing remembers that the end was already
    // reported.
    minigame->Check();
    minigame->Check();
    EXPECT_EQ(Journal(), (Lines{"start solved", "finish solved", "start solved", "finish solved"}));

    ClearJournal();
    // solved is still true here, so the silence that follows comes from the empty text and not
    // from an unfinished game.
    minigame->SetMgEndSignalValue("");
    minigame->Check();
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(MinigameContractTest, SideSignalsNeedATextAndAHandler) {
    minigame->Side("");
    EXPECT_EQ(Journal(), Lines{});
    minigame->Side("side");
    EXPECT_EQ(Journal(), (Lines{"start side", "finish side"}));

    ClearJournal();
    // The same text got through just above, so only the handler differs now: first an ID that no
    // object here carries, then no ID at all.
    minigame->SetLogicHandlerIDForCustomSignals(MakeID("Nobody_1"));
    minigame->Side("side");
    minigame->SetLogicHandlerIDForCustomSignals(nullptr);
    minigame->Side("side");
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(MinigameContractTest, EnteringInstallsTheHintOverrideAndLeavingClearsWhateverIsInstalled) {
    // The minigame is never handed this manager; it has to find it by itself.
    auto* hints = engine::GameObject::Create("Hints")->AddComponent<game::HintManager>();
    auto own = engine::MakeAsset<game::ProgressHint>("own");
    auto other = engine::MakeAsset<game::ProgressHint>("other");

    minigame->MinigameEnter();  // no override of its own: the manager's stays
    // Installed after entering, so an exit that cleared the override even for a minigame without
    // its own would show as null below.
    hints->SetProgressHintOverrride(other);
    minigame->MinigameExit();
    EXPECT_EQ(hints->ProgressHintOverrride(), other);
    EXPECT_FALSE(minigame->Entered());

    minigame->SetProgressHintOverride(own);
    minigame->MinigameEnter();
    // Entering twice and leaving once ends with Entered() false, so the state is a flag and not a
    // count of entries.
    minigame->MinigameEnter();
    EXPECT_TRUE(minigame->Entered());
    EXPECT_EQ(hints->ProgressHintOverrride(), own);
    hints->SetProgressHintOverrride(other);  // another minigame installs its own in between
    // Leaving neither compares the installed hint with own nor puts an earlier one back: other is
    // removed too, and null remains.
    minigame->MinigameExit();
    EXPECT_EQ(hints->ProgressHintOverrride(), nullptr);
    EXPECT_FALSE(minigame->Entered());
}

TEST_F(MinigameContractTest, OperationNodeEntersAndLeavesAndGoesOnWhenThereIsNoMinigame) {
    // The signal "go" runs the node, and the probe behind its output shows whether the flow went
    // on.
    auto go = AddVerifier<game::CustomSignalEventVerifier>();
    go->SetCustomSignal("go");
    auto node = Add<game::MinigameOperationLogicNode>();
    Connect(go, node);
    Connect(node, Probe("O1"));

    struct Case { std::shared_ptr<game::ObjectID> id; game::MinigameOperationEnum op; bool entered; };
    auto* plain = engine::GameObject::Create("Plain");
    plain->SetActive(false);
    plain->AddComponent<game::IdentifiableComponent>()->SetCompID(MakeID("Plain_1"));
    plain->SetActive(true);
    // The rows share one minigame and depend on their order. The first enters; the next three must
    // leave it entered, because Plain_1 is no minigame, Nobody_1 belongs to no object and
    // operation 7 does nothing; only the last leaves. Moved to the front, that last row would
    // prove nothing.
    const Case cases[] = {
        {minigame->CompID(), game::MinigameOperationEnum::Enter, true},
        {plain->GetComponent<game::IdentifiableComponent>()->CompID(), game::MinigameOperationEnum::Exit, true},
        {MakeID("Nobody_1"), game::MinigameOperationEnum::Exit, true},
        {minigame->CompID(), game::MinigameOperationEnum(7), true},
        {minigame->CompID(), game::MinigameOperationEnum::Exit, false},
    };
    for (const Case& c : cases) {
        ClearJournal();
        node->SetMinigameID(c.id);
        node->SetMinigameOperation(c.op);
        Signal("go");
        EXPECT_EQ(minigame->Entered(), c.entered);
        EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
    }
    // After the loop the node holds the last row's ID. The copy must carry that ID and lead to the
    // same next node.
    auto copy = std::dynamic_pointer_cast<game::MinigameOperationLogicNode>(node->MakeCopyOfLogicNode());
    EXPECT_EQ(copy->SlotOut1(), node->SlotOut1());
    EXPECT_EQ(copy->MinigameID(), node->MinigameID());
}

}  // namespace
}  // namespace logic_test
