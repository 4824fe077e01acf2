#pragma once
// The sample's menus: the main menu's panels (profiles, new profile, options, credits, quit, and the
// chapter selection of a finished game) driven by the keyboard, the main menu and the options also by
// the pointer, and the chapter's pause menu.

namespace content {

// The panels of the main menu, its panel stack and the dialog and entry templates.
void AddMainMenuScreens();
// The pause menu of a chapter, opened and closed with the back key.
void AddPauseMenu();

}  // namespace content
