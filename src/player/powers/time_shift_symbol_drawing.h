#pragma once
// The drawing game of the time shift's spheres phase, on one 256 x 256 texture: the blue channel
// holds the lattice of 21 points and 50 lines, the red channel the symbol to trace (drawn in at the
// start of each turn), the green channel the player's stroke. A stroke point near the symbol snaps
// onto it; a release is scored by how much of the symbol the stroke covers and how much of the rest
// of the lattice it crosses. Positions are normalised: (0, 0) to (1, 1) spans the texture.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Texture2D;
}

namespace game {

enum class TimeShiftSybolDifficultyEnum { Easy = 1, Normal = 2, Medium = 3, Hard = 4 };

struct TimeshiftPoint {
    TimeshiftPoint(float x, float y) : Position(x, y) {}
    engine::Vector2 Position;
};

// Symbols reuse the lattice's point and edge objects: a symbol holds a lattice edge by identity.
struct TimeshiftEdge {
    TimeshiftEdge(std::shared_ptr<TimeshiftPoint> p1, std::shared_ptr<TimeshiftPoint> p2)
        : point1(std::move(p1)), point2(std::move(p2)) {}
    std::shared_ptr<TimeshiftPoint> point1;
    std::shared_ptr<TimeshiftPoint> point2;
};

struct TimeshiftGraph {
    std::vector<std::shared_ptr<TimeshiftPoint>> TimeshiftGraphPoints;
    std::vector<std::shared_ptr<TimeshiftEdge>> TimeshiftGraphEdges;
    bool Contains(const TimeshiftEdge* edge) const;
};

// Which colour channels a brush stamp raises.
enum class BrushChannels { Red = 1, Green = 2, Blue = 4 };

// Pixel counts of a score.
struct SolutionScore {
    int symbol = 0;   // red
    int covered = 0;  // red and green
    int free = 0;     // blue, not red: lattice outside the symbol
    int wrong = 0;    // free and green
};

class TimeShiftSymbolDrawing {
public:
    static constexpr int BrushSize = 16;
    static constexpr int SolutionTextureSize = 256;
    static constexpr int brushCountPerSize = 50;
    static constexpr float brushOffsetMin = 0.0f;
    static constexpr float brushOffsetMax = 0.0f;
    static constexpr float snapTreshold = 0.1f;
    static constexpr float multiDrawTreshold = 0.04f;
    static constexpr float correctSolutionTreshold = 0.9f;
    static constexpr float maxWrongSolutionTreshold = 0.075f;
    static constexpr int XXTT = 10;
    static constexpr int MaxStampsPerStroke = 4 * brushCountPerSize;

    TimeShiftSymbolDrawing();
    ~TimeShiftSymbolDrawing();

    // Builds lattice and symbols; the brush and solution textures follow on their first use, fresh
    // for each call. A difficulty without symbols of its own takes the Easy set, so a turn always has
    // a symbol to choose.
    void InitTimeShiftSymbols(TimeShiftSybolDifficultyEnum difficulty);

    // Stamps the brush centred at pos into the chosen channels; writes stay inside the texture. No upload.
    static void ApplikujBrushNaTexturu(const engine::Texture2D& brush, engine::Texture2D& target, engine::Vector2 pos,
                                       BrushChannels channels);
    // Stamps this drawing's brush into the solution texture and uploads it.
    void Stamp(engine::Vector2 pos, BrushChannels channels);
    // Stamps along a line: nearest(length x 50) stamps from p1 toward (not including) p2.
    static int StampCount(float length);

    // Back to the lattice alone, uploaded.
    void ClearSolutionTexture();
    // Erases the stroke (green) and uploads.
    void DeleteUserInputFromSolutinTexture();
    SolutionScore ScoreSolutionTexture() const;
    bool CheckCorrectnessOfSolutionTexture() const;

    // The stroke from the last position toward p (not including p), snapped onto the selected symbol.
    void StrokeTo(engine::Vector3 p);
    // Where a stroke point lands: on the nearest line of the selected symbol when within the snap
    // distance, else where it is.
    engine::Vector3 SnapToSymbol(engine::Vector3 q) const;

    const TimeshiftGraph& TimeShiftWholeGraph() const { return _timeShiftWholeGraph; }
    const std::vector<std::shared_ptr<TimeshiftGraph>>& SelectedDifficultyGraphs() const { return _selectedDifficultyGraphs; }
    const TimeshiftGraph* SelectedGraph() const { return _selectedGraph.get(); }
    void SetSelectedGraph(std::shared_ptr<TimeshiftGraph> graph) { _selectedGraph = std::move(graph); }
    // None before InitTimeShiftSymbols.
    const std::shared_ptr<engine::Texture2D>& BrushTexture() const;
    const std::shared_ptr<engine::Texture2D>& SolutionTexture() const;

    bool HoldingDown() const { return _holdingDown; }
    void SetHoldingDown(bool value) { _holdingDown = value; }
    engine::Vector3 OldFingerPosition() const { return _oldFingerPosition; }
    void SetOldFingerPosition(engine::Vector3 p) { _oldFingerPosition = p; }

private:
    void BuildLattice();
    void BuildEasySymbols();
    // Makes the textures an InitTimeShiftSymbols call left due. Most drawings of a play never draw,
    // and the scene that holds them loads without the textures' cost.
    void MakeDueTextures() const;

    TimeshiftGraph _timeShiftWholeGraph;
    std::vector<std::shared_ptr<TimeshiftGraph>> _selectedDifficultyGraphs;
    std::shared_ptr<TimeshiftGraph> _selectedGraph;
    mutable std::shared_ptr<engine::Texture2D> _brushTexture;
    mutable std::shared_ptr<engine::Texture2D> _solutionTexture;
    mutable bool _texturesDue = false;
    bool _holdingDown = false;
    engine::Vector3 _oldFingerPosition;
};

}  // namespace game
