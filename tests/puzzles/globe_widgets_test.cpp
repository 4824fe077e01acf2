// The globe game's country widgets: the digit wheels, the owner flag, the defeat flag and the
// country's colouring, each animating by itself after a refresh and going on from its current pose.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects.h"
#include "engine/rendering/renderer.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "puzzles/ch2/ch2_globe_map_mg_counter.h"
#include "puzzles/ch2/ch2_globe_map_mg_country.h"
#include "puzzles/ch2/ch2_globe_map_mg_defeat_flag.h"
#include "puzzles/ch2/ch2_globe_map_mg_flag.h"
#include "support/log_capture.h"

namespace {

using game::CH2_GlobeMap_MG_Counter;

// Shared ground for the widget tests: the runtime is stepped by hand, so a widget's animation
// advances by whole frames of a known length and the tests can work out each pose from the number
// of frames.
class GlobeWidgetsTest : public ::testing::Test {
protected:
    // 20 frames make one second; the widgets' speeds and durations turn into frame counts through
    // this, e.g. 80 degrees a second is 4 degrees a frame.
    static constexpr float dt = 0.05f;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(dt);
    }
    static engine::Transform* Child(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform())->transform();
    }
    // Compares whole rotations rather than Euler angles, since one pose can be written as several
    // sets of Euler angles.
    static float AngleTo(const engine::Transform* t, engine::Quaternion q) { return engine::Quaternion::Angle(t->localRotation(), q); }

    engine::Runtime runtime;
};

class CounterTest : public GlobeWidgetsTest {
protected:
    CounterTest() {
        auto* go = engine::GameObject::Create("Counter");
        counter = go->AddComponent<CH2_GlobeMap_MG_Counter>();
        // The wheels are handed over before the first frame runs. They start at the identity
        // rotation, which is the blank face.
        counter->left = Child("hundreds", go);
        counter->mid = Child("tens", go);
        counter->right = Child("units", go);
        Frames(1);
    }
    // Each wheel within a degree of its face.
    void ExpectFaces(int hundreds, int tens, int units, const std::string& what) {
        // Neighbouring faces are about 32.7 degrees apart, so a tolerance of one degree cannot
        // take one digit for another.
        EXPECT_LE(AngleTo(counter->left.get(), counter->FaceRotation(hundreds)), 1.0f) << what;
        EXPECT_LE(AngleTo(counter->mid.get(), counter->FaceRotation(tens)), 1.0f) << what;
        EXPECT_LE(AngleTo(counter->right.get(), counter->FaceRotation(units)), 1.0f) << what;
    }
    CH2_GlobeMap_MG_Counter* counter = nullptr;
};

TEST_F(CounterTest, NumbersShowWithLeadingBlanksAndAreBoundedTo999) {
    constexpr int B = CH2_GlobeMap_MG_Counter::Blank;
    struct Case {
        int number, hundreds, tens, units;
    };
    // Leading zeros turn into blanks, but the units wheel shows a digit for 0 as well, and the
    // zeros inside 40 and 305 stay. Numbers above 999 show 999 and negative ones show 0. The cases
    // share one counter, so each turn starts from the faces of the case before.
    const Case cases[] = {{0, B, B, 0},   {7, B, B, 7},    {40, B, 4, 0},   {305, 3, 0, 5},
                          {999, 9, 9, 9}, {1000, 9, 9, 9}, {12345, 9, 9, 9}, {-3, B, B, 0}};
    for (const Case& c : cases) {
        counter->RefreshNumber(c.number);
        // 120 frames are 6 seconds; ten faces are about 327 degrees, which take about 4.1 seconds
        // at that speed.
        Frames(120);  // the longest turn is ten faces at 80 degrees a second
        ExpectFaces(c.hundreds, c.tens, c.units, std::to_string(c.number));
    }
    // Digit d sits (10 - d) faces of 360/11 degrees from the blank face.
    EXPECT_NEAR(counter->FaceRotation(9).EulerAngles().x, 32.727272f, 1e-3f);
    // Digit 0 is ten faces from blank on a wheel of eleven, 327.27 degrees one way and so 32.73
    // the other; Angle gives the shorter.
    EXPECT_NEAR(engine::Quaternion::Angle(counter->FaceRotation(0), counter->FaceRotation(B)), 32.727272f, 1e-2f);
}

TEST_F(CounterTest, ARefreshWhileTurningGoesOnFromWhereTheWheelsStand) {
    // Nine faces are 294.5 degrees, so the short way is 65.5. At 4 degrees a frame that takes more
    // than 16 frames, and the wheel is still turning after the four below.
    counter->RefreshNumber(1);  // the units wheel heads for 9 faces from blank, the short way back
    Frames(4);
    const engine::Quaternion reached = counter->right->localRotation();
    EXPECT_GT(engine::Quaternion::Angle(reached, engine::Quaternion::Identity()), 10.0f);
    counter->RefreshNumber(2);
    Frames(1);
    // The bound is 8 degrees. The face of 2 is 98 degrees from blank the short way, so a wheel
    // that snapped to it would miss the bound by far.
    EXPECT_LE(AngleTo(counter->right.get(), reached), 2 * 80.0f * dt + 1e-3f) << "no jump: the first step and one frame";
    Frames(120);
    ExpectFaces(CH2_GlobeMap_MG_Counter::Blank, CH2_GlobeMap_MG_Counter::Blank, 2, "2");

    // A refresh on an inactive object is neither kept nor made up for on activation: the wheels
    // still show 2 afterwards. Whoever activates a counter has to refresh it again.
    counter->gameObject()->SetActive(false);
    counter->RefreshNumber(5);  // lost: the object is not active
    counter->gameObject()->SetActive(true);
    Frames(120);
    ExpectFaces(CH2_GlobeMap_MG_Counter::Blank, CH2_GlobeMap_MG_Counter::Blank, 2, "inactive refresh");
}

TEST_F(GlobeWidgetsTest, TheFlagTiltsAtItsSpeedToTheOwnedAndTheFreeAngles) {
    auto* go = engine::GameObject::Create("Flag");
    auto* flag = go->AddComponent<game::CH2_GlobeMap_MG_Flag>();
    flag->flag = Child("cloth", go);
    // Starts at the free angle, so the tilt to the owned angle of 75 degrees covers 30 degrees,
    // eight frames' worth.
    flag->flag->SetLocalRotation(engine::Quaternion::Euler(0, 0, 105));
    flag->RefreshFlag(true);
    Frames(4);  // the first step is made at once
    // 105 - 4 * 4 = 89 degrees, about halfway, which shows that the flag turns at a steady speed
    // and does not snap.
    EXPECT_NEAR(flag->flag->localEulerAngles().z, 105.0f - 80.0f * dt * 4, 0.01f);
    Frames(20);
    EXPECT_LE(AngleTo(flag->flag.get(), engine::Quaternion::Euler(0, 0, 75)), 1.0f);
    flag->RefreshFlag(false);
    Frames(20);
    EXPECT_LE(AngleTo(flag->flag.get(), engine::Quaternion::Euler(0, 0, 105)), 1.0f);
}

// The pole's hidden and visible places differ only by 1 in z, so its height equals the value of
// the pop-up curve.
class DefeatFlagTest : public GlobeWidgetsTest {
protected:
    DefeatFlagTest() {
        auto* go = engine::GameObject::Create("Defeat flag");
        // The renderer is not handed to the flag; the tests expect the flag to find it on its own
        // object and to switch it.
        renderer = go->AddComponent<engine::Renderer>();
        flag = go->AddComponent<game::CH2_GlobeMap_MG_DefeatFlag>();
        flag->defeatFlag = Child("pole", go);
        flag->SetHiddenPosition({0, 0, 0});
        flag->SetVisiblePosition({0, 0, 1});
        Frames(1);
    }
    float Height() const { return flag->defeatFlag->localPosition().z; }

    engine::Renderer* renderer = nullptr;
    game::CH2_GlobeMap_MG_DefeatFlag* flag = nullptr;
};

TEST_F(DefeatFlagTest, APopUpRisesAlongTheCurveAndEndsHidden) {
    EXPECT_FALSE(renderer->enabled());
    flag->ShowDefeatFlag();
    EXPECT_TRUE(renderer->enabled());
    Frames(15);  // half of 1.5 seconds: the top of the curve
    EXPECT_NEAR(Height(), 1.0f, 1e-4f);
    // 28 frames are 1.4 of the 1.5 seconds, so the pop-up is still on; three more pass the end,
    // which hides the renderer and sets the elapsed time back to 0 for the next defeat.
    Frames(13);
    EXPECT_TRUE(flag->CurrentlyAnimating);
    Frames(3);
    EXPECT_FALSE(flag->CurrentlyAnimating);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(flag->ElapsedTime, 0.0f);
    EXPECT_NEAR(Height(), 0.0f, 1e-6f);
}

TEST_F(DefeatFlagTest, ASecondDefeatKeepsARisingFlagAndTurnsASinkingOneBackUpFromItsHeight) {
    flag->ShowDefeatFlag();
    Frames(6);
    flag->ShowDefeatFlag();  // rising: goes on
    EXPECT_NEAR(flag->ElapsedTime, 0.3f, 1e-4f);
    Frames(14);  // 1.0 s: sinking
    const float height = Height();
    flag->ShowDefeatFlag();
    // The time is mirrored around the top at 0.75 s: 1.5 - 1.0 = 0.5. The curve has the same
    // height at both times, so the pole turns round without a jump.
    EXPECT_NEAR(flag->ElapsedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(flag->Curve().Evaluate(flag->ElapsedTime / 1.5f), height, 1e-4f) << "the same height, now rising";
}

TEST_F(DefeatFlagTest, AZeroDurationEndsThePopUpAtOnceWithABugReportLine) {
    // Capturing starts before the duration is set, so the line is caught whether the setter or the
    // pop-up writes it.
    testing_support::LogCapture log;
    flag->SetAnimationDuration(-1.0f);
    // A negative duration is stored as 0. The pop-up then has no length to divide the elapsed time
    // by, hence the check for NaN below.
    EXPECT_EQ(flag->AnimationDuration(), 0.0f);
    flag->ShowDefeatFlag();
    Frames(1);
    EXPECT_FALSE(flag->CurrentlyAnimating);
    EXPECT_FALSE(std::isnan(Height()));
    EXPECT_NEAR(Height(), 0.0f, 1e-6f);
    EXPECT_TRUE(log.Contains("animation duration is 0"));
}

class CountryTest : public GlobeWidgetsTest {
protected:
    CountryTest() {
        // All three share a name, so the tests tell them apart by pointer.
        for (auto* m : {&owned, &free, &blending}) *m = engine::MakeAsset<engine::Material>("material");
        auto* go = engine::GameObject::Create("Country");
        countryRenderer = go->AddComponent<engine::Renderer>();
        countryRenderer->SetSharedMaterial(free);
        // The pedestal is a separate object and has to be assigned, while the country finds the
        // renderer on its own object. It starts without a material, which the test without a blend
        // time relies on.
        pedestal = engine::GameObject::Create("Pedestal")->AddComponent<engine::Renderer>();
        country = go->AddComponent<game::CH2_GlobeMap_MG_Country>();
        country->SetConqueredMapMaterial(owned);
        country->SetNotConqueredMapMaterial(free);
        country->SetColoringInProgressMaterial(blending);
        country->SetPedestalRenderer(pedestal);
        Frames(1);
    }
    static float Intensity(engine::Renderer* r) { return r->material()->GetFloat("_ColorIntensity"); }

    std::shared_ptr<engine::Material> owned, free, blending;
    engine::Renderer* countryRenderer = nullptr;
    engine::Renderer* pedestal = nullptr;
    game::CH2_GlobeMap_MG_Country* country = nullptr;
};

TEST_F(CountryTest, TheColourBlendsOverTheTimeAndEndsOnTheFinalMaterial) {
    EXPECT_EQ(country->CountryRenderer(), countryRenderer);
    country->RefreshCountry(true);
    EXPECT_EQ(Intensity(countryRenderer), 0.0f);
    Frames(10);  // half a second
    // Half a second gives 0.5, so the blend time that the country has by default is one second.
    EXPECT_NEAR(Intensity(countryRenderer), 0.5f, 1e-4f);
    EXPECT_NEAR(Intensity(pedestal), 0.5f, 1e-4f);

    country->RefreshCountry(false);  // back from where it is, over the whole time again
    EXPECT_NEAR(Intensity(countryRenderer), 0.5f, 1e-4f);
    Frames(10);
    // The way back starts at 0.5 and is spread over a full second, so half a second later half of
    // it is left: 0.25. The intensity changes at half the speed of the first blend.
    EXPECT_NEAR(Intensity(countryRenderer), 0.25f, 1e-4f);
    Frames(12);
    // Once the time is over, the blending material gives way to the shared final one, on the
    // country and the pedestal alike.
    EXPECT_EQ(countryRenderer->sharedMaterial(), free);
    EXPECT_EQ(pedestal->sharedMaterial(), free);

    country->RefreshCountry(true);
    Frames(30);
    EXPECT_EQ(countryRenderer->sharedMaterial(), owned);
}

// With a blend time of 0 a refresh changes no material at all, not even to the final one: the
// country keeps the free material and the pedestal still has none.
TEST_F(CountryTest, WithoutABlendTimeTheMaterialsStay) {
    country->SetConqueringAnimationTime(0.0f);
    country->RefreshCountry(true);
    Frames(5);
    EXPECT_EQ(countryRenderer->sharedMaterial(), free);
    EXPECT_EQ(pedestal->sharedMaterial(), nullptr);
}

}  // namespace
