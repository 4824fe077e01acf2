/*
 * Keeps the level names and the selected index in one function-local static that the methods
 * share. SetLevels replaces the list and restarts the selection record, and SetQualityLevel then
 * moves the index within that list. The name lookup checks the index again before using it.
 */
#include "engine/rendering/quality_settings.h"

namespace engine {

namespace {

struct QualityState {
    std::vector<std::string> names;
    int current = -1;
    int selections = 0;
    bool lastExpensive = false;
};

QualityState& State() {
    static QualityState state;
    return state;
}

const std::string kNoName;

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }

void QualitySettings::SetLevels(std::vector<std::string> names, int current) {
    QualityState& s = State();
    s.names = std::move(names);
    const int last = static_cast<int>(s.names.size()) - 1;
    // With three names, 7 becomes 2 and -4 becomes 0. With no names last is -1, so whatever is
    // passed ends as -1.
    s.current = current < 0 ? (last < 0 ? -1 : 0) : (current > last ? last : current);
    s.selections = 0;
    s.lastExpensive = false;
}

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& s = State();
    if (index < 0 || index >= static_cast<int>(s.names.size())) return;
    s.current = index;
    // Choosing the level already in use counts too, while a refused index leaves the count and the
    // flag as they were.
    ++s.selections;
    s.lastExpensive = applyExpensiveChanges;
}

const std::string& QualitySettings::currentLevelName() {
    const QualityState& s = State();
    if (s.current < 0 || s.current >= static_cast<int>(s.names.size())) return kNoName;
    return s.names[static_cast<std::size_t>(s.current)];
}

int QualitySettings::selectionCount() { return State().selections; }
bool QualitySettings::lastAppliedExpensiveChanges() { return State().lastExpensive; }

}  // namespace engine
