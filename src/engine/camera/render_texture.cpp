/*
 * Keeps the program's current render target and a pool of temporary textures, both in
 * function-local statics. GetTemporary marks a free match as in use or makes a new texture, and
 * ReleaseTemporary just clears that mark. Entries never leave the pool, so it grows to the peak
 * number in use at once for each description.
 */
#include "engine/camera/render_texture.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

namespace {

struct TemporaryPool {
    std::vector<std::shared_ptr<RenderTexture>> textures;
    TemporaryTextureStats stats;
};

TemporaryPool& Pool() {
    static TemporaryPool pool;
    return pool;
}

std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(std::max(1, descriptor.width), std::max(1, descriptor.height), "RenderTexture"),
      descriptor_(descriptor) {
    descriptor_.width = width();
    descriptor_.height = height();
    descriptor_.antiAliasing = std::max(1, descriptor_.antiAliasing);
}

RenderTexture* RenderTexture::active() { return Active().get(); }
void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& texture) { Active() = texture; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           RenderTextureFormat format,
                                                           RenderTextureReadWrite readWrite, int antiAliasing) {
    // Raised here as in the constructor, since whole descriptors are compared: a request for 0 x
    // 64 is looked up and stored as 1 x 64, so the next such request finds it.
    RenderTextureDescriptor wanted{std::max(1, width), std::max(1, height), depthBuffer, format, readWrite,
                                   std::max(1, antiAliasing)};
    TemporaryPool& pool = Pool();
    ++pool.stats.gets;
    ++pool.stats.live;
    for (auto& t : pool.textures) {
        if (!t->inUse_ && t->descriptor_ == wanted) {
            t->inUse_ = true;
            // The previous borrower may have changed the filter, so a reused texture starts again
            // as bilinear.
            t->SetFilterMode(FilterMode::Bilinear);
            return t;
        }
    }
    auto made = std::make_shared<RenderTexture>(wanted);
    made->temporary_ = true;
    made->inUse_ = true;
    made->SetName("TempBuffer");
    ++pool.stats.created;
    pool.textures.push_back(made);
    return made;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    // The in-use test stops a second release from lowering the live count twice.
    if (!texture->temporary_ || !texture->inUse_) {
        Log::Warning("RenderTexture.ReleaseTemporary: the texture is not a temporary texture in use.");
        return;
    }
    texture->inUse_ = false;
    // The pool may hand this texture to another borrower next, so it must not stay the drawing
    // target.
    if (Active().get() == texture.get()) Active().reset();
    TemporaryPool& pool = Pool();
    ++pool.stats.releases;
    --pool.stats.live;
}

const TemporaryTextureStats& RenderTexture::temporaryStats() { return Pool().stats; }

void RenderTexture::ResetTemporaryStats() {
    TemporaryPool& pool = Pool();
    // Textures still out are released later, so their count survives the reset: with 2 out,
    // zeroing it would end at -2.
    const int live = pool.stats.live;
    pool.stats = {};
    pool.stats.live = live;
}

}  // namespace engine
