// Steady frames of two chapter minigames: the lamp of a full 15 by 15 labyrinth dragged back and forth
// along its tile's track through the input managers, and the cabinet gears spinning while entered
// with one ring waiting. Measures time and heap allocations; asserts nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/build_scope.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/animator_movable_angular_data.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/input_plane_marker.h"
#include "puzzles/ch1/ch1_lamp_labyrinth_mg_action_animator.h"
#include "puzzles/ch2/ch2_cabinet_gears_mg_action_animator.h"

namespace {

// The same frame length drives every step of both benchmarks, so the simulated motion per frame
// does not depend on how fast the machine runs.
constexpr float kFrame = 0.016f;

// World shared by both benchmarks: a runtime, a main camera and the two input managers. The
// objects are created in the constructor body, when the member rt already exists, and the
// destructor body runs before rt is destroyed.
struct TouchScene {
    TouchScene() {
        // Layer names are set through static calls, not through rt, which is why the destructor
        // has to reset them. Layer 9 is the one Piece puts its colliders on.
        engine::LayerMask::SetLayerName(8, "InputPlane");
        engine::LayerMask::SetLayerName(9, "ActionObjects");
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>();
    }
    ~TouchScene() { engine::LayerMask::ResetNames(); }

    // Projects a world point through the scene's camera and drops the depth, so a touch can be
    // scripted in world units and still land on the object meant.
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Builds something a finger can grab: a cube collider on layer 9 with an ActionObject, and an
    // input plane at the same point. The plane is an object of its own with no parent set here, so
    // it is not carried along by the piece's transform.
    static game::ActionObject* Piece(const std::string& name, engine::Vector3 at, float size) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(9);
        go->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
        auto* piece = go->AddComponent<game::ActionObject>();
        auto* plane = engine::GameObject::Create(name + " plane");
        plane->transform()->SetPosition(at);
        // A quarter turn about x lays the plane's local y axis along the world z axis, the depth
        // axis of these layouts.
        plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
        piece->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());
        return piece;
    }
    template <typename T>
    static T* ObjectWith(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    engine::Runtime rt;
    engine::Camera* camera = nullptr;
};

// Builds the full labyrinth, presses on the lamp and drags it for some warm-up frames, then times
// further frames of the same drag. The library may call the function several times while it
// settles on an iteration count; each call builds a new scene outside the timed loop.
void BM_LampLabyrinthLampHeldFrame(benchmark::State& state) {
    {
        TouchScene scene;
        constexpr int side = game::CH1_LampLabyrinth_MG_ActionAnimator::MaxCellsPerSide;
        constexpr float cell = 1.0f, z = 30.0f;
        // One tuning asset serves every track: two per cell, so 450 tracks for 15 by 15 cells.
        auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("track tuning");
        tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        tuning->SetMinimalMovement(0.001f);
        // Turns a cell index into a world position, row by row from the top left, centred on the
        // origin. With side 15, index 0 gives (-7, 7), index 16 gives (-6, 6) and index 112 gives
        // (0, 0), all at z 30. Both the remainder and the quotient are taken on integers before
        // the cast.
        auto at = [&](int i) {
            return engine::Vector3((static_cast<float>(i % side) - side / 2) * cell, (side / 2 - static_cast<float>(i / side)) * cell, z);
        };
        // With 15 cells a side this is 225 / 2 = 112, row 7 and column 7, the middle cell. It is
        // the middle only for an odd side.
        const int start = side * side / 2;
        game::CH1_LampLabyrinth_MG_ActionAnimator* minigame = nullptr;
        {
            // The scope covers the creation of the objects and all their setters and closes before
            // the first frame. The minigame pointer is declared outside it because the drag and
            // the counters need it later.
            engine::BuildScope scope;
            minigame = TouchScene::ObjectWith<game::CH1_LampLabyrinth_MG_ActionAnimator>("labyrinth");
            std::vector<game::CH1_LampLabyrinth_MG_TileDesc> cells;
            for (int i = 0; i < side * side; ++i) {
                game::CH1_LampLabyrinth_MG_TileDesc desc(i);
                auto* marker = engine::GameObject::Create("cell")->transform();
                marker->SetPosition(at(i));
                desc.StaticDummyPosition = marker;
                auto* crossObject = engine::GameObject::Create("cross");
                // The cross stands 0.6 nearer to z 0 than its cell. The lamp and the touch point
                // use the same offset, so the three have to change together.
                crossObject->transform()->SetPosition(at(i) - engine::Vector3(0, 0, 0.6f));
                // Called twice per cell, for the horizontal and the vertical track. The parent is
                // set without keeping the world position, so the new track sits at the cross
                // itself.
                auto track = [&] {
                    auto* go = engine::GameObject::Create("track");
                    go->transform()->SetParent(crossObject->transform(), false);
                    auto* linear = go->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
                    linear->SetAnimatorData_MovableSimple(tuning);
                    // Half way along the track, which leaves room for the drag to swing to both
                    // sides of the centre.
                    linear->SetInitPhase(0.5f);
                    return linear;
                };
                auto* cross = crossObject->AddComponent<game::ActionAnimatorCrossTile>();
                cross->SetHorizontalLinear(track());
                cross->SetVerticalLinear(track());
                // Half a cell, 0.5, so the arms of two neighbouring crosses, whose centres are 1
                // apart, meet at the border between them.
                cross->SetCenterToSideDistance(cell / 2.0f);
                // The drag below runs along x, so the lamp has to start on the horizontal part.
                cross->SetStartingCrossPart(game::ActionAnimatorCrossTile::CrossPart::Horizontal);
                desc.CrossTile = cross;
                auto* cover = engine::GameObject::Create("cover")->transform();
                cover->SetPosition(at(i));
                desc.TileTransformRoot = cover;
                cells.push_back(std::move(desc));
            }
            game::ActionObject* lamp = TouchScene::Piece("lamp", at(start) - engine::Vector3(0, 0, 0.6f), 0.2f);
            // This entry is what ties the lamp to the minigame here; the lamp_held counter reads
            // the result from the minigame's side.
            lamp->RecieverAnimators().emplace_back(minigame);
            // The list holds side * side descriptors in index order, which has to agree with the
            // row and column counts and the starting index set next.
            minigame->SetTiles(std::move(cells));
            minigame->SetRowsCount(side);
            minigame->SetColumnsCount(side);
            minigame->SetIndexOfStartingTileDescriptor(start);
            // Minimum and maximum are equal, so the turning rate is the same wherever between them
            // it is picked. The warm-up relies on the first flip being over by its end.
            minigame->SetTurningTileMaxDegreesDeltaMin(3600.0f);
            minigame->SetTurningTileMaxDegreesDeltaMax(3600.0f);
        }
        scene.rt.Step(kFrame);

        auto& in = engine::Input::scripted();
        const engine::Vector3 centre = at(start) - engine::Vector3(0, 0, 0.6f);
        // The touch begins on the lamp's centre and gets a frame of its own, so the press is
        // handled before the first move arrives.
        in.BeginTouch(0, scene.Screen(centre));
        scene.rt.Step(kFrame);
        // The finger's offset from the centre. It carries on from the warm-up into the timed loop,
        // so the measured drag starts without a jump.
        float x = 0.0f, step = 0.02f;
        for (int i = 0; i < 30; ++i) {  // the first flip pass ends; the track makes its direction helper
            // The direction is tested before the move, so x can pass 0.3 by about one step, to
            // some 0.32, still inside the 0.5 from centre to side.
            if (x > 0.3f || x < -0.3f) step = -step;
            in.MoveTouch(0, scene.Screen(centre + engine::Vector3(x += step, 0, 0)));
            scene.rt.Step(kFrame);
        }
        // Taken after the warm-up, so building and first-use allocations stay out. Projecting and
        // moving the touch do count, as they happen inside the loop.
        const auto before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            if (x > 0.3f || x < -0.3f) step = -step;  // within the track, short of its edge zones
            in.MoveTouch(0, scene.Screen(centre + engine::Vector3(x += step, 0, 0)));
            scene.rt.Step(kFrame);
            ++frames;
        }
        state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
        // Read before the touch ends, since the release would let go of the lamp. A 0 means the
        // lamp was not held at the end and the figures describe some other frame.
        state.counters["lamp_held"] = minigame->InInputManagerInfluence() ? 1.0 : 0.0;
        // The release gets a frame while the scene still exists, so the scripted input is not left
        // with a finger down.
        in.EndTouch(0, scene.Screen(centre));
        scene.rt.Step(kFrame);
    }
}
// No unit is given, so the times are printed in nanoseconds.
BENCHMARK(BM_LampLabyrinthLampHeldFrame);

// Three rings side by side, one set waiting and two left turning, with no touch at all: the cost
// is that of the minigame running by itself.
void BM_CabinetGearsSpinningFrame(benchmark::State& state) {
    {
        TouchScene scene;
        auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("ring tuning");
        tuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
        // The curve is flat at zero, and all three rings share this asset.
        tuning->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f), 1.0f, 1.0f));
        game::CH2_CabinetGears_MG_ActionAnimator* minigame = nullptr;
        {
            engine::BuildScope scope;
            minigame = TouchScene::ObjectWith<game::CH2_CabinetGears_MG_ActionAnimator>("gears");
            std::vector<game::CH2_CabinetGears_MG_RingDesc> rings;
            for (int i = 0; i < 3; ++i) {
                auto* pivot = engine::GameObject::Create("ring")->transform();
                // Pivots at x -1, 0 and 1; with pieces 0.8 wide, 0.2 stays free between
                // neighbouring colliders.
                pivot->SetPosition({static_cast<float>(i) - 1.0f, 0, 10});
                game::ActionObject* piece = TouchScene::Piece("ring piece", pivot->position(), 0.8f);
                auto* animator = TouchScene::ObjectWith<game::ActionAnimatorTriggerMovableAngular>("ring animator");
                animator->SetAnimationPivot(pivot);
                animator->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
                animator->SetLooped(true);
                animator->SetEndAngle(360.0f);
                animator->SetAnimatedActionObject(piece);
                animator->SetAnimatorData_MovableAngular(tuning);
                // The same asset is set as both the angular and the simple data.
                animator->SetAnimatorData_MovableSimple(tuning);
                game::CH2_CabinetGears_MG_RingDesc ring;
                ring.RingActionObject = piece;
                ring.RingAngularAnimator = animator;
                // The rings get 60, 90 and 120, so no two turn alike.
                ring.SpeedAndDirection = 60.0f + 30.0f * static_cast<float>(i);
                ring.RingCorrectPositions = {engine::MakeAsset<game::PhaseInfo>("right")};
                ring.WaitingTime = 1e9f;  // the first one waits for the whole run
                rings.push_back(std::move(ring));
            }
            minigame->SetRingDescriptors(std::move(rings));
        }
        // A frame passes between building the rings and entering the minigame.
        scene.rt.Step(kFrame);
        minigame->MinigameEnter();
        // The descriptors were moved into the minigame, so the ring is reached through it. All
        // three have the long waiting time, but it matters just for this one, the ring given 60,
        // because no other is told to wait here.
        minigame->RingDescriptors()[0].StartWaiting();
        for (int i = 0; i < 10; ++i) scene.rt.Step(kFrame);
        const auto before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            scene.rt.Step(kFrame);
            ++frames;
        }
        // An average over the run: one stray allocation in 1,000 frames shows as 0.001, not as 0.
        state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    }
}
BENCHMARK(BM_CabinetGearsSpinningFrame);

}  // namespace
