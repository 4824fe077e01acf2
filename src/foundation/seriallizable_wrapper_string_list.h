#pragma once
// A list of texts wrapped so that it can be a dictionary value.

#include <string>
#include <vector>

namespace game {

struct SeriallizableWrapperStringList {
    std::vector<std::string> myList;

    friend bool operator==(const SeriallizableWrapperStringList&, const SeriallizableWrapperStringList&) = default;
};

}  // namespace game
