#include "engine/camera/camera_renderer.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/graphics.h"

namespace engine {

void CameraRenderer::Render() {
    Graphics::ClearBlitRecords();
    const auto& cameras = Camera::allCameras();
    order_.assign(cameras.begin(), cameras.end());
    // Insertion sort: stable by enabling order and free of allocation.
    for (std::size_t i = 1; i < order_.size(); ++i) {
        Camera* c = order_[i];
        std::size_t j = i;
        for (; j > 0 && order_[j - 1]->depth() > c->depth(); --j) order_[j] = order_[j - 1];
        order_[j] = c;
    }
    for (Camera* c : order_) {
        // A camera disabled or destroyed by an earlier camera's callbacks has left the registry.
        if (std::find(cameras.begin(), cameras.end(), c) != cameras.end()) c->Render();
    }
}

}  // namespace engine
