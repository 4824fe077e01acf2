/*
 * Each override fetches the colour for the given phase from ColorAt and sets it on its target,
 * doing nothing when the reference is empty.
 */
#include "player/input/nin_controllable_highlighters.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace game::Orvik::Veltane::Core::UI {

void NinControllableHighlighterTest::UpdateHighlight(float hphase) {
    if (engine::RichText* target = text.get()) target->SetColor(ColorAt(hphase));
}

void NinControllableHighlighterUIImage::UpdateHighlight(float hphase) {
    if (engine::Image* target = UIImage.get()) target->SetColor(ColorAt(hphase));
}

void NinControllableHighlighterUIImageList::UpdateHighlight(float hphase) {
    // Worked out once, so the whole list shares one colour; empty entries are skipped.
    const engine::Color color = ColorAt(hphase);
    for (auto& image : UIImages)
        if (engine::Image* target = image.get()) target->SetColor(color);
}

}  // namespace game::Orvik::Veltane::Core::UI
