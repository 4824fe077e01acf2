/*
 * Turns the input manager's events into lines of text, so a test can compare a whole sequence with
 * a list of strings. A test calls RecordAll once, scripts input through in, lets time pass with
 * Frame or Frames, and collects the lines with Take. The lists log and times grow together, one
 * entry each per event. Without RecordAll nothing is recorded.
 */
#pragma once
// A scene with the input manager, a scripted input source and a recorder of every input event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "player/input/input_manager_advanced.h"

namespace input_test {

// The fraction is cut off, not rounded, and z is left out: (99.7, 5, 3) gives "99,5".
inline std::string Point(engine::Vector3 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt.SetExecutionOrder<game::InputManagerAdvanced>(-100);
        manager = engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
    }

    // Records every event as "name(id@x,y flags)" or "name".
    void RecordAll(bool rightClicks = true) {
        // The handlers keep just the name pointer, which stays valid because string literals are
        // passed below. A pointer press at (100, 100) away from UI zones gives "down(-1@100,100
        // 1)".
        auto pointer = [this](const char* name) {
            return [this, name](const game::InputInfoAdvanced& r) {
                log.push_back(std::string(name) + "(" + std::to_string(r.InputID()) + "@" + Point(r.CurrentScreenPosition()) + " " +
                              std::to_string(r.ZoneFlags().ZoneFlags) + ")");
                times.push_back(engine::Time::timeSinceLevelLoad());
            };
        };
        auto simple = [this](const char* name) {
            return [this, name] {
                log.push_back(name);
                times.push_back(engine::Time::timeSinceLevelLoad());
            };
        };
        subs.Add(manager->ClickedDown.Subscribe(pointer("down")));
        subs.Add(manager->ClickedHold.Subscribe(pointer("hold")));
        subs.Add(manager->ClickedUp.Subscribe(pointer("up")));
        subs.Add(manager->Clicked.Subscribe(pointer("click")));
        subs.Add(manager->DoubleClicked.Subscribe(pointer("double")));
        // A pinch is handled differently when nobody listens to RightClicked, so a test can ask
        // for that event to stay unsubscribed.
        if (rightClicks)
            subs.Add(manager->RightClicked.Subscribe([this](game::ZoneFlagsWrap f) {
                // This event carries flags but no position, so the position is read from the
                // manager while the event runs.
                log.push_back("right(" + Point(manager->CurrentScreenPosition()) + " " + std::to_string(f.ZoneFlags) + ")");
                times.push_back(engine::Time::timeSinceLevelLoad());
            }));
        subs.Add(manager->StartedDoubleTouching.Subscribe(simple("two")));
        subs.Add(manager->BackButtonClicked.Subscribe(simple("back")));
        subs.Add(manager->ArrowUPDown.Subscribe(simple("upArrow")));
        subs.Add(manager->ArrowDownDown.Subscribe(simple("downArrow")));
        subs.Add(manager->LeftArrowDown.Subscribe(simple("leftDown")));
        subs.Add(manager->RightArrowDown.Subscribe(simple("rightDown")));
        subs.Add(manager->LeftArrowHold.Subscribe(simple("leftHold")));
        subs.Add(manager->RightArrowHold.Subscribe(simple("rightHold")));
        subs.Add(manager->LeftArrowUp.Subscribe(simple("leftUp")));
        subs.Add(manager->RightArrowUp.Subscribe(simple("rightUp")));
        subs.Add(manager->EnterDown.Subscribe(simple("enterDown")));
        subs.Add(manager->EnterUP.Subscribe(simple("enterUp")));
        subs.Add(manager->TabDown.Subscribe(simple("tab")));
    }

    void Frame(float dt = 0.05f) { rt.Step(dt); }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // Empties times as well, so that an index keeps meaning the same event in both lists; times
    // must be read before this call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        times.clear();
        return out;
    }

    // Declared first and so destroyed last: subs goes before the lists its handlers write to and
    // before the runtime the scene lives in.
    engine::Runtime rt;
    engine::ScriptedInputSource& in = engine::Input::scripted();
    game::InputManagerAdvanced* manager = nullptr;
    std::vector<std::string> log;
    std::vector<float> times;
    engine::SubscriptionSet subs;
};

}  // namespace input_test
