#pragma once
// The sound a stage node plays after a stage change: none, the zoom-in or the zoom-out sound.

namespace game {

enum class StageSetSound { None = 0, ZoomIn = 1, ZoomOut = 2 };

// Plays the stage manager's sound of that kind by name.
void PlayStageSetSound(StageSetSound sound);

template <typename Enum> void PlayStageSetSound(Enum sound) { PlayStageSetSound(static_cast<StageSetSound>(sound)); }

}  // namespace game
