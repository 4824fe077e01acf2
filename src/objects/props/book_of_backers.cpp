/*
 * Runs a book in which three page objects show a longer list of texts by being reused. Opening and
 * closing go through CoverRoutine. A drag passes through InitActionAnimation, which lifts the top
 * page off a pile, UpdateActionAnimation, which turns it with the pointer, and
 * FinishingActionAnimation, which lays it on a pile and starts the snap. Both stacks keep their
 * top page at the back, and _currentVirtualPage is the 1-based number of the entry on the front of
 * the top right page. While a routine runs, _bookIsInAnimation keeps new drags from taking a page.
 */
#include "objects/props/book_of_backers.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/objects.h"
#include "engine/reflection/class_binder.h"
#include "engine/rendering/screen.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"
#include "objects/action_object.h"
#include "player/input/input_manager_advanced.h"

namespace game {

namespace {
const engine::ClassRegistration<BookOfBackers, engine::Script> bookOfBackersReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_OpenBook"), &BookOfBackers::REFLNODE_OpenBook);
    c.Method(engine::Signature("REFLNODE_CloseBook"), &BookOfBackers::REFLNODE_CloseBook);
});

engine::Quaternion WorldRotation(const engine::Ref<engine::Transform>& t) {
    return t ? t->rotation() : engine::Quaternion::Identity();
}
engine::Quaternion LocalRotation(const engine::Ref<engine::Transform>& t) {
    return t ? t->localRotation() : engine::Quaternion::Identity();
}
void PlayCover(const engine::Ref<engine::Animator>& cover, int state, float time) {
    if (cover) cover->Play(state, 0, time);
}
engine::Vector3 Pointer() { return InputManagerAdvanced::Instance()->CurrentScreenPosition(); }
}  // namespace

void BookOfBackers::Start() {
    ActionAnimatorBase::Start();
    // The names are hashed once here because CoverRoutine plays these states every frame.
    IDCoverOpeningAndClosingState = engine::Animator::StringToHash(CoverOpeningAndClosingState);
    IDCoverOpenedState = engine::Animator::StringToHash(CoverOpenedState);
    IDCoverClosedState = engine::Animator::StringToHash(CoverClosedState);
    PlayCover(FrontDeskAnimator, IDCoverClosedState, 1.0f);
    PlayCover(BackDeskAnimator, IDCoverClosedState, 1.0f);
    FrontPartStart = LocalRotation(FrontPart);
    if (!PagePrefab) return;
    auto make = [this]() -> engine::Ref<BookOfBackersPage> {
        engine::GameObject* copy = engine::Instantiate(*PagePrefab->gameObject(), PagesParent.get(), false);
        copy->transform()->SetLocalPosition(engine::Vector3::Zero());
        copy->transform()->SetLocalRotation(engine::Quaternion::Identity());
        return copy->GetComponent<BookOfBackersPage>();
    };
    _thirdPage = make();
    _secondPage = make();
    _firstPage = make();
    // These match the local rotation make() gives each page, and closing the book folds the pages
    // back to them.
    ThirdPageStart = SecondPageStart = FirstPageStart = engine::Quaternion::Identity();
}

// n is a place in the pile counted from the bottom, so a pile's size is also the place of its top
// page: with three pages the top one rests at OpenedBookRightQueue2. Any n outside 1..3 gives the
// identity.
engine::Quaternion BookOfBackers::GiveMeFromRight(int n) const {
    switch (n) {
        case 1: return WorldRotation(OpenedBookRightQueue0);
        case 2: return WorldRotation(OpenedBookRightQueue1);
        case 3: return WorldRotation(OpenedBookRightQueue2);
        default: return engine::Quaternion::Identity();
    }
}

engine::Quaternion BookOfBackers::GiveMeFromLeft(int n) const {
    switch (n) {
        case 1: return WorldRotation(OpenedBookLeftQueue0);
        case 2: return WorldRotation(OpenedBookLeftQueue1);
        case 3: return WorldRotation(OpenedBookLeftQueue2);
        default: return engine::Quaternion::Identity();
    }
}

std::string BookOfBackers::Content(int index) const {
    // A side with no entry (a short or odd list) shows nothing.
    if (index < 0 || index >= static_cast<int>(PagesContent.size())) return {};
    const PageDefinition& page = PagesContent[static_cast<std::size_t>(index)];
    // A localisation key wins over the literal text when an entry has both.
    if (page.LocalisedContentKey) return LocalisationManager::Instance()->ItemPlatformSpecific(page.LocalisedContentKey->LocalKey());
    return page.NonLocalizedContent;
}

void BookOfBackers::ShowOn(const engine::Ref<BookOfBackersPage>& page, const std::string& front, const std::string& back) {
    if (page) page->SetTexts(front, back);
}

// Deals the entries out to the pages, two per page, by the current number and the pile sizes. Pile
// sizes not handled below leave the texts as they are.
void BookOfBackers::RefreshTexts() {
    if (PagesContent.empty()) return;
    const int v = _currentVirtualPage;
    const std::size_t left = _leftStack.size();
    const std::size_t right = _rightStack.size();
    if (v == 1) {
        for (std::size_t i = 0; i < right && i < 3; ++i) {
            // The top page is served first: it gets entries 0 and 1, the one below it 2 and 3, and
            // the bottom one 4 and 5.
            const int first = static_cast<int>(2 * i);
            ShowOn(_rightStack[right - 1 - i], Content(first), Content(first + 1));
        }
    } else if (v == static_cast<int>(PagesContent.size()) + 1) {
        return;
    } else if (left == 1 && right == 2) {
        // With v = 3 the left page carries entries 0 and 1, the top right page 2 and 3, and the
        // page under it 4 and 5.
        ShowOn(_leftStack[0], Content(v - 3), Content(v - 2));
        ShowOn(_rightStack[1], Content(v - 1), Content(v));
        ShowOn(_rightStack[0], Content(v + 1), Content(v + 2));
    } else if (left == 2 && right == 1) {
        // With v = 5 the right page carries entries 4 and 5, the top left page 2 and 3, and the
        // page under it 0 and 1.
        ShowOn(_rightStack[0], Content(v - 1), Content(v));
        ShowOn(_leftStack[1], Content(v - 3), Content(v - 2));
        ShowOn(_leftStack[0], Content(v - 5), Content(v - 4));
    }
}

void BookOfBackers::ResetTurn() {
    _bookStatus = BookStatusEnum::None;
    _turningCover = nullptr;
}

void BookOfBackers::REFLNODE_OpenBook() {
    // A routine stopped midway does not reach its last line, which clears _bookIsInAnimation. The
    // CoverRoutine started below takes the flag over and clears it when it ends.
    StopAllRoutines();
    ResetTurn();
    _currentVirtualPage = 1;
    _leftStack.clear();
    _rightStack.clear();
    // Listed from bottom to top, so _firstPage is the first to be turned. Rebuilding the pile from
    // the members also brings back a page that was in the hand and in neither stack.
    _rightStack = {_thirdPage, _secondPage, _firstPage};
    RefreshTexts();
    StartRoutine(CoverRoutine(OpeningTime, OpeningCurve,
                              {LocalRotation(OpenedBookTransformForFrontPart), LocalRotation(OpenedBookRightQueue2),
                               LocalRotation(OpenedBookRightQueue1), LocalRotation(OpenedBookRightQueue0)},
                              true));
}

void BookOfBackers::REFLNODE_CloseBook() {
    StopAllRoutines();
    // Dropping the turn makes later update and finish calls of the held drag return early. The
    // piles are left alone, since CoverRoutine reaches the pages through their members.
    ResetTurn();
    StartRoutine(CoverRoutine(ClosingTime, ClosingCurve, {FrontPartStart, FirstPageStart, SecondPageStart, ThirdPageStart}, false));
}

// Moves the lower left page under the last right one, so that a further page waits beneath the one
// about to turn. With 8 entries and v = 5 the reused page gets entries 6 and 7. At v = 7 the last
// entries are already on the right, so nothing moves.
void BookOfBackers::RecycleForward() {
    if (_rightStack.size() != 1 || _leftStack.size() < 2 || _currentVirtualPage >= static_cast<int>(PagesContent.size()) - 1) return;
    const engine::Ref<BookOfBackersPage> l1 = _leftStack.back();
    const engine::Ref<BookOfBackersPage> l2 = _leftStack[_leftStack.size() - 2];
    const engine::Ref<BookOfBackersPage> r = _rightStack.back();
    // The page that was visible on the right stays on top, and l2 goes beneath it. The rotations
    // below must follow this order, as Queue0 is the bottom place.
    _rightStack = {l2, r};
    _leftStack = {l1};
    if (l1) l1->transform()->SetRotation(WorldRotation(OpenedBookLeftQueue0));
    if (l2) l2->transform()->SetRotation(WorldRotation(OpenedBookRightQueue0));
    if (r) r->transform()->SetRotation(WorldRotation(OpenedBookRightQueue1));
    RefreshTexts();
}

// Mirror of RecycleForward: the lower right page goes under the last left one. With v = 5 it gets
// entries 0 and 1. At v = 3 those are already on the left page, so there is nothing earlier to
// fetch.
void BookOfBackers::RecycleBackward() {
    if (_leftStack.size() != 1 || _rightStack.size() < 2 || _currentVirtualPage <= 3) return;
    const engine::Ref<BookOfBackersPage> r1 = _rightStack.back();
    const engine::Ref<BookOfBackersPage> r2 = _rightStack[_rightStack.size() - 2];
    const engine::Ref<BookOfBackersPage> l = _leftStack.back();
    _leftStack = {r2, l};
    _rightStack = {r1};
    if (r1) r1->transform()->SetRotation(WorldRotation(OpenedBookRightQueue0));
    if (r2) r2->transform()->SetRotation(WorldRotation(OpenedBookLeftQueue0));
    if (l) l->transform()->SetRotation(WorldRotation(OpenedBookLeftQueue1));
    RefreshTexts();
}

void BookOfBackers::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    ActionAnimatorBase::InitActionAnimation(firstPointOnInputPlane, from);
    // A second drag while a turn is held is ignored, so the held page is neither lost nor pushed twice.
    if (_turningCover) return;
    // Grabbing the back cover's object turns a page forward, and the front cover's turns one
    // backward.
    const bool forward = from && from == BackCoverActionObject.get();
    const bool backward = from && from == FrontCoverActionObject.get();
    if (_bookIsInAnimation || (!forward && !backward)) {
        _bookStatus = BookStatusEnum::None;
        return;
    }
    // Recycling has to come before the pile sizes are read below. From two pages left and one
    // right it makes one left and two right, and the turn then runs from OpenedBookRightQueue1 to
    // OpenedBookLeftQueue1.
    if (forward) RecycleForward();
    else RecycleBackward();
    Pile& source = forward ? _rightStack : _leftStack;
    const engine::Vector3 pointer = Pointer();
    const float width = static_cast<float>(engine::Screen::width());
    // The distance from the pointer to its mirror point across the screen's centre. At a width of
    // 1000, a grab at x = 900 has 800 to travel, to x = 100.
    const float travel = std::fabs(pointer.x - (width - pointer.x));
    // Nothing to turn, or a grab on the centre line with no distance to travel.
    if (source.empty() || travel == 0.0f) {
        _bookStatus = BookStatusEnum::None;
        return;
    }
    StartScreenPosX = pointer.x;
    TotalScreenToTravel = travel;
    // Sizes are taken while the page is still in its pile: the source size is its own place, and
    // the target size plus one is the place it will land on.
    TurnigPageFromQuat = forward ? GiveMeFromRight(static_cast<int>(_rightStack.size())) : GiveMeFromLeft(static_cast<int>(_leftStack.size()));
    TurnigPageToQuat = forward ? GiveMeFromLeft(static_cast<int>(_leftStack.size()) + 1) : GiveMeFromRight(static_cast<int>(_rightStack.size()) + 1);
    const bool upper = pointer.y > static_cast<float>(engine::Screen::height() / 2);
    _bookStatus = forward ? (upper ? BookStatusEnum::PageFromRightToLeftUp : BookStatusEnum::PageFromRightToLeftDown)
                          : (upper ? BookStatusEnum::PageFromLeftToRightUp : BookStatusEnum::PageFromLeftToRightDown);
    _manipulatedPage = source.back();
    // From here until the release the page belongs to neither pile, and _manipulatedPage is what
    // keeps hold of it.
    source.pop_back();
    _turningCover = from;
}

bool BookOfBackers::ForwardTurn() const {
    return _bookStatus == BookStatusEnum::PageFromRightToLeftUp || _bookStatus == BookStatusEnum::PageFromRightToLeftDown;
}

// Progress of the held turn in 0..1, where dragging away from the target side stays at 0. With a
// forward start at 900 and 800 to travel, x = 500 gives 0.5. InitActionAnimation refuses a travel
// of 0, so the division is defined during a turn.
float BookOfBackers::TurnPhase() const {
    const float x = Pointer().x;
    const float d = ForwardTurn() ? StartScreenPosX - x : x - StartScreenPosX;
    return engine::Mathf::Clamp01(d / TotalScreenToTravel);
}

int BookOfBackers::BendingState(const BookOfBackersPage& page, BookStatusEnum status) const {
    switch (status) {
        case BookStatusEnum::PageFromRightToLeftUp: return page.IDTopUp;
        case BookStatusEnum::PageFromRightToLeftDown: return page.IDBotUp;
        case BookStatusEnum::PageFromLeftToRightUp: return page.IDTopDown;
        case BookStatusEnum::PageFromLeftToRightDown: return page.IDBotDown;
        default: return page.IDDef;
    }
}

void BookOfBackers::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    ActionAnimatorBase::UpdateActionAnimation(newInputPlanePoint, from);
    // Calls from an object other than the one that began the turn are ignored.
    if (_bookStatus == BookStatusEnum::None || !_turningCover || from != _turningCover.get()) return;
    BookOfBackersPage* page = _manipulatedPage.get();
    if (!page) return;
    const float phase = TurnPhase();
    page->transform()->SetRotation(engine::Quaternion::Lerp(TurnigPageFromQuat, TurnigPageToQuat, phase));
    page->UpdatePageAnim(phase, BendingState(*page, _bookStatus));
}

void BookOfBackers::FinishingActionAnimation(ActionObject* from) {
    ActionAnimatorBase::FinishingActionAnimation(from);
    if (!_turningCover || from != _turningCover.get()) return;
    // Cleared before the next check, so that even a release without a page lets a new drag begin.
    _turningCover = nullptr;
    if (_bookStatus == BookStatusEnum::None || !_manipulatedPage) return;
    const bool forward = ForwardTurn();
    const float s = TurnPhase();
    // A turn released at exactly 0.5 falls back to its own side.
    if (s > 0.5f) {
        (forward ? _leftStack : _rightStack).push_back(_manipulatedPage);
        // One page carries two entries, front and back, hence the step of 2.
        _currentVirtualPage += forward ? 2 : -2;
        // The time shrinks with the way left: released at 0.75 the snap takes half of SnapTimeMax,
        // and at 1 it takes none. The branch below scales the same way, so 0.25 also takes half.
        StartRoutine(SnappingRoutine(_manipulatedPage, SnapTimeMax * 2.0f * (1.0f - s), TurnigPageToQuat, _bookStatus, s, 1.0f));
    } else {
        (forward ? _rightStack : _leftStack).push_back(_manipulatedPage);
        StartRoutine(SnappingRoutine(_manipulatedPage, 2.0f * s * SnapTimeMax, TurnigPageFromQuat, _bookStatus, s, 0.0f));
    }
    // The status keeps its value after the release; the next drag sets it again.
}

// Brings a released page from where it is to its resting rotation while its bend runs from
// startPhase to endPhase. A duration of 0 skips the loop and sets the final pose at once.
engine::Routine BookOfBackers::SnappingRoutine(engine::Ref<BookOfBackersPage> page, float duration, engine::Quaternion end,
                                               BookStatusEnum status, float startPhase, float endPhase) {
    _bookIsInAnimation = true;
    float elapsed = 0.0f;
    const engine::Quaternion r0 = page ? page->transform()->rotation() : engine::Quaternion::Identity();
    while (duration > 0.0f && elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float c = SnappingCurve.Evaluate(elapsed / duration);
        if (BookOfBackersPage* p = page.get()) {
            p->transform()->SetRotation(engine::Quaternion::Lerp(r0, end, c));
            // The bend is clamped because the curve's value may leave 0..1.
            p->UpdatePageAnim(startPhase + (endPhase - startPhase) * engine::Mathf::Clamp01(c), BendingState(*p, status));
        }
        co_await engine::WaitForNextFrame();
    }
    if (BookOfBackersPage* p = page.get()) {
        // The last step can overshoot the duration and the curve need not end at 1, so the exact
        // rotation is set here, and the page leaves its bending state for IDDef.
        p->transform()->SetRotation(end);
        p->UpdatePageAnim(1.0f, p->IDDef);
    }
    _bookIsInAnimation = false;
}

engine::Routine BookOfBackers::CoverRoutine(float time, engine::AnimationCurve curve, CoverPose target, bool opening) {
    _bookIsInAnimation = true;
    float elapsed = 0.0f;
    auto pose = [](const engine::Ref<BookOfBackersPage>& p) {
        return p ? p->transform()->localRotation() : engine::Quaternion::Identity();
    };
    // Starts from the present pose, so a book closed while it is still opening continues from
    // where it is.
    const CoverPose from{LocalRotation(FrontPart), pose(_firstPage), pose(_secondPage), pose(_thirdPage)};
    auto apply = [this](const CoverPose& a, const CoverPose& b, float c) {
        if (FrontPart) FrontPart->SetLocalRotation(engine::Quaternion::Lerp(a.front, b.front, c));
        if (_firstPage) _firstPage->transform()->SetLocalRotation(engine::Quaternion::Lerp(a.first, b.first, c));
        if (_secondPage) _secondPage->transform()->SetLocalRotation(engine::Quaternion::Lerp(a.second, b.second, c));
        if (_thirdPage) _thirdPage->transform()->SetLocalRotation(engine::Quaternion::Lerp(a.third, b.third, c));
    };
    while (time > 0.0f && elapsed < time) {
        elapsed += engine::Time::deltaTime();
        const float c = curve.Evaluate(elapsed / time);
        apply(from, target, c);
        // Closing runs the same cover state backwards: a curve value of 0.25 plays it at 0.75.
        const float coverTime = opening ? c : 1.0f - c;
        PlayCover(FrontDeskAnimator, IDCoverOpeningAndClosingState, coverTime);
        PlayCover(BackDeskAnimator, IDCoverOpeningAndClosingState, coverTime);
        co_await engine::WaitForNextFrame();
    }
    // Passing the target for both ends lands on it whatever value the curve finished with, and
    // also covers a time of 0, where the loop does not run.
    apply(target, target, 1.0f);
    const int endState = opening ? IDCoverOpenedState : IDCoverClosedState;
    PlayCover(FrontDeskAnimator, endState, 1.0f);
    PlayCover(BackDeskAnimator, endState, 1.0f);
    _bookIsInAnimation = false;
}

}  // namespace game
