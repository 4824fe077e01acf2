#pragma once
// Base of every data asset that a save block lists: it restores itself from its record text, gives
// the text to save and resets itself for a fresh chapter. All three do nothing here.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data_asset.h"

namespace game {

class PersistentScriptableObject : public engine::DataAsset {
public:
    PersistentScriptableObject() = default;
    explicit PersistentScriptableObject(std::string name) : engine::DataAsset(std::move(name)) {}

    // data is the object's record from the block, or none when the block holds no record for it.
    virtual void LoadObjectFromSavedData(std::optional<std::string_view> /*data*/) {}
    // The record text; none for no record.
    virtual std::optional<std::string> GetObjectDataForSaving() { return std::nullopt; }
    virtual void InitPersistent() {}
};

}  // namespace game
