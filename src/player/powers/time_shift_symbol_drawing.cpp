#include "player/powers/time_shift_symbol_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/rendering/texture.h"
#include "foundation/helper_functions.h"

namespace game {

namespace {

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

struct SymbolData {
    std::vector<int> points;
    std::vector<int> lines;
};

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

}  // namespace

bool TimeshiftGraph::Contains(const TimeshiftEdge* edge) const {
    for (const auto& e : TimeshiftGraphEdges)
        if (e.get() == edge) return true;
    return false;
}

TimeShiftSymbolDrawing::TimeShiftSymbolDrawing() = default;
TimeShiftSymbolDrawing::~TimeShiftSymbolDrawing() = default;

int TimeShiftSymbolDrawing::StampCount(float length) {
    return engine::Mathf::RoundToInt(length * static_cast<float>(brushCountPerSize));
}

void TimeShiftSymbolDrawing::InitTimeShiftSymbols(TimeShiftSybolDifficultyEnum difficulty) {
    _selectedDifficultyGraphs.clear();
    _selectedGraph.reset();
    BuildLattice();
    if (difficulty != TimeShiftSybolDifficultyEnum::Easy)
        engine::Log::Warning("Time-shift symbols: difficulty " + std::to_string(static_cast<int>(difficulty)) +
                             " has no symbols, the Easy set is used.");
    BuildEasySymbols();

    _brushTexture = std::make_shared<engine::Texture2D>(BrushSize, BrushSize, engine::TextureFormat::RGBA32, false);
    const engine::Color opaque = engine::Color::White();
    const engine::Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    for (int i = 0; i < BrushSize; ++i) {
        for (int j = 0; j < BrushSize; ++j) {
            const float dx = static_cast<float>(j) * 0.0625f - 0.5f;
            const float dy = static_cast<float>(i) * 0.0625f - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            engine::Color c = engine::Color::Lerp(opaque, clear, engine::Mathf::Clamp01(2.0f * d));
            c.a *= 1.5f;
            _brushTexture->SetPixel(j, i, c);
        }
    }
    _brushTexture->Apply();

    _solutionTexture = std::make_shared<engine::Texture2D>(SolutionTextureSize, SolutionTextureSize,
                                                           engine::TextureFormat::RGB24, false);
    EmptySolutionTexture.assign(static_cast<std::size_t>(SolutionTextureSize) * SolutionTextureSize, engine::Color32());
    _solutionTexture->SetPixels32(EmptySolutionTexture);
    _solutionTexture->Apply();
    for (const auto& edge : _timeShiftWholeGraph.TimeshiftGraphEdges) {
        const engine::Vector2 a = edge->point1->Position;
        const engine::Vector2 b = edge->point2->Position;
        const int n = StampCount((b - a).Magnitude());
        for (int k = 0; k < n; ++k)
            ApplikujBrushNaTexturu(*_brushTexture, *_solutionTexture,
                                   engine::Vector2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(n)),
                                   BrushChannels::Blue);
    }
    _solutionTexture->Apply();
    EmptySolutionTexture = _solutionTexture->GetPixels32();
}

void TimeShiftSymbolDrawing::BuildLattice() {
    _timeShiftWholeGraph = TimeshiftGraph{};
    for (const PointData& p : LatticePoints)
        _timeShiftWholeGraph.TimeshiftGraphPoints.push_back(std::make_shared<TimeshiftPoint>(p.x, p.y));
    const auto& points = _timeShiftWholeGraph.TimeshiftGraphPoints;
    for (const auto& line : LatticeLines)
        _timeShiftWholeGraph.TimeshiftGraphEdges.push_back(
            std::make_shared<TimeshiftEdge>(points[static_cast<std::size_t>(line[0])], points[static_cast<std::size_t>(line[1])]));
}

void TimeShiftSymbolDrawing::BuildEasySymbols() {
    for (int s = 0; s < 6; ++s) {
        const SymbolData& data = EasySymbol(s);
        auto graph = std::make_shared<TimeshiftGraph>();
        for (int p : data.points) graph->TimeshiftGraphPoints.push_back(_timeShiftWholeGraph.TimeshiftGraphPoints[static_cast<std::size_t>(p)]);
        for (int l : data.lines) graph->TimeshiftGraphEdges.push_back(_timeShiftWholeGraph.TimeshiftGraphEdges[static_cast<std::size_t>(l)]);
        _selectedDifficultyGraphs.push_back(std::move(graph));
    }
}

void TimeShiftSymbolDrawing::ApplikujBrushNaTexturu(const engine::Texture2D& brush, engine::Texture2D& target,
                                                    engine::Vector2 pos, BrushChannels channels) {
    const int width = target.width();
    const int height = target.height();
    const int half = brush.width() / 2;
    // The jitter range is empty, so no jitter is drawn.
    const int cx = engine::Mathf::RoundToInt(pos.x * static_cast<float>(width));
    const int cy = engine::Mathf::RoundToInt(pos.y * static_cast<float>(height));
    const bool red = Has(channels, BrushChannels::Red);
    const bool green = Has(channels, BrushChannels::Green);
    const bool blue = Has(channels, BrushChannels::Blue);
    for (int i = 0; i < brush.width(); ++i) {
        // Computed in 64 bits: a centre far outside the texture cannot overflow.
        const long long x = static_cast<long long>(cx) + i - half;
        if (x < 0 || x >= width) continue;
        for (int j = 0; j < brush.height(); ++j) {
            const long long y = static_cast<long long>(cy) + j - half;
            if (y < 0 || y >= height) continue;
            const int tx = static_cast<int>(x);
            const int ty = static_cast<int>(y);
            const engine::Color d = target.GetPixel(tx, ty);
            const engine::Color s = brush.GetPixel(i, j);
            const engine::Color c = s * s.a + d * (1.0f - s.a);
            target.SetPixel(tx, ty, engine::Color(red ? c.r : d.r, green ? c.g : d.g, blue ? c.b : d.b, c.a));
        }
    }
}

void TimeShiftSymbolDrawing::Stamp(engine::Vector2 pos, BrushChannels channels) {
    if (!_solutionTexture || !_brushTexture) return;
    ApplikujBrushNaTexturu(*_brushTexture, *_solutionTexture, pos, channels);
    _solutionTexture->Apply();
}

void TimeShiftSymbolDrawing::ClearSolutionTexture() {
    if (!_solutionTexture) return;
    _solutionTexture->SetPixels32(EmptySolutionTexture);
    _solutionTexture->Apply();
}

void TimeShiftSymbolDrawing::DeleteUserInputFromSolutinTexture() {
    if (!_solutionTexture) return;
    std::vector<engine::Color32> pixels = _solutionTexture->GetPixels32();
    for (engine::Color32& p : pixels) p.g = 0;
    _solutionTexture->SetPixels32(pixels);
    _solutionTexture->Apply();
}

SolutionScore TimeShiftSymbolDrawing::ScoreSolutionTexture() const {
    SolutionScore score;
    if (!_solutionTexture) return score;
    for (const engine::Color32& p : _solutionTexture->GetPixels32()) {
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
    if (!_solutionTexture) return false;
    const SolutionScore s = ScoreSolutionTexture();
    // A zero denominator fails the test.
    if (s.symbol == 0 || s.free == 0) return false;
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
        if (d < best) {
            best = d;
            snapped = onLine;
        }
    }
    return best > snapTreshold ? q : snapped;
}

void TimeShiftSymbolDrawing::StrokeTo(engine::Vector3 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const float d = (p - _oldFingerPosition).Magnitude();
    // A move longer than the lattice's side is not a stroke worth more stamps than one across it.
    const int n = d >= multiDrawTreshold ? std::min(StampCount(d), MaxStampsPerStroke) : 1;
    if (!_selectedGraph) return;
    for (int k = 0; k < n; ++k) {
        engine::Vector3 q = engine::Vector3::Lerp(_oldFingerPosition, p, static_cast<float>(k) / static_cast<float>(n));
        q.z = 0.0f;
        const engine::Vector3 at = SnapToSymbol(q);
        Stamp({at.x, at.y}, BrushChannels::Green);
    }
    _oldFingerPosition = p;
}

}  // namespace game
