/*
 * Keeps entries in slots of parallel arrays, where one index addresses an entry's key, value, hash
 * and chain link. The hash modulo the capacity picks a bucket, which holds the first slot of a
 * chain linked through _Next. Removed slots join a free list that runs through the same _Next
 * array and are reused before a fresh slot is taken. Lookups go through FindIndex; additions and
 * overwrites go through Insert, which grows the arrays when they are full. Changes to entries
 * raise _Version, which enumerators compare to notice them.
 */
#pragma once
// Chained hash map whose whole state is plain arrays and integers, so an asset can store it and
// restore it unchanged. Keys are texts compared ordinally; slots are enumerated in slot order.

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "foundation/argument_errors.h"
#include "foundation/serializable_dictionary_base.h"

namespace game {

// Key equality and hash of a map; the default one is ordinal text equality with the text hash.
template <typename TKey>
class KeyComparer {
public:
    virtual ~KeyComparer() = default;
    virtual bool Equals(const TKey& a, const TKey& b) const { return a == b; }
    // Keys that Equals accepts must give the same hash here; otherwise a lookup searches another
    // bucket and misses the entry.
    virtual std::int32_t GetHashCode(const TKey& key) const { return SerializableDictionaryBase::TextHash(key); }
};

// Both types need a default value, which fills unused and freed slots. TKey must also convert to
// std::string for the duplicate-key message.
template <typename TKey, typename TValue>
class SerializableDictionary : public SerializableDictionaryBase {
public:
    using Comparer = std::shared_ptr<const KeyComparer<TKey>>;
    using Pair = std::pair<TKey, TValue>;

    // The nine fields a stored map consists of.
    struct StoredFields {
        // First slot of each bucket's chain, or -1 for an empty bucket.
        std::vector<int> _Buckets;
        // Hash of a live entry, 0 or more; -1 marks a freed slot. Slots from _Count upwards hold 0
        // although they are unused, so loops must stop at _Count.
        std::vector<int> _HashCodes;
        // The following slot in a bucket's chain or, for a freed slot, in the free list; -1 ends
        // both.
        std::vector<int> _Next;
        // Slots handed out so far, freed ones included, so this is not the number of entries.
        int _Count = 0;
        int _Version = 0;
        // The most recently freed slot, or -1 when there is none.
        int _FreeList = -1;
        int _FreeCount = 0;
        std::vector<TKey> _Keys;
        std::vector<TValue> _Values;
    };

    // Walks the live slots of a map it only points to, so the map must outlive it. Current is a
    // copy that the next MoveNext replaces.
    class Enumerator {
    public:
        explicit Enumerator(const SerializableDictionary& dictionary)
            : _Dictionary(&dictionary), _Version(dictionary.f_._Version) {}

        const Pair& Current() const { return _Current; }

        bool MoveNext() {
            CheckVersion();
            const StoredFields& f = _Dictionary->f_;
            while (_Index < f._Count) {
                const int slot = _Index++;
                // Freed slots carry -1 and are passed over.
                if (f._HashCodes[slot] >= 0) {
                    _Current = Pair(f._Keys[slot], f._Values[slot]);
                    return true;
                }
            }
            // Past the end on purpose: further calls skip the loop and return false again, with
            // Current back at its default.
            _Index = f._Count + 1;
            _Current = Pair();
            return false;
        }

        void Reset() {
            CheckVersion();
            _Index = 0;
            _Current = Pair();
        }

        void Dispose() {}

    private:
        void CheckVersion() const {
            // Overwriting the value of an existing key raises the version too, so even SetItem
            // during a walk ends it with this exception.
            if (_Version != _Dictionary->f_._Version)
                throw InvalidOperationException("Enumerator version " + std::to_string(_Version) + " != Dictionary version " +
                                                std::to_string(_Dictionary->f_._Version));
        }

        const SerializableDictionary* _Dictionary;
        int _Version;
        int _Index = 0;
        Pair _Current{};
    };

    // Range-for over the enumerator: a change of the map during the loop fails the next step.
    class Iterator {
    public:
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        // Steps to the first entry at once, so an iterator over an empty map equals end() from the
        // start.
        explicit Iterator(const SerializableDictionary& d) : e_(d) { done_ = !e_->MoveNext(); }
        const Pair& operator*() const { return e_->Current(); }
        const Pair* operator->() const { return &e_->Current(); }
        Iterator& operator++() {
            done_ = !e_->MoveNext();
            return *this;
        }
        // Two iterators are equal only when both are finished. This serves the loop test against
        // end(); two unfinished ones differ even at the same entry.
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.done_ && b.done_; }

    private:
        std::optional<Enumerator> e_;
        bool done_ = true;
    };

    SerializableDictionary() : SerializableDictionary(0, nullptr) {}
    explicit SerializableDictionary(int capacity) : SerializableDictionary(capacity, nullptr) {}
    explicit SerializableDictionary(Comparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
    // A null comparer selects the shared default one. A negative capacity is refused before any
    // array is sized from it.
    SerializableDictionary(int capacity, Comparer comparer)
        : _Comparer(comparer ? std::move(comparer) : DefaultComparer()) {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity");
        Initialize(capacity);
    }
    // The delegated constructor runs before the body, so the size has its own null test; the body
    // then refuses the null pointer.
    explicit SerializableDictionary(const std::unordered_map<TKey, TValue>* dictionary, Comparer comparer = nullptr)
        : SerializableDictionary(dictionary ? static_cast<int>(dictionary->size()) : 0, std::move(comparer)) {
        if (!dictionary) throw ArgumentNullException("dictionary");
        for (const auto& [key, value] : *dictionary) Add(key, value);
    }
    virtual ~SerializableDictionary() = default;

    void Add(const TKey& key, const TValue& value) { Insert(key, value, true); }
    void SetItem(const TKey& key, const TValue& value) { Insert(key, value, false); }

    // The reference points into the value array, so an insertion that grows the map invalidates
    // it. The overload with a default returns a copy instead.
    const TValue& Item(const TKey& key) const {
        const int slot = FindIndex(key);
        if (slot < 0) throw KeyNotFoundException(key);
        return f_._Values[slot];
    }
    TValue Item(const TKey& key, const TValue& defaultValue) const {
        const int slot = FindIndex(key);
        return slot >= 0 ? f_._Values[slot] : defaultValue;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int slot = FindIndex(key);
        if (slot < 0) {
            // A miss overwrites the caller's variable with a default value rather than leaving it
            // alone.
            value = TValue();
            return false;
        }
        value = f_._Values[slot];
        return true;
    }
    bool ContainsKey(const TKey& key) const { return FindIndex(key) >= 0; }
    bool ContainsValue(const TValue& value) const {
        for (int i = 0; i < f_._Count; ++i)
            if (f_._HashCodes[i] >= 0 && ValueEquals(f_._Values[i], value)) return true;
        return false;
    }

    // Unlinks the entry from its chain and puts its slot at the head of the free list. Other
    // entries keep their slots.
    bool Remove(const TKey& key) {
        if (f_._Buckets.empty()) return false;
        const int hash = HashOf(key);
        const int bucket = hash % Capacity();
        int previous = -1;
        for (int i = f_._Buckets[bucket]; i >= 0; previous = i, i = f_._Next[i]) {
            if (f_._HashCodes[i] != hash || !_Comparer->Equals(f_._Keys[i], key)) continue;
            // Without a predecessor the entry is the chain's head, so the bucket itself must point
            // to the next slot.
            if (previous < 0) {
                f_._Buckets[bucket] = f_._Next[i];
            } else {
                f_._Next[previous] = f_._Next[i];
            }
            f_._HashCodes[i] = -1;
            // The link may be reused only now, after the chain has been joined around this slot.
            f_._Next[i] = f_._FreeList;
            // Default values release whatever the removed key and value held, since the slot
            // itself stays in the arrays.
            f_._Keys[i] = TKey();
            f_._Values[i] = TValue();
            f_._FreeList = i;
            ++f_._FreeCount;
            ++f_._Version;
            return true;
        }
        return false;
    }

    void Clear() {
        // _Count includes freed slots, so a map emptied through Remove is still reset here, while
        // an untouched one keeps its version.
        if (f_._Count <= 0) return;
        std::fill(f_._Buckets.begin(), f_._Buckets.end(), -1);
        for (int i = 0; i < f_._Count; ++i) {
            f_._Keys[i] = TKey();
            f_._Values[i] = TValue();
            // Back to the unused state of 0 rather than -1: with _Count at 0 these slots do not
            // belong to the free list.
            f_._HashCodes[i] = 0;
            f_._Next[i] = 0;
        }
        f_._FreeList = -1;
        f_._FreeCount = 0;
        f_._Count = 0;
        ++f_._Version;
    }

    int Count() const { return f_._Count - f_._FreeCount; }
    bool IsReadOnly() const { return false; }

    // Keys and Values both go in slot order, so without a change in between, equal positions
    // belong to the same entry.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(static_cast<std::size_t>(Count()));
        for (int i = 0; i < f_._Count; ++i)
            if (f_._HashCodes[i] >= 0) keys.push_back(f_._Keys[i]);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(static_cast<std::size_t>(Count()));
        for (int i = 0; i < f_._Count; ++i)
            if (f_._HashCodes[i] >= 0) values.push_back(f_._Values[i]);
        return values;
    }

    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Contains(const Pair& pair) const {
        const int slot = FindIndex(pair.first);
        return slot >= 0 && ValueEquals(f_._Values[slot], pair.second);
    }
    // Removes the key only when its value matches the pair's value too.
    bool Remove(const Pair& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.first);
    }

    void CopyTo(std::vector<Pair>* array, int index) const {
        if (!array) throw ArgumentNullException("array");
        const int length = static_cast<int>(array->size());
        if (index < 0 || index > length)
            throw ArgumentOutOfRangeException("index = " + std::to_string(index) + " array.Length = " + std::to_string(length));
        // Checked before the first write, so a refused copy leaves the array as it was. With
        // length 5, index 3 and three entries, 2 places are too few.
        if (length - index < Count())
            throw ArgumentException("The number of elements in the dictionary (" + std::to_string(Count()) +
                                    ") is greater than the available space from index to the end of the destination array " +
                                    std::to_string(length) + ".");
        for (int i = 0; i < f_._Count; ++i)
            if (f_._HashCodes[i] >= 0) (*array)[static_cast<std::size_t>(index++)] = Pair(f_._Keys[i], f_._Values[i]);
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    Iterator begin() const { return Iterator(*this); }
    Iterator end() const { return Iterator(); }

    // The copy compares keys with the standard hash and equality, not with this map's comparer.
    std::unordered_map<TKey, TValue> AsDictionary() const {
        std::unordered_map<TKey, TValue> copy;
        for (int i = 0; i < f_._Count; ++i)
            if (f_._HashCodes[i] >= 0) copy.emplace(f_._Keys[i], f_._Values[i]);
        return copy;
    }

    // The stored state, and a map put back from one; damaged state is refused with a logged error.
    const StoredFields& Stored() const { return f_; }
    // The state is checked before it replaces the current one. The comparer is not part of it, so
    // this map's comparer must hash keys as the saving map's did, or lookups miss them.
    bool Restore(StoredFields stored) {
        if (!IsConsistent(stored)) {
            engine::Log::Error("Stored dictionary state is damaged; the map keeps its current entries.");
            return false;
        }
        f_ = std::move(stored);
        return true;
    }

    // The number of buckets and also the number of slots, as the arrays share one length.
    int Capacity() const { return static_cast<int>(f_._Buckets.size()); }

private:
    static Comparer DefaultComparer() {
        static const Comparer comparer = std::make_shared<const KeyComparer<TKey>>();
        return comparer;
    }

    // NaN differs from itself under ==, so without the extra test ContainsValue could not find a
    // stored NaN.
    static bool ValueEquals(const TValue& a, const TValue& b) {
        if constexpr (std::is_floating_point_v<TValue>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    // Clearing the sign bit keeps hashes at 0 or more, so the modulo gives a valid bucket and -1
    // stays free to mark freed slots. A hash of -1 becomes 2147483647.
    int HashOf(const TKey& key) const { return _Comparer->GetHashCode(key) & 0x7FFFFFFF; }

    // Gives the five arrays one length and drops their contents. The counters _Count and
    // _FreeCount are left alone, so it suits only a map without entries.
    void Initialize(int capacity) {
        const auto size = static_cast<std::size_t>(PrimeHelper::GetPrime(capacity));
        f_._Buckets.assign(size, -1);
        f_._HashCodes.assign(size, 0);
        f_._Next.assign(size, 0);
        f_._Keys.assign(size, TKey());
        f_._Values.assign(size, TValue());
        f_._FreeList = -1;
    }

    int FindIndex(const TKey& key) const {
        // Without buckets Capacity() is 0, and the modulo below would divide by zero.
        if (f_._Buckets.empty()) return -1;
        const int hash = HashOf(key);
        // The stored hash is compared first, which spares the key comparison for other keys
        // sharing the bucket.
        for (int i = f_._Buckets[hash % Capacity()]; i >= 0; i = f_._Next[i])
            if (f_._HashCodes[i] == hash && _Comparer->Equals(f_._Keys[i], key)) return i;
        return -1;
    }

    // Adds an entry or, for a key already present, throws when add is true and overwrites the
    // value when it is false. The throw comes before any entry changes.
    void Insert(const TKey& key, const TValue& value, bool add) {
        if (f_._Buckets.empty()) Initialize(0);
        const int hash = HashOf(key);
        int bucket = hash % Capacity();
        for (int i = f_._Buckets[bucket]; i >= 0; i = f_._Next[i]) {
            if (f_._HashCodes[i] != hash || !_Comparer->Equals(f_._Keys[i], key)) continue;
            if (add) throw ArgumentException("Key already exists: " + std::string(key));
            f_._Values[i] = value;
            ++f_._Version;
            return;
        }
        int slot;
        // The slot freed last is reused first, so enumeration order is not insertion order: add a,
        // b, c, remove b, add d, and the walk gives a, d, c.
        if (f_._FreeCount > 0) {
            slot = f_._FreeList;
            f_._FreeList = f_._Next[slot];
            --f_._FreeCount;
        } else {
            if (f_._Count == Capacity()) {
                Resize(PrimeHelper::ExpandPrime(f_._Count));
                // The bucket depends on the capacity and must be worked out again: hash 20 belongs
                // to bucket 6 of 7, but to bucket 3 of 17.
                bucket = hash % Capacity();
            }
            slot = f_._Count++;
        }
        f_._HashCodes[slot] = hash;
        // The new slot becomes the chain's head, so it has to take over the old head before the
        // bucket is overwritten below.
        f_._Next[slot] = f_._Buckets[bucket];
        f_._Keys[slot] = key;
        f_._Values[slot] = value;
        f_._Buckets[bucket] = slot;
        ++f_._Version;
    }

    // Chains are relinked from the stored hashes, each from its highest slot to its lowest.
    void Resize(int newSize) {
        const auto size = static_cast<std::size_t>(newSize);
        // Old chain heads are meaningless under another capacity, so they are wiped, while the
        // other arrays keep their contents. Entries keep their slots, and growing leaves the
        // enumeration order alone.
        f_._Buckets.assign(size, -1);
        f_._HashCodes.resize(size, 0);
        f_._Next.resize(size, 0);
        f_._Keys.resize(size, TKey());
        f_._Values.resize(size, TValue());
        for (int i = 0; i < f_._Count; ++i) {
            if (f_._HashCodes[i] < 0) continue;
            const int bucket = f_._HashCodes[i] % newSize;
            f_._Next[i] = f_._Buckets[bucket];
            f_._Buckets[bucket] = i;
        }
    }

    // Equal array lengths, indices in range, chains and free list that end and hold what they claim.
    bool IsConsistent(const StoredFields& s) const {
        const auto capacity = s._Buckets.size();
        if (capacity == 0 || s._HashCodes.size() != capacity || s._Next.size() != capacity || s._Keys.size() != capacity ||
            s._Values.size() != capacity)
            return false;
        const int n = static_cast<int>(capacity);
        if (s._Count < 0 || s._Count > n || s._FreeCount < 0 || s._FreeCount > s._Count) return false;
        // A link is either -1 or a slot below _Count; this is tested before the link is followed,
        // so no walk reads outside the arrays.
        auto inRange = [&](int i) { return i >= -1 && i < s._Count; };
        int used = 0;
        for (int b = 0; b < n; ++b) {
            if (!inRange(s._Buckets[b])) return false;
            int steps = 0;
            for (int i = s._Buckets[b]; i >= 0; i = s._Next[i]) {
                // A chain longer than _Count must repeat a slot, so the step limit ends a loop of
                // links. Matching each hash to its bucket keeps a slot from counting in two
                // chains.
                if (++steps > s._Count || !inRange(s._Next[i]) || s._HashCodes[i] < 0 || s._HashCodes[i] % n != b) return false;
                ++used;
            }
        }
        // Every live slot must be reachable from a bucket; an entry outside all chains would be
        // enumerated but not found by key.
        if (used != s._Count - s._FreeCount) return false;
        int freed = 0;
        if (!inRange(s._FreeList)) return false;
        for (int i = s._FreeList; i >= 0; i = s._Next[i]) {
            // The same step limit stops a looping free list, and the -1 mark keeps a live entry
            // from being handed out as free.
            if (++freed > s._FreeCount || !inRange(s._Next[i]) || s._HashCodes[i] != -1) return false;
        }
        return freed == s._FreeCount;
    }

    StoredFields f_;
    Comparer _Comparer;
};

}  // namespace game
