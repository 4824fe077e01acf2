#pragma once
// A timed node's run-time state (start values, elapsed time, resolved targets). Copies of the node
// start from a fresh value: each parked run reads its own start values at its own start.

namespace game {

template <typename T>
class RunTimeState {
public:
    RunTimeState() = default;
    RunTimeState(const RunTimeState&) {}
    RunTimeState& operator=(const RunTimeState&) {
        _value = T{};
        return *this;
    }

    T& operator*() { return _value; }
    const T& operator*() const { return _value; }
    T* operator->() { return &_value; }
    const T* operator->() const { return &_value; }

private:
    T _value{};
};

}  // namespace game
