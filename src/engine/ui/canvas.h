#pragma once
// The root of a group of interface widgets: how it is placed on screen and its drawing order among
// canvases (higher sorting orders draw on top).

#include <memory>

#include "engine/component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    // How much the canvas scales its layout: a screen position divided by it is a layout position.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool pixelPerfect = false;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
