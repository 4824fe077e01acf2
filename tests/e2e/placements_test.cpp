// The chapter's placements: each puzzle of the list gets its stage and its door in the hall, and no
// two placements share a name (from which their identifiers are derived), a stage, a door or a place
// in the save.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content.h"
#include "content/placements.h"
#include "content/scenes.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "foundation/identifiable_component.h"
#include "foundation/object_id.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

class PlacementsTest : public PlayFixture {};

TEST(PlacementsListTest, NamesStagesDoorsAndSaveOrdersAreTheirsAlone) {
    std::set<std::string> names, stages, doors;
    std::set<int> saveOrders;
    for (const content::Placement& p : content::ChapterPlacements()) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        EXPECT_TRUE(stages.insert(p.stage).second) << p.stage;
        EXPECT_TRUE(doors.insert(p.door.name).second) << p.door.name;
        EXPECT_TRUE(saveOrders.insert(p.saveOrder).second) << p.name;
        EXPECT_FALSE(p.solvedValue.empty()) << p.name;
        EXPECT_FALSE(p.endSignal.empty()) << p.name;
        EXPECT_NE(p.build, nullptr) << p.name;
    }
}

TEST_F(PlacementsTest, EveryPlacementHasItsStageAndItsDoorInTheChapter) {
    engine::FileSystem::SetDataFolder(root);
    engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");
    runtime = std::make_unique<engine::Runtime>();
    content::RegisterAll(*runtime);
    ASSERT_TRUE(runtime->LoadSceneNow(content::kChapterScene));
    for (const content::Placement& p : content::ChapterPlacements()) {
        SCOPED_TRACE(p.name);
        EXPECT_NE(engine::GameObject::Find("Stage " + p.stage), nullptr);
        engine::GameObject* door = engine::GameObject::Find(p.door.name);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->transform()->position(), p.door.position);
        auto* id = door->GetComponent<game::IdentifiableComponent>();
        ASSERT_NE(id, nullptr);
        ASSERT_NE(id->CompID(), nullptr);
        EXPECT_EQ(id->CompID()->ID(), p.name + "Door_0");
        ASSERT_NE(door->GetComponent<engine::BoxCollider>(), nullptr);
    }
}

}  // namespace
}  // namespace e2e_test
