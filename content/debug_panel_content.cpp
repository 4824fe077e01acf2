/*
 * Describes the debug panel as templates built in code and registers them under resource paths.
 * One template holds the whole canvas, with the log, the switches and a snapshot list that starts
 * empty; the others give a bare row and its two buttons, to be made as often as needed. Small
 * helpers create each element with its place, size and component. The paths and the element names
 * are the only handles others have on these parts, so renaming one breaks any lookup by that name.
 */
#include "content/debug_panel_content.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/object_template.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

// An element of the panel at a screen point (pixels, origin bottom left).
engine::Transform* Group(engine::Transform* parent, const char* name, float x, float y, float width, float height) {
    // The point is set after parenting and is a screen point, not an offset from the parent: the
    // log sits at (960, 600) and its text at (960, 640). To shift a group here, change its
    // children's points as well.
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({x, y, 0.0f});
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    return go->transform();
}

// An element with its component.
template <typename T>
T* Part(engine::Transform* parent, const char* name, float x, float y, float width, float height) {
    return Group(parent, name, x, y, width, height)->gameObject()->AddComponent<T>();
}

// Buttons are 160 wide, so neighbours 200 apart, such as those at x 600 and 800, keep a gap of 40.
engine::Button* LabelledButton(engine::Transform* parent, const char* name, const char* label, float x, float y) {
    auto* button = Part<engine::Button>(parent, name, x, y, 160.0f, 50.0f);
    auto* text = engine::GameObject::Create("Label", button->transform())->AddComponent<engine::Text>();
    text->SetText(label);
    return button;
}

void BuildCanvas(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>();
    engine::Transform* canvas = root.transform();
    // The log: its panel, the lines, the filter and the buttons beside it.
    auto* log = Group(canvas, "PanelLOGGING", 960.0f, 600.0f, 1800.0f, 700.0f);
    Part<engine::Text>(log, "TextLoggingScroll", 960.0f, 640.0f, 1760.0f, 600.0f);
    Part<engine::InputField>(log, "FilterLOGGINGIF", 300.0f, 280.0f, 400.0f, 50.0f);
    LabelledButton(log, "FilterLOGGING", "Filter", 600.0f, 280.0f);
    LabelledButton(log, "ClearLOGGING", "Clear", 800.0f, 280.0f);
    // A child of the canvas, not of the log, so switching the log off leaves this button in place.
    LabelledButton(canvas, "HideLOGGING", "Log", 100.0f, 1030.0f);

    // The switches, with the snapshots, the reload and the hint times.
    LabelledButton(canvas, "DEBUGUI", "Debug", 300.0f, 1030.0f);
    auto* switches = Group(canvas, "ParentUI", 960.0f, 160.0f, 1800.0f, 300.0f);
    Part<engine::InputField>(switches, "SAVENAME", 300.0f, 250.0f, 400.0f, 50.0f);
    LabelledButton(switches, "SAVE", "Save", 600.0f, 250.0f);
    LabelledButton(switches, "LOAD", "Snapshots", 800.0f, 250.0f);
    LabelledButton(switches, "RemoveALL", "Remove all", 1000.0f, 250.0f);
    LabelledButton(switches, "RELOAD", "Reload", 1200.0f, 250.0f);
    Part<engine::Text>(switches, "FirstTimerText", 300.0f, 150.0f, 160.0f, 50.0f);
    Part<engine::Text>(switches, "SecondTimerText", 500.0f, 150.0f, 160.0f, 50.0f);
    Part<engine::Text>(switches, "ThirdTimerText", 700.0f, 150.0f, 160.0f, 50.0f);
    LabelledButton(switches, "ApplyHint", "Hint times", 900.0f, 150.0f);
    Part<engine::Text>(canvas, "PerformancePanel", 1700.0f, 1030.0f, 300.0f, 50.0f);

    auto* list = Group(canvas, "LoadList", 1500.0f, 600.0f, 600.0f, 700.0f);
    // Rows of 560 fit its width of 580, and two buttons of 260 take 520 of a row.
    Group(list, "ElementOptions", 1500.0f, 600.0f, 580.0f, 680.0f);
}

// The builder keeps the label pointer, not a copy of the text, so the label must outlive the
// template; string literals do.
std::shared_ptr<engine::ObjectTemplate> RowButton(const char* name, const char* label) {
    return engine::MakeAsset<engine::ObjectTemplate>(name, [label](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta({260.0f, 50.0f});
        root.AddComponent<engine::Button>();
        engine::GameObject::Create("Label", root.transform())->AddComponent<engine::Text>()->SetText(label);
    });
}

}  // namespace

void RegisterDebugPanelTemplates() {
    engine::Resources::Register("DebugPanel/Canvas", engine::MakeAsset<engine::ObjectTemplate>("DebugPanel", BuildCanvas));
    engine::Resources::Register("DebugPanel/HorLayout",
                                engine::MakeAsset<engine::ObjectTemplate>("Snapshot row", [](engine::GameObject& root) {
                                    root.AddComponent<engine::RectTransform>()->SetSizeDelta({560.0f, 60.0f});
                                }));
    engine::Resources::Register("DebugPanel/Button", RowButton("Snapshot load", "Load"));
    engine::Resources::Register("DebugPanel/ButtonDel", RowButton("Snapshot delete", "Delete"));
}

}  // namespace content
