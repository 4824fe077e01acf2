#pragma once
// The highlighters of the menus: a rich text, an image, or a list of images in the blended colour.

#include <vector>

#include "engine/object.h"
#include "player/input/nin_controllable_base_highlighter.h"

namespace engine {
class Image;
class RichText;
}  // namespace engine

namespace game::Orvik::Veltane::Core::UI {

class NinControllableHighlighterTest : public NinControllableColorHighlighter {
public:
    void UpdateHighlight(float hphase) override;
    engine::Ref<engine::RichText> text;
};

class NinControllableHighlighterUIImage : public NinControllableColorHighlighter {
public:
    void UpdateHighlight(float hphase) override;
    engine::Ref<engine::Image> UIImage;
};

class NinControllableHighlighterUIImageList : public NinControllableColorHighlighter {
public:
    void UpdateHighlight(float hphase) override;
    std::vector<engine::Ref<engine::Image>> UIImages;
};

}  // namespace game::Orvik::Veltane::Core::UI
