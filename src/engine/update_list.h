#pragma once
// The scripts that get the frame callbacks, in execution order and then wake order. A frame reads only
// a contiguous array of pointers: a removed script leaves a hole that is skipped without touching the
// script, and scripts added wait until the next flush, where they are merged in rather than sorted.
// A parked script keeps its place but reads as a hole until it is unparked, at once: unparked before
// its turn in a walk, it gets its call in that walk.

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
    void Add(Script* script, Key key) { adds_.push_back({script, key, false}); }
    // Takes a script out: one waiting to be added, or one in the list (its place becomes a hole).
    void Remove(Script* script, Key key);
    // Keeps the script's place while it is left out of the walks (Park), or gives it back (Unpark).
    void Park(Script* script, Key key) { SetParked(script, key, true); }
    void Unpark(Script* script, Key key) { SetParked(script, key, false); }
    // Closes the holes and merges the added scripts in. Not while the list is being walked.
    void Flush() {
        if (holes_ > 0 || !adds_.empty()) FlushChanges();
    }

    // Holes and parked scripts read as null.
    Script* const* data() const { return scripts_.data(); }
    std::size_t size() const { return scripts_.size(); }

private:
    struct Added {
        Script* script;
        Key key;
        bool parked;
    };
    // The place of a script in the list (walked or parked), or size() when it has none.
    std::size_t PlaceOf(const Script* script, Key key) const;
    void SetParked(Script* script, Key key, bool parked);
    void FlushChanges();

    std::vector<Script*> scripts_;
    std::vector<Script*> parked_;  // beside scripts_: the parked script of a place, else null
    std::vector<Key> keys_;
    std::vector<Added> adds_;
    std::size_t holes_ = 0;
};

}  // namespace engine
