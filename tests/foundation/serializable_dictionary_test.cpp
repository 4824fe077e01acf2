/*
 * Checks a string-keyed hash map whose internal arrays can be stored and restored, so its hash,
 * table sizes and slot order are as much a part of its contract as its lookups. Entries live in
 * slots, buckets chain them by index, and removed slots go on a free list that later additions
 * draw from. A version number rises with changes and lets enumerators notice them. The tests go
 * from the hash and prime sizes, through everyday operations and their errors, to restoring good
 * and damaged state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "engine/math/vector3.h"
#include "foundation/argument_errors.h"
#include "foundation/dictionary_str_key_value.h"

namespace {

using game::ArgumentException;
using game::ArgumentNullException;
using game::ArgumentOutOfRangeException;
using game::DictionaryStrKeyIntValue;
using game::InvalidOperationException;
using game::KeyNotFoundException;
using game::SerializableDictionaryBase;
using Primes = SerializableDictionaryBase::PrimeHelper;

// Returns the keys in slot order, which is neither sorted nor always the order of insertion.
std::vector<std::string> Enumerated(const DictionaryStrKeyIntValue& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Values count up from 1 in the order of the keys, and each Add raises the version by one, so
// three keys leave it at 3.
DictionaryStrKeyIntValue MapOf(std::initializer_list<const char*> keys) {
    DictionaryStrKeyIntValue map;
    int n = 0;
    for (const char* k : keys) map.Add(k, ++n);
    return map;
}

TEST(TextHashTest, MatchesTheStoredHashOfUtf16CodeUnits) {
    // The hash starts at 0 and for each UTF-16 unit is multiplied by 31 and has the unit added.
    // For abc: 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354. Restored maps rely on
    // their stored buckets, so a changed hash would leave their keys unfindable.
    struct Case {
        const char* text;
        std::int32_t hash;
    } cases[] = {
        {"", 0},
        {"abc", 96354},
        {"\xC3\xA9", 0xE9},                                                        // é, one code unit
        {"a\xE2\x82\xAC", 31 * 'a' + 0x20AC},                                      // a€
        {"\xF0\x9F\x98\x80", 31 * 0xD83D + 0xDE00},                                // a surrogate pair
        {"Hello world, long key and more!", -994432554},  // wraps past 32 bits into the sign
    };
    for (const auto& c : cases) EXPECT_EQ(SerializableDictionaryBase::TextHash(c.text), c.hash) << c.text;
}

TEST(PrimeHelperTest, TableAndGrowth) {
    EXPECT_EQ(Primes::GetPrime(0), 3);
    EXPECT_EQ(Primes::GetPrime(8), 11);
    // A size that is already prime is kept; one more moves on to the next prime.
    EXPECT_EQ(Primes::GetPrime(7199369), 7199369);
    EXPECT_EQ(Primes::GetPrime(7199370), 7199371);
    EXPECT_TRUE(Primes::IsPrime(1));
    EXPECT_TRUE(Primes::IsPrime(2));
    EXPECT_FALSE(Primes::IsPrime(9));
    try {
        Primes::GetPrime(-1);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "min < 0");
    }
    // Each step takes the first size in the table that is at least double: 3 asks for 6 and gets
    // 7. The sizes are table entries, not simply the nearest prime: 37 asks for 74 and gets 89,
    // passing over 79.
    const int grown[] = {3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049, 8419, 17519, 36353};
    for (int i = 0; i + 1 < static_cast<int>(std::size(grown)); ++i) EXPECT_EQ(Primes::ExpandPrime(grown[i]), grown[i + 1]);
    // Past half the largest size the doubled value would overflow 32 bits.
    EXPECT_EQ(Primes::ExpandPrime(1073217535), 2146435069);
    // Twice this is 2200000000, beyond the 32-bit limit of 2147483647. The case before doubles to
    // 2146435070, which still fits but is one above the ceiling of 2146435069.
    EXPECT_EQ(Primes::ExpandPrime(1100000000), 2146435069);
    EXPECT_EQ(Primes::ExpandPrime(2146435068), 2146435069);
}

TEST(SerializableDictionaryTest, GrowsThroughTheTableSizes) {
    DictionaryStrKeyIntValue map;
    EXPECT_EQ(map.Capacity(), 3);
    // The table grows only when an Add finds it full: the fourth key takes it from 3 to 7 and the
    // eighth from 7 to 17.
    const int expected[] = {3, 3, 3, 7, 7, 7, 7, 17};
    for (int i = 0; i < 8; ++i) {
        map.Add("k" + std::to_string(i), i);
        EXPECT_EQ(map.Capacity(), expected[i]) << "after key " << i + 1;
    }
    // Growth changes which bucket a key belongs to, so each key is looked up again after two
    // growths; the slot order stays.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(map.Item("k" + std::to_string(i)), i);
    EXPECT_EQ(Enumerated(map), (std::vector<std::string>{"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"}));
}

TEST(SerializableDictionaryTest, FreedSlotsAreReusedMostRecentFirstInEnumerationOrder) {
    auto map = MapOf({"a", "b", "c"});
    ASSERT_TRUE(map.Remove("b"));
    // Takes the slot b left, so d is enumerated between a and c although it was added last.
    map.Add("d", 4);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(Enumerated(map), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{1, 4, 3}));

    // The keys fill slots 0 to 3. Removing a and then c frees 0 and then 2; x takes 2, the most
    // recent, and y takes 0, giving y, b, x, e.
    auto two = MapOf({"a", "b", "c", "e"});
    two.Remove("a");
    two.Remove("c");
    two.Add("x", 0);
    two.Add("y", 0);
    EXPECT_EQ(Enumerated(two), (std::vector<std::string>{"y", "b", "x", "e"}));
    EXPECT_EQ(two.Capacity(), 7);
    EXPECT_FALSE(two.Remove("missing"));
}

TEST(SerializableDictionaryTest, AddRefusesAPresentKeyWhileItemWriteOverwrites) {
    auto map = MapOf({"Key"});
    try {
        map.Add("Key", 9);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Key already exists: Key");
    }
    // The refused Add left the old value in place.
    EXPECT_EQ(map.Item("Key"), 1);
    map.SetItem("Key", 9);
    EXPECT_EQ(map.Item("Key"), 9);
    map.SetItem("key", 2);  // ordinal: a different key
    EXPECT_EQ(map.Count(), 2);
    // The two-argument form returns its fallback for an absent key instead of throwing.
    EXPECT_EQ(map.Item("KEY", -1), -1);
}

TEST(SerializableDictionaryTest, AbsentKeysGiveTheValueTypesDefault) {
    // The variables start with values other than the defaults, to prove that a failed lookup
    // overwrites them.
    int i = 5;
    bool b = true;
    engine::Vector3 v{1, 2, 3};
    std::shared_ptr<engine::Object> o = std::make_shared<engine::Object>("o");
    std::string s = "x";
    EXPECT_FALSE(game::DictionaryStrKeyIntValue().TryGetValue("k", i));
    EXPECT_FALSE(game::DictionaryStrKeyBoolValue().TryGetValue("k", b));
    EXPECT_FALSE(game::DictionaryStrKeyVector3Value().TryGetValue("k", v));
    EXPECT_FALSE(game::DictionaryStrKeyObjectValue().TryGetValue("k", o));
    EXPECT_FALSE(game::DictionaryStrKeyStringValue().TryGetValue("k", s));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(b);
    EXPECT_EQ(v, engine::Vector3::Zero());
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(s, "");
}

TEST(SerializableDictionaryTest, PairOperationsCompareValues) {
    auto map = MapOf({"a", "b"});
    EXPECT_TRUE(map.Contains({"a", 1}));
    EXPECT_FALSE(map.Contains({"a", 2}));
    // The pair form removes only when the value matches too. Here a holds 1, so asking for 2
    // leaves it in place.
    EXPECT_FALSE(map.Remove(std::pair<std::string, int>{"a", 2}));
    EXPECT_TRUE(map.ContainsKey("a"));
    EXPECT_TRUE(map.Remove(std::pair<std::string, int>{"a", 1}));
    EXPECT_FALSE(map.ContainsKey("a"));
    map.Add(std::pair<std::string, int>{"c", 7});
    EXPECT_TRUE(map.ContainsValue(7));
    EXPECT_FALSE(map.ContainsValue(0));  // the freed slot's default does not count

    game::DictionaryStrKeyObjectValue refs;
    refs.Add("none", nullptr);
    // A null that was really stored counts as a value, unlike the default in a freed slot.
    EXPECT_TRUE(refs.ContainsValue(nullptr));
    EXPECT_FALSE(refs.ContainsValue(std::make_shared<engine::Object>("other")));
}

TEST(SerializableDictionaryTest, ChangesInvalidateEnumerators) {
    auto map = MapOf({"a", "b", "c"});  // version 3
    auto e = map.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, "a");
    map.Add("d", 4);
    try {
        // The enumerator remembers the version it was made at and compares it on each move, so it
        // throws instead of walking changed slots.
        e.MoveNext();
        FAIL();
    } catch (const InvalidOperationException& ex) {
        EXPECT_STREQ(ex.what(), "Enumerator version 3 != Dictionary version 4");
    }
    EXPECT_THROW(e.Reset(), InvalidOperationException);
    // Overwriting the value of a present key counts as a change too, so the loop throws when it
    // moves on from its first entry.
    EXPECT_THROW(
        for (const auto& entry : map) map.SetItem(entry.first, 0), InvalidOperationException);
}

TEST(SerializableDictionaryTest, ClearKeepsCapacityAndLeavesAnEmptyMapsVersionAlone) {
    DictionaryStrKeyIntValue empty;
    auto e = empty.GetEnumerator();
    empty.Clear();
    // Clearing an empty map leaves the version alone, so the older enumerator simply ends instead
    // of throwing.
    EXPECT_FALSE(e.MoveNext());

    auto map = MapOf({"a", "b", "c", "d"});
    const int version = map.Stored()._Version;
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    // Four keys had grown the table to 7, and clearing empties it without shrinking it.
    EXPECT_EQ(map.Capacity(), 7);
    EXPECT_EQ(map.Stored()._Version, version + 1);
    EXPECT_FALSE(map.ContainsKey("a"));
    map.Add("z", 1);
    EXPECT_EQ(Enumerated(map), std::vector<std::string>{"z"});
}

TEST(SerializableDictionaryTest, CopyToWritesUsedSlotsAfterItsChecks) {
    auto map = MapOf({"a", "b"});
    std::vector<std::pair<std::string, int>> out(3);
    // Starts at index 1, so the two entries exactly fill the last two places.
    map.CopyTo(&out, 1);
    EXPECT_EQ(out[1], (std::pair<std::string, int>{"a", 1}));
    EXPECT_EQ(out[2], (std::pair<std::string, int>{"b", 2}));

    // Covers a missing target, an index below 0 or past the end, and too little room: from index 2
    // of 3 only one place is left for two entries.
    struct Case {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[&] { map.CopyTo(nullptr, 0); }, "array"},
        {[&] { map.CopyTo(&out, -1); }, "index = -1 array.Length = 3"},
        {[&] { map.CopyTo(&out, 4); }, "index = 4 array.Length = 3"},
        {[&] { map.CopyTo(&out, 2); },
         "The number of elements in the dictionary (2) is greater than the available space from index to the end of "
         "the destination array 3."},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Notes the failure and goes on, so one bad case does not hide the others.
            ADD_FAILURE() << c.message;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(SerializableDictionaryTest, ConstructionAndLookupErrors) {
    try {
        DictionaryStrKeyIntValue::SerializableDictionary bad(-1);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "capacity");
    }
    try {
        // The cast gives the null a type, which selects the constructor that copies from a map.
        game::SerializableDictionary<std::string, int> bad(static_cast<const std::unordered_map<std::string, int>*>(nullptr));
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "dictionary");
    }
    try {
        (void)MapOf({"a"}).Item("zz");
        FAIL();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "zz");
    }
    const std::unordered_map<std::string, int> source{{"x", 1}, {"y", 2}};
    game::SerializableDictionary<std::string, int> copy(&source);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Item("y"), 2);
    // Compared as unordered maps, since the order in which the source was copied is not fixed.
    EXPECT_EQ(copy.AsDictionary(), source);
}

TEST(SerializableDictionaryTest, RestoredMapFindsItsKeysWithoutRebuilding) {
    auto original = MapOf({"a", "b", "c", "d", "e"});
    // Leaves a hole in slot 2, so the stored state includes a free list as well as entries.
    original.Remove("c");
    DictionaryStrKeyIntValue restored;
    // Takes over the arrays as stored, buckets and chains included, so the lookups below work only
    // if the hash agrees with them.
    ASSERT_TRUE(restored.Restore(original.Stored()));
    EXPECT_EQ(restored.Item("d"), 4);
    EXPECT_FALSE(restored.ContainsKey("c"));
    restored.Add("f", 6);  // takes the freed slot
    EXPECT_EQ(Enumerated(restored), (std::vector<std::string>{"a", "b", "f", "d", "e"}));
}

TEST(SerializableDictionaryTest, DamagedStoredStateIsRefusedAndTheMapKept) {
    using Fields = DictionaryStrKeyIntValue::StoredFields;
    // Kept by value, as the map it is read from is a temporary that ends with this statement.
    const auto good = MapOf({"a", "b", "c"}).Stored();
    // Each entry spoils one aspect of a sound state of three keys in three slots.
    struct Case {
        const char* what;
        std::function<void(Fields&)> damage;
    } cases[] = {
        {"short key array", [](Fields& f) { f._Keys.pop_back(); }},
        {"bucket out of range", [](Fields& f) { f._Buckets[0] = 99; }},
        {"cyclic chain", [](Fields& f) {
             // Makes the first entry of each used bucket its own successor, so a lookup for
             // another key there would never reach the end of the chain.
             for (int& b : f._Buckets)
                 if (b >= 0) f._Next[b] = b;
         }},
        {"count above capacity", [](Fields& f) { f._Count = 50; }},
        {"free list that is not free", [](Fields& f) {
             // Claims slot 0 as free although it holds a; an Add drawing on the list would
             // overwrite that entry.
             f._FreeList = 0;
             f._FreeCount = 1;
         }},
        {"empty arrays", [](Fields& f) { f = Fields(); }},
    };
    int errors = 0;
    engine::Subscription sub = engine::Log::AddListener(
        [&](const std::string&, const std::string&, engine::LogType type) { errors += type == engine::LogType::Error; });
    for (const auto& c : cases) {
        Fields damaged = good;
        c.damage(damaged);
        // Holds an entry beforehand, so the test can see that a refused restore changed nothing.
        auto map = MapOf({"kept"});
        EXPECT_FALSE(map.Restore(damaged)) << c.what;
        EXPECT_EQ(map.Item("kept"), 1) << c.what;
    }
    // One logged error for each refusal, no more and no fewer.
    EXPECT_EQ(errors, static_cast<int>(std::size(cases)));
}

}  // namespace
