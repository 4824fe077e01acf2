/*
 * Reads two labels as a screen size, writes the current size and the bug-report facts to the log,
 * and flips the frame-rate object. Each handler does nothing outside development builds.
 */
#include "services/debug/ui_change_res.h"

#include "engine/culture.h"
#include "engine/game_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/graphic.h"
#include "foundation/logging.h"
#include "services/debug/development_build.h"
#include "services/reports/global_settings_manager.h"

namespace game {

namespace {

// A label read as a whole number; anything else counts as 0.
int LabelNumber(const engine::Ref<engine::Text>& label) {
    // Parsed as 64 bits and range-checked before narrowing: 5000000000 gives 0 here, while a bare
    // cast to a 32-bit int could turn it into 705032704 and pass for a size.
    std::int64_t value = 0;
    if (!label || !engine::Culture::Invariant().ParseInt(label->text(), value)) return 0;
    if (value < 0 || value > 1000000) return 0;
    return static_cast<int>(value);
}

}  // namespace

void UIChangeRes::ChangeResolution() {
    if (!IsDevelopmentBuild()) return;
    const int width = LabelNumber(newWidth);
    const int height = LabelNumber(newHeight);
    // A size of 0 or less would leave no screen: it is ignored.
    if (width <= 0 || height <= 0) {
        // The numbers logged are the parsed ones, not the label texts: "1920" with an unreadable
        // height is reported as 1920 x 0.
        Logging::LogBugReport("UIChangeRes: resolution " + std::to_string(width) + " x " + std::to_string(height) +
                                  " ignored",
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        return;
    }
    engine::Screen::SetResolution(width, height, true);
}

void UIChangeRes::WhatResAmI() {
    if (!IsDevelopmentBuild()) return;
    Logging::Log("Cur Res: " + std::to_string(engine::Screen::width()) + " x " + std::to_string(engine::Screen::height()));
    std::string lines;
    // The break goes in front of a line once there is text before it, so the joined text has no
    // trailing break.
    for (const std::string& line : GlobalSettingsManager::Instance()->getInformationToBugReport()) {
        if (!lines.empty()) lines += "\n";
        lines += line;
    }
    Logging::Log("GLOBAL LOG: " + lines);
}

void UIChangeRes::enabledFpsCounter() {
    if (!IsDevelopmentBuild() || !fpsCounter) return;
    // Toggles from the object's present flag, so there is no second on/off state to keep in step.
    fpsCounter->SetActive(!fpsCounter->activeSelf());
}

}  // namespace game
