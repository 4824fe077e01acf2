#pragma once
// A designer's note kept as a data asset; no run-time behaviour.

#include <string>
#include <utility>

#include "engine/data_asset.h"

namespace game {

class AssetNote : public engine::DataAsset {
public:
    const std::string& Note() const { return _note; }
    void SetNote(std::string note) { _note = std::move(note); }

private:
    std::string _note;
};

}  // namespace game
