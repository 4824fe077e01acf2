#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/objects.h"
#include "foundation/bezier_curve.h"
#include "player/camera/camera_speed_data.h"
#include "player/camera/phase_animation_data.h"
#include "tests/camera/camera_rig_fixture.h"

namespace camera_test {
namespace {

// Runs a write once, in its update: before the camera's turn in the same frame.
class FrameWriter : public engine::Script {
public:
    std::function<void()> write;

protected:
    void Update() override {
        if (!write) return;
        auto now = std::move(write);
        write = nullptr;
        now();
    }
};

// A chapter-like rig orbiting an object that hangs under a holder, on an entered stage.
struct RestRig {
    engine::Runtime rt;
    CameraRigScene rig{rt};
    std::shared_ptr<game::StagesGraph> graph = engine::MakeAsset<game::StagesGraph>("graph");
    std::shared_ptr<game::Stage> stage = EnterStage(graph, "Hall", {0, 0, 20});
    engine::GameObject* holder = Point("holder", {1, 0, 10});
    engine::GameObject* followed = Point("followed", {0, 0, 0}, engine::Quaternion::Euler(0, 30, 0));
    engine::GameObject* eye = Point("eye", {0, 2, 0});
    FrameWriter* writer = engine::GameObject::Create("writer")->AddComponent<FrameWriter>();
    engine::GameObject* pathEnd = nullptr;
    game::CameraManager* manager = rig.manager;
    game::CameraPrimary* camera = rig.camera;

    RestRig() {
        followed->transform()->SetParent(holder->transform(), false);
        manager->SetNewView_AroundTarget(true, followed, FreeConstraint(30, 20), true, 5.0f, 100.0f, {0, 1, 0},
                                         {0.5f, 0, 0});
    }
};

// Chase speeds of zero: the chasing points stay where they are.
std::shared_ptr<game::CameraSpeedData> StillSpeeds() {
    auto s = engine::MakeAsset<game::CameraSpeedData>("still");
    s->SetSourceFollowSpeed(game::NormalizedXYCurve(1, 0));
    s->SetTargetFollowSpeed(game::NormalizedXYCurve(1, 0));
    s->SetVectorUpFollowSpeed(0);
    return s;
}

// How the rig comes to rest before the write.
enum class Base {
    // On its camera men.
    Settled,
    // Away from its men, with chase speeds of zero.
    Held,
    // Away from its men, in frames of no time.
    Paused,
    // Orbiting a point of a path, which does not rest: nothing tells it when the path moves.
    OnPath,
};

struct WriteCase {
    const char* name;
    Base base;
    std::function<void(RestRig&)> write;
    // Written in an update of the frame instead of before it.
    bool inFrame = false;
    // Whether the write changes what the rig shows, against a rig that went on skipping its frames
    // (else it only must not disturb the rest).
    bool moves = true;
    // Written at the next frame as well.
    std::function<void(RestRig&)> next = nullptr;
};

void Put(std::vector<std::uint32_t>& out, engine::Vector3 v) {
    for (float f : {v.x, v.y, v.z}) out.push_back(std::bit_cast<std::uint32_t>(f));
}

void Put(std::vector<std::uint32_t>& out, const engine::Transform* t) {
    Put(out, t->position());
    const engine::Quaternion q = t->rotation();
    for (float f : {q.x, q.y, q.z, q.w}) out.push_back(std::bit_cast<std::uint32_t>(f));
}

// Everything the rig's frame writes, bit for bit.
std::vector<std::uint32_t> Signature(RestRig& r) {
    std::vector<std::uint32_t> out;
    Put(out, r.camera->transform());
    Put(out, r.camera->CameraSource()->transform());
    Put(out, r.camera->CameraTarget()->transform());
    Put(out, r.manager->CameraManSource()->transform());
    Put(out, r.manager->CameraManTarget()->transform());
    Put(out, r.camera->VectorUpCurrent());
    Put(out, r.camera->VectorUpTarget());
    const game::CameraData& data = r.manager->GetCameraData();
    Put(out, {data.HorizontalAngle(), data.VerticalAngle(), data.Distance()});
    return out;
}

struct Played {
    std::vector<std::vector<std::uint32_t>> frames;  // the signature after each frame from the write on
    std::vector<std::uint32_t> beforeWrite;
    // What a rig that skipped its frames would keep showing.
    std::vector<std::uint32_t> afterWrite;
    bool restedBeforeWrite = false;
};

// Brings the rig to rest as the base says, writes, and plays on. An awake rig has its camera touched
// before every frame (put where it is), which runs its frame in full without moving anything.
Played Play(const WriteCase& c, bool awake) {
    RestRig r;
    float dt = c.base == Base::Paused ? 0.0f : 0.02f;
    if (c.base == Base::Held) r.camera->SetCameraSpeedData(StillSpeeds());
    if (c.base == Base::OnPath) {
        auto* path = engine::GameObject::Create("path")->AddComponent<game::BezierCurve>();
        r.pathEnd = Point("b", {10, 0, 0});
        path->Points() = {Point("a", {0, 0, 0}), r.pathEnd};
        auto data = engine::MakeAsset<game::PhaseAnimationData>("walk");
        data->SetAnimationTime(1.0f);
        r.manager->TargetPhaseAnimationAnimator().SetAnimationPhase(0.3f);
        r.manager->SetNewView_AroundTarget(false, path, data, FreeConstraint(), false, 2.0f, 100.0f, {}, {});
    }
    r.camera->InstantTransition();
    if (c.base != Base::Settled) r.holder->transform()->SetPosition({3, 0, 12});
    const auto step = [&] {
        if (awake) r.camera->transform()->SetPosition(r.camera->transform()->position());
        r.rt.Step(dt);
    };
    for (int i = 0; i < 5; ++i) step();
    Played run;
    run.restedBeforeWrite = r.camera->RigAtRest();
    run.beforeWrite = Signature(r);
    if (c.base == Base::Paused) dt = 0.02f;
    if (c.inFrame)
        r.writer->write = [&] { c.write(r); };
    else
        c.write(r);
    run.afterWrite = Signature(r);
    for (int i = 0; i < 4; ++i) {
        step();
        run.frames.push_back(Signature(r));
        if (i == 0 && c.next) c.next(r);
    }
    return run;
}

using Kind = game::CameraRestRecord::Kind;

TEST(CameraRestRecord, EntriesMatchOnlyBitForBit) {
    const auto same = [](auto a, auto b) {
        game::CameraRestRecord x, y;
        x.Start(Kind::Versions);
        y.Start(Kind::Versions);
        x.Add(a);
        y.Add(b);
        return x == y;
    };
    EXPECT_TRUE(same(1.5f, 1.5f));
    EXPECT_FALSE(same(0.0f, -0.0f));
    EXPECT_TRUE(same(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(same(engine::Vector3{1, 2, 3}, engine::Vector3{1, 2, 4}));
    EXPECT_FALSE(same(std::uint64_t{1} << 40, std::uint64_t{0}));
}

TEST(CameraRestRecord, ARefusedOrOverfullRecordEqualsNothing) {
    game::CameraRestRecord a, b;
    for (game::CameraRestRecord* r : {&a, &b}) {
        r->Start(Kind::Versions);
        r->Add(1.0f);
    }
    EXPECT_TRUE(a == b);
    b.Refuse();
    EXPECT_FALSE(a == b);
    for (game::CameraRestRecord* r : {&a, &b}) {
        r->Start(Kind::Versions);
        for (int i = 0; i < 200; ++i) r->Add(1.0f);
    }
    EXPECT_FALSE(a == b);
}

// A move of a grandparent reaches a transform's version only while the matrices between them are kept:
// the record a rest starts from keeps them.
TEST(CameraRestRecord, TheKeptRecordSeesAMoveOfAnyParent) {
    engine::Runtime rt;
    engine::GameObject* grandparent = Point("grandparent", {1, 0, 0});
    engine::GameObject* parent = Point("parent", {0, 1, 0});
    engine::GameObject* child = Point("child", {0, 0, 1});
    parent->transform()->SetParent(grandparent->transform(), false);
    child->transform()->SetParent(parent->transform(), false);
    for (Kind kind : {Kind::Versions, Kind::KeptVersions}) {
        game::CameraRestRecord at, now;
        at.Start(kind);
        at.Add(child->transform());
        grandparent->transform()->Translate({0, 0, 1});
        now.Start(Kind::Versions);
        now.Add(child->transform());
        EXPECT_EQ(at == now, kind == Kind::Versions);
    }
}

TEST(CameraRest, ARigThatMovedNothingRestsAndKeepsItsPoseBitForBit) {
    RestRig r;
    r.camera->InstantTransition();
    r.rt.Step(0.02f);
    const auto settled = Signature(r);
    for (int i = 0; i < 3; ++i) {
        r.rt.Step(0.02f);
        EXPECT_TRUE(r.camera->RigAtRest());
        EXPECT_EQ(Signature(r), settled);
    }
}

// Each write to what the rig's frame reads, before its turn in the frame or between frames, moves a
// resting rig in that very frame exactly as a rig that never rests.
TEST(CameraRest, EveryWriteToWhatTheFrameReadsIsSeenAtTheNextTurn) {
    const WriteCase cases[] = {
        {"the followed object moves", Base::Settled,
         [](RestRig& r) { r.followed->transform()->SetLocalPosition({0, 0.5f, 0}); }},
        {"the followed object moves in an update", Base::Settled,
         [](RestRig& r) { r.followed->transform()->SetLocalPosition({0, 0.5f, 0}); }, true},
        {"the followed object turns", Base::Settled,
         [](RestRig& r) { r.followed->transform()->SetLocalRotation(engine::Quaternion::Euler(10, 0, 0)); }},
        {"a parent of the followed object moves in an update", Base::Settled,
         [](RestRig& r) { r.holder->transform()->Translate({0, 0, 1}); }, true},
        {"the rig's parent moves", Base::Settled,
         [](RestRig& r) { r.manager->transform()->SetPosition({0, 1, 0}); }},
        {"the camera is moved", Base::Settled,
         [](RestRig& r) { r.camera->transform()->SetPosition({4, 4, 4}); }},
        {"a chasing point is pushed", Base::Settled,
         [](RestRig& r) { r.camera->CameraSource()->transform()->Translate({0, 0.5f, 0}); }},
        {"the view turns", Base::Settled,
         [](RestRig& r) { r.manager->GetCameraData().SetHorizontalAngle(50); }},
        {"the view's offset changes", Base::Settled,
         [](RestRig& r) { r.manager->GetCameraData().SetTargetOffset({0, 2, 0}); }},
        {"the up vector is set", Base::Settled, [](RestRig& r) { r.camera->SetVectorUpCurrent({1, 0, 0}); }},
        {"a head bob", Base::Settled, [](RestRig& r) { r.camera->CameraHeadBob(0.5f, 10.0f); }},
        {"a new view", Base::Settled,
         [](RestRig& r) { r.manager->SetNewView_FromSourceToTargetLocal(false, r.eye, r.followed); }},
        {"a path view with a running animator", Base::Settled,
         [](RestRig& r) {
             auto* path = engine::GameObject::Create("path")->AddComponent<game::BezierCurve>();
             path->Points() = {Point("a", {0, 0, 0}), Point("b", {10, 0, 0})};
             auto data = engine::MakeAsset<game::PhaseAnimationData>("walk");
             data->SetAnimationTime(1.0f);
             r.manager->SetNewView_AroundTarget(false, path, data, FreeConstraint(), false, 2.0f, 100.0f, {}, {});
             r.manager->TargetPhaseAnimationAnimator().StartAnimation();
         }},
        {"a drag", Base::Settled,
         [](RestRig&) {
             // Nothing to grab under the pointer: the press turns the camera.
             engine::Input::scripted().MovePointer({960, 540, 0});
             engine::Input::scripted().PressButton(0);
         },
         false, true, [](RestRig&) { engine::Input::scripted().MovePointer({1000, 500, 0}); }},
        {"another stage", Base::Settled, [](RestRig& r) { EnterStage(r.graph, "Cellar", {0, 5, 0}); }},
        {"the followed object is destroyed", Base::Settled, [](RestRig& r) { engine::Destroy(r.followed); },
         false, false},
        {"the speed asset in force is edited", Base::Held,
         [](RestRig& r) { r.camera->GetCameraSpeedData()->SourceFollowSpeed().SetMax_Y(2); }},
        {"the default speeds", Base::Held, [](RestRig& r) { r.camera->SetCameraSpeedData(nullptr); }},
        {"no smoothing on the stage, in an update", Base::Held,
         [](RestRig& r) { r.stage->NoSmoothingTarget = true; }, true},
        {"time runs again", Base::Paused, [](RestRig&) {}},
        {"a point of the path moves", Base::OnPath,
         [](RestRig& r) { r.pathEnd->transform()->SetPosition({10, 4, 0}); }},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Played resting = Play(c, false);
        const Played awake = Play(c, true);
        EXPECT_EQ(resting.restedBeforeWrite, c.base != Base::OnPath);
        EXPECT_EQ(resting.beforeWrite, awake.beforeWrite);
        ASSERT_EQ(resting.frames.size(), awake.frames.size());
        for (std::size_t i = 0; i < awake.frames.size(); ++i) EXPECT_EQ(resting.frames[i], awake.frames[i]) << i;
        bool moved = false;
        for (const auto& frame : awake.frames) moved = moved || frame != awake.afterWrite;
        EXPECT_EQ(moved, c.moves);
    }
}

}  // namespace
}  // namespace camera_test
