#pragma once
// Where components live: one pool per component type, made of slabs in which the components of that
// type sit side by side in creation order, so that a frame walking them streams through memory instead
// of hopping across the heap. A freed place is taken again lowest address first, so the order holds.
//
// Each place also holds the head of a list of the subscription tokens that lie inside the component
// there (event.h): a destroy cuts exactly those, and a token outside every component costs nothing.
//
// Under AddressSanitizer a free place is poisoned and waits in a quarantine before it is handed out
// again, so that a use after free is still reported.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

class TokenLink;
class Slab;

class ComponentPool {
public:
    ComponentPool(std::size_t slotBytes, std::size_t alignment);
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;
    ~ComponentPool();

    // The pool of one component type.
    template <typename T> static ComponentPool& Of() {
        static ComponentPool& pool = Make(sizeof(T), alignof(T));
        return pool;
    }
    // The pool of one block size, for components made by a plain new (copies made by Clone).
    static ComponentPool& OfSize(std::size_t bytes, std::size_t alignment);

    // A place of at most slotBytes() bytes. Throws std::bad_alloc as new does.
    void* Allocate();
    // Gives back a place that Allocate handed out, from whichever pool.
    static void Free(void* p) noexcept;

    std::size_t slotBytes() const { return slotBytes_; }

    // The head of the token list of the live place that contains p; null when p lies in none.
    static TokenLink** TokenListAt(const void* p);

private:
    friend class Slab;
    static ComponentPool& Make(std::size_t bytes, std::size_t alignment);
    void Release(Slab* slab, std::size_t slot) noexcept;
    void Reclaim(Slab* slab, std::size_t slot) noexcept;

    std::size_t slotBytes_;
    std::vector<std::unique_ptr<Slab>> slabs_;  // in the order they were made
    std::size_t firstWithRoom_ = 0;             // no slab before it has a free place
    std::vector<std::pair<Slab*, std::size_t>> quarantine_;  // AddressSanitizer only: oldest first
    std::size_t quarantineStart_ = 0;
};

}  // namespace engine::detail
