#pragma once
// Multicast events. Subscribers are called in subscription order over the list as it stood when the
// raise began, so subscribing or unsubscribing inside a raise is safe; a raise allocates nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/component_pool.h"

namespace engine {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

// Every active token and every non-empty token set that lies inside a component is kept in that
// component's list (component_pool.h), so that destroying the component can cut them at once, before its
// memory is freed at the end of the frame: its callbacks are never called again. Linking and unlinking
// cost no search and no allocation; a token outside every component is in no list; a raise costs nothing.
class TokenLink {
protected:
    enum class Kind : std::uint8_t { Token, Set };
    explicit TokenLink(Kind kind) : kind_(kind) {}
    TokenLink(const TokenLink&) = delete;
    TokenLink& operator=(const TokenLink&) = delete;
    ~TokenLink() { Unlink(); }

    // Into the list of the component this link lies in, if it lies in one.
    void Link() {
        if (prev_) return;
        TokenLink** head = ComponentPool::TokenListAt(this);
        if (!head) return;
        next_ = *head;
        if (next_) next_->prev_ = &next_;
        *head = this;
        prev_ = head;
    }
    void Unlink() {
        if (!prev_) return;
        *prev_ = next_;
        if (next_) next_->prev_ = prev_;
        prev_ = nullptr;
        next_ = nullptr;
    }
    // A move: the other holds nothing now, this holds what it held.
    void MovedFrom(TokenLink& other, bool holds) {
        other.Unlink();
        if (holds) Link();
    }

private:
    friend void CutTokensInside(const void* const* objects, std::size_t count);
    void Cut();

    TokenLink* next_ = nullptr;
    TokenLink** prev_ = nullptr;  // the pointer that points at this link; null while in no list
    Kind kind_;
};

// Resets every token and clears every token set that lies inside one of the pooled components at these
// addresses. The engine calls it when it destroys components.
void CutTokensInside(const void* const* objects, std::size_t count);
}  // namespace detail

// Owning token of one subscription: unsubscribes when reset or destroyed. Keep it as a member of the
// object whose method the callback calls, so no callback outlives its object; a component's tokens
// (members, or in a SubscriptionSet member) are cut when the component is destroyed.
class Subscription : detail::TokenLink {
public:
    Subscription() : TokenLink(Kind::Token) {}
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : TokenLink(Kind::Token), core_(std::move(core)), id_(id) {
        if (id_ != 0) Link();
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : TokenLink(Kind::Token), core_(std::move(other.core_)), id_(other.id_) {
        other.id_ = 0;
        MovedFrom(other, id_ != 0);
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = other.id_;
            other.id_ = 0;
            MovedFrom(other, id_ != 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        Unlink();
        if (id_ != 0) {
            if (auto core = core_.lock()) core->Remove(id_);
            id_ = 0;
        }
        core_.reset();
    }
    bool IsActive() const { return id_ != 0 && !core_.expired(); }

private:
    friend class detail::TokenLink;
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

// A set of subscriptions released together.
class SubscriptionSet : detail::TokenLink {
public:
    SubscriptionSet() : TokenLink(Kind::Set) {}
    SubscriptionSet(SubscriptionSet&& other) noexcept : TokenLink(Kind::Set), subs_(std::move(other.subs_)) {
        other.subs_.clear();
        MovedFrom(other, !subs_.empty());
    }
    SubscriptionSet& operator=(SubscriptionSet&& other) noexcept {
        if (this != &other) {
            Clear();
            subs_ = std::move(other.subs_);
            other.subs_.clear();
            MovedFrom(other, !subs_.empty());
        }
        return *this;
    }
    ~SubscriptionSet() { Clear(); }

    void Add(Subscription s) {
        subs_.push_back(std::move(s));
        Link();
    }
    void Clear() {
        Unlink();
        subs_.clear();
    }
    std::size_t size() const { return subs_.size(); }

private:
    friend class detail::TokenLink;
    std::vector<Subscription> subs_;
};

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Callback cb) {
        const std::uint64_t id = ++core_->nextId;
        core_->entries.push_back(Entry{true, std::move(cb)});
        core_->ids.push_back(id);
        ++core_->live;
        return Subscription(core_, id);
    }

    // Calls every subscriber that was subscribed when the raise began and has not been removed since.
    void Raise(Args... args) {
        auto core = core_;  // the event may be destroyed by a subscriber
        const std::size_t count = core->entries.size();
        ++core->depth;
        for (std::size_t i = 0; i < count && i < core->entries.size(); ++i) {
            // A deque: a subscribe during the call appends without moving the running callback.
            Entry& e = core->entries[i];
            if (!e.live) continue;
            e.callback(args...);
        }
        if (--core->depth == 0 && core->dirty) core->Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t subscriberCount() const { return core_->live; }
    void Clear() {
        for (auto& e : core_->entries) e.live = false;
        core_->live = 0;
        core_->dirty = true;
        if (core_->depth == 0) core_->Compact();
    }

private:
    struct Entry {
        bool live;
        Callback callback;
    };
    // Entries stay in subscription order, so their ids ascend: a removal finds its entry by binary
    // search and marks it. Outside a raise its callback is released at once and the marked entries are
    // swept out once they make up half the list, so dropping n subscriptions costs O(n log n), not
    // O(n^2); removals during a raise are swept when it ends.
    struct Core : detail::EventCoreBase {
        std::deque<Entry> entries;
        std::vector<std::uint64_t> ids;  // of the entries, apart so that a search reads only them
        std::size_t live = 0;
        std::uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;  // removed during a raise
        void Remove(std::uint64_t id) override {
            if (ids.empty() || id < ids.front()) return;
            // Ids ascend by one at least, so this one lies no further than id - ids.front() from the front:
            // with few gaps the search is short.
            const auto end = ids.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(ids.size(), id - ids.front() + 1));
            const auto it = std::lower_bound(ids.begin(), end, id);
            if (it == end || *it != id) return;
            Entry& e = entries[static_cast<std::size_t>(it - ids.begin())];
            if (!e.live) return;
            e.live = false;
            --live;
            if (depth > 0) {
                dirty = true;  // the running callback may be this one: it goes with the sweep
                return;
            }
            // Released after the entry is marked: its captures may remove further subscriptions.
            Callback released = std::move(e.callback);
            e.callback = nullptr;
            CompactIfSparse();
        }
        void CompactIfSparse() {
            if ((entries.size() - live) * 2 > entries.size()) Compact();
        }
        void Compact() {
            dirty = false;
            if (live == entries.size()) return;
            // Ended entries at the front that hold no callback any more go without moving the rest
            // (subscriptions mostly end oldest first); dropping them runs no code.
            std::size_t front = 0;
            while (front < entries.size() && !entries[front].live && !entries[front].callback) ++front;
            entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(front));
            ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(front));
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (!entries[i].live) continue;
                if (kept != i) {
                    std::swap(entries[kept], entries[i]);
                    ids[kept] = ids[i];
                }
                ++kept;
            }
            // The swept entries go from the back one at a time, the ids sorted all the while (theirs now
            // sort last): their callbacks' captures may remove further subscriptions.
            std::fill(ids.begin() + static_cast<std::ptrdiff_t>(kept), ids.end(), UINT64_MAX);
            while (entries.size() > kept) {
                Entry swept = std::move(entries.back());
                entries.pop_back();
                ids.pop_back();
            }
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
