/*
 * Pins down the results of the general helpers, from geometry and number mapping to text parsing,
 * child search and array edits, mostly through tables of inputs and expected values. The pure
 * functions are called directly, while tests that need game objects, the log or resources first
 * create a Runtime. Where a helper reports a problem through the log instead of throwing, a
 * listener collects the errors and the test counts them. Many rows sit on boundaries, such as
 * zero-length segments, clamped ends and bad indexes, because callers depend on the exact answer
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/rendering/renderer.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "foundation/arrays_util.h"
#include "foundation/color_util.h"
#include "foundation/general_math.h"
#include "foundation/general_paths.h"
#include "foundation/global_build_settings.h"
#include "foundation/helper_functions.h"
#include "foundation/transform_deep_child_extension.h"

namespace {

using engine::Vector3;
using game::HelperFunctions;

// Compares each component within 1e-5. A failure is reported at these lines, not at the caller's,
// so the printed values have to tell which call failed.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(HelperFunctionsTest, AngleAndSign) {
    // At most one full turn is added or taken away, so the result can still lie outside 0 to 360:
    // 720 becomes 360 and -400 becomes -40.
    const float angles[][2] = {{360, 0}, {720, 360}, {-30, 330}, {-400, -40}, {359.5f, 359.5f}, {0, 0}};
    for (const auto& a : angles) EXPECT_FLOAT_EQ(HelperFunctions::SimpleAngleNormalizationDEG(a[0]), a[1]) << a[0];
    EXPECT_EQ(HelperFunctions::MySign(0.0f), 0);
    // Negative zero compares equal to zero, so it has no sign here. There is no dead zone either:
    // -0.001 already gives -1.
    EXPECT_EQ(HelperFunctions::MySign(-0.0f), 0);
    EXPECT_EQ(HelperFunctions::MySign(-0.001f), -1);
    EXPECT_EQ(HelperFunctions::MySign(3.0f), 1);
}

TEST(HelperFunctionsTest, LinesAndPlanes) {
    const Vector3 a{0, 0, 0}, b{2, 0, 0};
    // 0 means within the segment, 1 before its start and 2 past its end. The start point itself
    // gives 1 while the end point gives 0. The point (1, 5, 0) gives 2 although its foot lies in
    // the middle, so the answer describes a position along the segment only for points on the
    // line.
    struct Side {
        Vector3 point;
        int side;
    } sides[] = {{a, 1}, {b, 0}, {{1, 0, 0}, 0}, {{1, 5, 0}, 2}, {{3, 0, 0}, 2}, {{-1, 0, 0}, 1}};
    for (const auto& s : sides) EXPECT_EQ(HelperFunctions::PointOnWhichSideOfLineSegment(a, b, s.point), s.side);

    ExpectNear(HelperFunctions::ProjectPointOnLineSegment(a, b, {1, 4, 0}), {1, 0, 0});
    // Feet beyond either end are pulled back to that end; x = 5 lands on b and x = -5 on a.
    ExpectNear(HelperFunctions::ProjectPointOnLineSegment(a, b, {5, 4, 0}), b);
    ExpectNear(HelperFunctions::ProjectPointOnLineSegment(a, b, {-5, 4, 0}), a);
    // A segment of no length has no direction to project on, so its single point is the answer.
    ExpectNear(HelperFunctions::ProjectPointOnLineSegment({1, 1, 1}, {1, 1, 1}, {4, 4, 4}), {1, 1, 1});
    // Unlike the segment version, the line runs on past b, so the foot stays at x = 5.
    ExpectNear(HelperFunctions::ClosestPointOnLine(a, b, {5, 3, 0}), {5, 0, 0});
    // The second argument here is a direction, not a second point on the line.
    ExpectNear(HelperFunctions::ProjectPointOnLine(a, {0, 1, 0}, {3, 2, 1}), {0, 2, 0});

    // The normal is used as given, without being normalized. The point is (5, 3, 5) away from the
    // plane point, and its dot product with (0, 2, 0) is 6, twice the true distance of 3.
    // Projecting with that normal therefore overshoots the plane, to y = 4 - 6 = -2.
    EXPECT_FLOAT_EQ(HelperFunctions::SignedDistancePlanePoint({0, 2, 0}, {0, 1, 0}, {5, 4, 5}), 6.0f);
    ExpectNear(HelperFunctions::ProjectPointOnPlane({0, 1, 0}, {0, 1, 0}, {5, 4, 5}), {5, 1, 5});
    // A longer normal scales the distance but not the direction.
    ExpectNear(HelperFunctions::ProjectPointOnPlane({0, 2, 0}, {0, 1, 0}, {5, 4, 5}), {5, -2, 5});
    // The length of (3, 0, 4) is 5, so reaching 10 doubles each component.
    ExpectNear(HelperFunctions::SetVectorLength({3, 0, 4}, 10), {6, 0, 8});
    // A vector this short counts as having no direction and gives zero instead of being blown up
    // to length 10.
    ExpectNear(HelperFunctions::SetVectorLength({0, 0, 0.000001f}, 10), {0, 0, 0});
}

TEST(HelperFunctionsTest, ValueTo01) {
    // Each row holds the value, the two ends of the range and the expected result. Values outside
    // are clamped: against -25 to 25, 30 gives 1 and -30 gives 0. A range of no width, 0 to 0,
    // gives 0.5 instead of a division by zero.
    const float cases[][4] = {{30, -25, 25, 1},  {0, -25, 25, 0.5f}, {10, 5, 20, 0.5f},
                              {3, 0, 0, 0.5f},   {-30, -25, 25, 0},  {2, 4, -4, 0.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HelperFunctions::TransformValueTo01(c[0], c[1], c[2]), c[3]) << c[0] << " " << c[1] << " " << c[2];
}

TEST(HelperFunctionsTest, EncodedFloatDecodesBack) {
    const engine::Color zero = HelperFunctions::EncodeFloatRGBA(0.0f);
    EXPECT_EQ(zero, engine::Color(0, 0, 0, 0));
    for (float v : {0.1f, 0.25f, 0.5f, 0.7312f, 0.999f}) {
        const engine::Color c = HelperFunctions::EncodeFloatRGBA(v);
        // Each channel counts for 1/255 of the one before it, hence 255, 65025 and 16581375. The
        // sum is taken in double so that the small contributions of blue and alpha are not rounded
        // away.
        const double decoded = c.r + c.g / 255.0 + c.b / 65025.0 + c.a / 16581375.0;
        EXPECT_NEAR(decoded, v, 1e-6) << v;
        for (float ch : {c.r, c.g, c.b, c.a}) {
            // Leaves room for a tiny negative from float rounding; the upper limit is strict.
            EXPECT_GE(ch, -1e-6f);
            EXPECT_LT(ch, 1.0f);
        }
    }
}

TEST(HelperFunctionsTest, Sha256HexOfUtf8Text) {
    // The bytes are written as escapes so that the hashed UTF-8 does not depend on how the source
    // is saved. One literal is split before its last letter because a hex escape swallows every
    // hex digit that follows, and e is one.
    struct Case {
        const char* text;
        const char* hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"\xC3\xA9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
        {"Gr\xC3\xB6\xC3\x9F" "e", "aedc3f80989a6546962705852b2f4a481dbd1e490760693525c3724bacab3f50"},
    };
    for (const auto& c : cases) EXPECT_EQ(HelperFunctions::SHA256stringToHash(c.text), c.hex);
}

TEST(HelperFunctionsTest, PathsAndDeepChildren) {
    engine::Runtime rt;
    auto* room = engine::GameObject::Create("Room");
    auto* cabinet = engine::GameObject::Create("Cabinet", room->transform());
    auto* drawer = engine::GameObject::Create("Drawer", cabinet->transform());
    auto* lamp = engine::GameObject::Create("Lamp");
    // The path starts with a slash and runs from the root down to the object itself.
    EXPECT_EQ(HelperFunctions::GetPath(*drawer), "/Room/Cabinet/Drawer");
    EXPECT_EQ(HelperFunctions::GetPath(*lamp), "/Lamp");

    // A deep "Knob" under the first child, and a shallower one under the second.
    auto* shelf = engine::GameObject::Create("Shelf", room->transform());
    auto* deepKnob = engine::GameObject::Create("Knob", drawer->transform());
    auto* shelfKnob = engine::GameObject::Create("Knob", shelf->transform());
    using game::TransformDeepChildExtension;
    // The search goes depth first: the whole Cabinet branch is searched before Shelf, so the Knob
    // three levels down wins over the one two levels down.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(room->transform(), "Knob"), deepKnob->transform());
    // A name with slashes is followed as a relative path.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(room->transform(), "Cabinet/Drawer"), drawer->transform());
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(room->transform(), "None"), nullptr);
    // Only the shelf's knob gets a renderer, so the filtered search must pass the first match by
    // name and go on.
    shelfKnob->AddComponent<engine::Renderer>();
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChildWithMeshRenderer(room->transform(), "Knob"), shelfKnob->transform());
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChildWithMeshRenderer(room->transform(), "Drawer"), nullptr);
}

TEST(ColorUtilTest, ParsesRgbTexts) {
    engine::Runtime rt;
    std::vector<std::string> errors;
    engine::Subscription sub = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    });
    const engine::Color white = engine::Color::White();
    // The word before the bracket is not checked, and channels are divided by 255 without
    // clamping, so 510 gives 2. A wrong number of parts or a missing bracket gives white silently;
    // a part that is not a number gives white and logs an error.
    struct Case {
        const char* text;
        engine::Color color;
        bool logged;
    } cases[] = {
        {"RGB(255,249,199)", {1.0f, 249.0f / 255.0f, 199.0f / 255.0f, 1.0f}, false},
        {"xyz(0,510,51)", {0.0f, 2.0f, 0.2f, 1.0f}, false},
        {"RGB(1,2)", white, false},
        {"RGB(1,x,3)", white, true},
        {"RGB(", white, false},
    };
    for (const auto& c : cases) {
        // Emptied for each text so that the count below belongs to that text alone.
        errors.clear();
        EXPECT_EQ(game::ColorUtil::FromRGBText(c.text), c.color) << c.text;
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u) << c.text;
    }
    // The last table row logs nothing and leaves the list empty, so the bad text is parsed again
    // before errors.back() is read.
    ASSERT_TRUE(game::ColorUtil::FromRGBText("RGB(1,x,3)") == white);
    EXPECT_EQ(errors.back().rfind("EXCEPTION | ", 0), 0u);
    // Alpha is clamped to 0 to 1, unlike the color channels: 2 becomes 1 and -1 becomes 0.
    EXPECT_EQ(game::ColorUtil::FromRGBText("RGB(0,0,0)", 2.0f), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(game::ColorUtil::FromRGBText("RGB(0,0,0)", -1.0f), engine::Color(0, 0, 0, 0));
}

TEST(ArraysUtilTest, ChangesReplaceTheArray) {
    using Util = game::ArraysUtil<int>;
    std::vector<int> items;
    Util::Add(items, 4);
    EXPECT_EQ(items, std::vector<int>{4});
    Util::Add(items, 5);
    Util::Add(items, 4);
    EXPECT_EQ(Util::IndexOf(items, 4), 0);
    EXPECT_EQ(Util::IndexOf(items, 9), -1);
    EXPECT_TRUE(Util::Contains(items, 5));
    // Only the first match goes: 4, 5, 4 becomes 5, 4.
    Util::Remove(items, 4);
    EXPECT_EQ(items, (std::vector<int>{5, 4}));
    // An absent value and indexes just outside either end are ignored without an error.
    Util::Remove(items, 9);
    Util::RemoveAt(items, 2);
    Util::RemoveAt(items, -1);
    EXPECT_EQ(items, (std::vector<int>{5, 4}));
    Util::RemoveAt(items, 0);
    Util::Remove(items, 4);
    EXPECT_TRUE(items.empty());

    // Elements that are references compare by identity.
    auto a = std::make_shared<std::string>("same");
    auto b = std::make_shared<std::string>("same");
    std::vector<std::shared_ptr<std::string>> refs{a};
    EXPECT_FALSE(game::ArraysUtil<std::shared_ptr<std::string>>::Contains(refs, b));
}

TEST(TypeLookupTest, FindsRegisteredFullNamesOnly) {
    // Asserted, not just expected, because the next line dereferences the result.
    ASSERT_NE(HelperFunctions::getTypeInAllAssemblies("int"), nullptr);
    EXPECT_EQ(HelperFunctions::getTypeInAllAssemblies("int")->fullName(), "int");
    EXPECT_EQ(HelperFunctions::getTypeInAllAssemblies("game::NoSuchType"), nullptr);
}

TEST(BuildSettingsTest, CurrentSettingsComeFromTheirResourcePath) {
    engine::Runtime rt;
    // Nothing may be registered under the settings path yet, or the missing case below could not
    // be seen.
    engine::Resources::Clear();
    int errors = 0;
    engine::Subscription sub = engine::Log::AddListener(
        [&](const std::string&, const std::string&, engine::LogType type) { errors += type == engine::LogType::Error; });
    // Missing settings give null and exactly one logged error, not an exception.
    EXPECT_EQ(game::GlobalBuildSettings::LoadCurrent(), nullptr);
    EXPECT_EQ(errors, 1);

    auto settings = engine::MakeAsset<game::GlobalBuildSettings>("CurrentGlobalBuildSettings");
    EXPECT_EQ(settings->versionCode, 1);
    EXPECT_EQ(settings->buildCode, "1.0");
    settings->versionCode = 42;
    engine::Resources::Register("GlobalBuildSettings/CurrentGlobalBuildSettings", settings);
    EXPECT_EQ(game::GlobalBuildSettings::LoadCurrent(), settings);
    // Drops the registered settings so that they do not outlast this test.
    engine::Resources::Clear();

    EXPECT_EQ(game::GeneralPaths::defaultLanguageMaterialAndFontsPath, "Languages/MaterialAndFonts/#LG#/");
    EXPECT_EQ(game::GeneralMath::VECTOR3_LEFT, Vector3(-1, 0, 0));
}

}  // namespace
