/*
 * Changes a vector by building a second one at its final size and moving it into the caller's
 * variable. Remove looks the item up with IndexOf and hands the index to RemoveAt, so of several
 * equal items only the first goes: {4, 7, 4} without 4 is {7, 4}.
 */
#pragma once
// Copy-on-change helpers: every change gives the caller a new array and leaves the old one as it was.

#include <utility>
#include <vector>

namespace game {

template <typename T>
struct ArraysUtil {
    static void Add(std::vector<T>& array, T item) {
        std::vector<T> grown;
        grown.reserve(array.size() + 1);
        grown.insert(grown.end(), array.begin(), array.end());
        grown.push_back(std::move(item));
        array = std::move(grown);
    }

    static int IndexOf(const std::vector<T>& array, const T& value) {
        for (std::size_t i = 0; i < array.size(); ++i)
            if (array[i] == value) return static_cast<int>(i);
        return -1;
    }

    static bool Contains(const std::vector<T>& array, const T& item) { return IndexOf(array, item) >= 0; }

    static void Remove(std::vector<T>& array, const T& item) { RemoveAt(array, IndexOf(array, item)); }

    static void RemoveAt(std::vector<T>& array, int index) {
        // An absent item arrives here as -1 and changes nothing; on an empty array this also keeps
        // size() - 1 from wrapping.
        if (index < 0 || index >= static_cast<int>(array.size())) return;
        std::vector<T> shrunk;
        shrunk.reserve(array.size() - 1);
        for (std::size_t i = 0; i < array.size(); ++i)
            if (static_cast<int>(i) != index) shrunk.push_back(array[i]);
        array = std::move(shrunk);
    }
};

}  // namespace game
