/*
 * Gives each object a shared life block and turns type ids into readable names. Every constructor
 * makes a new block with the next id, and the destructor marks it dead. Handles may keep the block
 * longer than the object lives, so they can still read the flag.
 */
#include "engine/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

namespace {
std::int64_t g_nextId = 1;
}

Object::Object() : life_(std::make_shared<detail::ObjectLife>(g_nextId++, std::string())) {}
Object::Object(std::string name) : life_(std::make_shared<detail::ObjectLife>(g_nextId++, std::move(name))) {}
Object::Object(const Object& other) : life_(std::make_shared<detail::ObjectLife>(g_nextId++, other.name())) {}
Object::~Object() { life_->alive = false; }

std::string Object::typeName() const { return DemangleTypeName(typeid(*this).name()); }

std::string DemangleTypeName(const char* mangled, bool stripNamespace) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    // The demangler allocates its result with malloc; free accepts the null of a failed call.
    std::free(out);
    if (stripNamespace) {
        // Drop namespaces outside any template argument list.
        int depth = 0;
        // "engine::Ref<game::Item>" cuts at 8 and leaves "Ref<game::Item>".
        std::size_t cut = 0;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name[i] == '<') ++depth;
            else if (name[i] == '>') --depth;
            else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
        }
        name = name.substr(cut);
    }
    return name;
}

}  // namespace engine
