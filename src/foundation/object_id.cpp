/*
 * Builds the identifier from the suffix held at the call, so a later SetIDSufix leaves the stored
 * text as it was.
 */
#include "foundation/object_id.h"

namespace game {

void ObjectID::SetID(std::string_view text) {
    _id.assign(text);
    _id += '_';
    _id += std::to_string(_idSufix);
}

}  // namespace game
