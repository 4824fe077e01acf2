/*
 * Sorts colliders into hashed cubic cells by the box around their bounding sphere. Each collider
 * owns an index into entries_, found through slots_, and cells_ and everywhere_ store those
 * indices. An index is listed either in its cells or in everywhere_, and the entry's box tells
 * which. Freed indices are used again, so entries_ never shrinks.
 */
#include "engine/physics/collider_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float CellSize = 2.0f;
// A collider covering more cells than this is met by every query instead.
constexpr long long MaxCells = 512;
// Cell numbers stay within 21 bits so that three fit one key.
constexpr float CellLimit = 1 << 20;
}  // namespace

ColliderGrid::Box ColliderGrid::BoxOf(const WorldShape& shape) {
    Box box;
    const float center[3] = {shape.center.x, shape.center.y, shape.center.z};
    long long cells = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Centre 3 and radius 1.5 run from floor(0.75) = 0 to floor(2.25) = 2, three cells on this
        // axis.
        const float lo = std::floor((center[axis] - shape.radius) / CellSize);
        const float hi = std::floor((center[axis] + shape.radius) / CellSize);
        // Checked before the casts, since converting a float that does not fit an int is
        // undefined.
        if (!(lo >= -CellLimit && hi < CellLimit)) return box;  // also catches NaN
        box.lo[axis] = static_cast<int>(lo);
        box.hi[axis] = static_cast<int>(hi);
        cells *= box.hi[axis] - box.lo[axis] + 1;
        if (cells > MaxCells) return box;
    }
    box.placed = true;
    return box;
}

std::uint64_t ColliderGrid::Key(int x, int y, int z) {
    // The offset makes cell numbers non-negative: -1048576 becomes 0 and -1 becomes 1048575.
    const auto part = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & 0x1FFFFFu; };
    return part(x) | part(y) << 21 | part(z) << 42;
}

// Works from the box stored in the entry, so it must run before that box is overwritten.
void ColliderGrid::Unplace(std::uint32_t index) {
    const Box& box = entries_[index].box;
    if (!box.placed) {
        std::erase(everywhere_, index);
        return;
    }
    for (int x = box.lo[0]; x <= box.hi[0]; ++x)
        for (int y = box.lo[1]; y <= box.hi[1]; ++y)
            for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
                const auto it = cells_.find(Key(x, y, z));
                std::erase(it->second, index);
                // Empty cells are dropped, or moving colliders would leave a trail of them in the
                // map.
                if (it->second.empty()) cells_.erase(it);
            }
}

void ColliderGrid::Place(Collider* collider, const WorldShape& shape) {
    const Box box = BoxOf(shape);
    std::uint32_t index = 0;
    if (const auto it = slots_.find(collider); it != slots_.end()) {
        index = it->second;
        // A move within the same cells needs no change to the lists.
        if (entries_[index].box == box) return;
        Unplace(index);
    } else if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
        slots_.emplace(collider, index);
    } else {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
        slots_.emplace(collider, index);
    }
    Entry& e = entries_[index];
    e.collider = collider;
    e.box = box;
    if (!box.placed) {
        everywhere_.push_back(index);
        return;
    }
    for (int x = box.lo[0]; x <= box.hi[0]; ++x)
        for (int y = box.lo[1]; y <= box.hi[1]; ++y)
            for (int z = box.lo[2]; z <= box.hi[2]; ++z) cells_[Key(x, y, z)].push_back(index);
}

void ColliderGrid::Erase(Collider* collider) {
    const auto it = slots_.find(collider);
    if (it == slots_.end()) return;
    const std::uint32_t index = it->second;
    slots_.erase(it);
    Unplace(index);
    // The null collider marks the entry free, which the query over all entries relies on to skip
    // it.
    entries_[index] = Entry{};
    free_.push_back(index);
}

}  // namespace engine
