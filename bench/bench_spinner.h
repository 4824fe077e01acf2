#pragma once
// The updating component of the frame benchmarks. It is defined in its own file so that code calling
// it through engine::Script cannot see its type and its calls stay real virtual calls.

#include "engine/component.h"

namespace bench {

// Adds a component whose frame callbacks each add one to a counter, and returns it.
engine::Script* AddSpinner(engine::GameObject& object);

// Calls Update on each component through its virtual table, as many passes as a frame makes.
void CallUpdates(engine::Script* const* items, std::size_t count, int passes);

// The other limit: the same work on compact objects, a virtual table and the counter each, side by
// side in one array.
class CompactUpdater {
public:
    virtual void Update() = 0;

protected:
    ~CompactUpdater() = default;
};

class CompactSpinners {
public:
    explicit CompactSpinners(std::size_t count);
    ~CompactSpinners();
    CompactSpinners(const CompactSpinners&) = delete;
    CompactSpinners& operator=(const CompactSpinners&) = delete;
    CompactUpdater* const* items() const;
    std::size_t size() const;

private:
    struct Storage;
    Storage* storage_;
};

void CallCompactUpdates(CompactUpdater* const* items, std::size_t count, int passes);

}  // namespace bench
