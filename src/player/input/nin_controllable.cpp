/*
 * Links a control to its navigation director and passes selection changes on to its highlighter.
 * Start registers the control, and from then on the director decides when Highlighting is called,
 * for keys and for pointer hover alike.
 */
#include "player/input/nin_controllable.h"

#include "engine/clone_map.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "player/input/nin_controllable_base_highlighter.h"
#include "player/input/nin_controllable_director.h"

namespace game::Orvik::Veltane::Core::UI {

void NinControllable::RemapReferences(const engine::CloneMap& copies) {
    copies.Remap(Highlighter);
    copies.Remap(ninControllableDirector);
}

void NinControllable::Start() {
    if (NinControllableDirector* director = ninControllableDirector.get()) director->RegisterControllable(this);
    else engine::Log::Warning("Control '" + gameObject()->name() + "' has no navigation director; keys do not reach it.");
}

void NinControllable::Highlighting(bool highlighted, bool instant) {
    NinControllableBaseHighlighter* highlighter = Highlighter.get();
    if (!highlighter) return;
    if (highlighted) highlighter->StartHighlight(instant);
    else highlighter->EndHighlight(instant);
}

void NinControllable::PointerEnter() {
    // PositionOf gives -1 for a control that is not registered; the director then turns the
    // highlights off and selects nothing.
    if (NinControllableDirector* director = ninControllableDirector.get())
        director->highlightUIElement(director->PositionOf(this), true);
}

void NinControllable::PointerExit() {
    NinControllableDirector* director = ninControllableDirector.get();
    if (!director) return;
    // This call writes the "selection off" trace; the next one clears the selection without a
    // trace, then makes this control current again, unlit.
    director->DisableSelection(true);
    director->highlightUIElement(director->PositionOf(this), false);
}

}  // namespace game::Orvik::Veltane::Core::UI
