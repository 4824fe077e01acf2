/*
 * Stores the pixels in one row-major array whose length is set at construction. Float colours are
 * converted and take the same Color32 paths, so the bounds rules live in SetPixel32 and GetPixel32
 * alone.
 */
#include "engine/rendering/texture.h"

namespace engine {

// The array is sized from the members, not the parameters: the base class has already turned
// negative sizes into 0.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, std::string name)
    : Texture(width, height, std::move(name)),
      format_(format),
      mipChain_(mipChain),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

int Texture2D::Wrap(int v, int size) const {
    if (wrapMode() == TextureWrapMode::Repeat) {
        // In C++ the remainder keeps the sign of v: with size 4, -1 gives -1 and is moved to 3,
        // while 5 gives 1.
        const int m = v % size;
        return m < 0 ? m + size : m;
    }
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Wrap needs a size above zero, as Repeat divides by it; the array is empty when either side
    // is 0.
    if (pixels_.empty()) return {};
    const int wx = Wrap(x, width_);
    const int wy = Wrap(y, height_);
    return pixels_[static_cast<std::size_t>(wy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(wx)];
}

void Texture2D::SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32(color)); }

Color Texture2D::GetPixel(int x, int y) const { return static_cast<Color>(GetPixel32(x, y)); }

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = pixels;
    return true;
}

}  // namespace engine
