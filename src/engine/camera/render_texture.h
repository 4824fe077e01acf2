#pragma once
// An off-screen colour (and optional depth) buffer a camera can render into, and the pool of
// temporary ones that image effects borrow for a frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rendering/texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, Default, RGB565, DefaultHDR };
enum class RenderTextureReadWrite { Default, Linear, sRGB };

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int depthBuffer = 0;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
    int antiAliasing = 1;

    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

// What the temporary pool has handed out and taken back since the counters were last reset.
struct TemporaryTextureStats {
    std::int64_t gets = 0;
    std::int64_t releases = 0;
    std::int64_t created = 0;  // textures the pool had to make because none was free
    int live = 0;              // handed out and not yet released
};

class RenderTexture : public Texture {
public:
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    int depth() const { return descriptor_.depthBuffer; }
    RenderTextureFormat format() const { return descriptor_.format; }
    RenderTextureReadWrite readWrite() const { return descriptor_.readWrite; }
    int antiAliasing() const { return descriptor_.antiAliasing; }
    const RenderTextureDescriptor& descriptor() const { return descriptor_; }

    bool IsTemporary() const { return temporary_; }

    // The render target that drawing goes to; null is the screen.
    static RenderTexture* active();
    static void SetActive(const std::shared_ptr<RenderTexture>& texture);

    // A texture from the pool, reused when a released one has the same description. Sizes below 1
    // are raised to 1 and anti-aliasing to 1.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depthBuffer = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32,
        RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default, int antiAliasing = 1);
    // Returns a temporary to the pool. Null is ignored; a texture not from the pool, or one already
    // released, is refused with a warning. A holder that keeps the pointer keeps a valid texture.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    static const TemporaryTextureStats& temporaryStats();
    static void ResetTemporaryStats();

private:
    RenderTextureDescriptor descriptor_;
    bool temporary_ = false;
    bool inUse_ = false;
};

}  // namespace engine
