/*
 * Checks the tutorial's hand, rings, text panel and scroll in small scenes that are built by hand
 * and advanced by fixed frame times. For the hand, timed events in a clip start a ring and choose
 * which scene objects the rings and the finger print go to, and the expected places are world
 * positions turned into canvas coordinates. The root tests tie the place of the hand's parent
 * among its siblings to the state of the pause menu. The panel and scroll tests also compare the
 * names of the sounds that were asked for.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/camera/camera.h"
#include "engine/reflection/reflection_registry.h"
#include "engine/scene.h"
#include "engine/reflection/variant.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/resolution_manager.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/tutorial/instant_scroll.h"
#include "frontend/tutorial/tutorial_hand_anims_root.h"
#include "frontend/tutorial/tutorial_hand_controll.h"
#include "frontend/tutorial/tutorial_logic_node.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "frontend/tutorial/tutorial_ring_animation.h"
#include "frontend_fixture.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "support/log_capture.h"

namespace {

using frontend_test::Key;

// Replaces playback with a list of names, so a test can compare the sounds and their order.
class RecordingAudio : public game::AudioManager {
public:
    void PlayAudioSound(const std::string& itemName) override { played.push_back(itemName); }
    std::vector<std::string> played;
};

// A ring image over the given sprites.
game::TutorialRingAnimation* Ring(int sprites, float fps = 30.0f) {
    // The image starts with the sprite "own", a name that is not in the list s0, s1 and so on, so
    // a sprite set by the animation can be told from the one it began with.
    auto* go = engine::GameObject::Create("Ring");
    go->AddComponent<engine::Image>()->sprite = "own";
    go->AddComponent<engine::RectTransform>();
    auto* ring = go->AddComponent<game::TutorialRingAnimation>();
    for (int i = 0; i < sprites; ++i) ring->SpriteList.push_back("s" + std::to_string(i));
    ring->FPS = fps;
    return ring;
}

// At 30 sprites a second each one is due for 1/30 s. With 1/60 s frames that is two frames a
// sprite, so the nine steps from s0 to s9 take 18 frames. With 0.05 s frames a sprite is due in
// less than a frame, but the ring still moves on by one, giving 9 frames. Catching up with the
// clock would take about 7 frames and skip sprites, which the tolerance of 1 would not let pass.
TEST(TutorialRingTest, RingsStepOneSpriteAtMostPerFrameAndHideAtTheEnd) {
    struct Case {
        float dt;
        int framesShown;  // frames with the image enabled after the start frame
    } cases[] = {{1.0f / 60.0f, 18}, {0.05f, 9}};
    for (const Case& c : cases) {
        // Each case gets its own runtime, so no ring from an earlier case is stepped along with
        // this one.
        engine::Runtime rt;
        game::TutorialRingAnimation* ring = Ring(10);
        auto* image = ring->GetComponent<engine::Image>();
        EXPECT_FALSE(image->enabled()) << "hidden until started";
        rt.Step(c.dt);
        ring->StartAnimation();
        EXPECT_TRUE(image->enabled());
        int shown = 0;
        std::vector<std::string> seen;
        // The cap of 40 ends the loop even if the ring does not hide itself; the count would then
        // be far from the expected one.
        for (int i = 0; i < 40 && image->enabled(); ++i) {
            rt.Step(c.dt);
            if (image->enabled()) ++shown;
            // A sprite is noted when it differs from the last one, so a sprite that came back
            // later would be listed twice.
            if (seen.empty() || seen.back() != image->sprite) seen.push_back(image->sprite);
        }
        EXPECT_NEAR(shown, c.framesShown, 1) << c.dt;
        EXPECT_EQ(seen.back(), "s9") << c.dt;
        EXPECT_LE(seen.size(), 10u) << c.dt;
    }
    engine::Runtime rt;
    // With no sprite or a single one there is nothing to step through, so starting must leave the
    // image hidden. The empty list also checks that no first sprite is read from it.
    for (int n : {0, 1}) {
        game::TutorialRingAnimation* ring = Ring(n);
        ring->StartAnimation();
        EXPECT_FALSE(ring->GetComponent<engine::Image>()->enabled()) << n << " sprites";
    }
}

class TutorialHandTest : public ::testing::Test {
protected:
    // Builds a camera known to the manager as the primary one, a scaled canvas, and a hand with
    // two rings, a finger print and two scene objects to point at.
    TutorialHandTest() {
        cameras = engine::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameras->RegisterPrimaryCamera(cameraObject->AddComponent<game::CameraPrimary>());
        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        // With a factor other than 1, a position left in screen pixels differs from the right
        // canvas position and fails the comparison.
        canvas->SetScaleFactor(2.0f);
        handObject = engine::GameObject::Create("Hand", canvasObject->transform());
        // The hand starts inactive because playing a clip has to switch it on.
        handObject->SetActive(false);
        clips = handObject->AddComponent<engine::Animation>();
        hand = handObject->AddComponent<game::TutorialHandControll>();
        hand->OurCanvas = canvas;
        hand->RingAnim1 = Ring(10);
        hand->RingAnim2 = Ring(10);
        auto* print = engine::GameObject::Create("Print");
        hand->FingerPrint = print->AddComponent<engine::RectTransform>();
        target = engine::GameObject::Create("Lever")->transform();
        target->SetPosition({1, 0.5f, 6});
        other = engine::GameObject::Create("Door")->transform();
        other->SetPosition({-1, 0, 8});
        // Clip events name their object by its index in this list: 0 is the lever and 1 is the
        // door.
        hand->GameobjectList = {target, other};
        auto clip = std::make_shared<engine::AnimationClip>("tap", 1.0f);
        // Each event holds a time in seconds, a method name and an integer. The last one is due at
        // 0.3 s, so a run of 0.4 s passes them all. No event starts the second ring, which must
        // stay hidden although it is moved along with the first.
        clip->events = {{0.1f, "StartRing1Anim", 0}, {0.2f, "MoveRingsOnGameObject", 0}, {0.3f, "MoveFingerPrintOnGameObject", 1}};
        clips->AddClip(clip, "tap");
    }
    // Works out the expected place independently of the hand: screen point divided by the canvas
    // scale. The 2 here has to match the factor given to SetScaleFactor.
    engine::Vector2 OnCanvas(engine::Transform* t) const {
        const engine::Vector3 p = camera->WorldToScreenPoint(t->position());
        return engine::Vector2(p.x / 2.0f, p.y / 2.0f);
    }
    static engine::Vector2 At(engine::Component* c) { return c->GetComponent<engine::RectTransform>()->anchoredPosition(); }

    // The raw pointers below refer to objects living in this runtime's scene; the fixture does not
    // delete them itself.
    engine::Runtime rt;
    game::CameraManager* cameras = nullptr;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* handObject = nullptr;
    engine::Animation* clips = nullptr;
    game::TutorialHandControll* hand = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* other = nullptr;
};

TEST_F(TutorialHandTest, ClipEventsStartTheRingsAndTheyFollowTheirTargetOnScreen) {
    // Graphs reach the hand by name.
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*hand);
    ASSERT_NE(type, nullptr);
    // The method is looked up by name and parameter types, so the lookup fails if the parameter is
    // no longer a single string, even when the name still fits.
    const std::array<const engine::ReflectedType*, 1> text{&engine::ReflectionRegistry::Instance().TypeOf<std::string>()};
    const engine::ReflectedMethod* play = type->FindMethod("REFLNODE_PlayAnimation", text);
    ASSERT_NE(play, nullptr);
    std::string error;
    const std::array<engine::Variant, 1> tap{engine::Variant(std::string("tap"))};
    ASSERT_TRUE(play->Invoke(*hand, tap, error)) << error;
    EXPECT_TRUE(handObject->activeSelf());
    // 8 frames make 0.4 s. The ring started at about 0.1 s and needs some nine frames for its ten
    // sprites, so it is still showing when it is checked.
    for (int i = 0; i < 8; ++i) rt.Step(0.05f);
    EXPECT_TRUE(hand->RingAnim1->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(hand->RingAnim2->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(At(hand->RingAnim1.get()), OnCanvas(target));
    EXPECT_EQ(At(hand->RingAnim2.get()), OnCanvas(target));
    EXPECT_EQ(At(hand->FingerPrint.get()), OnCanvas(other));
    // Moving the object after the event has fired tells following apart from being placed once.
    target->SetPosition({0, -1, 4});
    rt.Step(0.05f);
    EXPECT_EQ(At(hand->RingAnim1.get()), OnCanvas(target)) << "followed every frame";

    hand->REFLNODE_StopAnimation();
    EXPECT_FALSE(handObject->activeSelf());
    EXPECT_FALSE(clips->IsPlaying());
    EXPECT_FALSE(hand->RingAnim1->GetComponent<engine::Image>()->enabled());
    // The hand is switched on again so that it gets its frames. While it is inactive, the ring
    // would stay put whether or not the stop had ended the following.
    handObject->SetActive(true);
    const engine::Vector2 stayed = At(hand->RingAnim1.get());
    target->SetPosition({2, 2, 9});
    rt.Step(0.05f);
    EXPECT_EQ(At(hand->RingAnim1.get()), stayed) << "no following after a stop";

    // A follow index outside the list is logged and ends the following.
    testing_support::LogCapture log;
    // The list has two entries, so 5 is out of range. Two frames with a single warning show that
    // the first failure ends the following; otherwise there would be a warning in each frame.
    hand->MoveRingsOnGameObject(5);
    rt.Step(0.05f);
    rt.Step(0.05f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(TutorialRootTest, TheRootAnchorsAsAskedAndGoesBeneathTheOpenPauseMenu) {
    engine::Runtime rt;
    auto* canvas = engine::GameObject::Create("Canvas");
    // This root is made while no pause manager exists, and the check below makes sure that it did
    // not create one by asking for it.
    auto* lone = engine::GameObject::Create("Lone root", canvas->transform());
    lone->AddComponent<engine::RectTransform>();
    lone->AddComponent<game::TutorialHandAnimsRoot>();
    EXPECT_FALSE(game::PauseMenuManager::InstanceExists()) << "no pause manager is made for the root";

    engine::GameObject::Create("Audio")->AddComponent<RecordingAudio>();
    auto* pauseAnimator = progress_test::PanelObject("Pause panel");
    auto* pausePanel = pauseAnimator->gameObject()->AddComponent<game::BaseAnimationUI>();
    pausePanel->SetPanelAnimator(pauseAnimator);
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<game::PauseMenuManager>();
    pause->SetPausePanel(pausePanel);
    auto* rootObject = engine::GameObject::Create("Hand root", canvas->transform());
    auto* rect = rootObject->AddComponent<engine::RectTransform>();
    auto* root = rootObject->AddComponent<game::TutorialHandAnimsRoot>();
    // A sibling after the root puts it in the middle: index 1 of 0 to 2. Moving to the front on
    // pause and to the end on resume are then both real changes, not places it already had.
    engine::GameObject::Create("Panel after", canvas->transform());

    struct Case {
        // A pointer to a member function lets one loop run the four anchor methods, which share a
        // signature.
        void (game::TutorialHandAnimsRoot::*anchor)(float, float);
        engine::Vector2 min, max;
    } cases[] = {{&game::TutorialHandAnimsRoot::REFLNODE_SetAnchorLeft, {0, 0.5f}, {0, 0.5f}},
                 {&game::TutorialHandAnimsRoot::REFLNODE_SetAnchorRight, {1, 0.5f}, {1, 0.5f}},
                 {&game::TutorialHandAnimsRoot::REFLNODE_SetAnchorCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
                 {&game::TutorialHandAnimsRoot::REFLNODE_SetAnchorCenterWhole, {0, 0}, {1, 1}}};
    for (const Case& c : cases) {
        // Position and size are made non-zero before each call, so that the zeros checked below
        // must come from the anchor method. The arguments 7 and 9 must not turn up in either of
        // them.
        rect->SetAnchoredPosition({30, 40});
        rect->SetSizeDelta({50, 60});
        (root->*c.anchor)(7.0f, 9.0f);
        EXPECT_EQ(rect->anchorMin(), c.min);
        EXPECT_EQ(rect->anchorMax(), c.max);
        EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0, 0));
    }

    rt.Step(0.05f);
    pause->PauseMenu();
    // The root goes beneath at once, with no frame in between. Its return to the top is checked
    // after 8 frames, or 0.4 s, from the second call.
    EXPECT_EQ(rootObject->transform()->GetSiblingIndex(), 0);
    for (int i = 0; i < 6; ++i) rt.Step(0.05f);
    pause->PauseMenu();
    for (int i = 0; i < 8; ++i) rt.Step(0.05f);
    EXPECT_EQ(rootObject->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
    engine::DestroyImmediate(rootObject);
    // This call changes the pause state once more, so a handler still registered for the destroyed
    // root would be run on a dead object.
    pause->PauseMenu();  // no listener of the destroyed root is left
}

// A pause change in the frame of the root's destroy does not put the dead root back into the scene.
TEST(TutorialRootTest, RootDestroyedThisFrameStaysOutOfTheScene) {
    engine::Runtime rt;
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* pauseObject = engine::GameObject::Create("Pause");
    auto* pause = pauseObject->AddComponent<game::PauseMenuManager>();
    auto* rootObject = engine::GameObject::Create("Hand root", canvas->transform());
    rootObject->AddComponent<engine::RectTransform>();
    rootObject->AddComponent<game::TutorialHandAnimsRoot>();
    engine::Scene* scene = canvas->scene();

    engine::DestroyImmediate(rootObject);
    // Raised directly, so the handlers run without a pause panel having to be set up.
    pause->PauseMenuChangedEvent.Raise(true);
    rt.Step(0.05f);
    // The comparison covers the full list of root objects, so a destroyed root that was moved or
    // given a parent again would show up here or among the canvas children.
    EXPECT_EQ(scene->GetRootGameObjects(), (std::vector<engine::GameObject*>{canvas, pauseObject}));
    EXPECT_EQ(canvas->transform()->childCount(), 0);
}

class TutorialPanelTest : public frontend_test::MenuTest {};

TEST_F(TutorialPanelTest, TheNodeShowsAndHidesTheTutorialTextWithItsSound) {
    frontend_test::RegisterPack("EN", {"Swipe"});
    Localisation()->LanguagePackLoad("EN");
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<RecordingAudio>();
    auto* managerObject = engine::GameObject::Create("Tutorial");
    // Inactive until panel and label are set, so the manager does not wake with empty references.
    managerObject->SetActive(false);
    auto* tutorial = managerObject->AddComponent<game::TutorialManager>();
    engine::Animator* panel = progress_test::PanelObject("Tutorial panel");
    panel->gameObject()->SetActive(true);
    game::UISetterLanguage* label = Label("Tutorial text", panel->transform());
    tutorial->SetPanelAnimator(panel);
    tutorial->SetUIText(label);
    managerObject->SetActive(true);
    // The nodes are plain locals without a graph. Their work is done in NodeExecutionFinish, so
    // calling it directly is enough, and the text is there before any frame has run.
    game::TutorialLogicNode show;
    show.SetTutorialItem(Key("Swipe"));
    show.NodeExecutionFinish();
    EXPECT_EQ(Shown(label), "EN:Swipe");
    EXPECT_EQ(audio->played, std::vector<std::string>{"ui_text_tutorial_S"});
    Frames(4);
    game::TutorialLogicNode hide;
    hide.SetOperation(game::TutorialOperationEnum::Hide);
    // Hiding hands on through output 1 straight away; the panel needs the following frames to
    // reach its closed state.
    EXPECT_EQ(hide.NodeExecutionFinish(), game::NodeSlotEnum::S1);
    Frames(6);
    EXPECT_TRUE(tutorial->panelInClosedState());
    // A key asset with an empty text key is shown too, unlike on the black bar.
    tutorial->showText(Key(""));
    EXPECT_EQ(audio->played.size(), 2u);
}

// The wider distance of 0.5 applies at a ratio of 1.5, and 0.3 applies from 1.55 on, so the two
// nearest cases pin the switch between them.
TEST(InstantScrollTest, TheScrollGoesBeforeTheEyeByTheScreensShape) {
    struct Case {
        float ratio, distance;
    } cases[] = {{1.5f, 0.5f}, {1.55f, 0.3f}, {2.0f, 0.3f}};
    for (const Case& c : cases) {
        engine::Runtime rt;
        auto* audio = engine::GameObject::Create("Audio")->AddComponent<RecordingAudio>();
        auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        engine::GameObject::Create("Resolution")->AddComponent<game::ResolutionManager>()->aspectRatio = c.ratio;
        // The eye is at z 3 and looks along z towards 13, so the scroll belongs at 3 plus the
        // distance: 3.5 in the first case and 3.3 in the others.
        cameras->CameraManSource()->transform()->SetPosition({1, 2, 3});
        cameras->CameraManTarget()->transform()->SetPosition({1, 2, 13});
        auto* scroll = engine::GameObject::Create("Scroll")->AddComponent<game::InstantScroll>();
        scroll->DistanceFromCamera = 0.3f;
        scroll->DistanceFromCameraLARatio = 0.5f;
        // Switched off first, so that the active state checked below must come from putting the
        // scroll into the scene.
        scroll->gameObject()->SetActive(false);
        scroll->REFLNODE_PutScrollIntoScene();
        EXPECT_TRUE(scroll->gameObject()->activeSelf());
        const engine::Vector3 p = scroll->transform()->position();
        EXPECT_NEAR(p.z, 3.0f + c.distance, 1e-4f) << c.ratio;
        // The scroll faces the same way as the view, from source to target, not back towards the
        // eye.
        EXPECT_NEAR((scroll->transform()->forward() - engine::Vector3(0, 0, 1)).Magnitude(), 0.0f, 1e-4f);
        scroll->REFLNODE_RemoveScrollFromScene();
        EXPECT_FALSE(scroll->gameObject()->activeSelf());
        EXPECT_EQ(audio->played, (std::vector<std::string>{"ui_scroll_open_S", "ui_scroll_close_S"}));
    }
}

}  // namespace
