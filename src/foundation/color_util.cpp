/*
 * Cuts the text by position, splits it at its commas and scales three channels from 0..255 to
 * 0..1. The letters before the numbers are not checked.
 */
#include "foundation/color_util.h"

#include <string>

#include "engine/culture.h"
#include "engine/math/mathf.h"
#include "foundation/logging.h"

namespace game {

engine::Color ColorUtil::FromRGBText(std::string_view rgbText) {
    // Shorter texts would make size() - 5 wrap around.
    if (rgbText.size() < 5) return engine::Color::White();
    // Drops four characters in front and one behind: "RGB(255,249,199)" leaves "255,249,199".
    std::string_view rest = rgbText.substr(4, rgbText.size() - 5);
    std::string_view parts[3];
    int count = 0;
    // Splits at two commas at most; a further one stays in the third part.
    while (count < 2) {
        const auto comma = rest.find(',');
        if (comma == std::string_view::npos) break;
        parts[count++] = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    parts[count++] = rest;
    if (count != 3) return engine::Color::White();
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        if (!engine::Culture::Current().ParseFloat(parts[i], channels[i])) {
            Logging::LogBugReportException("Input string was not in a correct format: \"" + std::string(parts[i]) +
                                           "\" in ColorUtil.FromRGBText(\"" + std::string(rgbText) + "\")");
            return engine::Color::White();
        }
    }
    return {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, 1.0f};
}

// Only alpha is clamped, and the white of a failed parse takes it too.
engine::Color ColorUtil::FromRGBText(std::string_view rgbText, float alpha) {
    engine::Color color = FromRGBText(rgbText);
    color.a = engine::Mathf::Clamp01(alpha);
    return color;
}

}  // namespace game
