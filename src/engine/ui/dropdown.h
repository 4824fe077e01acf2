#pragma once
// A dropdown list of text entries with one selected.

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

class Dropdown : public Behaviour {
public:
    const std::vector<std::string>& options() const { return options_; }
    void ClearOptions() { options_.clear(); }
    void AddOptions(const std::vector<std::string>& entries) { options_.insert(options_.end(), entries.begin(), entries.end()); }
    int value = 0;
    // The text the closed dropdown shows: the selected entry, empty when none is.
    std::string caption() const {
        return value >= 0 && value < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value)] : std::string();
    }

private:
    std::vector<std::string> options_;
};

}  // namespace engine
