#include <gtest/gtest.h>

#include <memory>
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

}  // namespace
