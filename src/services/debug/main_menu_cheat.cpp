/*
 * Sends each button's fixed scene name through one gate, which drops it outside development builds
 * and otherwise hands it to the resume jump.
 */
#include "services/debug/main_menu_cheat.h"

#include "engine/game_object.h"
#include "services/debug/development_build.h"
#include "services/debug/resume_through_loading.h"

namespace game {

namespace {

// The jump's result is dropped, so without a current profile a press simply does nothing.
void Jump(const char* scene) {
    if (IsDevelopmentBuild()) ResumeThroughLoading(scene);
}

}  // namespace

// Deactivates the whole object, not just this component.
void MainMenuCheat::Awake() { gameObject()->SetActive(false); }

void MainMenuCheat::Intro() { Jump("Introduction"); }
void MainMenuCheat::CH1() { Jump("Chapter1"); }
void MainMenuCheat::CH2() { Jump("Chapter2"); }
void MainMenuCheat::CH3a() { Jump("Chapter3a"); }
void MainMenuCheat::CH3b() { Jump("Chapter3b"); }
void MainMenuCheat::CH4() { Jump("Chapter4"); }
void MainMenuCheat::CH5() { Jump("Chapter5"); }
// The last button leads to the sixth chapter, whatever its name says.
void MainMenuCheat::CH5B() { Jump("Chapter6"); }

}  // namespace game
