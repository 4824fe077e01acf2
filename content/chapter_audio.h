#pragma once
// The sounds of the sample chapter: a clock that ticks while the player looks at the desk, started and
// stopped by the desk's graph, and the drawer's sliding sound while it moves.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game {
class ActionObject;
}

namespace content {

struct ChapterAssets;

struct ChapterAudioAssets {
    std::shared_ptr<engine::AudioClip> clock, drawerSlide;
};

// The clips, and the audio nodes of the desk's graph.
std::shared_ptr<ChapterAudioAssets> MakeChapterAudio(ChapterAssets& chapter);

// The audio manager with its catalogue, and the drawer's movement sound.
void AddChapterAudio(const ChapterAudioAssets& audio, game::ActionObject* drawer);

}  // namespace content
