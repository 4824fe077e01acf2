#pragma once
// Window ranges of time-shifted objects: an inclusive range of window numbers, with the signal sent
// while the handle is in it, or with the animation pose shown there.

#include <algorithm>
#include <memory>
#include <string>

namespace game {

class ObjectID;

// The range setters keep 0 <= min <= max.
class TimeWindowRange {
public:
    int MinValue() const { return _minValue; }
    void SetMinValue(int value) { _minValue = std::max(0, std::min(_maxValue, value)); }
    int MaxValue() const { return _maxValue; }
    void SetMaxValue(int value) { _maxValue = std::max(_minValue, value); }
    bool IsInInterval(int val) const { return _minValue <= val && val <= _maxValue; }

private:
    int _minValue = 0;
    int _maxValue = 0;
};

class TimeWindowInterval : public TimeWindowRange {
public:
    const std::string& WindowSignal() const { return _windowSignal; }
    void SetWindowSignal(std::string signal) {
        if (!signal.empty()) _windowSignal = std::move(signal);
    }
    const std::shared_ptr<ObjectID>& SinalLogicReciever() const { return _sinalLogicReciever; }
    void SetSinalLogicReciever(std::shared_ptr<ObjectID> id) { _sinalLogicReciever = std::move(id); }

private:
    std::string _windowSignal;
    std::shared_ptr<ObjectID> _sinalLogicReciever;
};

class TimeWindowIntervalDiscreteAnimation : public TimeWindowRange {
public:
    float AnimationPhase() const { return _animationPhase; }
    void SetAnimationPhase(float value) { _animationPhase = value > 0.0f ? std::min(1.0f, value) : 0.0f; }

private:
    float _animationPhase = 0.5f;
};

}  // namespace game
