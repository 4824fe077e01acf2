// The drag-and-drop tasks, played by finger: a piece (or a copy of a scroll) carried to a place and let
// go, judged by the pointer's ray from the camera.

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "puzzles/ch3/achievement_print_press_moving_printed_scroll.h"
#include "puzzles/ch3/achievement_print_press_moving_scroll.h"
#include "puzzles/ch3/ch3_test_tube_move.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using logic_test::Lines;

const engine::Vector3 kHome{-1, 0, 10};
const engine::Vector3 kPlace{1, 0, 10};
// One successful drop journals exactly this pair, start first, so a count of drops can be checked
// as twice as many lines.
const Lines kDone{"start done", "finish done"};

// The piece rests at the left; the place is a box at the right.
class DragAndDropFixture : public puzzles_test::TouchFixture {
protected:
    DragAndDropFixture() {
        ProbeSignals({"done"});
        RecordSounds();
        piece = MakePiece("piece", kHome);
        place = MakeBox("place", kPlace, {0.4f, 0.4f, 0.4f});
        home = engine::GameObject::Create("home")->transform();
        home->SetPosition(kHome);
    }
    // Made inside engine::Built, so that the task wakes with its fields set.
    template <typename T>
    T* AddTask() {
        // The task is appended to the piece's receivers and never taken off again here, so a test
        // that makes several tasks on one piece has to empty that list between them.
        T* task = ObjectWith<T>("task");
        task->SetMgEndLogicHandlerID(handler->CompID());
        task->SetMgEndSignalValue("done");
        task->placeCollider = place;
        task->startPosition = home;
        task->initSound = "pick";
        task->finishSound = "back";
        piece->RecieverAnimators().emplace_back(task);
        return task;
    }
    // Runs one frame with the finished task before the minigame is entered. Scene objects a test
    // needs, such as a box in the way, are made before this call.
    void Start(game::Base_MG_ActionAnimator* task) {
        Frames(1);
        task->MinigameEnter();
    }
    // Presses the piece and holds it over `at`.
    void Hold(engine::Vector3 at) {
        // The press lands on kHome wherever the piece is, so the piece has to be resting there.
        // The frame after the press lets it register at home before the pointer jumps to `at`. The
        // button is still down on return, and the caller releases it.
        pointer.MovePointer(Screen(kHome));
        pointer.PressButton(0);
        Frames(1);
        pointer.MovePointer(Screen(at));
        Frames(3);
    }
    // Starts from kHome as well. It can be repeated with the presses, whose piece stays put, but
    // not after a tube has been dropped on the place; the tube test then drags from the release
    // point instead.
    void Carry(engine::Vector3 to) { Drag(kHome, to, 5, 2); }
    int Layer(const char* name) const { return engine::LayerMask::NameToLayer(name); }

    game::ActionObject* piece = nullptr;
    engine::BoxCollider* place = nullptr;
    engine::Transform* home = nullptr;
};

// What lies between the camera and the point of release.
enum class InFront { Nothing, BBT, OtherObject };
// `dropped` is the expected verdict for a release at `releaseAt` with the given object in front of
// it.
struct DropCase {
    const char* name;
    engine::Vector3 releaseAt;
    InFront inFront;
    bool dropped;
};
// Three cases share one release point and differ only in what stands before it, so the layer of
// the box decides: one on "BBT" lets the drop count, one on the default layer of MakeBox spoils
// it. The remaining case releases 3 units above the place, far outside its 0.4 box.
const DropCase kDrops[] = {
    {"OnThePlace", kPlace, InFront::Nothing, true},
    {"OnThePlaceBehindABlackBarObject", kPlace, InFront::BBT, true},
    {"OverNothingWithinReach", {1, 3, 10}, InFront::Nothing, false},
    {"OnThePlaceBehindAnotherObject", kPlace, InFront::OtherObject, false},
};

class TestTubeDrop : public DragAndDropFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(TestTubeDrop, DroppedOnThePlaceItStaysUntouchableElseItGoesBack) {
    const DropCase& c = GetParam();
    if (c.inFront == InFront::BBT) MakeBox("bar", {1, 0, 5}, {1, 1, 0.1f}, "BBT");
    if (c.inFront == InFront::OtherObject) MakeBox("wall", {1, 0, 5}, {1, 1, 0.1f});
    Start(engine::Built([this] { return AddTask<game::CH3_TestTubeMove>(); }));
    Carry(c.releaseAt);
    // Checked for both outcomes, because the piece leaves this layer while it is held.
    EXPECT_EQ(piece->gameObject()->layer(), Layer("ActionObjects"));
    if (c.dropped) {
        EXPECT_EQ(Journal(), kDone);
        EXPECT_NEAR(piece->transform()->position().x, c.releaseAt.x, 0.01f);
        EXPECT_FALSE(piece->ActionObjectCollider()->enabled());
        // Only the pick-up sounds on a good drop; the finish sound belongs to the way back.
        EXPECT_EQ(audio->played, (Lines{"pick"}));
        // Emptied so that the check after the second drag sees only what that drag caused, not the
        // two lines of the drop.
        ClearJournal();
        Drag(c.releaseAt, kHome, 5, 2);  // nothing left to grab there
        EXPECT_NEAR(piece->transform()->position().x, c.releaseAt.x, 0.01f);
        EXPECT_EQ(Journal(), Lines{});
    } else {
        EXPECT_EQ(Journal(), Lines{});
        EXPECT_EQ(piece->transform()->position(), kHome);
        EXPECT_TRUE(piece->ActionObjectCollider()->enabled());
        EXPECT_EQ(audio->played, (Lines{"pick", "back"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, TestTubeDrop, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

// Both sounds are cleared inside engine::Built, before the task wakes. The release point lies off
// the place, so the tube also takes the way back, where the finish sound would otherwise play.
TEST_F(DragAndDropFixture, TheHeldTubeFollowsTheFingerOnTheDragLayerAndEmptySoundsPlayNothing) {
    auto* tube = engine::Built([this] {
        auto* t = AddTask<game::CH3_TestTubeMove>();
        t->initSound.clear();
        t->finishSound.clear();
        return t;
    });
    Start(tube);
    Hold({0, 1, 10});
    EXPECT_NEAR(piece->transform()->position().x, 0.0f, 0.01f);
    EXPECT_NEAR(piece->transform()->position().y, 1.0f, 0.02f);
    EXPECT_EQ(piece->gameObject()->layer(), Layer("InvObj3DDragObject"));
    EXPECT_FALSE(piece->ActionObjectCollider()->enabled());
    pointer.ReleaseButton(0);
    Frames(10);
    EXPECT_EQ(piece->transform()->position(), kHome);
    EXPECT_TRUE(audio->played.empty());
}

// A scroll template with one child; the copy is made under the resting place.
class PrintPressFixture : public DragAndDropFixture {
protected:
    PrintPressFixture() {
        scroll = engine::GameObject::Create("scroll");
        // The child is there to show that the change of layer reaches the whole copy and not just
        // its root.
        engine::GameObject::Create("roll", scroll->transform());
    }
    template <typename T>
    T* AddPress() {
        T* task = AddTask<T>();
        task->SetAnimatedActionObject(piece);  // the copy follows the points this records
        return task;
    }
    engine::GameObject* scroll = nullptr;
};

TEST_F(PrintPressFixture, TheBlanketScrollsCopyIsCarriedAndRemovedAfterEveryDrop) {
    auto* press = engine::Built([this] {
        auto* p = AddPress<game::Achievement_PrintPressMovingScroll>();
        p->blanketScroll = scroll;
        return p;
    });
    Start(press);
    Hold({0, 1, 10});
    engine::GameObject* copy = press->tmpBlanketScroll();
    // An assertion that ends the test, since the lines below dereference the copy.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), home);
    EXPECT_NEAR(copy->transform()->position().y, 1.0f, 0.02f);
    EXPECT_EQ(copy->layer(), Layer("InvObj3DDragObject"));
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->layer(), Layer("InvObj3DDragObject"));
    EXPECT_EQ(piece->transform()->position(), kHome);  // the press itself stays put
    // The drop destroys the copy, which would leave the plain pointer dangling. The Ref turns
    // false once its object is gone, so it can still be asked afterwards.
    engine::Ref<engine::GameObject> carried = copy;
    pointer.MovePointer(Screen(kPlace));
    Frames(2);
    pointer.ReleaseButton(0);
    Frames(10);
    EXPECT_FALSE(carried);
    EXPECT_EQ(Journal(), kDone);
    EXPECT_FALSE(press->InInputManagerInfluence());

    ClearJournal();
    // A miss gives no signal, yet the copy is removed just as after a hit. The sounds were not
    // cleared in between, so the list below covers both drops: unlike the tube, this press plays
    // "back" after a hit too.
    Carry({1, 3, 10});
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(press->tmpBlanketScroll(), nullptr);
    EXPECT_EQ(audio->played, (Lines{"pick", "back", "pick", "back"}));
}

TEST_F(PrintPressFixture, AFailedDropPutsThePrintedScrollBackOnThePress) {
    auto* original = engine::GameObject::Create("original");
    auto* shadow = engine::GameObject::Create("shadow");
    auto* press = engine::Built([&] {
        auto* p = AddPress<game::Achievement_PrintPressMovingPrintedScroll>();
        p->printedScroll = scroll;
        p->originalScroll = original;
        p->shadowOriginalScroll = shadow;
        p->printedScrolls = {engine::GameObject::Create("stack0")};
        return p;
    });
    Start(press);
    // Starting the task hides the stack; its objects are shown one by one as drops succeed.
    EXPECT_FALSE(press->printedScrolls[0]->activeSelf());
    // Held over a point that misses the place. The original and its shadow are hidden during the
    // carry, and the failed release has to bring both back without adding to the stack.
    Hold({1, 3, 10});
    EXPECT_FALSE(original->activeSelf());
    EXPECT_FALSE(shadow->activeSelf());
    pointer.ReleaseButton(0);
    Frames(10);
    EXPECT_TRUE(original->activeSelf());
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_FALSE(press->printedScrolls[0]->activeSelf());
    EXPECT_EQ(press->countPrintedScrolls(), 0);
    EXPECT_EQ(Journal(), Lines{});

    // The same press is used again, which shows that a failed drop leaves it ready for a good one.
    Carry(kPlace);
    EXPECT_FALSE(original->activeSelf());  // the graph shows it again
    EXPECT_TRUE(press->printedScrolls[0]->activeSelf());
    EXPECT_EQ(Journal(), kDone);
}

TEST_F(PrintPressFixture, TheStackGrowsByOnePerDropUpToTwentyOrTheObjectsThereAre) {
    struct Case {
        int stackObjects, drops, shown;
    };
    // The first case meets the fixed limit: 21 drops with 22 objects show 20. The second runs out
    // of objects: 4 drops with 3 objects show 3. Each has one drop more than can be shown.
    for (const Case& c : {Case{22, 21, 20}, Case{3, 4, 3}}) {
        SCOPED_TRACE(c.stackObjects);
        auto* press = engine::Built([&] {
            auto* p = AddPress<game::Achievement_PrintPressMovingPrintedScroll>();
            p->printedScroll = scroll;
            for (int i = 0; i < c.stackObjects; ++i) p->printedScrolls.emplace_back(engine::GameObject::Create("stack"));
            return p;
        });
        Start(press);
        for (int i = 0; i < c.drops; ++i) Carry(kPlace);
        EXPECT_EQ(press->countPrintedScrolls(), c.shown);
        // The stack fills from index 0, so with 20 shown out of 22, objects 0 to 19 are active and
        // 20 and 21 stay hidden.
        for (int i = 0; i < c.stackObjects; ++i) EXPECT_EQ(press->printedScrolls[static_cast<std::size_t>(i)]->activeSelf(), i < c.shown) << i;
        EXPECT_EQ(Journal().size(), static_cast<std::size_t>(2 * c.drops));  // every drop still ends the task
        // The piece outlives the press, so its receivers are emptied before the press is
        // destroyed. Otherwise the next round would drag a piece that still lists the old task
        // beside the new one.
        piece->RecieverAnimators().clear();
        engine::DestroyImmediate(press->gameObject());
        ClearJournal();
    }
}

}  // namespace
