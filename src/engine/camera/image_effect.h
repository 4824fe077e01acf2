#pragma once
// The calls a camera makes to the enabled behaviours on its own object when it renders: before the
// render, after it, and with the rendered image for post-processing. A component takes part by
// deriving from this interface as well as from its behaviour class.

#include <memory>

namespace engine {

class RenderTexture;

class ImageEffect {
public:
    virtual ~ImageEffect() = default;

    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    // Only effects that process the image return true; the camera then hands them the rendered
    // image (source) and where the result goes (destination; null is the screen).
    virtual bool ProcessesImage() const { return false; }
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& /*source*/,
                               const std::shared_ptr<RenderTexture>& /*destination*/) {}
};

}  // namespace engine
