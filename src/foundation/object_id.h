#pragma once
// Data asset naming one scene object: its identifier text is the key of the component registry.

#include <string>
#include <string_view>

#include "engine/data_asset.h"

namespace game {

class ObjectID : public engine::DataAsset {
public:
    ObjectID() = default;

    const std::string& ID() const { return _id; }
    // Stores text + "_" + the suffix, so identifiers read as a base name and a number.
    void SetID(std::string_view text);

    bool Locked() const { return _locked; }
    void SetLocked(bool value) { _locked = value; }

    int IDSufix() const { return _idSufix; }
    void SetIDSufix(int value) { _idSufix = value; }

private:
    std::string _id;
    bool _locked = false;
    int _idSufix = 0;
};

}  // namespace game
