/*
 * Appends one BlitRecord per request to a single list shared by the whole program, which grows
 * until ClearBlitRecords empties it.
 */
#include "engine/camera/graphics.h"

#include "engine/camera/render_texture.h"
#include "engine/rendering/screen.h"

namespace engine {

namespace {

std::vector<BlitRecord>& Records() {
    static std::vector<BlitRecord> records;
    return records;
}

}  // namespace

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) {
    Blit(source, destination, nullptr, -1);
}

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const Material* material, int pass) {
    BlitRecord r;
    r.sourceId = source ? source->instanceId() : 0;
    r.destinationId = destination ? destination->instanceId() : 0;
    // A null texture means the screen, so its size is read now: the record keeps plain numbers and
    // does not depend on the texture living on.
    r.sourceWidth = source ? source->width() : Screen::width();
    r.sourceHeight = source ? source->height() : Screen::height();
    r.destinationWidth = destination ? destination->width() : Screen::width();
    r.destinationHeight = destination ? destination->height() : Screen::height();
    r.material = material;
    r.pass = pass;
    Records().push_back(r);
}

// This is the live list, not a snapshot: a later Blit can reallocate it and invalidate references
// to its elements.
const std::vector<BlitRecord>& Graphics::blitRecords() { return Records(); }
void Graphics::ClearBlitRecords() { Records().clear(); }

}  // namespace engine
