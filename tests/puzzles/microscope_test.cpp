// The microscope, played by finger: entering fades into the view of the flask under the lens, with
// its picture and a swarm of elements; a release in focus with enough light sends the flask's signal.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/math/random.h"
#include "engine/objects.h"
#include "engine/reflection/reflection_registry.h"
#include "engine/rendering/shader.h"
#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch6/ch6_microscope_mg_action_animator.h"
#include "puzzles/ch6/ch6_microscope_rotation.h"
#include "support/log_capture.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH6_MicroscopeMGActionAnimator;
using logic_test::Lines;
using Flask = CH6_MicroscopeMGActionAnimator::FlaskDef;

// Distance from a knob's pivot to its piece. Knob places the piece with it and TurnTo aims with
// it, so both must use the same value or the drag would leave the piece's circle.
constexpr float kKnob = 0.8f;

// Three knobs turning about the view axis from 0 to 180 degrees, each by a piece at its top: the
// flask holder at x = -2, the light at 0, the focus at 2. The minigame is a further receiver of each
// piece. Flask 1 stands under the lens at holder phase 0, flask 2 at phases 0 and 1.
class MicroscopeTest : public puzzles_test::TouchFixture {
protected:
    MicroscopeTest() {
        {
            engine::BuildScope scope;
            // Each signal gets its own verifier and probe, so the journal tells the entry signal
            // and the two flask signals apart.
            for (const char* s : {"microscope_on", "flask1_sharp", "flask2_sharp"}) {
                auto v = AddVerifier<game::CustomSignalEventVerifier>();
                v->SetCustomSignal(s);
                Connect(v, Probe(s));
            }
            // A fixed seed makes draws from the global generator repeat from run to run.
            engine::Random::Global().SetSeed(7);
            data = engine::MakeAsset<game::AnimatorMovableAngularData>("knob tuning");
            data->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            data->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            data->SetMinimalMovement(0.01f);
            data->SetMinimalSnappingMovement(0.01f);
            holder = Knob("holder", {-2, 0, 10}, holderPiece);
            light = Knob("light", {0, 0, 10}, lightPiece);
            focus = Knob("focus", {2, 0, 10}, focusPiece);

            // Created elements become children of this object, which is how Elements() can count
            // them.
            center = engine::GameObject::Create("spawn center");
            center->transform()->SetPosition({0, 3, 10});
            for (auto& [model, name] : {std::pair{&tetra, "tetra"}, std::pair{&octo, "octo"}, std::pair{&dodec, "dodec"}}) {
                *model = engine::GameObject::Create(name);
                (*model)->SetActive(false);  // a template
            }
            // The materials are plain stores for the tests: the minigame writes tint, blur and
            // picture into them, and the helpers below read the values back.
            background = std::make_shared<engine::Material>(nullptr, "background");
            lens = std::make_shared<engine::Material>(nullptr, "lens");
            elements = std::make_shared<engine::Material>(nullptr, "elements");
            empty = std::make_shared<engine::Texture>(4, 4, "empty");
            picture1 = std::make_shared<engine::Texture>(4, 4, "flask 1");

            minigame = ObjectWith<CH6_MicroscopeMGActionAnimator>("microscope");
            minigame->SetCompID(MakeID("microscope_1"));
            minigame->SetLogicHandlerIDForCustomSignals(handler->CompID());
            minigame->LightSourceAngularAnimator = light;
            minigame->FlaskHolderAngularAnimator = holder;
            minigame->FocusingAnimator = focus;
            minigame->MicroscopeBCKMat = background;
            minigame->BlurLenseMat = lens;
            minigame->ElementsMat = elements;
            minigame->EmptyMicroscopeBcktex = empty;
            minigame->ETetraModel = tetra;
            minigame->EOctoModel = octo;
            minigame->EDodecModel = dodec;
            minigame->ElementsSpawnCenter = center;
            minigame->MinigameInitSignal = "microscope_on";
            Flask first;
            first.FlaskID = 1;
            first.FlaskPositionsInHolder = {Range(0.0f, 0.1f)};
            first.FlaskColor = {1.0f, 0.5f, 0.0f, 1.0f};
            // Sharp over the middle tenth of the focus knob.
            const float slope = 1.0f / 0.45f;
            // The slope equals rise over run, so both outer parts are straight lines: the error
            // climbs from -1 at phase 0 to 0 at 0.45, stays 0 up to 0.55 and reaches 1 at phase 1.
            // At phase 0.25 it is about -0.44.
            first.FlaskSolution = engine::AnimationCurve({{0.0f, -1.0f, 0.0f, slope}, {0.45f, 0.0f, slope, 0.0f},
                                                          {0.55f, 0.0f, 0.0f, slope}, {1.0f, 1.0f, slope, 0.0f}});
            // The three counts add up to the six elements the tests expect for this flask.
            first.TetraElements = 2;
            first.OctoElements = 1;
            first.DodecElements = 3;
            first.MicroscopeBCKTex = picture1;
            first.SignalOnFocus = "flask1_sharp";
            Flask second;
            second.FlaskID = 2;
            // The second range overlaps flask 1 at holder phase 0 on purpose, so that a test can
            // check which of two matching flasks wins.
            second.FlaskPositionsInHolder = {Range(1.0f, 0.0f, 0.1f), Range(0.0f, 0.1f)};
            second.TetraElements = 1;
            second.SignalOnFocus = "flask2_sharp";
            // The order matters: when several present flasks match the holder's phase, the earlier
            // entry is shown.
            minigame->FlaskDefinitions = {first, second};
            // Knob() has already put the knob into each list, so the minigame comes second, after
            // the animator whose phase it depends on.
            for (game::ActionObject* piece : {holderPiece, lightPiece, focusPiece}) piece->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);
    }

    // Builds one pivot with its piece as a child, so turning the pivot carries the piece around.
    // The piece is handed back through the reference parameter, and the knob is returned.
    game::ActionAnimatorTriggerMovableAngular* Knob(const std::string& name, engine::Vector3 at, game::ActionObject*& piece) {
        engine::BuildScope scope;
        auto* pivot = engine::GameObject::Create(name)->transform();
        pivot->SetPosition(at);
        piece = MakePiece(name + "Piece", at + engine::Vector3(0, kKnob, 0), 0.2f, pivot);
        auto* knob = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name + "Knob");
        knob->SetAnimationPivot(pivot);
        knob->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        knob->SetAnimatedActionObject(piece);
        knob->SetAnimatorData_MovableAngular(data);
        knob->SetAnimatorData_MovableSimple(data);
        knob->SetEndAngle(180.0f);
        piece->RecieverAnimators().emplace_back(knob);
        return knob;
    }
    // Turns the knob so that its piece points at the given angle from the top (to the left).
    void TurnTo(game::ActionObject* piece, float degrees) {
        // The target lies on the piece's circle: at 90 degrees the offset is (-1, 0) * 0.8,
        // straight left of the pivot. The drag starts wherever the piece is now, so calls can
        // follow one another.
        const engine::Vector3 pivot = piece->transform()->parent()->position();
        const float r = degrees * engine::Mathf::Deg2Rad;
        DragPath({piece->transform()->position(), pivot + engine::Vector3(-std::sin(r), std::cos(r), 0) * kKnob}, 15, 20);
    }
    // Sets a phase without a finger. Setting the angle is followed by a movement event with a
    // delta of 0, so that listeners learn of the new phase.
    static void SetPhase(game::ActionAnimatorTriggerMovableAngular* knob, float phase) {
        knob->SetCurrentAngleByPhase(phase);
        knob->FireAnimatorMovementDeltaEvent(0.0f);
    }
    // The parameter names come from the minigame, so these helpers need it alive; the last test,
    // which destroys it, looks the property up itself.
    float Blur(const std::shared_ptr<engine::Material>& m) const { return m->GetFloat(minigame->CashedBlurLenseControllParamName()); }
    engine::Color Tint(const std::shared_ptr<engine::Material>& m) const { return m->GetColor(minigame->CashedColorParamName()); }
    std::shared_ptr<engine::Texture> Picture() const { return background->GetTexture(minigame->CashedTextureParamName()); }
    // Whole steps of 0.00001 let positions be compared as set members despite small float
    // differences.
    static std::pair<long, long> Rounded(float x, float y) { return {std::lround(x * 1e5f), std::lround(y * 1e5f)}; }
    int Elements() const { return center->transform()->childCount(); }

    std::shared_ptr<game::AnimatorMovableAngularData> data;
    game::ActionAnimatorTriggerMovableAngular *holder = nullptr, *light = nullptr, *focus = nullptr;
    game::ActionObject *holderPiece = nullptr, *lightPiece = nullptr, *focusPiece = nullptr;
    engine::GameObject *center = nullptr, *tetra = nullptr, *octo = nullptr, *dodec = nullptr;
    std::shared_ptr<engine::Material> background, lens, elements;
    std::shared_ptr<engine::Texture> empty, picture1;
    CH6_MicroscopeMGActionAnimator* minigame = nullptr;
};

TEST_F(MicroscopeTest, TheFlaskUnderTheLensFadesInAndSignalsWhenBroughtIntoFocus) {
    // A flask has to be marked present before entry, because the one to show is chosen on
    // entering.
    minigame->REFLNODE_SetFlask(1, true);
    SetPhase(light, 1.0f);
    minigame->MinigameEnter();
    EXPECT_EQ(Journal(), (Lines{"start microscope_on", "finish microscope_on"}));
    ASSERT_NE(minigame->CurrentFlask(), nullptr);
    EXPECT_EQ(minigame->CurrentFlask()->FlaskID, 1);
    EXPECT_EQ(Picture(), picture1);
    // The blur is the focus error times -0.1, so an error of -1 gives 0.1.
    EXPECT_FLOAT_EQ(Blur(lens), -1.0f * -0.1f);  // focus phase 0: error -1
    ASSERT_EQ(Elements(), 6);
    // Equal positions would collapse in the set, so a size of six means that no two elements share
    // a place.
    std::set<std::pair<float, float>> places;
    for (const auto& element : minigame->CreatedElements()) {
        ASSERT_TRUE(element);
        EXPECT_NE(element->GetComponent<game::CH6_MicroscopeRotation>(), nullptr);
        const float scale = element->transform()->localScale().x;
        EXPECT_GE(scale, 0.3f);
        EXPECT_LE(scale, 0.5f);
        places.insert({element->transform()->localPosition().x, element->transform()->localPosition().y});
    }
    EXPECT_EQ(places.size(), 6u);

    // Halfway through the fade (the first step is taken at entry): colours at half the light.
    Frames(9);
    // Entry takes step one and the nine frames take steps two to ten; half the way after ten steps
    // means that the whole fade takes twenty.
    EXPECT_NEAR(minigame->CurrentPositionRelativeToMicroscope(), 0.5f, 1e-4f);
    EXPECT_NEAR(Tint(background).a, 0.5f, 1e-4f);
    EXPECT_NEAR(Tint(elements).g, 0.5f, 1e-4f);
    EXPECT_NEAR(Tint(elements).a, 0.5f, 1e-4f);
    // At half the fade the elements carry half of the 0.1 that the lens material received at
    // entry.
    EXPECT_NEAR(Blur(elements), 0.05f, 1e-4f);
    // Only ten steps remain, so the surplus frames also check that the position stops at 1.
    Frames(20);
    EXPECT_FLOAT_EQ(minigame->CurrentPositionRelativeToMicroscope(), 1.0f);
    const engine::Quaternion spun = minigame->CreatedElements()[0]->transform()->localRotation();
    Frames(1);
    EXPECT_NE(minigame->CreatedElements()[0]->transform()->localRotation(), spun);

    // A turn of 45 out of 180 degrees is phase 0.25, where the error is about -0.44, so the
    // release sends nothing.
    TurnTo(focusPiece, 45.0f);  // out of focus: nothing
    EXPECT_EQ(Journal(), (Lines{"start microscope_on", "finish microscope_on"}));
    TurnTo(focusPiece, 90.0f);  // the middle of the knob is sharp
    // The tolerance matches the flat part of the curve, 0.45 to 0.55, where the error is 0 and the
    // blur vanishes.
    EXPECT_NEAR(focus->CurrentPhase(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Blur(lens), 0.0f);
    EXPECT_EQ(Journal(), (Lines{"start microscope_on", "finish microscope_on", "start flask1_sharp", "finish flask1_sharp"}));

    // Leaving fades out and clears the elements at the end.
    minigame->MinigameExit();
    Frames(10);
    // Ten frames are not enough for the twenty-step fade, so the elements must still be there;
    // they go once it has run out.
    EXPECT_EQ(Elements(), 6);
    Frames(15);
    EXPECT_FLOAT_EQ(minigame->CurrentPositionRelativeToMicroscope(), 0.0f);
    EXPECT_EQ(Elements(), 0);
}

TEST_F(MicroscopeTest, TheFocusSignalNeedsTheLightAndAFocusErrorWithinTheSpanBothEndsIncluded) {
    struct Case {
        float error, intensity;
        bool sent;
    };
    // The refused cases each miss a single condition by a little: an error just over 0.01 to
    // either side, or a light of 0.499 where 0.5 is enough.
    const Case cases[] = {{0.01f, 0.5f, true}, {-0.01f, 0.5f, true}, {0.0f, 1.0f, true},
                          {0.0101f, 0.5f, false}, {-0.0101f, 1.0f, false}, {0.0f, 0.499f, false}};
    minigame->REFLNODE_SetFlask(1, true);
    for (const Case& c : cases) {
        // Constant curves give the same error and light at every phase, so the knobs' positions
        // play no part in the result.
        minigame->FlaskDefinitions[0].FlaskSolution = engine::AnimationCurve::Constant(0.0f, 1.0f, c.error);
        minigame->LightIntensityCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, c.intensity);
        minigame->MinigameEnter();
        // Entering sends its own signal, which must be cleared away before the count below.
        ClearJournal();
        // Calls the release handler directly, with the light's piece: letting go of the light also
        // triggers the focus check. A sent signal leaves two journal lines, start and finish.
        minigame->FinishingActionAnimation(lightPiece);
        EXPECT_EQ(Journal().size(), c.sent ? 2u : 0u) << c.error << " " << c.intensity;
    }
}

TEST_F(MicroscopeTest, TheFirstPresentFlaskInAHolderRangeIsShownAndNoneShowsAnEmptyView) {
    // The holder stands at phase 0, within range of both flasks, so the view is empty purely
    // because neither has been marked present.
    minigame->MinigameEnter();  // no flask present
    EXPECT_EQ(minigame->CurrentFlask(), nullptr);
    EXPECT_EQ(Picture(), empty);
    EXPECT_EQ(Tint(elements), engine::Color::Clear());
    EXPECT_FLOAT_EQ(Blur(lens), 0.0f);
    EXPECT_EQ(Elements(), 0);
    minigame->FinishingActionAnimation(focusPiece);
    EXPECT_EQ(Journal(), (Lines{"start microscope_on", "finish microscope_on"}));

    // Set by name, as the graphs do.
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*minigame);
    ASSERT_NE(type, nullptr);
    auto& registry = engine::ReflectionRegistry::Instance();
    // The lookup goes by name and parameter types, so both must be listed in the order of the
    // signature.
    const std::array<const engine::ReflectedType*, 2> types{&registry.TypeOf<int>(), &registry.TypeOf<bool>()};
    const engine::ReflectedMethod* set = type->FindMethod("REFLNODE_SetFlask", types);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->parameters()[0].name, "id");
    EXPECT_EQ(set->parameters()[1].name, "val");
    std::string error;
    // Flask 2 is marked before flask 1, which shows that list order decides and not the order of
    // marking. No flask has id 3, yet that call must succeed too.
    for (int id : {2, 1, 3})
        ASSERT_TRUE(set->Invoke(*minigame, std::array<engine::Variant, 2>{engine::Variant(id), engine::Variant(true)}, error)) << error;
    minigame->MinigameEnter();
    ASSERT_NE(minigame->CurrentFlask(), nullptr);
    EXPECT_EQ(minigame->CurrentFlask()->FlaskID, 1);  // both stand at phase 0: the first in the list
    EXPECT_EQ(Elements(), 6);

    SetPhase(holder, 1.0f);  // turning the holder inside the view changes nothing until the next entry
    EXPECT_EQ(minigame->CurrentFlask()->FlaskID, 1);
    // Entering again without leaving makes a fresh choice: phase 1 lies only in a range of flask
    // 2.
    minigame->MinigameEnter();
    EXPECT_EQ(minigame->CurrentFlask()->FlaskID, 2);
    Frames(1);  // the earlier elements are destroyed at the end of the frame
    EXPECT_EQ(Elements(), 1);
    EXPECT_EQ(Picture(), nullptr);  // flask 2 has no picture of its own
}

TEST_F(MicroscopeTest, TwentyElementsTakeEveryOffsetOnceAndMoreAreCutToTwenty) {
    minigame->REFLNODE_SetFlask(1, true);
    const auto& coords = minigame->Coords;
    for (int wanted : {20, 26}) {
        // A new capture for each round keeps the messages of one count out of the check of the
        // other.
        testing_support::LogCapture log;
        // With five each of the other two kinds the total is the wanted number: 10 + 5 + 5 = 20,
        // then 16 + 5 + 5 = 26.
        minigame->FlaskDefinitions[0].TetraElements = wanted - 10;
        minigame->FlaskDefinitions[0].OctoElements = 5;
        minigame->FlaskDefinitions[0].DodecElements = 5;
        minigame->MinigameEnter();
        ASSERT_EQ(minigame->CreatedElements().size(), 20u);
        std::set<std::pair<long, long>> places;
        for (const auto& element : minigame->CreatedElements())
            places.insert(Rounded(element->transform()->localPosition().x, element->transform()->localPosition().y));
        std::set<std::pair<long, long>> expected;
        // An element's local position is its grid coordinate times 0.05. Comparing the whole sets
        // catches a missed offset as well as a stray one.
        for (const auto& c : coords) expected.insert(Rounded(c.X * 0.05f, c.Y * 0.05f));
        EXPECT_EQ(places, expected);
        // Compares two truths, so the message must appear for 26 and must be absent for 20.
        EXPECT_EQ(log.Contains("asks for 26 elements, the view holds 20"), wanted == 26);
        Frames(1);
    }
}

TEST_F(MicroscopeTest, AFadeOfNoDurationIsInstantAndReported) {
    testing_support::LogCapture log;
    minigame->TransitionToDuration = 0.0f;
    minigame->MinigameEnter();
    // No frame has run since entry, so the full position must have been reached inside
    // MinigameEnter itself.
    EXPECT_FLOAT_EQ(minigame->CurrentPositionRelativeToMicroscope(), 1.0f);
    EXPECT_TRUE(log.Contains("TransitionToDuration is not above 0, the fade is instant"));
}

TEST_F(MicroscopeTest, DestroyedItNoLongerFollowsTheFocusKnob) {
    minigame->REFLNODE_SetFlask(1, true);
    minigame->MinigameEnter();
    engine::DestroyImmediate(minigame->gameObject());
    // The value 5 is a marker. At focus phase 0.5 the error is 0, so a listener left behind on the
    // knob would overwrite it with 0.
    lens->SetFloat(engine::Shader::PropertyToID("_Offset"), 5.0f);
    SetPhase(focus, 0.5f);
    EXPECT_FLOAT_EQ(lens->GetFloat(engine::Shader::PropertyToID("_Offset")), 5.0f);
}

}  // namespace
