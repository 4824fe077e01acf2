#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::InputScript::Parse(c.text, 0.1f, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScript, FramesOfEachCommand) {
    std::string error;
    auto script = app::InputScript::Parse("wait 0.5\nframes 2\ntap 1 2\ndrag 0 0 10 0 0.3 1\nkey escape\n# end", 0.1f, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->FrameCount(), 5 + 2 + 2 + (1 + 3 + 1) + 2);
}

TEST(InputScript, DragFeedsPressMovesAndReleaseFrameByFrame) {
    engine::Runtime rt;
    std::string error;
    auto script = app::InputScript::Parse("drag 100 100 200 100 0.2 1\nkey escape", 0.1f, error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    for (int i = 0; i < script->FrameCount(); ++i) {
        script->Apply(i, engine::Input::Scripted());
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
    EXPECT_EQ(seen, (std::vector<std::string>{"finger 1 phase 0 x 100", "finger 1 phase 1 x 150", "finger 1 phase 1 x 200",
                                              "finger 1 phase 3 x 200", "escape down", ""}));
}

}  // namespace
