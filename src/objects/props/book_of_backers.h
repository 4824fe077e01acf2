#pragma once
// A 3D book whose pages the player turns by dragging its covers: the back cover (right) turns
// forward, the front cover (left) turns back. Only three page objects exist; the one gone out of
// sight on one side moves under the pile of the other side with the texts it must show next, so the
// book holds any number of page sides. Graphs open and close it through reflection.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/routine.h"
#include "objects/action_animator_base.h"
#include "objects/props/book_of_backers_page.h"

namespace game {

class LocalisationKey;

class BookOfBackers : public ActionAnimatorBase {
public:
    enum class BookStatusEnum {
        None = 0,
        PageFromRightToLeftUp = 1,
        PageFromRightToLeftDown = 2,
        PageFromLeftToRightUp = 3,
        PageFromLeftToRightDown = 4
    };
    // The text of one page side: the key's text when a key is set, else the plain text.
    struct PageDefinition {
        std::string NonLocalizedContent;
        std::shared_ptr<LocalisationKey> LocalisedContentKey;
    };

    engine::Ref<engine::Transform> OpenedBookTransformForFrontPart;
    engine::Ref<engine::Transform> OpenedBookRightQueue0, OpenedBookRightQueue1, OpenedBookRightQueue2;
    engine::Ref<engine::Transform> OpenedBookLeftQueue0, OpenedBookLeftQueue1, OpenedBookLeftQueue2;
    float OpeningTime = 2.0f;
    engine::AnimationCurve OpeningCurve = engine::AnimationCurve::LinearZeroToOne();
    engine::Ref<engine::Animator> FrontDeskAnimator, BackDeskAnimator;
    std::string CoverOpeningAndClosingState = "DeskOpenClose";
    std::string CoverOpenedState = "Opened";
    std::string CoverClosedState = "Closed";
    int IDCoverOpeningAndClosingState = 0, IDCoverOpenedState = 0, IDCoverClosedState = 0;
    float ClosingTime = 1.0f;
    engine::AnimationCurve ClosingCurve = engine::AnimationCurve::LinearZeroToOne();
    float SnapTimeMax = 1.0f;
    engine::AnimationCurve SnappingCurve = engine::AnimationCurve::LinearZeroToOne();
    engine::Ref<engine::Transform> FrontPart;
    engine::Ref<BookOfBackersPage> PagePrefab;
    engine::Ref<engine::Transform> PagesParent;
    engine::Ref<ActionObject> BackCoverActionObject, FrontCoverActionObject;
    std::vector<PageDefinition> PagesContent;

    BookOfBackersPage* FirstPageInstance() const { return _firstPage.get(); }
    BookOfBackersPage* SecondPageInstance() const { return _secondPage.get(); }
    BookOfBackersPage* ThirdPageInstance() const { return _thirdPage.get(); }
    // Odd: 1, 3, 5, ...; the right pile's top shows entry v - 1 on its front.
    int CurrentVirtualPage() const { return _currentVirtualPage; }
    // Bottom first, top last.
    const std::vector<engine::Ref<BookOfBackersPage>>& RightStack() const { return _rightStack; }
    const std::vector<engine::Ref<BookOfBackersPage>>& LeftStack() const { return _leftStack; }
    BookOfBackersPage* ManipulatedPage() const { return _manipulatedPage.get(); }
    bool BookIsInAnimation() const { return _bookIsInAnimation; }
    BookStatusEnum BookStatus() const { return _bookStatus; }

    void REFLNODE_OpenBook();
    void REFLNODE_CloseBook();
    // The world rotation of queue marker n - 1 of that side for n = 1..3, else the identity.
    engine::Quaternion GiveMeFromRight(int n) const;
    engine::Quaternion GiveMeFromLeft(int n) const;

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Start() override;

private:
    using Pile = std::vector<engine::Ref<BookOfBackersPage>>;

    std::string Content(int index) const;
    void RefreshTexts();
    static void ShowOn(const engine::Ref<BookOfBackersPage>& page, const std::string& front, const std::string& back);
    // Moves the page gone out of sight on the far side under the pile the turn starts from.
    void RecycleForward();
    void RecycleBackward();
    bool ForwardTurn() const;
    float TurnPhase() const;
    int BendingState(const BookOfBackersPage& page, BookStatusEnum status) const;
    void ResetTurn();

    engine::Routine SnappingRoutine(engine::Ref<BookOfBackersPage> page, float duration, engine::Quaternion end, BookStatusEnum status,
                                    float startPhase, float endPhase);
    struct CoverPose {
        engine::Quaternion front, first, second, third;
    };
    engine::Routine CoverRoutine(float time, engine::AnimationCurve curve, CoverPose target, bool opening);

    engine::Ref<BookOfBackersPage> _firstPage, _secondPage, _thirdPage;
    int _currentVirtualPage = 1;
    Pile _rightStack, _leftStack;
    engine::Quaternion FrontPartStart, FirstPageStart, SecondPageStart, ThirdPageStart;
    float StartScreenPosX = 0.0f;
    float TotalScreenToTravel = 0.0f;
    engine::Ref<BookOfBackersPage> _manipulatedPage;
    engine::Quaternion TurnigPageFromQuat, TurnigPageToQuat;
    bool _bookIsInAnimation = false;
    BookStatusEnum _bookStatus = BookStatusEnum::None;
    // The cover whose drag turns the manipulated page, from grab to release.
    engine::Ref<ActionObject> _turningCover;
};

}  // namespace game
