#pragma once
// Multicast events. Subscribers are called in subscription order over the list as it stood when the
// raise began, so subscribing or unsubscribing inside a raise is safe; a raise allocates nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

// Bytes of one object in memory: [begin, end).
struct ByteRange {
    const std::byte* begin;
    const std::byte* end;
};

// Every active token and every non-empty token set is kept in one index ordered by address, so that
// destroying an object can cut the tokens held inside it at once, before its memory is freed at the
// end of the frame: its callbacks are never called again. Finding them costs a look-up per destroyed
// component, not a walk over every token; a raise costs nothing.
class TokenLink {
protected:
    enum class Kind : std::uint8_t { Token, Set };
    explicit TokenLink(Kind kind) : kind_(kind) {}
    TokenLink(const TokenLink&) = delete;
    TokenLink& operator=(const TokenLink&) = delete;
    ~TokenLink() { Unlink(); }

    void Link() {
        if (linked_) return;
        Index().insert(this);
        linked_ = true;
    }
    void Unlink() {
        if (!linked_) return;
        Index().erase(this);
        linked_ = false;
    }
    // This link takes the other's place in the index (a move).
    void TakePlaceOf(TokenLink& other) {
        Unlink();
        if (!other.linked_) return;
        auto& index = Index();
        auto node = index.extract(&other);  // moved over without allocating
        node.value() = this;
        index.insert(std::move(node));
        linked_ = true;
        other.linked_ = false;
    }

private:
    friend void CutTokensWithin(const ByteRange* ranges, std::size_t count);
    using LinkIndex = std::set<TokenLink*, std::less<TokenLink*>>;
    // Never destroyed: tokens in static objects may unlink during exit.
    static LinkIndex& Index() {
        static auto* index = new LinkIndex;
        return *index;
    }
    void Cut();

    Kind kind_;
    bool linked_ = false;
};

// Resets every token and clears every token set that lies inside one of the ranges. The engine calls
// it when it destroys objects.
void CutTokensWithin(const ByteRange* ranges, std::size_t count);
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
        TakePlaceOf(other);
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = other.id_;
            other.id_ = 0;
            TakePlaceOf(other);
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
        TakePlaceOf(other);
    }
    SubscriptionSet& operator=(SubscriptionSet&& other) noexcept {
        if (this != &other) {
            Clear();
            subs_ = std::move(other.subs_);
            other.subs_.clear();
            TakePlaceOf(other);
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
        core_->entries.push_back(std::make_unique<Entry>(Entry{true, std::move(cb)}));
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
            // Entries are heap-held so a subscribe during the call cannot move the running callback.
            Entry& e = *core->entries[i];
            if (!e.live) continue;
            e.callback(args...);
        }
        if (--core->depth == 0 && core->dirty) core->Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t subscriberCount() const { return core_->live; }
    void Clear() {
        for (auto& e : core_->entries) e->live = false;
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
        std::vector<std::unique_ptr<Entry>> entries;
        std::vector<std::uint64_t> ids;  // of the entries, apart so that a search reads only them
        std::size_t live = 0;
        std::uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;  // removed during a raise
        void Remove(std::uint64_t id) override {
            const auto it = std::lower_bound(ids.begin(), ids.end(), id);
            if (it == ids.end() || *it != id) return;
            Entry& e = *entries[static_cast<std::size_t>(it - ids.begin())];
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
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (!entries[i]->live) continue;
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
                std::unique_ptr<Entry> swept = std::move(entries.back());
                entries.pop_back();
                ids.pop_back();
            }
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
