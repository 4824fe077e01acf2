/*
 * Picks a flask on entry and drives the view's materials from the knob phases and one shared fade
 * position, _currentPositionRelativeToMicroscope. MinigameEnter stores the flask's index, and the
 * picture, elements, blur, tint and final signal test are then derived from that index through
 * CurrentFlask(). The enter and exit routines move the fade position between 0 and 1 and rewrite
 * the materials at every step. Focus knob movement writes the blur directly, while releasing a
 * control tests light and focus together. The flask choice must come first on entry, because the
 * steps after it read it.
 */
#include "puzzles/ch6/ch6_microscope_mg_action_animator.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/objects.h"
#include "engine/reflection/class_binder.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/logging.h"
#include "puzzles/ch6/ch6_microscope_rotation.h"

namespace game {

namespace {
const engine::ClassRegistration<CH6_MicroscopeMGActionAnimator, engine::Script> microscopeReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_SetFlask", "id", "val"), &CH6_MicroscopeMGActionAnimator::REFLNODE_SetFlask);
});

// A missing animator counts as phase 0, so the curves are still evaluated, at their start: the
// default FlaskSolution then gives an error of -1.
float PhaseOf(const engine::Ref<ActionAnimatorTriggerMovableAngular>& animator) { return animator ? animator->CurrentPhase() : 0.0f; }
}  // namespace

std::vector<CH6_MicroscopeMGActionAnimator::MicroCoords> CH6_MicroscopeMGActionAnimator::DefaultCoords() {
    return {{0.11f, 0.2f},   {0.3f, 0.8f},    {0.5f, 0.2f},   {0.1f, 0.56f},   {0.7f, 0.6f},
            {-0.1f, -0.22f}, {-0.3f, -0.85f}, {-0.5f, -0.2f}, {-0.1f, -0.56f}, {-0.7f, -0.6f},
            {-0.13f, 0.2f},  {-0.3f, 0.8f},   {-0.75f, 0.26f}, {-0.1f, 0.56f}, {-0.7f, 0.6f},
            {0.1f, -0.2f},   {0.34f, -0.8f},  {0.5f, -0.25f}, {0.12f, -0.56f}, {0.7f, -0.6f}};
}

void CH6_MicroscopeMGActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    // One flag per entry of Coords, sized once here. Code that walks both lists takes the smaller
    // size, so a later change to the length of Coords cannot index past either.
    _coordsUsed.insert(_coordsUsed.end(), Coords.size(), false);
    // The ids must be resolved before UpdateGraphicsWithCurrent below, which writes the materials
    // through them.
    _cashedTextureParamName = engine::Shader::PropertyToID(TextureParamName);
    _cashedColorParamName = engine::Shader::PropertyToID(ColorParamName);
    _cashedBlurLenseControllParamName = engine::Shader::PropertyToID(BlurLenseControllParamName);
    if (FocusingAnimator)
        _focusMoved = FocusingAnimator->AnimatorMovementDelta.Subscribe([this](float delta) { FocusingAnimator_AnimatorMovementDelta(delta); });
    UpdateGraphicsWithCurrent();
}

void CH6_MicroscopeMGActionAnimator::OnDestroy() {
    _focusMoved.Reset();  // the knob may outlive this component
    Base_MG_ActionAnimator::OnDestroy();
}

// Changes presence only. The flask in view is chosen in CasheCurrentFlask, so a change made while
// the microscope is open shows at the next entry.
void CH6_MicroscopeMGActionAnimator::REFLNODE_SetFlask(int id, bool val) {
    for (FlaskDef& flask : FlaskDefinitions)
        if (flask.FlaskID == id) flask.ValueNode_Value = val;
}

// With the default curve, phase 0.5 gives 0 and phase 0.75 gives 0.5. No flask also gives 0, the
// same value as a sharp focus, so a caller that cares must check CurrentFlask() itself.
float CH6_MicroscopeMGActionAnimator::FocusError() const {
    const FlaskDef* flask = CurrentFlask();
    return flask ? flask->FlaskSolution.Evaluate(PhaseOf(FocusingAnimator)) : 0.0f;
}

float CH6_MicroscopeMGActionAnimator::LightIntensity() const { return LightIntensityCurve.Evaluate(PhaseOf(LightSourceAngularAnimator)); }

void CH6_MicroscopeMGActionAnimator::UpdateGraphicsWithCurrent() {
    const float position = _currentPositionRelativeToMicroscope;
    // The fade position scales the light: intensity 0.8 halfway through a fade gives v = 0.4, and
    // at position 0 the background has MinIntensityColor whatever the knob says.
    const float v = engine::Mathf::Lerp(0.0f, LightIntensity(), position);
    if (MicroscopeBCKMat) MicroscopeBCKMat->SetColor(_cashedColorParamName, engine::Color::Lerp(MinIntensityColor, MaxIntensityColor, v));
    if (const FlaskDef* flask = CurrentFlask()) {
        if (ElementsMat) {
            // The blur grows with the fade as well: error 1 with OffsetSpan -0.1 gives -0.05 at
            // position 0.5 and -0.1 at position 1, where it equals what UpdateFocusOnMicroscope
            // writes.
            ElementsMat->SetFloat(_cashedBlurLenseControllParamName, engine::Mathf::Lerp(0.0f, FocusError() * OffsetSpan, position));
            ElementsMat->SetColor(_cashedColorParamName,
                                  engine::Color::Lerp(MinIntensityColor * flask->FlaskColor, MaxIntensityColor * flask->FlaskColor, v));
        }
    } else {
        if (BlurLenseMat) BlurLenseMat->SetFloat(_cashedBlurLenseControllParamName, 0.0f);
        if (ElementsMat) {
            ElementsMat->SetFloat(_cashedBlurLenseControllParamName, 0.0f);
            ElementsMat->SetColor(_cashedColorParamName, engine::Color::Clear());
        }
    }
}

void CH6_MicroscopeMGActionAnimator::FocusingAnimator_AnimatorMovementDelta(float) { UpdateFocusOnMicroscope(); }

// Writes the full blur, not scaled by the fade position. Without a flask the materials keep their
// values.
void CH6_MicroscopeMGActionAnimator::UpdateFocusOnMicroscope() {
    if (!CurrentFlask()) return;
    const float blur = FocusError() * OffsetSpan;
    if (BlurLenseMat) BlurLenseMat->SetFloat(_cashedBlurLenseControllParamName, blur);
    if (ElementsMat) ElementsMat->SetFloat(_cashedBlurLenseControllParamName, blur);
}

void CH6_MicroscopeMGActionAnimator::CasheCurrentFlask() {
    // Reset first, so a missing holder or a phase that matches nothing leaves no flask instead of
    // the one from the previous entry.
    _currentFlask = -1;
    if (!FlaskHolderAngularAnimator) return;
    const float holder = FlaskHolderAngularAnimator->CurrentPhase();
    for (std::size_t i = 0; i < FlaskDefinitions.size(); ++i) {
        const FlaskDef& flask = FlaskDefinitions[i];
        if (!flask.ValueNode_Value) continue;
        if (std::any_of(flask.FlaskPositionsInHolder.begin(), flask.FlaskPositionsInHolder.end(),
                        [holder](const std::shared_ptr<PhaseInfo>& range) { return PhaseInfo::IsInPhaseRange(range.get(), holder); })) {
            // The first match in list order wins: if two present flasks cover the same holder
            // phase, the one defined earlier is shown.
            _currentFlask = static_cast<int>(i);
            return;
        }
    }
}

void CH6_MicroscopeMGActionAnimator::UpdateMircoscopeBck() {
    if (!MicroscopeBCKMat) return;
    const FlaskDef* flask = CurrentFlask();
    MicroscopeBCKMat->SetTexture(_cashedTextureParamName, flask ? flask->MicroscopeBCKTex : EmptyMicroscopeBcktex);
}

void CH6_MicroscopeMGActionAnimator::FalsifyCoordsUsed() { std::fill(_coordsUsed.begin(), _coordsUsed.end(), false); }

// Scans forward from a random start and wraps around, so it finds a free offset whenever one is
// left. With 20 offsets and a start of 18 it tries 18, 19, 0, 1 and so on.
CH6_MicroscopeMGActionAnimator::MicroCoords CH6_MicroscopeMGActionAnimator::GetRandomCoord() {
    const int count = static_cast<int>(std::min(Coords.size(), _coordsUsed.size()));
    const int start = engine::Random::Global().Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int i = (start + step) % count;
        if (_coordsUsed[i]) continue;
        _coordsUsed[i] = true;
        return Coords[i];
    }
    return {};  // unreachable: CreateElements never asks for more elements than there are offsets
}

void CH6_MicroscopeMGActionAnimator::ClearElements() {
    for (const engine::Ref<engine::GameObject>& element : _createdElements)
        if (element) engine::Destroy(element.get());
    _createdElements.clear();
}

// Without a model or a spawn centre nothing is added to _createdElements, so a missing model takes
// up none of the room counted in CreateElements.
void CH6_MicroscopeMGActionAnimator::CreateElement(const engine::Ref<engine::GameObject>& model) {
    if (!model || !ElementsSpawnCenter) return;
    engine::Transform* center = ElementsSpawnCenter->transform();
    engine::GameObject* element = engine::Instantiate(*model, center->position(), engine::Quaternion::Identity(), center);
    element->SetActive(true);  // templates are kept hidden in the scene
    _createdElements.emplace_back(element);
}

void CH6_MicroscopeMGActionAnimator::CreateElements() {
    const FlaskDef* flask = CurrentFlask();
    if (!flask) return;
    // Re-entering during the exit fade stops that routine before it clears, so the elements of the
    // previous visit may still exist here.
    ClearElements();
    // One element per offset at most: a flask that asks for more shows as many as there are offsets.
    const int offsets = static_cast<int>(std::min(Coords.size(), _coordsUsed.size()));
    // Negative counts are taken as 0, so they cannot offset the other shapes in the sum.
    const int wanted = std::max(flask->TetraElements, 0) + std::max(flask->OctoElements, 0) + std::max(flask->DodecElements, 0);
    if (wanted > offsets)
        Logging::LogBugReport("CH6_MicroscopeMGActionAnimator " + gameObject()->name() + ": flask " + std::to_string(flask->FlaskID) +
                                  " asks for " + std::to_string(wanted) + " elements, the view holds " + std::to_string(offsets),
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    const std::pair<int, const engine::Ref<engine::GameObject>*> shapes[] = {
        {flask->TetraElements, &ETetraModel}, {flask->OctoElements, &EOctoModel}, {flask->DodecElements, &EDodecModel}};
    // The shapes fill the room in this order and the cap cuts the later ones: counts of 10, 8 and
    // 6 with 20 offsets give 10, 8 and 2.
    for (const auto& [count, model] : shapes)
        for (int i = 0; i < count && static_cast<int>(_createdElements.size()) < offsets; ++i) CreateElement(*model);

    // The flags still hold the offsets taken at the last entry. Without this reset the free ones
    // would run out after a few visits.
    FalsifyCoordsUsed();
    engine::Random& random = engine::Random::Global();
    for (const engine::Ref<engine::GameObject>& element : _createdElements) {
        if (!element) continue;
        engine::Transform* t = element->transform();
        // Aligns the element with the spawn centre before the move along its own axes below, so
        // the offset lies in the centre's XY plane. Offset (0.5, 0.2) with SpawnRadius 0.05 moves
        // it by (0.025, 0.01). The spin starts after that, since a turned element would move in
        // another direction.
        t->SetLocalRotation(engine::Quaternion::Identity());
        const float scale = random.Range(MinElementScale, MaxElementScale);
        t->SetLocalScale({scale, scale, scale});
        const MicroCoords offset = GetRandomCoord();
        t->Translate({offset.X * SpawnRadius, offset.Y * SpawnRadius, 0.0f}, engine::Space::Self);
        auto* spin = element->AddComponent<CH6_MicroscopeRotation>();
        spin->XMin = spin->YMin = spin->ZMin = ElementMinRotation;
        spin->XMax = spin->YMax = spin->ZMax = ElementMaxRotation;
        spin->StartRotation();
    }
}

void CH6_MicroscopeMGActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    SendMinigameCustomSignal(MinigameInitSignal);
    CasheCurrentFlask();
    UpdateFocusOnMicroscope();
    UpdateMircoscopeBck();
    CreateElements();
    // Stops an exit fade still under way. Left running, it would pull the view position back to 0
    // and then destroy the elements just created.
    StopAllRoutines();
    StartRoutine(EnteringMicroscope());
}

// _currentFlask is kept, so the fade out still uses the flask's tint and blur. The elements stay
// until the fade has ended.
void CH6_MicroscopeMGActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    StopAllRoutines();
    StartRoutine(ExitingMicroscope());
}

engine::Routine CH6_MicroscopeMGActionAnimator::EnteringMicroscope() {
    return Transition(1.0f, TransitionToDuration, TransitionToMicroscopeCurve, "TransitionToDuration");
}

engine::Routine CH6_MicroscopeMGActionAnimator::ExitingMicroscope() {
    co_await Transition(0.0f, TransitionFromDuration, TransitionFromMicroscopeCurve, "TransitionFromDuration");
    ClearElements();
}

// Starts from the present position, so an interrupted fade continues without a jump: leaving at
// 0.4 goes from 0.4 to 0, over the full duration. The curve is held by reference across frames and
// must outlive the routine; both callers pass a member.
engine::Routine CH6_MicroscopeMGActionAnimator::Transition(float target, float duration, const engine::AnimationCurve& curve,
                                                           const char* what) {
    const float start = _currentPositionRelativeToMicroscope;
    if (duration > 0.0f) {
        for (float elapsed = 0.0f; elapsed < duration;) {
            elapsed += engine::Time::deltaTime();
            _currentPositionRelativeToMicroscope = engine::Mathf::Lerp(start, target, curve.Evaluate(elapsed / duration));
            UpdateGraphicsWithCurrent();
            co_await engine::WaitForNextFrame();
        }
    } else {
        Logging::LogBugReport("CH6_MicroscopeMGActionAnimator " + gameObject()->name() + ": " + what + " is not above 0, the fade is instant",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    }
    // The last step can overshoot the duration, and a curve need not end at 1, so the exact target
    // is set here. A duration of 0 or less goes straight to this point.
    _currentPositionRelativeToMicroscope = target;
    UpdateGraphicsWithCurrent();
}

void CH6_MicroscopeMGActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
}

void CH6_MicroscopeMGActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    // Runs on release, so turning a knob through the sharp spot sends nothing. Whichever object
    // was released, light and focus are both tested, and a later release that still passes sends
    // the signal again.
    SendCustomSignalIfCorrectFocus();
}

void CH6_MicroscopeMGActionAnimator::SendCustomSignalIfCorrectFocus() {
    const FlaskDef* flask = CurrentFlask();
    if (!flask) return;
    // Both bounds are inclusive. With the default curve the error is 2 * phase - 1, so a span of
    // 0.01 accepts focus phases from about 0.495 to 0.505; the default light curve needs a phase
    // of at least 0.5.
    const float error = FocusError();
    if (LightIntensity() >= MinLightIntensityForCorrectSolution && -SpanForCorrectFocus <= error && error <= SpanForCorrectFocus)
        SendMinigameCustomSignal(flask->SignalOnFocus);
}

}  // namespace game
