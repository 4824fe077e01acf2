#pragma once
// The engine's named quality levels and the one in use. The levels are project data: content sets
// them at start; the game selects among them.

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    // Replaces the list of levels and selects current (clamped into the list; -1 for an empty list).
    static void SetLevels(std::vector<std::string> names, int current);

    static int GetQualityLevel();
    // Selects a level by index; an index outside the list changes nothing.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // Name of the current level; empty when there is none.
    static const std::string& currentLevelName();

    // How many times a level was selected, and whether the last selection applied expensive changes.
    static int selectionCount();
    static bool lastAppliedExpensiveChanges();
};

}  // namespace engine
