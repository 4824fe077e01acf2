// A destroyed component or object receives nothing more (no event, routine step or callback), and
// engine operations on a destroyed object are refused. Its memory lives on to the end of the frame,
// which is where these tests look.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/objects.h"
#include "engine/scene.h"

namespace {

// Holds its tokens the ways components do: a member token, a token set, and a token inside a member.
struct Listener : engine::Script {
    struct Held {
        engine::Subscription token;
    };
    engine::Subscription token;
    engine::SubscriptionSet set;
    Held held;
    void Listen(engine::Event<>& event, int& calls) {
        token = event.Subscribe([&calls] { ++calls; });
        set.Add(event.Subscribe([&calls] { ++calls; }));
        held.token = event.Subscribe([&calls] { ++calls; });
    }
};

struct DestroyCase {
    const char* name;
    // Destroys the listener (or an object above it) and raises the event while its memory still lives.
    std::function<void(engine::Runtime&, Listener&, engine::Event<>&)> destroyAndRaise;
};

void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }

class DestroyedObjects : public ::testing::TestWithParam<DestroyCase> {
protected:
    engine::Runtime rt;
};

TEST_P(DestroyedObjects, ReceiveNoEventFromTheMomentTheyAreDestroyed) {
    engine::Event<> event;
    auto* parent = engine::GameObject::Create("parent");
    auto* dead = engine::GameObject::Create("dead", parent->transform())->AddComponent<Listener>();
    auto* alive = engine::GameObject::Create("alive")->AddComponent<Listener>();
    int deadCalls = 0;
    int aliveCalls = 0;
    dead->Listen(event, deadCalls);
    alive->Listen(event, aliveCalls);
    rt.Step(0.01f);

    GetParam().destroyAndRaise(rt, *dead, event);
    EXPECT_EQ(deadCalls, 0);
    EXPECT_EQ(aliveCalls, 3);
    EXPECT_EQ(event.subscriberCount(), 3u);
    rt.Step(0.01f);
    event.Raise();
    EXPECT_EQ(deadCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Events, DestroyedObjects,
    ::testing::Values(
        DestroyCase{"DestroyImmediateOfTheComponent",
                    [](engine::Runtime&, Listener& l, engine::Event<>& e) {
                        engine::DestroyImmediate(&l);
                        e.Raise();
                    }},
        DestroyCase{"DestroyImmediateOfAnObjectAbove",
                    [](engine::Runtime&, Listener& l, engine::Event<>& e) {
                        engine::DestroyImmediate(l.transform()->parent()->gameObject());
                        e.Raise();
                    }},
        // A deferred destroy runs at the end of the frame, before the frame's scene changes.
        DestroyCase{"DestroyAtTheEndOfTheFrameThenASceneLoadInThatFrame",
                    [](engine::Runtime& rt, Listener& l, engine::Event<>& e) {
                        rt.RegisterScene("next", [&e](engine::Scene&) { e.Raise(); });
                        engine::Destroy(l.gameObject());
                        rt.RequestLoad("next", engine::LoadSceneMode::Additive);
                        rt.Step(0.01f);
                    }}),
    [](const ::testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });

// Routines started while a component is destroyed end with it.
struct Stepper : engine::Script {
    int* steps = nullptr;
    engine::Routine EveryEndOfFrame() {
        for (;;) {
            ++*steps;
            co_await engine::WaitForEndOfFrame();
        }
    }
    void OnDestroy() override { StartRoutine(EveryEndOfFrame()); }
};

struct Destroyer : engine::Script {
    std::function<void()> destroy;
    void Update() override {
        if (destroy) destroy();
        destroy = nullptr;
    }
};

TEST(DestroyedObjectRoutines, NoStepAfterTheDestroyWhateverStartedThem) {
    const std::vector<std::pair<const char*, std::function<void(Stepper*)>>> cases = {
        {"component", [](Stepper* s) { engine::DestroyImmediate(s); }},
        {"object", [](Stepper* s) { engine::DestroyImmediate(s->gameObject()); }},
    };
    for (const auto& [what, destroy] : cases) {
        SCOPED_TRACE(what);
        engine::Runtime rt;
        int steps = 0;
        auto* stepper = engine::GameObject::Create("stepper")->AddComponent<Stepper>();
        stepper->steps = &steps;
        auto* destroyer = engine::GameObject::Create("destroyer")->AddComponent<Destroyer>();
        destroyer->destroy = [stepper, destroy] { destroy(stepper); };
        rt.Step(0.01f);  // destroyed in Update; the first step runs inside OnDestroy
        EXPECT_EQ(steps, 1);
        rt.Step(0.01f);
        EXPECT_EQ(steps, 1);
    }
}

// Each operation on a destroyed object, and moving a live object under one, leaves every list as it was.
TEST(DestroyedObjectOperations, AreRefusedAndLeaveTheSceneAsItWas) {
    const std::vector<std::pair<const char*, std::function<void(engine::Transform* dead, engine::Transform* live)>>>
        operations = {
            {"SetAsFirstSibling", [](engine::Transform* d, engine::Transform*) { d->SetAsFirstSibling(); }},
            {"SetAsLastSibling", [](engine::Transform* d, engine::Transform*) { d->SetAsLastSibling(); }},
            {"SetSiblingIndex", [](engine::Transform* d, engine::Transform*) { d->SetSiblingIndex(1); }},
            {"SetParent", [](engine::Transform* d, engine::Transform* l) { d->SetParent(l); }},
            {"SetParentOfALiveObject", [](engine::Transform* d, engine::Transform* l) { l->SetParent(d); }},
            {"DetachChildren", [](engine::Transform* d, engine::Transform*) { d->DetachChildren(); }},
            {"SetActive", [](engine::Transform* d, engine::Transform*) { d->gameObject()->SetActive(false); }},
        };
    for (const auto& [what, operation] : operations) {
        SCOPED_TRACE(what);
        engine::Runtime rt;
        auto* first = engine::GameObject::Create("first");
        auto* dead = engine::GameObject::Create("dead");
        auto* deadChild = engine::GameObject::Create("deadChild", dead->transform());
        auto* live = engine::GameObject::Create("live");
        engine::Scene* scene = first->scene();
        engine::Transform* deadTransform = dead->transform();
        EXPECT_EQ(deadChild->transform()->parent(), deadTransform);
        engine::DestroyImmediate(dead);

        operation(deadTransform, live->transform());
        EXPECT_EQ(scene->GetRootGameObjects(), (std::vector<engine::GameObject*>{first, live}));
        EXPECT_EQ(live->transform()->parent(), nullptr);
        EXPECT_EQ(live->transform()->childCount(), 0);
        EXPECT_TRUE(live->activeInHierarchy());
        rt.Step(0.01f);  // frees the dead objects; the runtime then unloads what is left
    }
}

// While its destroy runs, an object cannot leave the subtree that is being destroyed.
TEST(DestroyedObjectOperations, AnObjectBeingDestroyedCannotEscapeItsDestroy) {
    struct Escaper : engine::Script {
        engine::Transform* refuge = nullptr;
        void OnDestroy() override { transform()->SetParent(refuge); }
    };
    engine::Runtime rt;
    auto* refuge = engine::GameObject::Create("refuge");
    auto* doomed = engine::GameObject::Create("doomed");
    auto* escaper = engine::GameObject::Create("escaper", doomed->transform())->AddComponent<Escaper>();
    escaper->refuge = refuge->transform();
    engine::DestroyImmediate(doomed);
    EXPECT_EQ(refuge->transform()->childCount(), 0);
    EXPECT_EQ(refuge->scene()->GetRootGameObjects(), (std::vector<engine::GameObject*>{refuge}));
    rt.Step(0.01f);
}

}  // namespace
