#pragma once
// The colliders of a physics world in a uniform grid, each in the cells its bounding sphere's box
// covers, so that a shape meets only the colliders near it. A collider too large for the grid, or
// somewhere no cell reaches, is met by every query.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class ColliderGrid {
public:
    // Places the collider (again) where its shape now is.
    void Place(Collider* collider, const WorldShape& shape);
    void Erase(Collider* collider);
    std::size_t size() const { return slots_.size(); }

    // Calls f(collider) once for each collider whose cells meet the shape's.
    template <typename F> void ForEachNear(const WorldShape& shape, F&& f) {
        ++query_;
        auto visit = [&](std::uint32_t index) {
            Entry& e = entries_[index];
            if (e.seen == query_) return;
            e.seen = query_;
            f(e.collider);
        };
        for (std::uint32_t index : everywhere_) visit(index);
        const Box box = BoxOf(shape);
        if (!box.placed) {
            for (std::uint32_t index = 0; index < entries_.size(); ++index)
                if (entries_[index].collider) visit(index);
            return;
        }
        for (int x = box.lo[0]; x <= box.hi[0]; ++x)
            for (int y = box.lo[1]; y <= box.hi[1]; ++y)
                for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
                    const auto it = cells_.find(Key(x, y, z));
                    if (it == cells_.end()) continue;
                    for (std::uint32_t index : it->second) visit(index);
                }
    }

private:
    // Cells from lo to hi on each axis; not placed when it is too large or not finite.
    struct Box {
        int lo[3] = {0, 0, 0};
        int hi[3] = {0, 0, 0};
        bool placed = false;
        friend bool operator==(const Box&, const Box&) = default;
    };
    struct Entry {
        Collider* collider = nullptr;  // null: a free entry
        Box box;
        std::uint64_t seen = 0;
    };
    static Box BoxOf(const WorldShape& shape);
    static std::uint64_t Key(int x, int y, int z);
    void Unplace(std::uint32_t index);

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::unordered_map<const Collider*, std::uint32_t> slots_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> everywhere_;
    std::uint64_t query_ = 0;
};

}  // namespace engine
