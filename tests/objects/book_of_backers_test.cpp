// The book of backers: opening, turning pages by the covers, the recycling of its three pages over a
// whole book forwards and back, and the drags it refuses.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "engine/ui/rich_text.h"
#include "objects/action_object.h"
#include "objects/props/book_of_backers.h"
#include "tests/input/input_fixture.h"

namespace {

using game::BookOfBackers;
using Status = BookOfBackers::BookStatusEnum;

// Fixture that wires a whole book by hand and drives it as a player would. The pointer goes
// through the input fixture, while the cover's init, update and finish calls reach the book
// through the cover's receiver list. A test sets the content, opens the book, then grabs, drags
// and releases a cover, and reads the two piles. The last element of a pile is its top page.
class BookTest : public input_test::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        auto* go = engine::GameObject::Create("book");
        // The object stays inactive until the markers, page prefab and covers are assigned, so the
        // book first becomes active with its fields filled. Activating it earlier would let it
        // start with empty references.
        go->SetActive(false);
        book = go->AddComponent<BookOfBackers>();
        // Right and left markers of the same queue number mirror each other: 2 and 178, 4 and 176,
        // 6 and 174 each add up to 180 degrees.
        Marker(book->OpenedBookRightQueue0, "right0", 2);
        Marker(book->OpenedBookRightQueue1, "right1", 4);
        Marker(book->OpenedBookRightQueue2, "right2", 6);
        Marker(book->OpenedBookLeftQueue0, "left0", 178);
        Marker(book->OpenedBookLeftQueue1, "left1", 176);
        Marker(book->OpenedBookLeftQueue2, "left2", 174);
        Marker(book->OpenedBookTransformForFrontPart, "frontOpen", 170);
        book->FrontPart = engine::GameObject::Create("frontPart")->transform();
        book->PagesParent = engine::GameObject::Create("pages")->transform();
        book->PagePrefab = MakePagePrefab();
        book->BackCoverActionObject = Cover("back");
        book->FrontCoverActionObject = Cover("front");
        // The stranger lists the book as a receiver just like the two real covers, but is not
        // assigned to either cover field. Its drags therefore reach the book, which has to tell it
        // apart by identity.
        stranger = Cover("stranger");
        go->SetActive(true);
        Frame();
    }
    // Fills the slot with a new transform turned about z. It has no parent, so the world rotation
    // set here is also the local rotation that the opening test compares.
    void Marker(engine::Ref<engine::Transform>& slot, const char* name, float angle) {
        slot = engine::GameObject::Create(name)->transform();
        slot->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    }
    game::BookOfBackersPage* MakePagePrefab() {
        auto* go = engine::GameObject::Create("page");
        auto* page = go->AddComponent<game::BookOfBackersPage>();
        auto controller = engine::MakeAsset<engine::AnimatorController>("page");
        controller->layers = {{"Base", {{"DefPage", 1}, {"TopUp", 1}, {"TopDown", 1}, {"BotUp", 1}, {"BotDown", 1}}, 0, {}}};
        page->PageAnimator = go->AddComponent<engine::Animator>();
        page->PageAnimator->SetRuntimeAnimatorController(controller);
        // The loop runs over the addresses of the page's two text fields, so one body creates both
        // children and stores each in its own field. Comparing the address picks the child's name.
        for (auto* side : {&page->FrontText, &page->BackText}) {
            auto* text = engine::GameObject::Create(side == &page->FrontText ? "front" : "back");
            text->transform()->SetParent(go->transform(), false);
            *side = text->AddComponent<engine::RichTextWorld>();
        }
        return page;
    }
    // Makes an object whose action calls are passed on to the book. The book must already exist,
    // because its pointer is put in the receiver list here.
    game::ActionObject* Cover(const char* name) {
        auto* object = engine::GameObject::Create(name)->AddComponent<game::ActionObject>();
        object->RecieverAnimators().emplace_back(book);
        return object;
    }
    // Replaces the content with n entries whose texts are e0 up to e(n-1), so a test can tell from
    // the text alone which entry a page side shows.
    void Content(int n) {
        book->PagesContent.clear();
        for (int i = 0; i < n; ++i) book->PagesContent.push_back({"e" + std::to_string(i), nullptr});
    }
    void Open() {
        book->REFLNODE_OpenBook();
        Frames(45);
        // A fatal assertion in a helper leaves only the helper. If the book were still moving
        // after 45 frames, the test would be marked failed but would carry on after Open.
        ASSERT_FALSE(book->BookIsInAnimation());
    }
    // The pointer held down at (x, y).
    void Hold(float x, float y) {
        // The pointer moves before the button goes down, so the press happens at the new position.
        // On later calls the flag suppresses a second press, and the same call becomes a move with
        // the button held.
        in.MovePointer({x, y, 0});
        if (!down) in.PressButton(0);
        down = true;
        Frame();
    }
    // The action call gets the same zero vector every time, so the side and height of a grab can
    // only come from the pointer. That is why Hold has to run first.
    void Grab(game::ActionObject* cover, float x, float y = 800) {
        Hold(x, y);
        cover->InitActionAnimation({0, 0, 0}, -1);
    }
    void DragTo(game::ActionObject* cover, float x, float y = 800) {
        Hold(x, y);
        cover->UpdateActionAnimation({0, 0, 0});
    }
    // Ends the action while the button is still down, then lifts the button and clears the flag so
    // that the next Hold presses again. The closing frame counts towards any snapping time a test
    // measures.
    void Release(game::ActionObject* cover) {
        cover->FinishActionAnimation();
        in.ReleaseButton(0);
        down = false;
        Frame();
    }
    // A whole turn: grabbed at one side, dragged across, released and snapped home.
    void Turn(bool forward) {
        // A forward turn drags the back cover from right to left, a backward turn the front cover
        // from left to right.
        game::ActionObject* cover = forward ? book->BackCoverActionObject.get() : book->FrontCoverActionObject.get();
        Grab(cover, forward ? 1500 : 420);
        DragTo(cover, forward ? 420 : 1500);
        Release(cover);
        // Waits out the snap, since a grab made while the page is still moving would be refused
        // and the next Turn would do nothing.
        Frames(30);
    }
    static std::string Front(const engine::Ref<game::BookOfBackersPage>& p) { return p->FrontText->text(); }
    static std::string Back(const engine::Ref<game::BookOfBackersPage>& p) { return p->BackText->text(); }
    // What the reader sees: the back of the left pile's top and the front of the right pile's top.
    std::string Spread() const {
        const auto& left = book->LeftStack();
        const auto& right = book->RightStack();
        // A dash stands for an empty pile, while a side without an entry gives an empty text. The
        // two cases stay distinct: "e9|-" means that no page is left on the right.
        return (left.empty() ? std::string("-") : Back(left.back())) + "|" + (right.empty() ? std::string("-") : Front(right.back()));
    }

    BookOfBackers* book = nullptr;
    game::ActionObject* stranger = nullptr;
    // Whether the simulated button is held. Hold sets it and Release clears it, whichever cover is
    // passed to Release.
    bool down = false;
};

TEST_F(BookTest, OpeningShowsTheFirstEntriesOnTheRightPile) {
    Content(10);
    Open();
    ASSERT_EQ(book->RightStack().size(), 3u);
    EXPECT_EQ(book->RightStack().back().get(), book->FirstPageInstance());
    // Index 2 is the top of the pile and index 0 the bottom, so the entries run downwards, two to
    // a page.
    EXPECT_EQ(Front(book->RightStack()[2]) + Back(book->RightStack()[2]), "e0e1");
    EXPECT_EQ(Front(book->RightStack()[1]) + Back(book->RightStack()[1]), "e2e3");
    EXPECT_EQ(Front(book->RightStack()[0]) + Back(book->RightStack()[0]), "e4e5");
    EXPECT_LT(engine::Quaternion::Angle(book->FrontPart->localRotation(), book->OpenedBookTransformForFrontPart->localRotation()), 0.01f);
    EXPECT_EQ(book->CurrentVirtualPage(), 1);
}

// Ten entries fill five sheets, but only three page objects exist, so passing this test means that
// pages are refilled and moved between the piles in both directions.
TEST_F(BookTest, ThePagesAreRecycledOverTheWholeBookForwardsAndBack) {
    Content(10);
    Open();
    // After forward turn i the left side shows entry 2i+1 and the right side 2i+2. For i = 1 that
    // is e3 and e4, with the virtual page at 3 + 2 = 5. After the fifth turn e9 is the last entry
    // and the right pile is empty.
    const std::vector<std::string> forward = {"e1|e2", "e3|e4", "e5|e6", "e7|e8", "e9|-"};
    for (std::size_t i = 0; i < forward.size(); ++i) {
        Turn(true);
        EXPECT_EQ(book->CurrentVirtualPage(), 3 + 2 * static_cast<int>(i));
        EXPECT_EQ(Spread(), forward[i]) << "forward turn " << i;
        // The sum of both piles must stay at three after each turn, so no page is lost or added
        // while being recycled.
        EXPECT_EQ(book->LeftStack().size() + book->RightStack().size(), 3u);
    }
    EXPECT_EQ(book->LeftStack().size(), 3u);
    // Nothing left to turn forwards.
    Grab(book->BackCoverActionObject.get(), 1500);
    // With the right pile empty there is no page to lift, so the grab must not start a turn.
    EXPECT_EQ(book->BookStatus(), Status::None);
    Release(book->BackCoverActionObject.get());
    // The way back mirrors the way forward and ends with the left pile empty. The virtual page
    // falls from 11 after the last forward turn to 9, 7, 5, 3 and finally 1.
    const std::vector<std::string> backward = {"e7|e8", "e5|e6", "e3|e4", "e1|e2", "-|e0"};
    for (std::size_t i = 0; i < backward.size(); ++i) {
        Turn(false);
        EXPECT_EQ(book->CurrentVirtualPage(), 9 - 2 * static_cast<int>(i));
        EXPECT_EQ(Spread(), backward[i]) << "backward turn " << i;
        EXPECT_EQ(book->LeftStack().size() + book->RightStack().size(), 3u);
    }
}

TEST_F(BookTest, AHalfTurnFallsBackAndAMoreThanHalfTurnCompletesAtRelease) {
    Content(10);
    Open();
    auto* back = book->BackCoverActionObject.get();
    // The height of the grab picks the status: 900 gives the upper variant here, and 100 further
    // down gives the lower one.
    Grab(back, 1500, 900);
    EXPECT_EQ(book->BookStatus(), Status::PageFromRightToLeftUp);
    // The centre line is at 960, so a grab at 1500 is 540 away from it and the full way to the
    // mirrored point 420 is 1080. Four tenths of that is 432, which stops at 1068, still right of
    // the centre.
    DragTo(back, 1500 - 0.4f * 1080);
    Release(back);
    EXPECT_EQ(book->CurrentVirtualPage(), 1);
    EXPECT_TRUE(book->BookIsInAnimation());
    // Release has already run one frame, so the page must still be moving after 13 frames and be
    // at rest after 16.
    Frames(12);  // of the 0.8 s of snapping
    EXPECT_TRUE(book->BookIsInAnimation());
    Frames(3);
    EXPECT_FALSE(book->BookIsInAnimation());
    EXPECT_EQ(book->RightStack().size(), 3u);

    Grab(back, 1500, 100);
    EXPECT_EQ(book->BookStatus(), Status::PageFromRightToLeftDown);
    // Six tenths of 1080 is 648, which puts the pointer at 852, beyond the centre line, so the
    // release completes the turn.
    DragTo(back, 1500 - 0.6f * 1080, 100);
    Release(back);
    // Page number and left pile change as soon as the cover is let go, before the snap has
    // finished.
    EXPECT_EQ(book->CurrentVirtualPage(), 3);  // at the release
    EXPECT_EQ(book->LeftStack().size(), 1u);
}

TEST_F(BookTest, RefusedAndForeignDragsLeaveThePilesAlone) {
    Content(10);
    Open();
    // A grab on the centre line has no distance to travel.
    Grab(book->BackCoverActionObject.get(), 960);
    EXPECT_EQ(book->BookStatus(), Status::None);
    Release(book->BackCoverActionObject.get());
    EXPECT_EQ(book->RightStack().size(), 3u);
    // A second cover grabbed during a held turn is ignored.
    Grab(book->BackCoverActionObject.get(), 1500);
    Grab(book->FrontCoverActionObject.get(), 420);
    EXPECT_EQ(book->BookStatus(), Status::PageFromRightToLeftUp);
    // This also lifts the shared button, yet the turn held by the back cover goes on. Its page is
    // in neither pile, which leaves two on the right, and the next DragTo presses the button
    // again.
    Release(book->FrontCoverActionObject.get());
    EXPECT_EQ(book->RightStack().size(), 2u);
    DragTo(book->BackCoverActionObject.get(), 1500 - 0.7f * 1080);
    Release(book->BackCoverActionObject.get());
    EXPECT_EQ(book->LeftStack().size(), 1u);
    // While the page snaps every drag is refused; a foreign object never turns anything.
    Grab(book->BackCoverActionObject.get(), 1500);
    // Only the single frame inside Release has passed since the turn was let go, so the snap is
    // still running when this grab arrives.
    EXPECT_EQ(book->BookStatus(), Status::None);
    Release(book->BackCoverActionObject.get());
    // Lets the snap finish first, so that the stranger is refused for what it is and not because a
    // page is moving.
    Frames(30);
    Grab(stranger, 1500);
    EXPECT_EQ(book->BookStatus(), Status::None);
    Release(stranger);
    EXPECT_EQ(book->LeftStack().size() + book->RightStack().size(), 3u);
}

// Three entries cover one and a half pages. The book still lays out three page objects, and the
// sides beyond e2 must hold an empty text.
TEST_F(BookTest, SidesWithoutAnEntryShowNothing) {
    Content(3);
    Open();
    EXPECT_EQ(Front(book->RightStack()[1]) + "/" + Back(book->RightStack()[1]), "e2/");
    EXPECT_EQ(Front(book->RightStack()[0]) + "/" + Back(book->RightStack()[0]), "/");
}

TEST_F(BookTest, ClosingTurnsEverythingBackAndResetsTheStatus) {
    Content(10);
    Open();
    Grab(book->BackCoverActionObject.get(), 1500);
    // The book closes while a page is held. The status has to drop at once, and the Release that
    // follows then delivers a finish call for a turn that no longer exists.
    book->REFLNODE_CloseBook();
    EXPECT_EQ(book->BookStatus(), Status::None);
    Release(book->BackCoverActionObject.get());
    Frames(25);
    EXPECT_FALSE(book->BookIsInAnimation());
    EXPECT_LT(engine::Quaternion::Angle(book->FrontPart->localRotation(), engine::Quaternion::Identity()), 0.01f);
    // Opening again must bring back exactly three pages, so nothing of the interrupted turn may
    // remain in the piles.
    Open();
    EXPECT_EQ(book->RightStack().size(), 3u);
}

}  // namespace
