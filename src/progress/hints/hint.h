#pragma once
// The designers' hint data: one hint with its texts of increasing detail and the progress values that
// end it, a scene's list of hints in priority order, and the editor's list of hint keys.

#include <memory>
#include <string>
#include <vector>

#include "engine/data_asset.h"

namespace game {

class LocalisationKey;
class ValueNode;

class Hint : public engine::DataAsset {
public:
    using DataAsset::DataAsset;

    // Hands out the pool's value and advances it (editor bookkeeping).
    int GetNextUniqueIdentifierForHintLevel() { return UniqueIdentifierPoolForHintLevel++; }
    int InternalIndexEndMinusStart() const { return InternalIndexEnd - InternalIndexStart; }

    // The texts of the levels, level 1 first; at most four are shown.
    std::vector<std::shared_ptr<LocalisationKey>> localizationKeys;
    // The hint is needed while at least one of these is 0.
    std::vector<std::shared_ptr<ValueNode>> valueNodes;

    // Editor bookkeeping; not used while playing.
    int InternalIndexStart = 0;
    int InternalIndexEnd = 0;
    int HintUniqueIdentifier = 0;
    int UniqueIdentifierPoolForHintLevel = 0;
};

class ProgressHint : public engine::DataAsset {
public:
    using DataAsset::DataAsset;

    // Editor bookkeeping; not used while playing.
    const std::vector<std::shared_ptr<ValueNode>>& GameProgress() const { return _gameProgress; }
    void SetGameProgress(std::vector<std::shared_ptr<ValueNode>> value) { _gameProgress = std::move(value); }
    const std::vector<std::shared_ptr<ValueNode>>& ExcludedProgress() const { return _excludedProgress; }
    void SetExcludedProgress(std::vector<std::shared_ptr<ValueNode>> value) { _excludedProgress = std::move(value); }
    int GetUniqueIdentifierForHint() { return UniqueIdentifierPoolForHints++; }

    // In priority order.
    std::vector<std::shared_ptr<Hint>> progressHints;
    std::string UniqueLocalPrefix;
    int UniqueIdentifierPoolForHints = 0;

private:
    std::vector<std::shared_ptr<ValueNode>> _gameProgress;
    std::vector<std::shared_ptr<ValueNode>> _excludedProgress;
};

// The editor's list of hint keys; not used while playing.
class HintKey : public engine::DataAsset {
public:
    using DataAsset::DataAsset;

    const std::vector<std::string>& HintKeys() const { return _hintKeys; }
    void SetHintKeys(std::vector<std::string> value) { _hintKeys = std::move(value); }

private:
    std::vector<std::string> _hintKeys;
};

}  // namespace game
