// The sample chapter's inventory with twenty carried items in twenty slots: the slots showing them
// all, and a steady frame with an item in hand following the finger (heap allocations per frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/inventory_content.h"
#include "engine/build_scope.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/ui/graphic.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "progress/inventory/ui_inventory_slot.h"
#include "sample_game.h"

namespace {

constexpr int kItems = 20;

// The chapter with nineteen slots more than the sample's one, added as the chapter loads so that they
// wake before its loading finishes, and twenty items carried: the key first, then nineteen others.
struct FullInventory {
    FullInventory() {
        auto added = engine::SceneManager::sceneLoaded().Subscribe([](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != content::kChapterScene) return;
            engine::Transform* canvas = engine::GameObject::Find("Interface")->transform();
            engine::Transform* parking = engine::GameObject::Find("Out of render")->transform();
            engine::BuildScope scope;
            for (int i = 1; i < kItems; ++i) {
                const float x = 250.0f + 140.0f * static_cast<float>(i % 10);
                content::AddInventorySlot(canvas, parking, i, {x, 250.0f + 150.0f * static_cast<float>(i / 10), 0.0f});
            }
        });
        game.StartChapter();
        game.Run(120);
        inventory = game::InventoryManager::Instance();
        std::vector<std::shared_ptr<game::InventoryObject>> items{inventory->AvailableItems().front()};
        for (int i = 1; i < kItems; ++i) {
            auto item = engine::MakeAsset<game::InventoryObject>("Item " + std::to_string(i));
            item->SetInvObjectName("Item " + std::to_string(i));
            item->SetSlotTexture("item.png");
            item->SetObjectPrefab(items.front()->ObjectPrefab());
            items.push_back(item);
        }
        inventory->SetAvailableItems(items);
        for (const auto& item : items) inventory->AddToInventory(item, false, false);
        game.Run(30);
    }

    bench::SampleGame game{"inventory_bench"};
    game::InventoryManager* inventory = nullptr;
};

void BM_InventoryShowsTwentyItems(benchmark::State& state) {
    FullInventory full;
    const auto* last = engine::GameObject::Find("Inventory slot 19")->GetComponent<game::UIInventorySlot>();
    if (full.inventory->CurrentItems().size() != kItems || last->SlotImage->sprite != "item.png") {
        state.SkipWithError("the twenty items are not shown");
        return;
    }
    const auto before = bench::AllocationCount();
    std::int64_t refreshes = 0;
    for (auto _ : state) {
        full.inventory->RefreshInventoryUI();  // every slot shows its item again
        ++refreshes;
    }
    state.counters["allocs_per_refresh"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(refreshes);
}
BENCHMARK(BM_InventoryShowsTwentyItems)->Unit(benchmark::kMicrosecond);

void BM_ItemInHandSteadyFrame(benchmark::State& state) {
    FullInventory full;
    auto& in = engine::Input::scripted();
    engine::Vector2 finger{100.0f, 100.0f};  // the first slot: the key
    in.BeginTouch(0, finger);
    full.game.Run(1);
    for (int i = 0; i < 20; ++i) {  // out of the slot, with the key taken in hand on the way
        finger.x += 20.0f;
        finger.y += 20.0f;
        in.MoveTouch(0, finger);
        full.game.Run(1);
    }
    if (!full.inventory->CurrentlyHandling()) {
        state.SkipWithError("no item in hand");
        return;
    }
    float step = 4.0f;
    std::uint64_t allocations = 0;
    std::int64_t frames = 0, allocating = 0;
    for (auto _ : state) {
        if (finger.x > 1400.0f || finger.x < 500.0f) step = -step;
        finger.x += step;
        in.MoveTouch(0, finger);
        const auto a0 = bench::AllocationCount();
        full.game.runtime.Step(bench::kFrame);
        const auto made = bench::AllocationCount() - a0;
        allocations += made;
        allocating += made > 0 ? 1 : 0;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // The chapter's own timed events (a hint coming up, say) may allocate in a frame of their own.
    state.counters["frames_allocating"] = static_cast<double>(allocating);
    in.EndTouch(0, finger);
    full.game.Run(1);
}
BENCHMARK(BM_ItemInHandSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
