#pragma once
// The channel an audio node plays on or stops. Stored in graph data: the order differs from the
// audio manager's own channel enumeration on purpose, so nodes map it by name.

namespace game {

enum class AudioTypeEnum { Music = 0, Ambient = 1, Sound = 2 };

}  // namespace game
