// The menus by the pointer: hovering a control selects and lights it, so that Enter takes it, and a
// drag moves the options' music volume, which the profile keeps.

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

// Drives the menus with scripted hovers, drags and Enter, and checks them in two ways. The first
// test plays the whole script headlessly and reads the trace and the saved profile data. The
// second cuts the script short in the options and keeps the runtime, so that the slider, its label
// and the colours can be read from the live objects.
class MenuPointerPlay : public PlayFixture {
protected:
    engine::GameObject* Named(const std::string& name) const {
        engine::GameObject* found = nullptr;
        runtime->ForEachObject(
            [&](engine::GameObject* go) {
                if (go->name() == name) found = go;
                return !found;
            },
            true);
        return found;
    }
    // Black stands for a missing object or one without an Image. The tests expect only red or
    // white, so a control that isn't there fails the comparison.
    engine::Color ColorOf(const std::string& name) const {
        engine::GameObject* go = Named(name);
        return go && go->GetComponent<engine::Image>() ? go->GetComponent<engine::Image>()->color() : engine::Color::Black();
    }
};

TEST_F(MenuPointerPlay, AHoveredButtonIsTakenByEnterAndADragSetsTheMusicVolume) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("menu_pointer.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("hover 300 600", 0, &at), 0) << run.trace;
    // Moves `at` to the Enter's own line, so the panel's closing must come after it in the trace
    // and still carry the same frame number.
    const int enter = run.FrameOf("key return", at, &at);
    EXPECT_EQ(run.FrameOf("panel closed MainMenuPanel", at), enter) << "the first Enter takes the hovered button\n" << run.trace;
    EXPECT_GE(run.FrameOf("panel opened OptionsPanel", at, &at), enter) << run.trace;
    const int drag = run.FrameOf("drag 200 400 440 400", at, &at);
    const int saved = run.FrameOf("saved Profiles/plist", at, &at);
    EXPECT_GT(saved, drag) << run.trace;
    EXPECT_LT(saved, drag + 33) << "the volume is saved while it is dragged\n" << run.trace;
    ASSERT_GE(run.FrameOf("hover 300 500", at, &at), 0) << run.trace;
    EXPECT_GE(run.FrameOf("panel opened MainMenuPanel", at), 0) << "back, taken by Enter after the hover\n" << run.trace;
    EXPECT_NE(SaveBody(data / "Profiles" / "plist").find("0.9375"), std::string::npos) << SaveBody(data / "Profiles" / "plist");
}

TEST_F(MenuPointerPlay, TheDraggedSliderShowsItsValueAndHoverLightsOnlyTheControlUnderThePointer) {
    std::string script = Script("menu_pointer.txt");
    script = script.substr(0, script.find("hover 300 500"));  // stay in the options
    script += "hover 300 700\nwait 0.5\n";                     // over the language switcher
    // No extra frames are added, so the scene is read as the wait ends: 0.5 s is 30 frames of 1/60
    // s, which the fade has to finish in.
    ASSERT_NO_FATAL_FAILURE(PlayHere(script, root / "data", 0));
    engine::GameObject* music = Named("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->GetComponent<engine::Slider>()->value(), 0.9375f);
    EXPECT_FLOAT_EQ(game::AudioMixerManager::Instance()->getMusicVol(), 0.9375f);
    // 0.9375 is 93.75 percent; the label drops the fraction and does not round up to 94.
    EXPECT_EQ(Named("Percent")->GetComponent<engine::Text>()->text(), "93");
    EXPECT_EQ(ColorOf("Language"), engine::Color::Red()) << "fully lit after its fade";
    for (const char* other : {"Hints", "Music"}) EXPECT_EQ(ColorOf(other), engine::Color::White()) << other;
}

}  // namespace
}  // namespace e2e_test
