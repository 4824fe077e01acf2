#pragma once
// The powers in the sample chapter: an object that echo waves reveal, a time anomaly with two windows
// in the hall and an object seen in its windows, the HUD's glove with its two power buttons, and the
// time-window slider.
//
// Screen layout (1920 x 1080): the main power button around (1800, 540), held and slid up for echo
// waves or down for the time shift; the slider along the bottom from x 460 to 1460 at y 40..100.

#include <memory>

namespace game {
class LogicGraph;
class ObjectID;
}  // namespace game

namespace content {

struct ChapterAssets;

// The hall graph's reaction to the powers: once the time windows open it says so to itself.
void AddPowerNodes(game::LogicGraph& hallGraph);

// The scene objects; the hall's stage and handler come from the chapter's assets.
void AddPowers(const ChapterAssets& a);

}  // namespace content
