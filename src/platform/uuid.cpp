/*
 * Draws a random identifier from libuuid and returns its lower-case text.
 */
#include "platform/uuid.h"

#include <uuid/uuid.h>

namespace platform {

std::string NewUuid() {
    uuid_t id;
    uuid_generate_random(id);
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace platform
