/*
 * Hands out fixed-size blocks from aligned slabs and takes them back by address alone. Allocate
 * asks the first slab with room for its lowest free place. Free looks the address up in one map
 * shared by the pools, and the owning pool reclaims the place at once or after a quarantine. The
 * same lookup leads an event token to the list of the component it lies in. Both rest on the map
 * holding exactly the live slabs, so a slab enters and leaves it with its own lifetime.
 */
#include "engine/component_pool.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unordered_map>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
constexpr std::size_t kQuarantinePlaces = 4096;
#else
#define ENGINE_POOL_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
constexpr std::size_t kQuarantinePlaces = 0;
#endif

namespace engine::detail {

namespace {
// Slabs start on a granule, so the slab holding an address is found from the address alone.
constexpr std::size_t kGranuleShift = 16;
constexpr std::size_t kGranuleBytes = std::size_t{1} << kGranuleShift;

std::uintptr_t GranuleOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p) >> kGranuleShift; }

// Never destroyed: components in static objects may be freed during exit.
std::unordered_map<std::uintptr_t, Slab*>& SlabMap() {
    static auto* map = new std::unordered_map<std::uintptr_t, Slab*>;
    return *map;
}

[[noreturn]] void NotPooled() {
    std::fputs("engine: a component block is given back that no component pool handed out\n", stderr);
    std::abort();
}
}  // namespace

// A run of equal places; one bit per place says it is free.
class Slab {
public:
    // Each size follows from the one before: 48-byte places give 65536 / 48 = 1365 places in 65520
    // bytes, rounded up to one granule. A 100000-byte place gives one place and two granules.
    // Whole granules keep foreign memory out of the addresses mapped to this slab.
    Slab(ComponentPool& pool, std::size_t index)
        : pool_(&pool),
          index_(index),
          slotBytes_(pool.slotBytes_),
          slots_(std::max<std::size_t>(1, kGranuleBytes / pool.slotBytes_)),
          bytes_((slots_ * slotBytes_ + kGranuleBytes - 1) & ~(kGranuleBytes - 1)),
          base_(static_cast<std::byte*>(::operator new(bytes_, std::align_val_t(kGranuleBytes)))),
          free_((slots_ + 63) / 64, ~std::uint64_t{0}),
          tokens_(slots_, nullptr) {
        // Bits past the last place must stay clear, or Take would hand out memory beyond it: 1365
        // places use 22 words, the last with 1365 % 64 = 21 bits.
        if (slots_ % 64 != 0) free_.back() = (std::uint64_t{1} << (slots_ % 64)) - 1;
        for (std::size_t g = 0; g < bytes_ / kGranuleBytes; ++g) SlabMap()[GranuleOf(base_) + g] = this;
        ENGINE_POOL_POISON(base_, bytes_);
    }
    Slab(const Slab&) = delete;
    Slab& operator=(const Slab&) = delete;
    ~Slab() {
        for (std::size_t g = 0; g < bytes_ / kGranuleBytes; ++g) SlabMap().erase(GranuleOf(base_) + g);
        ENGINE_POOL_UNPOISON(base_, bytes_);
        ::operator delete(base_, std::align_val_t(kGranuleBytes));
    }

    static Slab* Containing(const void* p) {
        auto& map = SlabMap();
        const auto it = map.find(GranuleOf(p));
        return it == map.end() ? nullptr : it->second;
    }

    bool HasRoom() const { return live_ < slots_; }
    bool IsEmpty() const { return live_ == 0; }
    ComponentPool& pool() const { return *pool_; }
    std::size_t index() const { return index_; }
    void SetIndex(std::size_t index) { index_ = index; }

    // The lowest free place.
    void* Take() {
        while (free_[firstFreeWord_] == 0) ++firstFreeWord_;
        // The caller has checked HasRoom, so the scan above ends at a word with a free bit. Word 2
        // and bit 5 mean place 133, at byte 6384 for 48-byte places.
        const std::size_t bit = static_cast<std::size_t>(std::countr_zero(free_[firstFreeWord_]));
        free_[firstFreeWord_] &= ~(std::uint64_t{1} << bit);
        ++live_;
        std::byte* place = base_ + (firstFreeWord_ * 64 + bit) * slotBytes_;
        ENGINE_POOL_UNPOISON(place, slotBytes_);
        return place;
    }
    // The place p lies in, or slots_ when p lies past the last one.
    std::size_t SlotOf(const void* p) const {
        return static_cast<std::size_t>(static_cast<const std::byte*>(p) - base_) / slotBytes_;
    }
    // The range test comes first because an address in the unused tail of a slab gives slots_,
    // which may have no word in free_.
    bool IsTaken(std::size_t slot) const {
        return slot < slots_ && (free_[slot / 64] & (std::uint64_t{1} << (slot % 64))) == 0;
    }
    void Poison(std::size_t slot) { ENGINE_POOL_POISON(base_ + slot * slotBytes_, slotBytes_); }
    void Give(std::size_t slot) {
        tokens_[slot] = nullptr;  // its tokens ended with it
        free_[slot / 64] |= std::uint64_t{1} << (slot % 64);
        firstFreeWord_ = std::min(firstFreeWord_, slot / 64);
        --live_;
    }
    // tokens_ keeps its size, so this address holds as long as the slab; the first linked token
    // stores it as its back pointer.
    TokenLink** TokensOf(std::size_t slot) { return &tokens_[slot]; }

private:
    ComponentPool* pool_;
    std::size_t index_;  // in the pool's slabs
    std::size_t slotBytes_;
    std::size_t slots_;
    std::size_t bytes_;
    std::byte* base_;
    std::vector<std::uint64_t> free_;
    std::vector<TokenLink*> tokens_;
    std::size_t firstFreeWord_ = 0;
    std::size_t live_ = 0;
};

// Rounding the size up to a multiple of the alignment keeps places aligned side by side: 20 bytes
// at alignment 8 take 24.
ComponentPool::ComponentPool(std::size_t slotBytes, std::size_t alignment)
    : slotBytes_((std::max<std::size_t>(slotBytes, 1) + alignment - 1) / alignment * alignment) {}

ComponentPool::~ComponentPool() = default;

ComponentPool& ComponentPool::Make(std::size_t bytes, std::size_t alignment) {
    // Never destroyed, like the slab map.
    return *new ComponentPool(bytes, std::max(alignment, alignof(void*)));
}

ComponentPool& ComponentPool::OfSize(std::size_t bytes, std::size_t alignment) {
    static auto* pools = new std::unordered_map<std::size_t, ComponentPool*>;
    // The alignment must be a power of two; its exponent is below 64, so different pairs never
    // share a key: 48 bytes at alignment 8 give 48 * 64 + 3 = 3075.
    const std::size_t key = bytes * 64 + static_cast<std::size_t>(std::countr_zero(alignment));
    auto it = pools->find(key);
    if (it == pools->end()) it = pools->emplace(key, &Make(bytes, alignment)).first;
    return *it->second;
}

void* ComponentPool::Allocate() {
    while (firstWithRoom_ < slabs_.size() && !slabs_[firstWithRoom_]->HasRoom()) ++firstWithRoom_;
    if (firstWithRoom_ == slabs_.size()) slabs_.push_back(std::make_unique<Slab>(*this, slabs_.size()));
    return slabs_[firstWithRoom_]->Take();
}

void ComponentPool::Free(void* p) noexcept {
    if (!p) return;
    Slab* slab = Slab::Containing(p);
    const std::size_t slot = slab ? slab->SlotOf(p) : 0;
    // Any address inside a taken place passes, since SlotOf rounds down. An unmapped address, a
    // slab's tail or a free place aborts.
    if (!slab || !slab->IsTaken(slot)) NotPooled();
    slab->pool().Release(slab, slot);
}

void ComponentPool::Release(Slab* slab, std::size_t slot) noexcept {
    slab->Poison(slot);
    if constexpr (kQuarantinePlaces == 0) {
        Reclaim(slab, slot);
    } else {
        // Handed out again only once many places were freed after it.
        quarantine_.emplace_back(slab, slot);
        // A waiting place still counts as taken, so its slab cannot become empty and be deleted
        // while the quarantine points at it.
        if (quarantine_.size() - quarantineStart_ <= kQuarantinePlaces) return;
        const auto [oldSlab, oldSlot] = quarantine_[quarantineStart_++];
        if (quarantineStart_ * 2 > quarantine_.size()) {
            quarantine_.erase(quarantine_.begin(), quarantine_.begin() + static_cast<std::ptrdiff_t>(quarantineStart_));
            quarantineStart_ = 0;
        }
        Reclaim(oldSlab, oldSlot);
    }
}

void ComponentPool::Reclaim(Slab* slab, std::size_t slot) noexcept {
    slab->Give(slot);
    const std::size_t index = slab->index();
    firstWithRoom_ = std::min(firstWithRoom_, index);
    // An empty slab goes back to the system, unless it is the pool's last.
    if (!slab->IsEmpty() || slabs_.size() == 1) return;
    // This deletes the slab, so its index was read before. Later slabs move down one and must be
    // renumbered, or their next Reclaim would test and erase the wrong entry.
    slabs_.erase(slabs_.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = index; i < slabs_.size(); ++i) slabs_[i]->SetIndex(i);
}

TokenLink** ComponentPool::TokenListAt(const void* p) {
    Slab* slab = Slab::Containing(p);
    if (!slab) return nullptr;
    const std::size_t slot = slab->SlotOf(p);
    return slab->IsTaken(slot) ? slab->TokensOf(slot) : nullptr;
}

}  // namespace engine::detail
