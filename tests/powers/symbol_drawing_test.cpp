// The symbol game of the spheres phase: the lattice and symbols, the brush, strokes that snap onto
// the symbol, the score of a known drawing, and the turn as the player plays it with the pointer.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"
#include "platform/sha256.h"
#include "player/powers/time_shift_symbol_drawing.h"
#include "powers_fixture.h"
#include "support/log_capture.h"

namespace {

using game::BrushChannels;
using game::TimeShiftSymbolDrawing;
using powers_test::Lines;
using P = game::PlayerPowersEnum;

// Each test gets a fresh drawing that already holds the Easy symbols. Three colour channels share
// one solution texture: blue is the lattice, red the symbol to be traced and green the player's
// stroke. Most tests stamp into one channel and read the others to see that they were left alone.
class SymbolDrawing : public ::testing::Test {
protected:
    SymbolDrawing() { drawing.InitTimeShiftSymbols(game::TimeShiftSybolDifficultyEnum::Easy); }

    const game::TimeshiftEdge& Line(int i) const { return *drawing.TimeShiftWholeGraph().TimeshiftGraphEdges[std::size_t(i)]; }
    // Stamps along a line the way the symbol is drawn in.
    void Trace(const game::TimeshiftEdge& e, BrushChannels channels) {
        const engine::Vector2 a = e.point1->Position, b = e.point2->Position;
        const int n = TimeShiftSymbolDrawing::StampCount((b - a).Magnitude());
        for (int k = 0; k < n; ++k) drawing.Stamp(engine::Vector2::Lerp(a, b, float(k) / float(n)), channels);
    }
    // Selects the symbol and stamps all its lines in red at once, where the played turn draws them
    // in over several frames. The scoring tests need this red, because it is what counts as
    // symbol.
    void DrawSymbol(int s) {
        drawing.SetSelectedGraph(drawing.SelectedDifficultyGraphs()[std::size_t(s)]);
        for (const auto& e : drawing.SelectedGraph()->TimeshiftGraphEdges) Trace(*e, BrushChannels::Red);
    }
    engine::Color32 At(int x, int y) const { return drawing.SolutionTexture()->GetPixel32(x, y); }

    TimeShiftSymbolDrawing drawing;
};

// Points and lines are compared by address here, not by value, so a symbol built from copies of
// the lattice objects would fail.
TEST_F(SymbolDrawing, LatticeAndSymbolsShareTheirPointAndLineObjects) {
    const auto& lattice = drawing.TimeShiftWholeGraph();
    ASSERT_EQ(lattice.TimeshiftGraphPoints.size(), 21u);
    ASSERT_EQ(lattice.TimeshiftGraphEdges.size(), 50u);
    EXPECT_EQ(Line(24).point1, lattice.TimeshiftGraphPoints[17]);
    EXPECT_EQ(Line(24).point2, lattice.TimeshiftGraphPoints[6]);
    const auto& symbols = drawing.SelectedDifficultyGraphs();
    ASSERT_EQ(symbols.size(), 6u);
    // The number of lines in each symbol, in list order; other tests pick symbol 4 by its place in
    // this list.
    const std::size_t lines[6] = {12, 17, 12, 13, 12, 9};
    for (std::size_t s = 0; s < 6; ++s) EXPECT_EQ(symbols[s]->TimeshiftGraphEdges.size(), lines[s]);
    EXPECT_TRUE(symbols[4]->Contains(&Line(46)));
    EXPECT_FALSE(symbols[4]->Contains(&Line(0)));
}

TEST_F(SymbolDrawing, OtherDifficultiesFallBackToTheEasySymbols) {
    // The capture has to exist before the symbols are set up, since the fallback message is logged
    // during that call.
    testing_support::LogCapture log;
    TimeShiftSymbolDrawing hard;
    hard.InitTimeShiftSymbols(game::TimeShiftSybolDifficultyEnum::Hard);
    EXPECT_EQ(hard.SelectedDifficultyGraphs().size(), 6u);
    EXPECT_TRUE(log.Contains("the Easy set is used"));
}

TEST_F(SymbolDrawing, BrushIsAWhiteDiscFadingToTheEdgeAndTheLatticeIsBlueOnly) {
    const engine::Texture2D& brush = *drawing.BrushTexture();
    // The four values fit an alpha of 1.5 x (1 - 2d), held to 1, where d is the distance from
    // texel (8, 8) divided by the brush width of 16. At (8, 4) d is 4 / 16, the alpha is 0.75, and
    // 0.75 x 255 = 191.25 is stored as 191.
    EXPECT_EQ(brush.GetPixel32(8, 8).a, 255);
    EXPECT_EQ(brush.GetPixel32(8, 6).a, 255);  // d = 0.125 lies inside the opaque core
    EXPECT_EQ(brush.GetPixel32(0, 8).a, 0);    // d = 0.5
    EXPECT_EQ(brush.GetPixel32(8, 4).a, 191);  // d = 0.25: 1.5 x 0.5
    // Lattice point 19 (0.5, 0.5) sits on pixel (128, 128).
    const engine::Color32 centre = At(128, 128);
    EXPECT_EQ(centre.b, 255);
    EXPECT_EQ(centre.r, 0);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(At(5, 250).b, 0);
}

// Hashes the raw bytes of the pixel array, so one changed bit in any channel, alpha included,
// gives another digest. A mismatch tells that something changed but not where.
std::string PixelDigest(const engine::Texture2D& texture) {
    const std::vector<engine::Color32>& pixels = texture.GetPixels32();
    return platform::Sha256Hex({reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(engine::Color32)});
}

TEST_F(SymbolDrawing, BrushAndLatticeKeepThePixelsTheyWereFirstDrawnWith) {
    // Digests of every pixel of the brush and of the lattice, as drawn when each drawing made its own.
    const char* brush = "2366efd7d7847dd1e1633d2231dfe828e4f4489611be449152a13cbbfe95209f";
    const char* lattice = "53d334976b29fe004811befb9f4c9615421400424221bdfe7d8cad458d1c02c7";
    EXPECT_EQ(PixelDigest(*drawing.BrushTexture()), brush);
    EXPECT_EQ(PixelDigest(*drawing.SolutionTexture()), lattice);
    // One green stamp has its own digest, and the clear that follows must bring back the lattice
    // to the byte, with no trace of the stamp.
    drawing.Stamp({0.5f, 0.5f}, BrushChannels::Green);
    EXPECT_EQ(PixelDigest(*drawing.SolutionTexture()), "11df8e6636b673f210ed355e445d567aa8a5597dbcd73ad3c13834ce25d45666");
    drawing.ClearSolutionTexture();
    EXPECT_EQ(PixelDigest(*drawing.SolutionTexture()), lattice);
    // A drawing whose textures are first asked for by a clear gets the same lattice.
    TimeShiftSymbolDrawing later;
    later.InitTimeShiftSymbols(game::TimeShiftSybolDifficultyEnum::Easy);
    later.ClearSolutionTexture();
    EXPECT_EQ(PixelDigest(*later.SolutionTexture()), lattice);
    // A drawing that only had its texture built shows 2 uploads, as
    // EveryDrawingStartsFromTheSameBrushAndLattice checks; the clear adds the third.
    EXPECT_EQ(later.SolutionTexture()->uploadCount(), 3);
}

TEST_F(SymbolDrawing, StampsStayInsideTheTexture) {
    auto target = std::make_shared<engine::Texture2D>(256, 256, engine::TextureFormat::RGB24, false);
    // The position 1.0 maps to column 256, one past the last. The brush then spans columns 248 to
    // 263, and only 248 to 255 may be written. Column 255 is one texel from the centre, inside the
    // opaque core, so its green is a full 255.
    TimeShiftSymbolDrawing::ApplikujBrushNaTexturu(*drawing.BrushTexture(), *target, {1.0f, 0.5f}, BrushChannels::Green);
    EXPECT_EQ(target->GetPixel32(255, 128).g, 255);
    EXPECT_EQ(target->GetPixel32(255, 128).r, 0);
    EXPECT_EQ(target->GetPixel32(0, 128).g, 0);  // nothing wrapped round
    // Held by value, so the stamps below cannot change what they are compared with.
    const std::vector<engine::Color32> before = target->GetPixels32();
    // Neither 1e30 nor NaN can be converted to an int with a defined result in C++, so these
    // positions test more than the plain bounds check that -3 needs. All three must leave the
    // green of the target as it was.
    for (engine::Vector2 far : {engine::Vector2{-3.0f, 0.5f}, engine::Vector2{1e30f, 1e30f},
                                engine::Vector2{std::nanf(""), 0.5f}})
        TimeShiftSymbolDrawing::ApplikujBrushNaTexturu(*drawing.BrushTexture(), *target, far, BrushChannels::Green);
    EXPECT_EQ(target->GetPixels32().size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), target->GetPixels32().begin(),
                           [](engine::Color32 a, engine::Color32 b) { return a.g == b.g; }));
}

// The stamp as a blend of colours, pixel by pixel through GetPixel and SetPixel.
void StampThroughColours(const engine::Texture2D& brush, engine::Texture2D& target, int cx, int cy,
                         BrushChannels channels) {
    // The channels are bit flags, so one stamp can write several colours at once.
    const auto has = [channels](BrushChannels c) { return (static_cast<int>(channels) & static_cast<int>(c)) != 0; };
    for (int i = 0; i < brush.width(); ++i) {
        for (int j = 0; j < brush.height(); ++j) {
            // Half the brush is taken off, so a 16 wide brush covers cx - 8 to cx + 7: the centre
            // is texel 8, and the reach is one pixel shorter on the high side.
            const int x = cx + i - brush.width() / 2;
            const int y = cy + j - brush.height() / 2;
            if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) continue;
            const engine::Color d = target.GetPixel(x, y);
            const engine::Color s = brush.GetPixel(i, j);
            // The brush colour weighted by its alpha, over what is left of the colour below. White
            // at alpha 0.75 over 0.5 gives 0.75 + 0.5 x 0.25 = 0.875. Colours outside the chosen
            // channels keep the value below, while alpha is written from the blend whatever the
            // channels are.
            const engine::Color c = s * s.a + d * (1.0f - s.a);
            target.SetPixel(x, y,
                            engine::Color(has(BrushChannels::Red) ? c.r : d.r, has(BrushChannels::Green) ? c.g : d.g,
                                          has(BrushChannels::Blue) ? c.b : d.b, c.a));
        }
    }
}

// Builds a test colour from one number. The products may pass 255 and the cast keeps only the low
// byte: v = 100 with g = 3 gives 300, stored as 44.
engine::Color32 Bytes(int v, int g, int b, int a) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v * g), static_cast<std::uint8_t>(v * b),
            static_cast<std::uint8_t>(a)};
}

TEST_F(SymbolDrawing, AStampGivesTheBytesOfTheColourBlendForEveryBrushAndEveryByteBelow) {
    // Every byte in every channel below, under the drawing's brush and under a brush of many colours.
    engine::Texture2D painted(16, 16, engine::TextureFormat::RGBA32, false);
    // The loop fills each of the 16 x 16 texels once. As 7 and 13 are odd, their products with i
    // take every byte value once modulo 256, so each channel of this brush, alpha included, holds
    // all 256 values.
    for (int i = 0; i < 256; ++i) painted.SetPixel32(i % 16, i / 16, Bytes(i, 7, 13, 255 - i));
    const engine::Texture2D* brushes[] = {drawing.BrushTexture().get(), &painted};
    for (const engine::Texture2D* brush : brushes) {
        // Counting from 1 to 7 walks through every non-empty combination of three bits.
        for (int set = 1; set < 8; ++set) {
            const auto channels = static_cast<BrushChannels>(set);
            engine::Texture2D expected(32, 32, engine::TextureFormat::RGB24, false);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) expected.SetPixel32(x, y, Bytes(x * 32 + y, 3, 5, (x * 32 + y) * 11));
            // Both targets start from the same bytes, so a difference at the end can only come
            // from the two ways of stamping. The position 0.5 on a 32 wide target is the pixel 16
            // given to StampThroughColours.
            engine::Texture2D stamped(32, 32, engine::TextureFormat::RGB24, false);
            stamped.SetPixels32(expected.GetPixels32());
            // Twice over the same place: the second stamp blends over bytes the first one made.
            for (int k = 0; k < 2; ++k) {
                StampThroughColours(*brush, expected, 16, 16, channels);
                TimeShiftSymbolDrawing::ApplikujBrushNaTexturu(*brush, stamped, {0.5f, 0.5f}, channels);
            }
            EXPECT_EQ(stamped.GetPixels32(), expected.GetPixels32()) << "channels " << set;
        }
    }
}

TEST_F(SymbolDrawing, EveryDrawingStartsFromTheSameBrushAndLattice) {
    TimeShiftSymbolDrawing second;
    second.InitTimeShiftSymbols(game::TimeShiftSybolDifficultyEnum::Easy);
    EXPECT_EQ(second.BrushTexture()->GetPixels32(), drawing.BrushTexture()->GetPixels32());
    EXPECT_EQ(second.SolutionTexture()->GetPixels32(), drawing.SolutionTexture()->GetPixels32());
    // Equal pixels but different texture objects: the content may have a common origin, the
    // textures may not be shared, or one drawing's strokes would show up in another.
    EXPECT_NE(second.BrushTexture(), drawing.BrushTexture());
    EXPECT_NE(second.SolutionTexture(), drawing.SolutionTexture());
    // Each drawing's textures are its own: a stroke on one leaves the other's lattice alone.
    second.Stamp({0.5f, 0.5f}, BrushChannels::Green);
    EXPECT_NE(second.SolutionTexture()->GetPixels32(), drawing.SolutionTexture()->GetPixels32());
    // The counts also have to stay put, because an upload here would mean that the stamp on the
    // second drawing had touched this one.
    EXPECT_EQ(drawing.SolutionTexture()->uploadCount(), 2);
    EXPECT_EQ(drawing.BrushTexture()->uploadCount(), 1);
}

TEST_F(SymbolDrawing, StrokePointsNearTheSymbolSnapOntoIt) {
    drawing.SetSelectedGraph(drawing.SelectedDifficultyGraphs()[4]);
    // Line 46 of symbol 4 runs from point 7 (0.5, 0.69) to point 8 (0.69, 0.69).
    struct Case {
        engine::Vector3 q;
        engine::Vector3 expected;
    };
    // The distance decides. A point 0.05 above the line drops straight onto it and keeps its x,
    // while one 0.12 above is returned unchanged, so the snapping range ends somewhere between the
    // two. The third point lies about 0.058 above the corner and is still within range.
    const Case cases[] = {
        {{0.6f, 0.6923828f + 0.05f, 0.0f}, {0.6f, 0.6923828f, 0.0f}},
        {{0.6f, 0.6923828f + 0.12f, 0.0f}, {0.6f, 0.6923828f + 0.12f, 0.0f}},
        // Point 8 ends lines 46 and 29: the one listed first in the symbol wins, either way the corner.
        {{0.689375f, 0.75f, 0.0f}, {0.689375f, 0.6923828f, 0.0f}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 at = drawing.SnapToSymbol(c.q);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
    }
}

TEST_F(SymbolDrawing, StrokeStampsUpToButNotIncludingTheNewPointerPosition) {
    drawing.SetSelectedGraph(drawing.SelectedDifficultyGraphs()[4]);
    // Every stamp uploads the texture once, so the rise of this count is the number of stamps
    // made.
    const int uploads = drawing.SolutionTexture()->uploadCount();
    // A stroke starts at the old position, so it has to be set before the first StrokeTo.
    drawing.SetOldFingerPosition({0.05f, 0.95f, 0.0f});  // far from the symbol: no snapping
    drawing.StrokeTo({0.05f, 0.95f, 0.0f});               // held still: one stamp
    EXPECT_EQ(drawing.SolutionTexture()->uploadCount(), uploads + 1);
    EXPECT_EQ(At(13, 243).g, 255);
    drawing.StrokeTo({0.25f, 0.95f, 0.0f});  // 0.2 long: 10 stamps, the last at 0.23
    EXPECT_EQ(drawing.SolutionTexture()->uploadCount(), uploads + 11);
    // The last stamp is centred near x = 0.23 x 256, about pixel 59, and reaches some 8 pixels
    // further, so column 72 stays clear.
    EXPECT_EQ(At(59, 243).g, 255);
    EXPECT_EQ(At(72, 243).g, 0);
    // Without a symbol nothing is stamped and the old position stays.
    drawing.SetSelectedGraph(nullptr);
    drawing.StrokeTo({0.9f, 0.95f, 0.0f});
    EXPECT_EQ(drawing.SolutionTexture()->uploadCount(), uploads + 11);
    // An exact comparison is right here: 0.25 was stored by the previous stroke and must not have
    // been touched since.
    EXPECT_EQ(drawing.OldFingerPosition().x, 0.25f);
}

TEST_F(SymbolDrawing, ScoreOfAStrokeOverTheInnerRingAndOfOneThatAlsoCrossesTheHexagon) {
    // The symbol is drawn in red and then traced in green with the very same stamps, so the
    // covered count must equal the symbol count exactly.
    DrawSymbol(4);
    for (const auto& e : drawing.SelectedGraph()->TimeshiftGraphEdges) Trace(*e, BrushChannels::Green);
    game::SolutionScore s = drawing.ScoreSolutionTexture();
    EXPECT_EQ(s.covered, s.symbol);
    EXPECT_EQ(s.wrong, 0);
    EXPECT_EQ(s.symbol, 6376);
    EXPECT_EQ(s.free, 28705);
    EXPECT_TRUE(drawing.CheckCorrectnessOfSolutionTexture());

    // These lattice lines lie outside symbol 4. The symbol stays fully covered, so the drawing can
    // only fail on its wrong part: 11169 of 28705 free pixels, about 39 percent.
    for (int line : {0, 4, 8, 12, 16, 20}) Trace(Line(line), BrushChannels::Green);
    s = drawing.ScoreSolutionTexture();
    EXPECT_EQ(s.wrong, 11169);
    EXPECT_NEAR(float(s.wrong) / float(s.free), 0.39f, 0.005f);
    EXPECT_FALSE(drawing.CheckCorrectnessOfSolutionTexture());

    // Scribbles away from the lattice do not count; erasing keeps lattice and symbol.
    drawing.DeleteUserInputFromSolutinTexture();
    drawing.Stamp({0.05f, 0.95f}, BrushChannels::Green);
    s = drawing.ScoreSolutionTexture();
    EXPECT_EQ(s.wrong, 0);
    EXPECT_EQ(s.covered, 0);
    EXPECT_EQ(s.symbol, 6376);
    // Unlike the erasing above, which removes only the green, a clear also takes the red away and
    // leaves the bare lattice.
    drawing.ClearSolutionTexture();
    EXPECT_EQ(drawing.ScoreSolutionTexture().symbol, 0);
    EXPECT_FALSE(drawing.CheckCorrectnessOfSolutionTexture());  // no symbol pixels: fails, no division
}

// A plain TEST without the fixture, whose constructor would set up the symbols. Here the calls
// have to cope with a drawing that was never initialised.
TEST(SymbolDrawingUnbuilt, NoTextureScoresFalseAndClearsNothing) {
    TimeShiftSymbolDrawing drawing;
    drawing.ClearSolutionTexture();
    drawing.DeleteUserInputFromSolutinTexture();
    EXPECT_FALSE(drawing.CheckCorrectnessOfSolutionTexture());
}

// The turn as played: pointer drags through the input manager on a 1920 x 1080 screen.
class SymbolTurn : public powers_test::PowersTest {
protected:
    // The materials are handed over before any phase starts, since the tests read the turn's
    // visibility values and texture back from them. The handle position 0.8 is what the window
    // phase must later open with.
    void SetUp() override {
        StartIn("Hall");
        powers->EnergyOverlay().EnergyStreamsMaterial = streams;
        powers->EnergyOverlay().EnergyWindowMaterial = window;
        powers->SetDefaultTimePosition(0.8f);
    }
    // The pixel of a normalised position.
    static engine::Vector3 Pixel(engine::Vector2 p) { return {p.x * 1080.0f + 420.0f, p.y * 1080.0f, 0.0f}; }
    // Enters the spheres phase with symbol s and lets it draw in.
    void EnterWithSymbol(int s) {
        // Looks for a seed whose first draw from 0 to 5 is s. The trial draw moves the generator
        // on, so the seed is set again below, and the turn's own pick then repeats that first
        // draw. This holds only while nothing else draws a random number before the pick.
        std::uint32_t seed = 1;
        for (;; ++seed) {
            engine::Random::Global().SetSeed(seed);
            if (engine::Random::Global().Range(0, 6) == s) break;
        }
        engine::Random::Global().SetSeed(seed);
        powers->ChangePower(P::TimeShiftAnomalyPhase, true);
        powers->ChangePower(P::TimeShiftSpheresPhase, true);
        // Runs 3 seconds, enough for the symbol to be drawn in. The recorded lines are then taken
        // and dropped, so a test sees only what its own drag causes.
        for (int i = 0; i < 60; ++i) rt.Step(0.05f);
        Take();
    }
    // Presses at the first point, drags through the others a few pixels a frame, releases.
    void Drag(const std::vector<engine::Vector2>& points) {
        engine::ScriptedInputSource& pointer = engine::Input::scripted();
        // The symbol square is as high as the screen and centred across it, so (0.5, 0.5) becomes
        // pixel (960, 540). The pointer is placed before the press, or the stroke would start from
        // where it last was.
        pointer.MovePointer(Pixel(points.front()));
        pointer.PressButton(0);
        rt.Step(0.02f);
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (int k = 1; k <= 8; ++k) {
                pointer.MovePointer(Pixel(engine::Vector2::Lerp(points[i - 1], points[i], float(k) / 8.0f)));
                rt.Step(0.02f);
            }
        }
        // A stroke stops short of the pointer's new position, and a frame with the pointer held
        // still stamps that last point. The release needs a frame of its own, in which the drawing
        // is judged.
        rt.Step(0.02f);
        pointer.ReleaseButton(0);
        rt.Step(0.02f);
    }
    // Follows the symbol's points in their stored order and returns to the first one, so that the
    // closing side is drawn as well.
    std::vector<engine::Vector2> Ring() const {
        std::vector<engine::Vector2> path;
        for (const auto& p : powers->SymbolDrawing().SelectedDifficultyGraphs()[4]->TimeshiftGraphPoints)
            path.push_back(p->Position);
        path.push_back(path.front());
        return path;
    }
    // Counts the pixels with any green at all, so zero means that the whole stroke is gone.
    int Green() const {
        int n = 0;
        for (const engine::Color32& p : powers->SymbolDrawing().SolutionTexture()->GetPixels32()) n += p.g != 0;
        return n;
    }

    std::shared_ptr<engine::Material> streams = engine::MakeAsset<engine::Material>("streams");
    std::shared_ptr<engine::Material> window = engine::MakeAsset<engine::Material>("window");
};

TEST_F(SymbolTurn, TurnStartResetsTheTextureDrawsTheSymbolInAndFadesTheChannelsIn) {
    powers->ChangePower(P::TimeShiftAnomalyPhase, true);
    Take();
    // The length of this frame matters, as the phase change below advances the fades by it at
    // once.
    rt.Step(0.25f);
    powers->ChangePower(P::TimeShiftSpheresPhase, true);
    ASSERT_NE(powers->SymbolDrawing().SelectedGraph(), nullptr);
    EXPECT_EQ(streams->GetTexture("_GeneratedTexure"), powers->SymbolDrawing().SolutionTexture());
    EXPECT_NEAR(streams->GetFloat("_SolutionVisibility"), 0.25f, 1e-5f);  // first step: the last frame's 0.25 s
    EXPECT_EQ(Take().at(2), "sound timeshift_activate_S");
    const int redAtStart = powers->SymbolDrawing().ScoreSolutionTexture().symbol;
    for (int i = 0; i < 3; ++i) rt.Step(0.25f);
    // One second has passed by now, the 0.25 at the start and three more steps. The underlay is at
    // a third, so it takes 3 seconds, while the solution channel has finished after 1.
    EXPECT_NEAR(streams->GetFloat("_UnderlayVisibility"), 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(streams->GetFloat("_SolutionVisibility"), 1.0f);
    for (int i = 0; i < 60; ++i) rt.Step(0.05f);
    EXPECT_GT(powers->SymbolDrawing().ScoreSolutionTexture().symbol, redAtStart);
    EXPECT_EQ(streams->GetFloat("_UnderlayVisibility"), 1.0f);
    // Leaving drops the symbol; the texture keeps its content.
    powers->ChangePower(P::NoneActivated, true);
    EXPECT_EQ(powers->SymbolDrawing().SelectedGraph(), nullptr);
    EXPECT_GT(powers->SymbolDrawing().ScoreSolutionTexture().symbol, 0);
}

TEST_F(SymbolTurn, WrongDrawingIsErasedWithASoundAndTheTurnGoesOn) {
    EnterWithSymbol(4);
    Drag({{0.5f, 0.97f}, {0.93f, 0.6923828f}, {0.93f, 0.3076172f}});  // outer hexagon
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftSpheresPhase);
    EXPECT_EQ(Green(), 0);
    // The lines were emptied on entering the phase, so the sound found here belongs to this drag.
    const Lines lines = Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sound timeshift_wrong_S"), lines.end());
}

TEST_F(SymbolTurn, CorrectDrawingMovesToTheWindowPhaseAtTheDefaultHandle) {
    EnterWithSymbol(4);
    Drag(Ring());
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftTimeWindowPhase);
    EXPECT_EQ(powers->CurrentTimeHandlePosition(), 0.8f);
    const Lines lines = Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "sound timeshift_draw_end_S");
    // The window colour and the closing fade run by themselves.
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);  // 1.02 s of 2, with the release frame
    // The fade runs from 1 to 0 over 2 seconds: 0.02 from the release frame plus 4 x 0.25 leaves 1
    // - 1.02 / 2 = 0.49. Five more steps pass the 2 seconds, and the value must rest at exactly 0.
    EXPECT_NEAR(streams->GetFloat("_NahladVisibility"), 0.49f, 1e-4f);
    for (int i = 0; i < 5; ++i) rt.Step(0.25f);
    EXPECT_EQ(streams->GetFloat("_NahladVisibility"), 0.0f);
}

}  // namespace
