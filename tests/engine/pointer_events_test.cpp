// The event system sends the pointer's enter, exit and drag events to the interface's widgets.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::PointerEventData;

// Writes every pointer event it gets into a shared journal, as "enter A" and so on.
class Probe : public engine::Script,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
public:
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    // Reports where the press began and not where the pointer is now, so a test can tell the two
    // apart: a drag noticed at 110 after a press at 100 gives "begin Knob 100".
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e.pressPosition.x); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e.position.x); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e.position.x); }

    // Not owned. It has to be set before the first event arrives, because Note writes through it
    // without a check; Widget does so right after adding the probe.
    std::vector<std::string>* journal = nullptr;

private:
    // A negative x means there is no position to write, which is how enter and exit lines stay
    // without a number. The fraction is cut off, so 110.0 is written as "110".
    void Note(const std::string& what, float x = -1.0f) {
        journal->push_back(what + " " + gameObject()->name() + (x >= 0.0f ? " " + std::to_string(static_cast<int>(x)) : ""));
    }
};

// The journal is declared before the runtime and is therefore destroyed after it: probes that live
// until the runtime goes never hold a pointer to a dead vector.
class PointerEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("EventSystem");
        // Added ahead of any other module, which makes it the first in the object's order. The
        // test of the input modules relies on that.
        go->AddComponent<engine::StandaloneInputModule>();
        events = go->AddComponent<engine::EventSystem>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    // A widget of w x h pixels centred at (x, y); with a probe unless told otherwise.
    engine::GameObject* Widget(const std::string& name, float x, float y, float w, float h, engine::Transform* parent = nullptr,
                               bool probe = true) {
        auto* go = engine::GameObject::Create(name, parent ? parent : canvas->transform());
        go->transform()->SetPosition({x, y, 0.0f});
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({w, h});
        go->AddComponent<engine::Image>();
        if (probe) go->AddComponent<Probe>()->journal = &journal;
        return go;
    }
    // Moving the pointer only changes the input state. The events are sent while a frame runs, so
    // the step belongs to the move.
    void Hover(float x, float y) {
        engine::Input::scripted().MovePointer({x, y, 0.0f});
        rt.Step(kFrame);
    }
    // Hands over the journal and leaves it empty, so a check sees only what was sent since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::vector<std::string> journal;
    engine::Runtime rt;
    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(PointerEventsTest, HoveringEntersAndLeavesTheWidgetUnderThePointer) {
    // Centred at 100 and 100 wide, A covers 50 to 150 in both directions, and B covers 250 to 350
    // in x. The pointer at 149 is thus still inside A and at 150 just outside.
    Widget("A", 100, 100, 100, 100);
    Widget("B", 300, 100, 100, 100);
    rt.Step(kFrame);
    struct Step {
        float x, y;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {100, 100, {"enter A"}},
        {120, 110, {}},  // still over A
        {300, 100, {"exit A", "enter B"}},
        {300, 100, {}},  // a still pointer sends nothing
        {600, 600, {"exit B"}},
        {149, 149, {"enter A"}},  // the lower and left edges are inside, the upper and right ones not
        {150, 100, {"exit A"}},
    };
    // The rows depend on each other: a row starts from the widget the previous one left hovered,
    // so reordering them changes the expected events.
    for (const Step& s : steps) {
        Hover(s.x, s.y);
        EXPECT_EQ(Take(), s.events) << "pointer at " << s.x << ", " << s.y;
    }
}

TEST_F(PointerEventsTest, TheTopmostWidgetIsHitAndEventsGoUpToTheNearestHandler) {
    // A control made of a frame that handles the pointer and an image inside it that does not.
    engine::GameObject* control = Widget("Control", 100, 100, 100, 100);
    // Has no probe, so it is the widget hit at the centre of the control while the event has to
    // climb to the parent to find a handler.
    Widget("Icon", 100, 100, 40, 40, control->transform(), false);
    Widget("Under", 300, 100, 100, 100);
    Widget("Over", 300, 100, 100, 100);  // later in the hierarchy: drawn over Under
    auto* top = engine::GameObject::Create("TopCanvas")->AddComponent<engine::Canvas>();
    // The canvas made later keeps the default sorting order. This 1 must outweigh the hierarchy,
    // or Behind would be hit in place of Popup.
    top->SetSortingOrder(1);
    Widget("Popup", 500, 100, 100, 100, top->transform());
    auto* late = engine::GameObject::Create("LateCanvas")->AddComponent<engine::Canvas>();
    Widget("Behind", 500, 100, 100, 100, late->transform());  // later in the hierarchy, but on the lower canvas
    rt.Step(kFrame);

    Hover(100, 100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Control"}));
    Hover(300, 100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit Control", "enter Over"}));
    Hover(500, 100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit Over", "enter Popup"}));
    EXPECT_EQ(events->pointer().hovered()->name(), "Popup");
}

TEST_F(PointerEventsTest, OfOverlappingWidgetsTheLaterInTheHierarchyNowIsHit) {
    // Made first, then moved after the other one: the hierarchy, not the making, says which is on top.
    engine::GameObject* moved = Widget("Moved", 100, 100, 100, 100);
    Widget("Made later", 100, 100, 100, 100);
    rt.Step(kFrame);
    // Done after a frame has already run, so an order remembered from that frame would give the
    // wrong widget.
    moved->transform()->SetAsLastSibling();
    Hover(100, 100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Moved"}));
}

TEST_F(PointerEventsTest, APressDragsOnlyPastTheThresholdAndEndsAtTheRelease) {
    Widget("Knob", 100, 100, 100, 100);
    Widget("Other", 300, 100, 100, 100);
    engine::Input::SetSimulateMouseWithTouches(false);  // as the game's input manager has it: fingers still drive
    rt.Step(kFrame);
    auto& input = engine::Input::scripted();
    input.BeginTouch(0, {100, 100});
    rt.Step(kFrame);
    // Putting the finger down enters the widget at once, but no drag begins with the press alone.
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Knob"}));
    input.MoveTouch(0, {109, 100});
    rt.Step(kFrame);
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "9 pixels do not drag";
    // 10 pixels from the press at 100 is the first distance that drags. Begin and the first drag
    // arrive in the same frame, begin first.
    input.MoveTouch(0, {110, 100});
    rt.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin Knob 100", "drag Knob 110"}));
    rt.Step(kFrame);
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "a still finger does not drag";
    input.MoveTouch(0, {300, 100});  // over another widget: the drag stays with the knob
    rt.Step(kFrame);
    // Hovering goes on during a drag, so the crossing is reported to both widgets. It comes before
    // the drag event, which still goes to the widget that was pressed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit Knob", "enter Other", "drag Knob 300"}));
    EXPECT_EQ(events->pointer().dragged()->name(), "Knob");
    // The release moves the finger by 10 pixels as well. That last move is reported by the end
    // event alone, with no drag to 310 before it.
    input.EndTouch(0, {310, 100});
    rt.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end Knob 310"})) << "the release ends the drag where it is";
    EXPECT_EQ(events->pointer().dragged(), nullptr);

    // The pointer has stayed over Other since the last drag, so the press brings no new enter
    // either and the journal remains empty.
    input.BeginTouch(0, {300, 100});  // a press that does not move is no drag
    rt.Step(kFrame);
    input.EndTouch(0, {300, 100});
    rt.Step(kFrame);
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(PointerEventsTest, DraggingASliderSetsItsValueAlongItsRectangle) {
    engine::GameObject* go = Widget("Volume", 500, 100, 200, 20, nullptr, false);
    auto* slider = go->AddComponent<engine::Slider>();
    std::vector<float> values;
    // The subscription ends when sub is destroyed, so it has to be kept for the length of the
    // test.
    auto sub = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    rt.Step(kFrame);
    auto& input = engine::Input::scripted();
    // 420 would be a value of 0.1, and it is missing from the expected list: the press alone does
    // not set the slider.
    input.BeginTouch(0, {420, 100});
    rt.Step(kFrame);
    for (float x : {450.0f, 550.0f, 700.0f}) {  // the rectangle runs from 400 to 600
        // The value is the distance from the left edge over the width: (450 - 400) / 200 = 0.25
        // and (550 - 400) / 200 = 0.75. At 700 the result would be 1.5 and is held at 1.
        input.MoveTouch(0, {x, 100});
        rt.Step(kFrame);
    }
    input.EndTouch(0, {700, 100});
    rt.Step(kFrame);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(PointerEventsTest, HiddenWidgetsAndASwitchedOffEventSystemLetThePointerGo) {
    engine::GameObject* a = Widget("A", 100, 100, 100, 100);
    Widget("Below", 100, 100, 150, 150);
    a->transform()->SetAsLastSibling();  // drawn over Below
    rt.Step(kFrame);
    Hover(100, 100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A"}));
    a->SetActive(false);
    // The pointer has not moved, yet the widget under it is looked up again. No "exit A" is
    // expected, only the enter of the widget now on top.
    rt.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Below"})) << "an inactive widget gets nothing, the one below is hit";

    events->SetEnabled(false);
    // Still inside Below, which covers 25 to 175. The silence therefore comes from the
    // switched-off event system and not from leaving the widget.
    Hover(110, 110);
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "nothing is sent while switched off, nor at the switch";
    EXPECT_EQ(events->pointer().hovered(), nullptr);
    events->SetEnabled(true);
    rt.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Below"})) << "switched on again, the pointer enters afresh";
}

TEST_F(PointerEventsTest, TheInputModuleIsTheFirstEnabledOneAsTheObjectsComponentsChange) {
    engine::GameObject* go = events->gameObject();
    auto* standalone = go->GetComponent<engine::StandaloneInputModule>();
    EXPECT_EQ(events->currentInputModule(), standalone);
    standalone->SetEnabled(false);
    EXPECT_EQ(events->currentInputModule(), nullptr);
    // Added behind the disabled standalone module. It is chosen while it is the only enabled one
    // and gives way as soon as the earlier module is enabled again.
    auto* touch = go->AddComponent<engine::BaseInputModule>();
    EXPECT_EQ(events->currentInputModule(), touch);
    standalone->SetEnabled(true);
    EXPECT_EQ(events->currentInputModule(), standalone);  // the first in the object's order
    // Takes effect within the call, so the next line can ask for the module without running a
    // frame. The pointer standalone must not be used from here on.
    engine::DestroyImmediate(standalone);
    EXPECT_EQ(events->currentInputModule(), touch);
    engine::DestroyImmediate(touch);
    EXPECT_EQ(events->currentInputModule(), nullptr);
}

TEST_F(PointerEventsTest, ATouchOnlyModuleHasAPointerOnlyWhileAFingerIsDown) {
    // While this module is enabled it comes first and follows the mouse, so it has to be off for
    // the touch-only module to be the one in use.
    events->gameObject()->GetComponent<engine::StandaloneInputModule>()->SetEnabled(false);
    events->gameObject()->AddComponent<engine::BaseInputModule>();
    Widget("A", 100, 100, 100, 100);
    rt.Step(kFrame);
    Hover(100, 100);
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "no hover without a finger";
    auto& input = engine::Input::scripted();
    input.BeginTouch(0, {100, 100});
    rt.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A"}));
    input.EndTouch(0, {100, 100});
    // In the frame of the release the pointer still counts as present, so nothing is sent yet. The
    // exit follows one frame later, which is why a second step is needed.
    rt.Step(kFrame);
    EXPECT_EQ(Take(), std::vector<std::string>{});
    rt.Step(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit A"})) << "the finger is gone";
}

}  // namespace
