#pragma once
// Tester tools exist only in development builds: their entry points ask here first.

namespace game {

// True when the current build settings say development; false in a release build or without settings.
bool IsDevelopmentBuild();

}  // namespace game
