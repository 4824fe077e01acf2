/*
 * Joins the one composed path, Languages/MaterialAndFonts/#LG#/, during static initialization.
 */
#include "foundation/general_paths.h"

namespace game {

const std::string GeneralPaths::defaultLanguageMaterialAndFontsPath =
    "Languages/MaterialAndFonts/" + std::string(materialAndFontsLGPattern) + "/";

}  // namespace game
