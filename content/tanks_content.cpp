#include "content/tanks_content.h"

#include "content/component_layout.h"
#include "content/graph_builder.h"
#include "content/method_call.h"
#include "content/minigame_stage.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "frontend/audio/audio_manager.h"
#include "logic/reflection/reflection_logic_node.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "objects/phase_info.h"
#include "player/input/input_plane_marker.h"
#include "puzzles/ch6/ch6_timeshift_fluid_mg_action_animator.h"

namespace content {

namespace {

using TanksLayout = ComponentLayout<game::CH6_TimeshiftFluidMGActionAnimator>;


// The plan, in units from the stage's pivot: the upper (destination) and lower (source) selectors on
// the left, the valve lever on the right, each turned by a knob on its rim.
constexpr float kTankRim = 0.3f, kTankKnob = 0.1f;
const engine::Vector3 kUpSelector{-1.2f, 0.6f, 0.0f}, kDownSelector{-1.2f, -0.6f, 0.0f}, kValve{1.2f, 0.0f, 0.0f};

// A part turning about the view axis at `at` (from the pivot), by a knob on top of its rim.
game::ActionAnimatorTriggerMovableAngular* Dial(const char* name, engine::Vector3 at, float endAngle,
                                                game::ActionAnimatorTriggerMovableAngular::PhaseList snaps,
                                                const std::shared_ptr<game::AnimatorMovableAngularData>& tuning) {
    return AddKnobDial(name, kTanksPivot + at, kTankRim, kTankKnob, endAngle, std::move(snaps), tuning);
}

// A fluid column: its state "Indicator" is scrubbed by the minigame, never played.
engine::Animator* Column(const char* name, float x) {
    engine::Animator* column = AddStateMachine(name, kTanksPivot + engine::Vector3(x, 0.0f, 0.5f), {"Indicator"});
    column->SetSpeed(0.0f);
    return column;
}

}  // namespace

TanksAssets MakeTanksAssets(const Placement& placement, ChapterFrame& chapter) {
    TanksAssets a;
    MakeMinigameStage(chapter, placement, a);

    // While the chapter loads, solved tanks are shown solved again, by the minigame's method for it.
    auto show = AddMethodCall(*chapter.startGraph, a.minigameId, TanksLayout::IndexOf<game::CH6_TimeshiftFluidMGActionAnimator>(),
                              "REFLNODE_ShowVisualyEndMinigame()");
    Connect(AddSolvedAtLoad(*chapter.startGraph, a.solved), show);
    return a;
}

game::CH6_TimeshiftFluidMGActionAnimator* AddTanks(const TanksAssets& a) {
    auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Tank dial tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    tuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    tuning->SetMinimalMovement(0.01f);
    tuning->SetMinimalSnappingMovement(0.001f);
    // The selectors rest on the left (0), middle (45) and right (90 degrees) tank.
    auto selectorSnaps = [](const char* name) {
        return game::ActionAnimatorTriggerMovableAngular::PhaseList{PhaseRange(name, 0.0f, 0.25f, 0.0f), PhaseRange(name, 0.5f, 0.25f, 0.25f),
                                                                   PhaseRange(name, 1.0f, 0.0f, 0.25f)};
    };
    auto* up = Dial("Tank upper selector", kUpSelector, 90.0f, selectorSnaps("Tank upper selector rest"), tuning);
    auto* down = Dial("Tank lower selector", kDownSelector, 90.0f, selectorSnaps("Tank lower selector rest"), tuning);
    // The valve springs back home from anywhere and pours when pulled to its end.
    auto* valve = Dial("Tank valve", kValve, 60.0f, {PhaseRange("Tank valve home", 0.0f, 1.0f, 0.0f)}, tuning);
    valve->SetImmediateTriggers({PhaseRange("Tank valve open", 1.0f, 0.0f, 0.05f)});

    auto* mgObject = engine::GameObject::Create("Tanks minigame");
    auto* mg = std::get<0>(TanksLayout::AddTo(*mgObject));
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    mg->SetMgEndSignalValue("tanks_solved");
    mg->UpSelector = up->AnimatedActionObject();
    mg->UpSelectorAnimator = up;
    mg->DownSelector = down->AnimatedActionObject();
    mg->DownSelectorAnimator = down;
    mg->ValveLever = valve->AnimatedActionObject();
    mg->ValveLeverAnimator = valve;
    mg->LeftSnap = PhaseRange("Tank left", 0.0f, 0.1f, 0.0f);
    mg->MidSnap = PhaseRange("Tank middle", 0.5f, 0.1f, 0.1f);
    mg->RightSnap = PhaseRange("Tank right", 1.0f, 0.0f, 0.1f);
    // 7 and 6 of 10 at the start; 3, 0 and 10 solve it: the left into the middle, the middle into the right.
    struct Tank {
        game::CH6_TimeshiftFluidMGActionAnimator::TankTube* tube;
        const char* column;
        float x;
        int start, solution;
    };
    for (const Tank& t : {Tank{&mg->LeftTube, "Tank left column", -0.4f, 7, 3}, Tank{&mg->MidTube, "Tank middle column", 0.0f, 6, 0},
                          Tank{&mg->RightTube, "Tank right column", 0.4f, 0, 10}}) {
        t.tube->FluidColumn = Column(t.column, t.x);
        t.tube->StartingState = t.start;
        t.tube->CorrectSolution = t.solution;
    }
    // The pour's sound joins the chapter's catalogue.
    game::AudioManager::Instance()->AddAudioItem(false, std::make_shared<engine::AudioClip>(mg->RelocateLiquidAudioItem, 1.5f));
    for (game::ActionAnimatorTriggerMovableAngular* dial : {up, down, valve}) dial->AnimatedActionObject()->RecieverAnimators().emplace_back(mg);
    return mg;
}

}  // namespace content
