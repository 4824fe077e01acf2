#pragma once
// Multicast events. Subscribers are called in subscription order over the list as it stood when the
// raise began, so subscribing or unsubscribing inside a raise is safe; a raise allocates nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// Every active token and every non-empty token set is linked in one list, so that destroying an
// object can cut the tokens held inside it at once, before its memory is freed at the end of the
// frame: its callbacks are never called again. Linking costs two stores; a raise costs nothing.
class TokenLink {
protected:
    enum class Kind : std::uint8_t { Token, Set };
    explicit TokenLink(Kind kind) : kind_(kind) {}
    TokenLink(const TokenLink&) = delete;
    TokenLink& operator=(const TokenLink&) = delete;
    ~TokenLink() { Unlink(); }

    void Link() {
        if (linked_) return;
        next_ = first_;
        if (next_) next_->prev_ = this;
        prev_ = nullptr;
        first_ = this;
        linked_ = true;
    }
    void Unlink() {
        if (!linked_) return;
        if (prev_) prev_->next_ = next_;
        else first_ = next_;
        if (next_) next_->prev_ = prev_;
        prev_ = next_ = nullptr;
        linked_ = false;
    }
    // This link takes the other's place in the list (a move).
    void TakePlaceOf(TokenLink& other) {
        Unlink();
        if (!other.linked_) return;
        prev_ = other.prev_;
        next_ = other.next_;
        if (prev_) prev_->next_ = this;
        else first_ = this;
        if (next_) next_->prev_ = this;
        linked_ = true;
        other.prev_ = other.next_ = nullptr;
        other.linked_ = false;
    }

private:
    friend void CutTokensWithin(const ByteRange* ranges, std::size_t count);
    void Cut();

    TokenLink* prev_ = nullptr;
    TokenLink* next_ = nullptr;
    Kind kind_;
    bool linked_ = false;
    static inline TokenLink* first_ = nullptr;
};

// Resets every token and clears every token set that lies inside one of the ranges (sorted by begin,
// not overlapping). The engine calls it when it destroys objects.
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
        core_->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(cb)}));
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
            if (e.id == 0) continue;
            e.callback(args...);
        }
        if (--core->depth == 0 && core->dirty) core->Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t subscriberCount() const {
        std::size_t n = 0;
        for (const auto& e : core_->entries)
            if (e->id != 0) ++n;
        return n;
    }
    void Clear() {
        for (auto& e : core_->entries) e->id = 0;
        core_->dirty = true;
        if (core_->depth == 0) core_->Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Callback callback;
    };
    struct Core : detail::EventCoreBase {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;
        void Remove(std::uint64_t id) override {
            for (auto& e : entries) {
                if (e->id == id) {
                    e->id = 0;
                    if (depth == 0) {
                        Compact();
                    } else {
                        dirty = true;
                    }
                    return;
                }
            }
        }
        void Compact() {
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
