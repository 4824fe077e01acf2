#pragma once
// A copy of a list taken when a walk begins, so callbacks may edit the list while it is walked.
// Short lists are copied without touching the heap.

#include <array>
#include <cstddef>
#include <vector>

namespace game {

template <typename T, std::size_t Inline = 8>
class Snapshot {
public:
    explicit Snapshot(const std::vector<T>& list) : size_(list.size()) {
        if (size_ <= Inline) {
            for (std::size_t i = 0; i < size_; ++i) inline_[i] = list[i];
        } else {
            heap_ = list;
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    const T* begin() const { return size_ <= Inline ? inline_.data() : heap_.data(); }
    const T* end() const { return begin() + size_; }

private:
    std::size_t size_;
    std::array<T, Inline> inline_{};
    std::vector<T> heap_;
};

}  // namespace game
