#pragma once
// What every serialisable dictionary shares: the capacity table and the text hash of its keys.

#include <cstdint>
#include <string_view>

namespace game {

class SerializableDictionaryBase {
public:
    // Capacities are table primes, so chains stay short whatever the hash.
    struct PrimeHelper {
        static const int Primes[72];
        static bool IsPrime(int candidate);
        // The first table size >= min, else a prime above it; min < 0 raises an argument error.
        static int GetPrime(int min);
        // At least twice oldSize, computed without overflow.
        static int ExpandPrime(int oldSize);
    };

    // h = 31 * h + c over the UTF-16 code units, wrapping in 32 bits; stored maps hold these values.
    static std::int32_t TextHash(std::string_view text);
};

}  // namespace game
