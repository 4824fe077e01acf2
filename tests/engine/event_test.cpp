#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"

namespace {

TEST(Event, RaisesInSubscriptionOrder) {
    engine::Event<int> ev;
    std::vector<int> got;
    auto a = ev.Subscribe([&](int v) { got.push_back(v * 10 + 1); });
    auto b = ev.Subscribe([&](int v) { got.push_back(v * 10 + 2); });
    ev.Raise(3);
    EXPECT_EQ(got, (std::vector<int>{31, 32}));
}

TEST(Event, ChangesDuringRaiseApplyToTheNextRaise) {
    engine::Event<> ev;
    std::vector<std::string> got;
    engine::Subscription second, added;
    auto first = ev.Subscribe([&] {
        got.push_back("first");
        second.Reset();  // removed during the raise: not called now
        if (!added.IsActive()) added = ev.Subscribe([&] { got.push_back("added"); });
    });
    second = ev.Subscribe([&] { got.push_back("second"); });
    ev.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    got.clear();
    ev.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, TokenUnsubscribesWhenDestroyedAndOutlivesTheEvent) {
    engine::Subscription outlives;
    int calls = 0;
    {
        engine::Event<> ev;
        {
            auto scoped = ev.Subscribe([&] { ++calls; });
            ev.Raise();
        }
        ev.Raise();
        EXPECT_EQ(calls, 1);
        outlives = ev.Subscribe([&] { ++calls; });
        EXPECT_EQ(ev.subscriberCount(), 1u);
    }
    outlives.Reset();  // the event is gone: nothing to reach
    EXPECT_FALSE(outlives.IsActive());
}

TEST(Event, SubscriberMayDestroyTheEventItIsCalledFrom) {
    auto ev = std::make_unique<engine::Event<>>();
    int calls = 0;
    auto a = ev->Subscribe([&] {
        ++calls;
        ev.reset();
    });
    auto b = ev->Subscribe([&] { ++calls; });
    ev->Raise();
    EXPECT_GE(calls, 1);
}

TEST(Event, ManySubscribesDuringRaiseDoNotMoveTheRunningCallback) {
    engine::Event<> ev;
    std::vector<engine::Subscription> subs;
    int calls = 0;
    auto a = ev.Subscribe([&] {
        for (int i = 0; i < 100; ++i) subs.push_back(ev.Subscribe([&] { ++calls; }));
        ++calls;  // touches captures after the list grew
    });
    ev.Raise();
    EXPECT_EQ(calls, 1);
    ev.Raise();
    EXPECT_EQ(calls, 1 + 1 + 100 + 0);  // a adds 100 more that only the next raise sees
}

// Many subscriptions dropped in any order, outside a raise and during one: the rest are still called
// in subscription order, and a callback released on removal may drop further subscriptions.
TEST(Event, DroppingSubscriptionsInAnyOrderKeepsTheRestInOrder) {
    engine::Event<> ev;
    std::vector<int> got;
    std::vector<engine::Subscription> subs;
    for (int i = 0; i < 40; ++i) subs.push_back(ev.Subscribe([&got, i] { got.push_back(i); }));
    for (int i = 0; i < 40; i += 3) subs[static_cast<std::size_t>(i)].Reset();
    for (int i = 38; i > 0; i -= 4) subs[static_cast<std::size_t>(i)].Reset();
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i)
        if (i % 3 != 0 && !(i % 4 == 2)) expected.push_back(i);
    EXPECT_EQ(ev.subscriberCount(), expected.size());
    ev.Raise();
    EXPECT_EQ(got, expected);

    // During a raise: the fourth drops every one, itself included; later ones are not called.
    engine::Event<> other;
    std::vector<engine::Subscription> many;
    got.clear();
    for (int i = 0; i < 10; ++i)
        many.push_back(other.Subscribe([&got, &many, i] {
            got.push_back(i);
            if (i == 3)
                for (auto& s : many) s.Reset();
        }));
    other.Raise();
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(other.subscriberCount(), 0u);
    auto late = other.Subscribe([&got] { got.push_back(99); });
    other.Raise();
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 99}));

    // A callback released on removal that holds a token of the same event drops it as it goes.
    auto held = std::make_shared<engine::Subscription>(ev.Subscribe([&] { got.push_back(100); }));
    engine::Subscription owner = ev.Subscribe([held] {});
    held.reset();
    owner.Reset();
    subs.clear();
    EXPECT_EQ(ev.subscriberCount(), 0u);
    got.clear();
    ev.Raise();
    EXPECT_TRUE(got.empty());

    // Oldest first, with a new subscription in between: the ended ones at the front go apart.
    engine::Event<> queue;
    std::vector<engine::Subscription> fifo;
    for (int i = 0; i < 30; ++i) fifo.push_back(queue.Subscribe([&got, i] { got.push_back(i); }));
    for (std::size_t i = 0; i < 20; ++i) fifo[i].Reset();
    fifo.push_back(queue.Subscribe([&got] { got.push_back(30); }));
    for (std::size_t i = 20; i < 25; ++i) fifo[i].Reset();
    queue.Raise();
    EXPECT_EQ(got, (std::vector<int>{25, 26, 27, 28, 29, 30}));
    fifo[27].Reset();
    fifo[30].Reset();
    got.clear();
    queue.Raise();
    EXPECT_EQ(got, (std::vector<int>{25, 26, 28, 29}));
    EXPECT_EQ(queue.subscriberCount(), 4u);
}

}  // namespace
