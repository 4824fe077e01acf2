/*
 * Draws the symbol puzzle into one texture and judges the player's tracing by counting pixels.
 * Blue holds the lattice, red counts as the wanted symbol and green is the player's stroke, so
 * each layer can be blended, erased and scored apart from the others. InitTimeShiftSymbols has to
 * run first: it builds the lattice, then the symbols that share its points and edges, and marks
 * the textures as due. They are made on first use from images cached for the whole program. After
 * that, StrokeTo snaps the pointer to the selected symbol and stamps green, and
 * CheckCorrectnessOfSolutionTexture turns the pixel counts into a pass or fail.
 */
#include "player/powers/time_shift_symbol_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/rendering/texture.h"
#include "foundation/helper_functions.h"

namespace game {

namespace {

// A position as a fraction of the texture's side, 0 to 1 on both axes.
struct PointData {
    float x, y;
};

// Outer hexagon 0..5, an inner ring of twelve 6..17, the centre column 18..20.
constexpr PointData LatticePoints[21] = {
    {0.5f, 0.97f},        {0.93f, 0.6923828f},  {0.93f, 0.3076172f},  {0.5f, 0.03f},
    {0.07f, 0.3076172f},  {0.07f, 0.6923828f},  {0.31062502f, 0.6923828f}, {0.5f, 0.6923828f},
    {0.689375f, 0.6923828f}, {0.74796873f, 0.5957031f}, {0.8065625f, 0.5f}, {0.74796873f, 0.40429688f},
    {0.689375f, 0.3076172f}, {0.5f, 0.3076172f}, {0.31062502f, 0.3076172f}, {0.25203127f, 0.40429688f},
    {0.1934375f, 0.5f},   {0.25203127f, 0.5957031f}, {0.5f, 0.5957031f}, {0.5f, 0.5f},
    {0.5f, 0.40429688f},
};

constexpr int LatticeLines[50][2] = {
    {0, 1},   {0, 8},   {0, 7},   {0, 6},   {0, 5},   {1, 8},   {1, 9},   {1, 10},  {1, 2},   {2, 10},
    {2, 11},  {2, 12},  {2, 3},   {3, 12},  {3, 13},  {3, 14},  {3, 4},   {4, 14},  {4, 15},  {4, 16},
    {4, 5},   {5, 6},   {5, 17},  {5, 16},  {17, 6},  {17, 18}, {17, 19}, {17, 15}, {17, 16}, {9, 8},
    {9, 18},  {9, 19},  {9, 11},  {9, 10},  {11, 10}, {11, 19}, {11, 20}, {11, 12}, {13, 12}, {13, 14},
    {13, 20}, {15, 14}, {15, 16}, {15, 20}, {15, 19}, {7, 6},   {7, 8},   {7, 18},  {19, 18}, {19, 20},
};

// Indexes into LatticePoints and LatticeLines, not coordinates; BuildEasySymbols turns them into
// shared points and edges.
struct SymbolData {
    std::vector<int> points;
    std::vector<int> lines;
};

// The index is not checked, so i must be 0 to 5.
const SymbolData& EasySymbol(int i) {
    static const SymbolData symbols[6] = {
        {{0, 6, 17, 16, 4, 14, 13, 12, 2, 10, 9, 8}, {3, 24, 28, 19, 17, 39, 38, 11, 9, 33, 29, 1}},
        {{0, 5, 16, 15, 14, 3, 12, 11, 10, 1, 9, 19, 17, 20, 13},
         {4, 23, 42, 41, 15, 13, 37, 34, 7, 6, 31, 26, 49, 40, 14, 22, 0}},
        {{0, 6, 17, 16, 4, 15, 19, 11, 2, 10, 9, 8}, {3, 24, 28, 19, 18, 44, 35, 10, 9, 33, 29, 1}},
        {{0, 5, 4, 3, 2, 1, 9, 19, 17, 20, 13}, {4, 20, 16, 12, 8, 0, 6, 31, 26, 22, 49, 40, 14}},
        {{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, {46, 29, 33, 34, 37, 38, 39, 41, 42, 28, 24, 45}},
        {{0, 5, 4, 3, 13, 20, 19, 18, 7}, {4, 20, 16, 14, 40, 49, 48, 47, 2}},
    };
    return symbols[i];
}

engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

bool Has(BrushChannels set, BrushChannels channel) { return (static_cast<int>(set) & static_cast<int>(channel)) != 0; }

// The round brush: white, its alpha falling from the centre.
std::vector<engine::Color32> DrawBrush() {
    constexpr int size = TimeShiftSymbolDrawing::BrushSize;
    engine::Texture2D brush(size, size, engine::TextureFormat::RGBA32, false);
    const engine::Color opaque = engine::Color::White();
    const engine::Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // The centre falls on pixel 8 of each axis, where 8 * 0.0625 - 0.5 is 0.
            const float dx = static_cast<float>(j) * 0.0625f - 0.5f;
            const float dy = static_cast<float>(i) * 0.0625f - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            engine::Color c = engine::Color::Lerp(opaque, clear, engine::Mathf::Clamp01(2.0f * d));
            // Widens the solid core: alpha is 1.5 * (1 - 2d), which stays at or above 1 up to d =
            // 1/6 and reaches 0 at d = 0.5. Pixel (12, 8) has d = 0.25 and so alpha 0.75.
            c.a *= 1.5f;
            brush.SetPixel(j, i, c);
        }
    }
    return brush.GetPixels32();
}

// Color32's byte of a channel (clamped to [0, 1], times 255, halves rounded to even) without the calls:
// adding and taking away 2^23 rounds a float below 2^23 to a whole number, halves to even.
std::uint8_t ChannelByte(float f) {
    const float scaled = engine::Mathf::Clamp01(f) * 255.0f;
    // An input of 0.5 gives 127.5, which becomes 128. The sum has to be evaluated in float and in
    // this order; if the two constants were cancelled against each other, the cast would cut the
    // fraction off and give 127.
    return static_cast<std::uint8_t>((scaled + 8388608.0f) - 8388608.0f);
}

// The brush pixel s over the byte below it, weighted by the brush's alpha: s * s.a + d * (1 - s.a).
std::uint8_t Over(float brushTimesAlpha, float belowWeight, std::uint8_t below) {
    // With a white brush pixel of alpha 100/255, a byte of 0 becomes 100 and a second stamp makes
    // it 161, so overlapping stamps build up towards 255.
    return ChannelByte(brushTimesAlpha + static_cast<float>(below) / 255.0f * belowWeight);
}

// Visits the pixels of target under a brush of the given size centred at pos, with the index of the
// brush pixel over each; writes stay inside the texture.
template <typename F>
void UnderBrush(int brushWidth, int brushHeight, engine::Texture2D& target, engine::Vector2 pos, F&& f) {
    const int width = target.width();
    const int height = target.height();
    // For an even width the brush reaches one pixel further before the centre than after it: width
    // 16 covers cx - 8 to cx + 7.
    const int half = brushWidth / 2;
    // The jitter range is empty, so no jitter is drawn.
    const int cx = engine::Mathf::RoundToInt(pos.x * static_cast<float>(width));
    const int cy = engine::Mathf::RoundToInt(pos.y * static_cast<float>(height));
    const std::span<engine::Color32> to = target.pixels32();
    for (int i = 0; i < brushWidth; ++i) {
        // Computed in 64 bits: a centre far outside the texture cannot overflow.
        const long long x = static_cast<long long>(cx) + i - half;
        if (x < 0 || x >= width) continue;
        for (int j = 0; j < brushHeight; ++j) {
            const long long y = static_cast<long long>(cy) + j - half;
            if (y < 0 || y >= height) continue;
            // Both indexes are row by row, i along x and j along y. The pixel is passed by
            // reference, so f changes the texture's own pixels, and uploading them is left to the
            // caller.
            f(static_cast<std::size_t>(j * brushWidth + i), to[static_cast<std::size_t>(y * width + x)]);
        }
    }
}

// The brush and the lattice's lines in blue depend only on the constants above: drawn once, on first
// use, and copied into each drawing's textures.
struct LatticeImages {
    engine::Texture2D brush{TimeShiftSymbolDrawing::BrushSize, TimeShiftSymbolDrawing::BrushSize,
                            engine::TextureFormat::RGBA32, false};
    std::vector<engine::Color32> lattice;
};

const LatticeImages& Images() {
    // A function-local static is initialised once, even with several threads, and lives until the
    // program ends, so callers may hold the returned reference.
    static const LatticeImages images = [] {
        LatticeImages made;
        made.brush.SetPixels32(DrawBrush());
        // A blue stamp as tables: what each brush pixel makes of each byte below, in blue and in alpha,
        // one pair of tables for each of the brush's few distinct pixels.
        constexpr int brushSize = TimeShiftSymbolDrawing::BrushSize;
        const std::vector<engine::Color32>& brush = made.brush.GetPixels32();
        std::vector<engine::Color32> distinct;
        std::vector<std::size_t> tableOf(brush.size());
        std::vector<std::uint8_t> blue;
        std::vector<std::uint8_t> alpha;
        for (std::size_t k = 0; k < brush.size(); ++k) {
            const auto seen = std::find(distinct.begin(), distinct.end(), brush[k]);
            // For a new pixel value, seen is the end, so the offset is already that of the table
            // about to be appended: the third distinct value gets 2 * 256 = 512. The test on the
            // next line must come before push_back, which may invalidate seen.
            tableOf[k] = static_cast<std::size_t>(seen - distinct.begin()) * 256;
            if (seen != distinct.end()) continue;
            distinct.push_back(brush[k]);
            const engine::Color s = static_cast<engine::Color>(brush[k]);
            // Entries are appended in order of v, so offset + v finds the result for the byte v
            // directly.
            for (int v = 0; v < 256; ++v) {
                blue.push_back(Over(s.b * s.a, 1.0f - s.a, static_cast<std::uint8_t>(v)));
                alpha.push_back(Over(s.a * s.a, 1.0f - s.a, static_cast<std::uint8_t>(v)));
            }
        }
        const std::size_t* tables = tableOf.data();
        const std::uint8_t* blueOver = blue.data();
        const std::uint8_t* alphaOver = alpha.data();
        constexpr int size = TimeShiftSymbolDrawing::SolutionTextureSize;
        engine::Texture2D solution(size, size, engine::TextureFormat::RGB24, false);
        for (const auto& line : LatticeLines) {
            const PointData& p1 = LatticePoints[line[0]];
            const PointData& p2 = LatticePoints[line[1]];
            const engine::Vector2 a(p1.x, p1.y);
            const engine::Vector2 b(p2.x, p2.y);
            // The steps run from 0 to (n - 1) / n, so b gets no stamp of its own: n = 4 stamps at
            // 0, 0.25, 0.5 and 0.75. With n = 0 the loop is skipped and nothing is divided by
            // zero.
            const int n = TimeShiftSymbolDrawing::StampCount((b - a).Magnitude());
            for (int k = 0; k < n; ++k) {
                const engine::Vector2 at = engine::Vector2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(n));
                UnderBrush(brushSize, brushSize, solution, at, [&](std::size_t pixel, engine::Color32& d) {
                    // Gives the same bytes as ApplikujBrushNaTexturu with only Blue, since the
                    // tables were filled by the same formulas; a change to the blending there has
                    // to be made here too.
                    d.b = blueOver[tables[pixel] + d.b];
                    d.a = alphaOver[tables[pixel] + d.a];
                });
            }
        }
        made.lattice = solution.GetPixels32();
        return made;
    }();
    return images;
}

}  // namespace

// Compares addresses, not end points. Symbols share their edges with the whole lattice, so a
// lattice edge is found here, but one kept from before the last InitTimeShiftSymbols is not, as
// the lattice is rebuilt with new objects.
bool TimeshiftGraph::Contains(const TimeshiftEdge* edge) const {
    for (const auto& e : TimeshiftGraphEdges)
        if (e.get() == edge) return true;
    return false;
}

TimeShiftSymbolDrawing::TimeShiftSymbolDrawing() = default;
TimeShiftSymbolDrawing::~TimeShiftSymbolDrawing() = default;

// The length is in texture sides. A very short one rounds to 0 stamps.
int TimeShiftSymbolDrawing::StampCount(float length) {
    return engine::Mathf::RoundToInt(length * static_cast<float>(brushCountPerSize));
}

void TimeShiftSymbolDrawing::InitTimeShiftSymbols(TimeShiftSybolDifficultyEnum difficulty) {
    _selectedDifficultyGraphs.clear();
    // The old selection refers to edges of the lattice about to be replaced, so a symbol has to be
    // selected again after this call.
    _selectedGraph.reset();
    BuildLattice();
    if (difficulty != TimeShiftSybolDifficultyEnum::Easy)
        engine::Log::Warning("Time-shift symbols: difficulty " + std::to_string(static_cast<int>(difficulty)) +
                             " has no symbols, the Easy set is used.");
    // Must follow BuildLattice, whose points and edges the symbols share. It runs for every
    // difficulty.
    BuildEasySymbols();
    _brushTexture.reset();
    _solutionTexture.reset();
    // Puts the drawing off until a texture is first needed; MakeDueTextures clears the flag.
    _texturesDue = true;
}

void TimeShiftSymbolDrawing::MakeDueTextures() const {
    if (!_texturesDue) return;
    _texturesDue = false;
    // The first call in the program pays for drawing the images; later ones only copy pixels.
    const LatticeImages& images = Images();
    _brushTexture = std::make_shared<engine::Texture2D>(BrushSize, BrushSize, engine::TextureFormat::RGBA32, false);
    _brushTexture->SetPixels32(images.brush.GetPixels32());
    _brushTexture->Apply();

    // Cleared and uploaded, then the lattice drawn in and uploaded again.
    _solutionTexture = std::make_shared<engine::Texture2D>(SolutionTextureSize, SolutionTextureSize,
                                                           engine::TextureFormat::RGB24, false);
    _solutionTexture->Apply();
    _solutionTexture->SetPixels32(images.lattice);
    _solutionTexture->Apply();
}

// The reference is to the member itself, which InitTimeShiftSymbols empties; copy the shared
// pointer to keep the texture beyond that.
const std::shared_ptr<engine::Texture2D>& TimeShiftSymbolDrawing::BrushTexture() const {
    MakeDueTextures();
    return _brushTexture;
}

const std::shared_ptr<engine::Texture2D>& TimeShiftSymbolDrawing::SolutionTexture() const {
    MakeDueTextures();
    return _solutionTexture;
}

void TimeShiftSymbolDrawing::BuildLattice() {
    _timeShiftWholeGraph = TimeshiftGraph{};
    for (const PointData& p : LatticePoints)
        _timeShiftWholeGraph.TimeshiftGraphPoints.push_back(std::make_shared<TimeshiftPoint>(p.x, p.y));
    const auto& points = _timeShiftWholeGraph.TimeshiftGraphPoints;
    // Edges that meet at a point share one TimeshiftPoint, which is why all points are made before
    // the first edge.
    for (const auto& line : LatticeLines)
        _timeShiftWholeGraph.TimeshiftGraphEdges.push_back(
            std::make_shared<TimeshiftEdge>(points[static_cast<std::size_t>(line[0])], points[static_cast<std::size_t>(line[1])]));
}

void TimeShiftSymbolDrawing::BuildEasySymbols() {
    for (int s = 0; s < 6; ++s) {
        const SymbolData& data = EasySymbol(s);
        auto graph = std::make_shared<TimeshiftGraph>();
        // Copies shared pointers, not points, so a symbol's points and edges are the very objects
        // of the whole lattice.
        for (int p : data.points) graph->TimeshiftGraphPoints.push_back(_timeShiftWholeGraph.TimeshiftGraphPoints[static_cast<std::size_t>(p)]);
        for (int l : data.lines) graph->TimeshiftGraphEdges.push_back(_timeShiftWholeGraph.TimeshiftGraphEdges[static_cast<std::size_t>(l)]);
        _selectedDifficultyGraphs.push_back(std::move(graph));
    }
}

void TimeShiftSymbolDrawing::ApplikujBrushNaTexturu(const engine::Texture2D& brush, engine::Texture2D& target,
                                                    engine::Vector2 pos, BrushChannels channels) {
    const bool red = Has(channels, BrushChannels::Red);
    const bool green = Has(channels, BrushChannels::Green);
    const bool blue = Has(channels, BrushChannels::Blue);
    // Only the pixels in memory are changed here; Stamp does the upload.
    const std::vector<engine::Color32>& from = brush.GetPixels32();
    UnderBrush(brush.width(), brush.height(), target, pos, [&](std::size_t pixel, engine::Color32& d) {
        const engine::Color s = static_cast<engine::Color>(from[pixel]);
        // A channel the brush leaves alone keeps its byte: byte / 255 turns back into the same byte.
        const float belowWeight = 1.0f - s.a;
        if (red) d.r = Over(s.r * s.a, belowWeight, d.r);
        if (green) d.g = Over(s.g * s.a, belowWeight, d.g);
        if (blue) d.b = Over(s.b * s.a, belowWeight, d.b);
        // Alpha is blended whichever channels are chosen.
        d.a = Over(s.a * s.a, belowWeight, d.a);
    });
}

void TimeShiftSymbolDrawing::Stamp(engine::Vector2 pos, BrushChannels channels) {
    MakeDueTextures();
    if (!_solutionTexture || !_brushTexture) return;
    ApplikujBrushNaTexturu(*_brushTexture, *_solutionTexture, pos, channels);
    // Uploads after each stamp, so a stroke of n stamps uploads n times.
    _solutionTexture->Apply();
}

void TimeShiftSymbolDrawing::ClearSolutionTexture() {
    MakeDueTextures();
    if (!_solutionTexture) return;
    // Puts back the bare lattice, which wipes the red symbol as well as the green strokes.
    // DeleteUserInputFromSolutinTexture keeps the symbol.
    _solutionTexture->SetPixels32(Images().lattice);
    _solutionTexture->Apply();
}

void TimeShiftSymbolDrawing::DeleteUserInputFromSolutinTexture() {
    MakeDueTextures();
    if (!_solutionTexture) return;
    // Leaves the alpha that the strokes raised; scoring does not read it.
    for (engine::Color32& p : _solutionTexture->pixels32()) p.g = 0;
    _solutionTexture->Apply();
}

SolutionScore TimeShiftSymbolDrawing::ScoreSolutionTexture() const {
    SolutionScore score;
    MakeDueTextures();
    if (!_solutionTexture) return score;
    for (const engine::Color32& p : _solutionTexture->GetPixels32()) {
        // Red is tested first because symbol pixels may also carry the lattice's blue: r = 40, b =
        // 200 counts as symbol and not as free. Pixels with neither are skipped, so green beside
        // the lattice costs the player nothing. Any byte above 0 counts, however faint.
        if (p.r != 0) {
            ++score.symbol;
            if (p.g != 0) ++score.covered;
        } else if (p.b != 0) {
            ++score.free;
            if (p.g != 0) ++score.wrong;
        }
    }
    return score;
}

bool TimeShiftSymbolDrawing::CheckCorrectnessOfSolutionTexture() const {
    if (!SolutionTexture()) return false;
    const SolutionScore s = ScoreSolutionTexture();
    // A zero denominator fails the test.
    if (s.symbol == 0 || s.free == 0) return false;
    // The casts keep the fractions: 1800 of 2000 symbol pixels covered gives 0.9, where whole
    // numbers would give 0. Coverage equal to its threshold passes, while a wrong share equal to
    // its threshold fails.
    return static_cast<float>(s.covered) / static_cast<float>(s.symbol) >= correctSolutionTreshold &&
           static_cast<float>(s.wrong) / static_cast<float>(s.free) < maxWrongSolutionTreshold;
}

engine::Vector3 TimeShiftSymbolDrawing::SnapToSymbol(engine::Vector3 q) const {
    if (!_selectedGraph) return q;
    float best = engine::Mathf::Infinity;
    engine::Vector3 snapped = q;
    for (const auto& edge : _selectedGraph->TimeshiftGraphEdges) {
        if (!edge) continue;
        const engine::Vector3 onLine =
            HelperFunctions::ProjectPointOnLineSegment(ToVector3(edge->point1->Position), ToVector3(edge->point2->Position), q);
        const float d = (onLine - q).Magnitude();
        // On a tie the earlier edge wins.
        if (d < best) {
            best = d;
            snapped = onLine;
        }
    }
    // A point exactly at the threshold still snaps. With no edges best stays infinite, so q comes
    // back unchanged.
    return best > snapTreshold ? q : snapped;
}

void TimeShiftSymbolDrawing::StrokeTo(engine::Vector3 p) {
    // A NaN or infinite position stored as the old one would spoil the next stroke too, so the
    // move is dropped before anything is kept.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const float d = (p - _oldFingerPosition).Magnitude();
    // A move longer than the lattice's side is not a stroke worth more stamps than one across it.
    const int n = d >= multiDrawTreshold ? std::min(StampCount(d), MaxStampsPerStroke) : 1;
    // Leaves before the position is stored, so the next stroke still starts from the old point.
    if (!_selectedGraph) return;
    for (int k = 0; k < n; ++k) {
        // Starts at the old position and stops one step short of p, which becomes the start of the
        // next stroke. A short move with n = 1 therefore stamps only at the old position.
        engine::Vector3 q = engine::Vector3::Lerp(_oldFingerPosition, p, static_cast<float>(k) / static_cast<float>(n));
        q.z = 0.0f;
        // Each stamp is snapped by itself, so a fast straight move across a corner still follows
        // the symbol's edges where they are near enough.
        const engine::Vector3 at = SnapToSymbol(q);
        Stamp({at.x, at.y}, BrushChannels::Green);
    }
    // Keeps the pointer's own position, not the snapped one, so snapping does not shift where the
    // next stroke begins.
    _oldFingerPosition = p;
}

}  // namespace game
