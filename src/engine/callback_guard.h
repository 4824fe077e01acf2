#pragma once
// Engine callbacks run guarded (internal to the engine): an exception thrown out of one is written to the
// engine log with where it came from, and the frame goes on.

#include <exception>
#include <string>

#include "engine/log.h"

namespace engine {

class Object;

namespace detail {

// "Type.Callback (object 'name')" for the log.
std::string Where(const Object* o, const char* callback);

// Runs one engine callback; an exception is logged and the frame goes on.
template <typename F> void Guard(const Object* o, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, Where(o, callback));
    } catch (...) {
        Log::UnknownException(Where(o, callback));
    }
}

}  // namespace detail
}  // namespace engine
