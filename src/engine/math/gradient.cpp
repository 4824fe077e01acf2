#include "engine/math/gradient.h"

#include <algorithm>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {
namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Value of a sorted, non-empty key list at time; read(key) gives a key's value.
template <typename Key, typename Read>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Read read) {
    const auto next =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (next == keys.end()) return read(keys.back());
    if (next == keys.begin() || mode == GradientMode::Fixed) return read(*next);
    const Key& prev = *(next - 1);
    const float span = next->time - prev.time;
    const float t = span > 0.0f ? (time - prev.time) / span : 1.0f;
    return read(prev) + (read(*next) - read(prev)) * t;
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(colorKeys_);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color c = colorKeys_.empty() ? Color::White()
                                 : Sample(colorKeys_, time, mode_, [](const GradientColorKey& k) { return k.color; });
    c.a = alphaKeys_.empty() ? 1.0f : Sample(alphaKeys_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
