/*
 * Adds the 2D values to the shared tuning and keeps the two lengths within their lower limits as
 * they are set. Each setter stores first and then calls TuningChanges::Note, even when the value
 * stays the same.
 */
#pragma once
// Tuning asset of the angular animator: the shared values plus those of its 2D mode.

#include <algorithm>

#include "objects/animator_movable_simple_data.h"

namespace game {

enum class Movement2DTypeEnum { Horizontal = 0, Vertical = 1 };

class AnimatorMovableAngularData : public AnimatorMovableSimpleData {
public:
    Movement2DTypeEnum Mov2D_MovementType() const { return _mov2D_MovementType; }
    void SetMov2D_MovementType(Movement2DTypeEnum value) {
        _mov2D_MovementType = value;
        TuningChanges::Note();
    }
    bool Mov2D_InvertMovement() const { return _mov2D_InvertMovement; }
    void SetMov2D_InvertMovement(bool value) {
        _mov2D_InvertMovement = value;
        TuningChanges::Note();
    }
    float Mov2D_LineDeltaMax() const { return _mov2D_LineDeltaMax; }
    void SetMov2D_LineDeltaMax(float value) {
        // A negative value is stored as 0, so -0.5 becomes 0 while 0.02 stays 0.02.
        _mov2D_LineDeltaMax = std::max(value, 0.0f);
        TuningChanges::Note();
    }
    float Mov2D_MinimalMovement() const { return _mov2D_MinimalMovement; }
    void SetMov2D_MinimalMovement(float value) {
        // Stays above zero: both 0 and -1 are stored as 0.00001.
        _mov2D_MinimalMovement = std::max(value, 0.00001f);
        TuningChanges::Note();
    }

private:
    Movement2DTypeEnum _mov2D_MovementType = Movement2DTypeEnum::Horizontal;
    bool _mov2D_InvertMovement = false;
    float _mov2D_LineDeltaMax = 0.01f;
    float _mov2D_MinimalMovement = 0.001f;
};

}  // namespace game
