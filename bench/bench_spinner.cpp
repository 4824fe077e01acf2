/*
 * Supplies two kinds of counting object: a script added to a game object, and compact objects
 * packed in one vector and reached through a second vector of pointers.
 */
#include "bench_spinner.h"

#include <vector>

#include "engine/game_object.h"

namespace bench {

namespace {

struct Spinner : engine::Script {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { angle += 1.0f; }
    void LateUpdate() override { angle += 1.0f; }
};

struct CompactSpinner final : CompactUpdater {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

}  // namespace

struct CompactSpinners::Storage {
    std::vector<CompactSpinner> spinners;
    std::vector<CompactUpdater*> pointers;
};

CompactSpinners::CompactSpinners(std::size_t count) : storage_(new Storage) {
    // The vector gets its full size before an address is taken. Growing it later could move the
    // elements and leave the pointers dangling.
    storage_->spinners.resize(count);
    for (CompactSpinner& s : storage_->spinners) storage_->pointers.push_back(&s);
}
CompactSpinners::~CompactSpinners() { delete storage_; }
CompactUpdater* const* CompactSpinners::items() const { return storage_->pointers.data(); }
std::size_t CompactSpinners::size() const { return storage_->pointers.size(); }

engine::Script* AddSpinner(engine::GameObject& object) { return object.AddComponent<Spinner>(); }

}  // namespace bench
