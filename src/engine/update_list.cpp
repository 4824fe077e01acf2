#include "engine/update_list.h"

#include <algorithm>

namespace engine {

namespace {

// The entry of a script still waiting to be added, or null.
template <class Added>
Added* Waiting(std::vector<Added>& adds, const Script* script) {
    const auto it = std::find_if(adds.begin(), adds.end(), [script](const Added& a) { return a.script == script; });
    return it == adds.end() ? nullptr : &*it;
}

}  // namespace

std::size_t UpdateList::PlaceOf(const Script* script, Key key) const {
    // Keys are unique and stay in place until the next flush, holes included.
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (it == keys_.end() || *it != key) return scripts_.size();
    const auto place = static_cast<std::size_t>(it - keys_.begin());
    return scripts_[place] == script || parked_[place] == script ? place : scripts_.size();
}

void UpdateList::Remove(Script* script, Key key) {
    // A script is added again only after it was taken out, so it is either waiting or in the list.
    if (auto* waiting = Waiting(adds_, script)) {
        waiting->script = nullptr;
        return;
    }
    const std::size_t place = PlaceOf(script, key);
    if (place == scripts_.size()) return;
    scripts_[place] = nullptr;
    parked_[place] = nullptr;
    ++holes_;
}

void UpdateList::SetParked(Script* script, Key key, bool parked) {
    if (auto* waiting = Waiting(adds_, script)) {
        waiting->parked = parked;
        return;
    }
    const std::size_t place = PlaceOf(script, key);
    if (place == scripts_.size()) return;
    scripts_[place] = parked ? nullptr : script;
    parked_[place] = parked ? script : nullptr;
}

void UpdateList::FlushChanges() {
    if (holes_ > 0) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < scripts_.size(); ++i) {
            if (!scripts_[i] && !parked_[i]) continue;
            scripts_[kept] = scripts_[i];
            parked_[kept] = parked_[i];
            keys_[kept] = keys_[i];
            ++kept;
        }
        scripts_.resize(kept);
        parked_.resize(kept);
        keys_.resize(kept);
        holes_ = 0;
    }
    std::erase_if(adds_, [](const Added& a) { return a.script == nullptr; });
    if (adds_.empty()) return;
    std::sort(adds_.begin(), adds_.end(), [](const Added& a, const Added& b) { return a.key < b.key; });
    // Merged from the back, so nothing already in place moves more than once.
    std::size_t from = scripts_.size();
    std::size_t added = adds_.size();
    scripts_.resize(from + added);
    parked_.resize(from + added);
    keys_.resize(from + added);
    for (std::size_t to = from + added; added > 0;) {
        --to;
        if (from > 0 && keys_[from - 1] > adds_[added - 1].key) {
            --from;
            scripts_[to] = scripts_[from];
            parked_[to] = parked_[from];
            keys_[to] = keys_[from];
        } else {
            --added;
            const Added& a = adds_[added];
            scripts_[to] = a.parked ? nullptr : a.script;
            parked_[to] = a.parked ? a.script : nullptr;
            keys_[to] = a.key;
        }
    }
    adds_.clear();
}

}  // namespace engine
