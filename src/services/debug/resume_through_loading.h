#pragma once
// The tester tools' jump: the current profile resumes in a scene, saved, through "Loading" at once.

#include <string>

namespace game {

// False, doing nothing, when no profile is current.
bool ResumeThroughLoading(const std::string& sceneName);

}  // namespace game
