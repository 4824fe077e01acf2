#pragma once
// A phase with a tolerance range; a phase p lies in it when Phase - RangeMinus <= p <= Phase + RangePlus.

#include "engine/data_asset.h"
#include "engine/math/mathf.h"
#include "objects/tuning_changes.h"

namespace game {

class PhaseInfo : public engine::DataAsset {
public:
    float Phase() const { return _phase; }
    void SetPhase(float value) {
        _phase = engine::Mathf::Clamp01(value);
        TuningChanges::Note();
    }
    float RangePlus() const { return _rangePlus; }
    void SetRangePlus(float value) {
        _rangePlus = engine::Mathf::Clamp01(value);
        TuningChanges::Note();
    }
    float RangeMinus() const { return _rangeMinus; }
    void SetRangeMinus(float value) {
        _rangeMinus = engine::Mathf::Clamp01(value);
        TuningChanges::Note();
    }

    // Both ends included, no wrap-around; a missing range holds nothing.
    static bool IsInPhaseRange(const PhaseInfo* phaseInfo, float phase) {
        return phaseInfo && phaseInfo->_phase - phaseInfo->_rangeMinus <= phase && phase <= phaseInfo->_phase + phaseInfo->_rangePlus;
    }

private:
    float _phase = 0.0f;
    float _rangePlus = 0.0f;
    float _rangeMinus = 0.0f;
};

}  // namespace game
