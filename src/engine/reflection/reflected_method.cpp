/*
 * Matches a method against a requested signature and calls it with checked arguments. Invoke tests
 * the target, then the argument count, then each argument, and only after that runs the stored
 * invoker, which relies on those checks.
 */
#include "engine/reflection/reflected_method.h"

#include "engine/object.h"
#include "engine/reflection/reflected_type.h"

namespace engine {

// Types are compared by address, so the caller must pass the registry's own entries. A parameter
// of a base class does not match a request for its derived class.
bool ReflectedMethod::HasParameterTypes(std::span<const ReflectedType* const> types) const {
    if (types.size() != parameters_.size()) return false;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] != parameters_[i].type) return false;
    return true;
}

bool ReflectedMethod::Invoke(Object& target, std::span<const Variant> arguments, std::string& error) const {
    if (!owner_->IsInstance(target)) {
        error = "Method " + owner_->fullName() + "." + name_ + " called on an object of type " + target.typeName();
        return false;
    }
    if (arguments.size() != parameters_.size()) {
        error = "Method " + owner_->fullName() + "." + name_ + " takes " + std::to_string(parameters_.size()) +
                " arguments, got " + std::to_string(arguments.size());
        return false;
    }
    // The whole list is checked before the call, so a refusal at the last argument means the
    // method has not run at all.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ReflectedParameter& p = parameters_[i];
        if (!p.type->Accepts(arguments[i])) {
            error = "Method " + owner_->fullName() + "." + name_ + ": parameter " + p.name + " of type " +
                    p.type->fullName() + " does not accept a value of kind " + VariantKindName(arguments[i].kind());
            return false;
        }
    }
    invoker_(target, arguments);
    return true;
}

}  // namespace engine
