#pragma once
// Textures as data: a size, sampling modes and, for Texture2D, real pixels in CPU memory.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/data_asset.h"
#include "engine/math/color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32, RGBAFloat };

class Texture : public DataAsset {
public:
    Texture(int width, int height, std::string name = "Texture")
        : DataAsset(std::move(name)), width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

protected:
    int width_;
    int height_;

private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

// Pixels are stored row by row from the bottom row up, 8 bits per channel.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
              std::string name = "Texture2D");

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Writes outside the texture are ignored; reads outside it repeat in Repeat mode, else clamp.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);
    Color32 GetPixel32(int x, int y) const;
    // The whole image; a list of the wrong length is refused and leaves the pixels unchanged.
    bool SetPixels32(const std::vector<Color32>& pixels);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // The pixels to change in place.
    std::span<Color32> pixels32() { return pixels_; }

    // Uploads the pixels to the graphics device: counted, nothing is drawn.
    void Apply() { ++uploadCount_; }
    int uploadCount() const { return uploadCount_; }

private:
    int Wrap(int v, int size) const;

    TextureFormat format_;
    bool mipChain_;
    std::vector<Color32> pixels_;
    int uploadCount_ = 0;
};

}  // namespace engine
