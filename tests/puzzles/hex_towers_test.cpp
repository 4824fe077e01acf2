// The hex towers, played by finger: the top piece of a tower is carried to another tower and stays
// there only on a larger piece or an empty tower.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/transform.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "puzzles/ch2/ch2_hex_towers_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH2_HexTowers_MG_ActionAnimator;
using logic_test::Lines;

// Towers West, Middle and East at x = -2, 0, 2; West starts with the big piece (size 2) under the small
// one (size 1). The k-th piece from the base sits at y = -0.3 + 0.2k; with k pieces the pin stands at
// y = 0.5 + 0.1k. East solves the puzzle with two pieces.
class HexTowersTest : public puzzles_test::TouchFixture {
protected:
    HexTowersTest() {
        {
            engine::BuildScope scope;
            auto done = AddVerifier<game::CustomSignalEventVerifier>();
            done->SetCustomSignal("towers_solved");
            Connect(done, Probe("towers_solved"));
            sounds = RecordSounds();
            big = {engine::GameObject::Create("big"), 2};
            small = {engine::GameObject::Create("small"), 1};
            minigame = ObjectWith<CH2_HexTowers_MG_ActionAnimator>("towers");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("towers_solved");
            minigame->SetAllTowers({Tower("West", -2.0f, {big, small}, -1), Tower("Middle", 0.0f, {}, -1), Tower("East", 2.0f, {}, 2)});
        }
        Frames(1);
    }

    game::CH2_HexTowers_MG_TowerDesc Tower(const std::string& name, float x, std::vector<game::CH2_HexTowers_MG_HexDesc> pieces,
                                           int target) {
        game::CH2_HexTowers_MG_TowerDesc tower;
        tower.TowerActionObject = MakePiece(name, {x, 0, 10}, 0.8f);
        tower.TowerActionObject->RecieverAnimators().emplace_back(minigame);
        for (int k = 0; k < 3; ++k) {
            tower.PositionsFromBase.emplace_back(Marker(name + "Place", {x, -0.3f + 0.2f * static_cast<float>(k), 10}));
            tower.PinPositionsFromBase.emplace_back(Marker(name + "Pin", {x, 0.5f + 0.1f * static_cast<float>(k), 10}));
        }
        tower.PinGameObject = Marker(name + "PinObject", {x, 2.0f, 10});
        tower.InitPushOnTower = std::move(pieces);
        tower.NumberOfHexesForFinishGame = target;
        return tower;
    }
    static engine::GameObject* Marker(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go;
    }

    game::CH2_HexTowers_MG_TowerDesc& At(int i) { return minigame->AllTowers()[i]; }
    static engine::Vector3 TowerAt(int i) { return {-2.0f + 2.0f * static_cast<float>(i), 0, 10}; }
    void Move(int from, int to) { Drag(TowerAt(from), TowerAt(to), 10, 2); }
    std::vector<int> Sizes(int i) {
        std::vector<int> sizes;
        for (const auto& hex : At(i).TowerQueue) sizes.push_back(hex.HexSize);
        return sizes;
    }
    static engine::Vector3 Where(const engine::GameObject* go) { return go->transform()->position(); }
    void ExpectAt(const engine::GameObject* go, engine::Vector3 at) {
        EXPECT_LT((Where(go) - at).Magnitude(), 1e-4f) << go->name() << " at " << Where(go).x << "," << Where(go).y;
    }

    game::CH2_HexTowers_MG_HexDesc big, small;
    puzzles_test::RecordingAudio* sounds = nullptr;
    CH2_HexTowers_MG_ActionAnimator* minigame = nullptr;
};

TEST_F(HexTowersTest, StartPutsTheOtherTowersPinsOnTheirEmptyPlacesAndStacksThePieces) {
    EXPECT_EQ(Sizes(0), (std::vector<int>{2, 1}));
    ExpectAt(At(0).PinGameObject.get(), {-2, 2, 10});  // the first tower's pin stays
    ExpectAt(At(1).PinGameObject.get(), {0, 0.5f, 10});
    ExpectAt(At(2).PinGameObject.get(), {2, 0.5f, 10});
    ExpectAt(small.HexGameObject.get(), {0, 0, 0});  // where the scene put it
}

TEST_F(HexTowersTest, ThreeMovesStackBothPiecesOnTheFarTowerAndSolveIt) {
    pointer.MovePointer(Screen(TowerAt(0)));
    pointer.PressButton(0);
    Frames(1);
    EXPECT_EQ(minigame->CurrentHex()->HexSize, 1);
    ExpectAt(At(0).PinGameObject.get(), {-2, 0.6f, 10});  // one piece left
    pointer.MovePointer(Screen({-1, 0.5f, 10}));
    Frames(3);
    // Carried on the input plane, which lies through the grab's hit point on the tower's front.
    EXPECT_LT((Where(small.HexGameObject.get()) - engine::Vector3(-0.96f, 0.48f, 9.6f)).Magnitude(), 1e-3f);
    pointer.MovePointer(Screen(TowerAt(1)));
    Frames(2);
    pointer.ReleaseButton(0);
    Frames(2);
    EXPECT_EQ(Sizes(1), std::vector<int>{1});
    ExpectAt(small.HexGameObject.get(), {0, -0.3f, 10});
    ExpectAt(At(1).PinGameObject.get(), {0, 0.6f, 10});
    EXPECT_FALSE(minigame->CurrentHex().has_value());
    EXPECT_EQ(minigame->CurrentHexFromTower(), nullptr);

    Move(0, 2);
    Move(1, 2);
    EXPECT_EQ(Sizes(0), std::vector<int>{});
    EXPECT_EQ(Sizes(2), (std::vector<int>{2, 1}));
    ExpectAt(big.HexGameObject.get(), {2, -0.3f, 10});
    ExpectAt(small.HexGameObject.get(), {2, -0.1f, 10});
    ExpectAt(At(2).PinGameObject.get(), {2, 0.7f, 10});
    EXPECT_EQ(sounds->played, (Lines{"hanoi_pick_S", "hanoi_place_S", "hanoi_pick_S", "hanoi_place_S", "hanoi_pick_S", "hanoi_place_S"}));
    EXPECT_EQ(Journal(), (Lines{"start towers_solved", "finish towers_solved"}));  // at the last release only
}

TEST_F(HexTowersTest, APieceDroppedOnASmallerOrEqualPieceOrOnNothingGoesBack) {
    Move(0, 1);  // small onto the middle
    struct Case {
        int from;
        engine::Vector3 to;
    };
    const Case cases[] = {{0, TowerAt(1)},        // big onto small
                          {1, TowerAt(1)},        // small back onto its own tower: an ordinary placement
                          {0, {-1, -2.0f, 10}}};  // on empty space
    for (const Case& c : cases) {
        sounds->played.clear();
        Drag(TowerAt(c.from), c.to, 10, 2);
        EXPECT_EQ(Sizes(0), std::vector<int>{2}) << c.to.x;
        EXPECT_EQ(Sizes(1), std::vector<int>{1}) << c.to.x;
        EXPECT_EQ(sounds->played, (Lines{"hanoi_pick_S", "hanoi_place_S"})) << c.to.x;
        EXPECT_EQ(Journal(), Lines{});
        ExpectAt(big.HexGameObject.get(), {-2, -0.3f, 10});
        ExpectAt(small.HexGameObject.get(), {0, -0.3f, 10});
        ExpectAt(At(0).PinGameObject.get(), {-2, 0.6f, 10});
    }
}

TEST_F(HexTowersTest, AGrabOnAnEmptyTowerPicksNothingAndItsReleaseOnlyChecksTheEnd) {
    At(1).NumberOfHexesForFinishGame = 0;  // the empty middle counts as solved
    Drag(TowerAt(1), TowerAt(2), 10, 2);
    EXPECT_EQ(Journal(), (Lines{"start towers_solved", "finish towers_solved"}));
    EXPECT_EQ(sounds->played, Lines{});
    EXPECT_EQ(Sizes(1), std::vector<int>{});
    EXPECT_EQ(Sizes(2), std::vector<int>{});
    ExpectAt(At(1).PinGameObject.get(), {0, 0.5f, 10});
}

TEST_F(HexTowersTest, AnotherTowersGrabWhileAPieceIsHeldLosesNothing) {
    Press(TowerAt(0));
    ASSERT_EQ(minigame->CurrentHex()->HexSize, 1);
    game::ActionObject* middle = At(1).TowerActionObject.get();
    minigame->InitActionAnimation(TowerAt(1), middle);  // a second finger on the middle tower
    minigame->FinishingActionAnimation(middle);
    EXPECT_EQ(minigame->CurrentHex()->HexSize, 1);
    EXPECT_EQ(minigame->CurrentHexFromTower(), &At(0));
    Glide(TowerAt(0), TowerAt(2), 10);
    Lift();
    EXPECT_EQ(Sizes(0), std::vector<int>{2});
    EXPECT_EQ(Sizes(1), std::vector<int>{});
    EXPECT_EQ(Sizes(2), std::vector<int>{1});
    EXPECT_EQ(sounds->played, (Lines{"hanoi_pick_S", "hanoi_place_S"}));
}

TEST_F(HexTowersTest, WithoutATargetCountTheTowersNeverFinish) {
    At(2).NumberOfHexesForFinishGame = -1;
    Move(0, 1);
    Move(0, 2);
    Move(1, 2);
    EXPECT_EQ(Sizes(2), (std::vector<int>{2, 1}));
    const Lines journal = Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start towers_solved"), 0);
}

}  // namespace
