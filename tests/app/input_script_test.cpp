/*
 * Checks the input scripts that drive the player: how the text is parsed, how many frames each
 * command takes and what input the engine then sees. Parsing turns times into frames with the
 * given frame length, 0.1 seconds throughout, and returns either a script or an error text. The
 * playback tests call Apply for a frame, then step the runtime, then read the engine's input, and
 * that order matters because the step is what makes the scripted input current.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/input_script.h"
#include "engine/input/input.h"
#include "engine/objects.h"

namespace {

TEST(InputScript, MalformedScriptsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"jump 1 2", "line 1: unknown command 'jump'"},
        {"# ok\npress 1", "line 2: press needs X Y"},
        {"press 1 2\npress 3 4", "line 2: finger 0 is already down"},
        {"release", "line 1: finger 0 is not down"},
        {"move 1 2", "line 1: finger 0 is not down"},
        {"press 1 2", "finger 0 is still down at the end"},
        {"key warp", "line 1: unknown key 'warp'"},
        {"wait -1", "line 1: needs a number of seconds"},
        {"tap 1 2 3", "line 1: unexpected '3'"},
        {"drag 0 0 1 1", "line 1: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"type", "line 1: type needs a text"},
        {"hover 1", "line 1: hover needs X Y"},
        {"hold up", "line 1: hold needs a key and SECONDS"},
        {"hold warp 1", "line 1: unknown key 'warp'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::InputScript::Parse(c.text, 0.1f, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScript, CountsAreRangeCheckedAndCappedBeforeAnythingIsStored) {
    // The limit is built from MaxFrames, but the cases below use plain numbers that fit only a
    // limit of 1000000, so a change of the constant needs new cases too.
    const std::string cap = "the script would run past " + std::to_string(app::InputScript::MaxFrames) + " frames";
    struct Case {
        std::string text;
        std::string error;  // empty: accepted
    };
    // At 0.1 seconds a frame, "wait 99999.9" is 999999 frames and passes. A tap takes 2 frames, so
    // 999999 + 2 is one too many. A drag of 0 seconds still takes 3 (press, one move, release),
    // and 999997 + 3 is exactly the limit; 0.2 seconds makes it 4 and goes over. The huge times
    // must be caught before they become an integer: 3e38 divided by 0.1 is beyond even the largest
    // float.
    const Case cases[] = {
        {"frames 2000000000", "line 1: " + cap},
        {"frames 3e10", "line 1: " + cap},
        {"wait 1e7", "line 1: " + cap},
        {"wait 1e30", "line 1: " + cap},
        {"wait 3e38", "line 1: " + cap},
        {"drag 0 0 10 10 1e30", "line 1: " + cap},
        {"frames 2.5", "line 1: needs a whole number of frames"},
        {"frames 1000000", ""},
        {"wait 99999.9", ""},
        {"frames 999999\ntap 1 2", "line 2: " + cap},
        {"frames 999997\ndrag 0 0 1 1 0", ""},
        {"frames 999997\n# a comment\ndrag 0 0 1 1 0.2", "line 3: " + cap},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto script = app::InputScript::Parse(c.text, 0.1f, error);
        EXPECT_EQ(script.has_value(), c.error.empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        if (script) {
            EXPECT_LE(script->FrameCount(), app::InputScript::MaxFrames) << c.text;
        }
    }
}

TEST(InputScript, ByteOrderMarkAtTheStartIsSkipped) {
    std::string error;
    // The script also has Windows line ends, and the carriage return must not count as part of the
    // last number. The tap takes 2 frames and the wait 0.2 / 0.1 = 2, which gives the 4 below.
    const auto script = app::InputScript::Parse("\xEF\xBB\xBFtap 1 2\r\nwait 0.2\r\n", 0.1f, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->FrameCount(), 4);
    // On a later line the mark is ordinary text in front of the command, so the parse fails.
    EXPECT_FALSE(app::InputScript::Parse("tap 1 2\n\xEF\xBB\xBFtap 1 2", 0.1f, error)) << "only at the start";
}

TEST(InputScript, CommandsKeepTheirFrameLineAndText) {
    std::string error;
    const auto script = app::InputScript::Parse("wait 0.5\n  tap 1 2   # look\n\ndrag 0 0 10 0 0.3 1\nframes 3\nkey escape", 0.1f, error);
    ASSERT_TRUE(script) << error;
    // wait and frames only move the time on and are not listed, which leaves the tap, the drag and
    // the key.
    ASSERT_EQ(script->Commands().size(), 3u);
    const auto& c = script->Commands();
    // The wait puts the tap at frame 5. Its 2 frames bring the drag to 7, the drag's 1 + 3 + 1 end
    // at 12, and "frames 3" moves the key to 15. Blank lines count in the line numbers, while
    // indentation and trailing comments are cut from the text.
    EXPECT_EQ(std::make_tuple(c[0].frame, c[0].line, c[0].text), std::make_tuple(5, 2, std::string("tap 1 2")));
    EXPECT_EQ(std::make_tuple(c[1].frame, c[1].line, c[1].text), std::make_tuple(7, 4, std::string("drag 0 0 10 0 0.3 1")));
    EXPECT_EQ(std::make_tuple(c[2].frame, c[2].line, c[2].text), std::make_tuple(15, 6, std::string("key escape")));
}

TEST(InputScript, FramesOfEachCommand) {
    std::string error;
    auto script = app::InputScript::Parse("wait 0.5\nframes 2\ntap 1 2\ndrag 0 0 10 0 0.3 1\nkey escape\n# end", 0.1f, error);
    ASSERT_TRUE(script) << error;
    // In order: the wait, the plain frames, the tap, the drag as press, three moves and release,
    // and the key as down and up. The closing comment adds nothing.
    EXPECT_EQ(script->FrameCount(), 5 + 2 + 2 + (1 + 3 + 1) + 2);
}

TEST(InputScript, DragFeedsPressMovesAndReleaseFrameByFrame) {
    engine::Runtime rt;
    std::string error;
    // The optional last number of a drag is the finger. Over 0.2 seconds there are two moves,
    // which cover the 100 pixels in steps of 50.
    auto script = app::InputScript::Parse("drag 100 100 200 100 0.2 1\nkey escape", 0.1f, error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    for (int i = 0; i < script->FrameCount(); ++i) {
        script->Apply(i, engine::Input::scripted());
        rt.Step(0.1f);
        std::string s;
        for (int t = 0; t < engine::Input::touchCount(); ++t) {
            const auto touch = engine::Input::GetTouch(t);
            s += "finger " + std::to_string(touch.fingerId) + " phase " + std::to_string(static_cast<int>(touch.phase)) +
                 " x " + std::to_string(static_cast<int>(touch.position.x));
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) s += "escape down";
        seen.push_back(s);
    }
    // Phase 0 is the press, 1 a move and 3 the release, which stays at the end point in a frame of
    // its own. The empty last entry is the frame in which the key is let go, as only the key going
    // down is recorded.
    EXPECT_EQ(seen, (std::vector<std::string>{"finger 1 phase 0 x 100", "finger 1 phase 1 x 150", "finger 1 phase 1 x 200",
                                              "finger 1 phase 3 x 200", "escape down", ""}));
}

TEST(InputScript, HoldKeepsTheKeyDownForItsTime) {
    engine::Runtime rt;
    std::string error;
    auto script = app::InputScript::Parse("hold right 0.3\nhold left 0", 0.1f, error);
    ASSERT_TRUE(script) << error;
    // 0.3 seconds hold the key for 3 frames, and the release takes one more. A hold of 0 seconds
    // still has one frame down before its release.
    EXPECT_EQ(script->FrameCount(), 4 + 2);
    std::vector<std::string> seen;
    for (int i = 0; i < script->FrameCount(); ++i) {
        script->Apply(i, engine::Input::scripted());
        rt.Step(0.1f);
        std::string s;
        for (const auto key : {engine::KeyCode::RightArrow, engine::KeyCode::LeftArrow}) {
            if (engine::Input::GetKeyDown(key)) s += "down ";
            if (engine::Input::GetKey(key)) s += "held ";
            if (engine::Input::GetKeyUp(key)) s += "up ";
        }
        seen.push_back(s);
    }
    // The first frame reports both down and held; the release frame reports up and no longer held.
    EXPECT_EQ(seen, (std::vector<std::string>{"down held ", "held ", "held ", "up ", "down held ", "up "}));
}

TEST(InputScript, TypeFeedsTheRestOfTheLineAsTextInOneFrame) {
    engine::Runtime rt;
    std::string error;
    // The doubled backslash leaves a backslash and an n in the script, and the parser makes the
    // line end from them. The space inside the name is kept, while the blanks before the comment
    // are dropped.
    auto script = app::InputScript::Parse("type Ann Lee\\n  # a name\nwait 0.1", 0.1f, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->FrameCount(), 2);
    std::vector<std::string> seen;
    for (int i = 0; i < script->FrameCount(); ++i) {
        script->Apply(i, engine::Input::scripted());
        rt.Step(0.1f);
        seen.push_back(engine::Input::inputString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Ann Lee\n", ""}));
}

// A hover moves the mouse pointer and presses nothing; the trace names no hit for it, as for a key.
TEST(InputScript, HoverMovesThePointerWithoutAPress) {
    engine::Runtime rt;
    std::string error;
    auto script = app::InputScript::Parse("hover 300 200\nclick 5 6", 0.1f, error);
    ASSERT_TRUE(script) << error;
    // One frame for the hover and two for the click.
    EXPECT_EQ(script->FrameCount(), 3);
    ASSERT_EQ(script->Commands().size(), 2u);
    EXPECT_FALSE(script->Commands()[0].press.has_value());
    EXPECT_TRUE(script->Commands()[1].press.has_value());
    script->Apply(0, engine::Input::scripted());
    rt.Step(0.1f);
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(300, 200, 0));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Input::touchCount(), 0);
    // Steps again without an Apply, so nothing new is fed in and the position has to come from the
    // frame before.
    rt.Step(0.1f);
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(300, 200, 0)) << "the pointer stays where it was moved";
}

}  // namespace
