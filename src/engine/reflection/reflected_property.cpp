/*
 * Reads a property through its stored getter once the target has passed the owner's instance test.
 */
#include "engine/reflection/reflected_property.h"

#include "engine/reflection/reflected_type.h"

namespace engine {

bool ReflectedProperty::Read(const Object& target, Variant& value) const {
    if (!owner_->IsInstance(target)) return false;
    value = getter_(target);
    return true;
}

}  // namespace engine
