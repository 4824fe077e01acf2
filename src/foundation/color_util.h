#pragma once
// Colours from texts of the form "RGB(255,249,199)".

#include <string_view>

#include "engine/math/color.h"

namespace game {

struct ColorUtil {
    // White for a text without three numbers; a number that does not parse is logged.
    static engine::Color FromRGBText(std::string_view rgbText);
    static engine::Color FromRGBText(std::string_view rgbText, float alpha);
};

}  // namespace game
