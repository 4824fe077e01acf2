#include "services/debug/fps_coutner.h"

#include <cmath>
#include <cstdio>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "services/debug/development_build.h"

namespace game {

void FPSCoutner::Start() {
    uiText = gameObject()->GetComponent<engine::Text>();
    timeleft = updateInterval;
}

void FPSCoutner::Update() {
    const float dt = engine::Time::deltaTime();
    // A frame without time (a paused game) has no rate.
    if (dt <= 0.0f || !uiText) return;
    timeleft -= dt;
    accum += engine::Time::timeScale() / dt;
    ++frames;
    if (timeleft > 0.0f) return;
    // The colour follows the rate as shown, so "30.00 FPS" is never yellow.
    const float fps = std::round(accum / static_cast<float>(frames) * 100.0f) / 100.0f;
    char text[48];
    std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(fps));
    uiText->SetText(text);
    uiText->SetColor(fps < 10.0f ? engine::Color::Red() : fps < 30.0f ? engine::Color::Yellow() : engine::Color::Green());
    accum = 0.0f;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace game
