#pragma once
// The number of a game value, as foundation reads it. ValueNode (logic) derives from it and adds its
// name, its graph and the change event; foundation's renderer groups need only the number.

#include "engine/data_asset.h"

namespace game {

class ValueHolder : public engine::DataAsset {
public:
    float Value() const { return _value; }

protected:
    void StoreValue(float value) { _value = value; }

private:
    float _value = 0.0f;
};

}  // namespace game
