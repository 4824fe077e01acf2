/*
 * Picks table sizes for hash maps and computes the 32-bit hash of their text keys. A growing map
 * passes its old size to ExpandPrime, which doubles it and lets GetPrime round up to a listed
 * prime, or search for one past the end of the list. TextHash shares no state with the sizing
 * code.
 */
#include "foundation/serializable_dictionary_base.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/argument_errors.h"
#include "platform/utf16.h"

namespace game {

// Must stay in ascending order: GetPrime returns the first entry that is large enough.
const int SerializableDictionaryBase::PrimeHelper::Primes[72] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool SerializableDictionaryBase::PrimeHelper::IsPrime(int candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    const auto limit = static_cast<std::int64_t>(std::sqrt(static_cast<double>(candidate)));
    for (std::int64_t divisor = 3; divisor <= limit; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

int SerializableDictionaryBase::PrimeHelper::GetPrime(int min) {
    if (min < 0) throw ArgumentException("min < 0");
    for (int prime : Primes)
        if (prime >= min) return prime;
    // Reached only above 7199369. Setting the low bit starts on an odd number, so the step of 2
    // skips even ones; min itself comes back if the search runs out.
    for (std::int64_t i = min | 1; i < std::numeric_limits<int>::max(); i += 2) {
        const int candidate = static_cast<int>(i);
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return candidate;
    }
    return min;
}

int SerializableDictionaryBase::PrimeHelper::ExpandPrime(int oldSize) {
    constexpr std::int64_t kMaxPrimeArrayLength = 2146435069;
    const std::int64_t doubled = 2 * static_cast<std::int64_t>(oldSize);
    // Past the cap the result is pinned: 1100000000 doubles to 2200000000 and gives 2146435069.
    // Smaller sizes go to the table, so 7 doubles to 14 and gives 17.
    if (oldSize <= kMaxPrimeArrayLength - 1 && doubled > kMaxPrimeArrayLength) return static_cast<int>(kMaxPrimeArrayLength);
    return GetPrime(static_cast<int>(std::min<std::int64_t>(doubled, std::numeric_limits<int>::max())));
}

std::int32_t SerializableDictionaryBase::TextHash(std::string_view text) {
    std::uint32_t h = 0;
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        // ASCII bytes equal their UTF-16 code units, so both branches agree and this one skips the
        // conversion. "ab" gives 31 * 97 + 98 = 3105; an empty text gives 0.
        for (char c : text) h = 31u * h + static_cast<unsigned char>(c);
    } else {
        for (char16_t c : platform::Utf8ToUtf16(text)) h = 31u * h + c;
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace game
