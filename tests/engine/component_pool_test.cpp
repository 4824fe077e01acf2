// Components live in per-type pools: side by side in creation order, freed places taken again lowest
// first, the tokens inside each one cut when it is destroyed wherever they came from, and a use after
// free still seen by AddressSanitizer.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects.h"

namespace {

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

struct Walker : engine::Script {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};
struct Other : engine::Script {
    int value = 0;
};

TEST(ComponentPool, ComponentsOfOneTypeSitSideBySideInCreationOrder) {
    engine::Runtime rt;
    std::vector<Walker*> walkers;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* go = engine::GameObject::Create("walker");
        go->AddComponent<Other>();
        walkers.push_back(go->AddComponent<Walker>());
        go->AddComponent<Other>();
    }
    const std::uintptr_t stride = Address(walkers[1]) - Address(walkers[0]);
    EXPECT_GE(stride, sizeof(Walker));
    EXPECT_LT(stride, sizeof(Walker) + alignof(Walker));
    for (std::size_t i = 1; i < walkers.size(); ++i) EXPECT_EQ(Address(walkers[i]) - Address(walkers[i - 1]), stride) << i;
}

// A frame walk reads a script's table pointer and its own fields: with one small field of its own a
// script fills exactly one cache line, and its places start on lines.
TEST(ComponentPool, AScriptWithOneSmallFieldTakesOneCacheLine) {
    EXPECT_EQ(sizeof(Walker), 64u);
    engine::Runtime rt;
    engine::GameObject* go = engine::GameObject::Create("walker");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Address(go->AddComponent<Walker>()) % 64, 0u) << i;
}

TEST(ComponentPool, AFreedPlaceIsTakenAgainLowestFirst) {
    struct Placed : engine::Script {
        std::int64_t payload[3] = {};
    };
    engine::Runtime rt;
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->AddComponent<Placed>();  // keeps the first slab
    // More than the places AddressSanitizer holds back before it hands one out again.
    std::vector<Placed*> freed;
    for (int i = 0; i < 5000; ++i) freed.push_back(holder->AddComponent<Placed>());
    const std::uintptr_t lowest = Address(freed.front());
    for (Placed* p : freed) engine::DestroyImmediate(p);
    rt.Step(0.01f);  // frees them
    EXPECT_EQ(Address(holder->AddComponent<Placed>()), lowest);
}

// A token is cut with the component it lies in when it is destroyed: whether it was made there or moved
// in, and whether the component came from AddComponent or a plain new (as copies are made).
struct Holder : engine::Script {
    engine::Subscription token;
    engine::SubscriptionSet set;
};

// What a case keeps outside the holder.
struct Outside {
    engine::Subscription token;
    engine::SubscriptionSet set;
};

struct MoveCase {
    const char* name;
    // Subscribes f once, in the holder or outside it.
    std::function<void(Holder&, Outside&, engine::Event<>&, const std::function<void()>&)> place;
    bool cut;  // the subscription ends with the holder
};

TEST(ComponentPoolTokens, AreCutWithTheComponentTheyLieIn) {
    using engine::Event;
    using F = const std::function<void()>&;
    const std::vector<MoveCase> cases = {
        {"made in place", [](Holder& h, Outside&, Event<>& e, F f) { h.token = e.Subscribe(f); }, true},
        {"moved in", [](Holder& h, Outside& o, Event<>& e, F f) {
             o.token = e.Subscribe(f);
             h.token = std::move(o.token);
         }, true},
        {"moved out", [](Holder& h, Outside& o, Event<>& e, F f) {
             h.token = e.Subscribe(f);
             o.token = std::move(h.token);
         }, false},
        {"a set moved in", [](Holder& h, Outside& o, Event<>& e, F f) {
             o.set.Add(e.Subscribe(f));
             h.set = std::move(o.set);
         }, true},
        {"a set moved out", [](Holder& h, Outside& o, Event<>& e, F f) {
             h.set.Add(e.Subscribe(f));
             o.set = std::move(h.set);
             h.token = e.Subscribe([] {});  // the holder still holds a token of its own
         }, false},
    };
    for (const bool plainNew : {false, true}) {
        for (const MoveCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (plainNew ? ", plain new" : ", AddComponent"));
            engine::Runtime rt;
            Event<> event;
            Outside outside;
            int calls = 0;
            engine::GameObject* go = engine::GameObject::Create("holder");
            Holder* holder = nullptr;
            if (plainNew) {
                auto made = std::unique_ptr<Holder>(new Holder);
                holder = made.get();
                go->AttachComponent(std::move(made));
            } else {
                holder = go->AddComponent<Holder>();
            }
            c.place(*holder, outside, event, [&calls] { ++calls; });
            event.Raise();
            EXPECT_EQ(calls, 1);
            engine::DestroyImmediate(holder);
            event.Raise();  // the holder's memory still lives here
            EXPECT_EQ(calls, c.cut ? 1 : 2);
            rt.Step(0.01f);
            event.Raise();
            EXPECT_EQ(calls, c.cut ? 1 : 3);
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
TEST(ComponentPoolDeathTest, AUseAfterFreeIsReported) {
    EXPECT_DEATH(
        {
            engine::Runtime rt;
            Walker* walker = engine::GameObject::Create("walker")->AddComponent<Walker>();
            engine::DestroyImmediate(walker->gameObject());
            rt.Step(0.01f);  // frees it
            volatile float* angle = &walker->angle;
            *angle = 1.0f;
        },
        "use-after-poison");
}
#endif

}  // namespace
