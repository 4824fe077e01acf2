#pragma once
// Drawing a texture into another through a material pass. Nothing is drawn: each blit is recorded
// for the frame, and the camera renderer clears the records when a frame's rendering begins.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Material;
class RenderTexture;

struct BlitRecord {
    // Instance ids of the textures; 0 is the screen.
    std::int64_t sourceId = 0;
    std::int64_t destinationId = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int destinationWidth = 0;
    int destinationHeight = 0;
    // The material, for identity only; null for a plain copy.
    const Material* material = nullptr;
    // -1 draws every pass (and a plain copy).
    int pass = -1;
};

class Graphics {
public:
    // A plain copy.
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination);
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const Material* material, int pass = -1);

    static const std::vector<BlitRecord>& blitRecords();
    static void ClearBlitRecords();
};

}  // namespace engine
