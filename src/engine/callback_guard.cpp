/*
 * Builds the text that tells where a logged exception came from, naming the object only for a
 * component that is attached to one.
 */
#include "engine/callback_guard.h"

#include "engine/component.h"
#include "engine/game_object.h"

namespace engine::detail {

std::string Where(const Object* o, const char* callback) {
    std::string s = o->typeName();
    s += '.';
    s += callback;
    if (auto* c = dynamic_cast<const Component*>(o); c && c->gameObject()) {
        s += " (object '";
        s += c->gameObject()->name();
        s += "')";
    }
    return s;
}

}  // namespace engine::detail
