// The sample's hex towers played through: entered from the hall, the two pieces carried to the east
// tower, the end signal recorded and saved; then resumed, with the pieces put back on the east tower
// and the towers out of reach. The resume's scene is read after its last frame.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "content/content.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

class HexTowersPlay : public PlayFixture {};

TEST_F(HexTowersPlay, BothPiecesOnTheEastTowerSolveItAndTheResumeFindsThemThere) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("hex_towers.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("hits Hex towers door", 0, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("stage left Hall, entered HexTowers", at, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("hits Hex tower West", at, &at), 0) << run.trace;
    const int solved = run.FrameOf("signal \"hex_towers_solved\" to Stage HexTowers", at, &at);
    ASSERT_GE(solved, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("value HexTowersSolved = 1", at), solved);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), solved);
    EXPECT_EQ(run.FrameOf("checkpoint", at), solved);
    EXPECT_FALSE(run.Has("stage left HexTowers")) << "no press on a tower counts as a tap";

    Resume(data);
    for (const char* piece : {"Hex big", "Hex small"}) {
        engine::GameObject* object = engine::GameObject::Find(piece);
        engine::GameObject* place = engine::GameObject::Find(std::string(piece) + " solved");
        ASSERT_TRUE(object && place) << piece;
        EXPECT_LT((object->transform()->position() - place->transform()->position()).Magnitude(), 1e-4f) << piece;
    }
    for (const char* tower : {"Hex tower West", "Hex tower Middle", "Hex tower East"}) {
        engine::GameObject* object = engine::GameObject::Find(tower);
        ASSERT_TRUE(object) << tower;
        EXPECT_FALSE(object->GetComponent<engine::Collider>()->enabled()) << tower;
    }
}

}  // namespace
}  // namespace e2e_test
