#pragma once
// The scripts that get the frame callbacks, in execution order and then wake order. A frame reads only
// a contiguous array of pointers: a removed script leaves a hole that is skipped without touching the
// script, and scripts added wait until the next flush, where they are merged in rather than sorted.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Script;

class UpdateList {
public:
    struct Key {
        int order;
        std::int64_t sequence;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    // Added at the next Flush.
    void Add(Script* script, Key key) { adds_.push_back({script, key}); }
    // Takes a script out: one waiting to be added, or one in the list (its place becomes a hole).
    void Remove(Script* script, Key key);
    // Closes the holes and merges the added scripts in. Not while the list is being walked.
    void Flush();

    // Holes read as null.
    Script* const* data() const { return scripts_.data(); }
    std::size_t size() const { return scripts_.size(); }

private:
    struct Added {
        Script* script;
        Key key;
    };
    std::vector<Script*> scripts_;
    std::vector<Key> keys_;
    std::vector<Added> adds_;
    std::size_t holes_ = 0;
};

}  // namespace engine
