#pragma once
// A pair of floats whose minimum stays at or below its maximum.

#include <algorithm>

namespace game {

class MinMaxValue {
public:
    float Min() const { return _min; }
    void SetMin(float value) { _min = std::min(value, _max); }
    float Max() const { return _max; }
    void SetMax(float value) { _max = std::max(value, _min); }

private:
    float _min = 0.0f;
    float _max = 0.0f;
};

}  // namespace game
