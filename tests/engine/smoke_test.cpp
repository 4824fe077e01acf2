/*
 * Steps a runtime twice and checks that a script's Update ran once per step and that the frame
 * count agrees with it.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/time.h"

namespace {
struct Counter : engine::MonoBehaviour {
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST(EngineSmoke, UpdatesRun) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("a");
    auto* c = go->AddComponent<Counter>();
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(engine::Time::frameCount(), 2);
}
