#pragma once
// A readable property of a reflected class.

#include <functional>
#include <string>

#include "engine/reflection/variant.h"

namespace engine {

class Object;
class ReflectedType;

class ReflectedProperty {
public:
    // Called with a target of the owner's class.
    using Getter = std::function<Variant(const Object& target)>;

    ReflectedProperty(const ReflectedType& owner, std::string name, const ReflectedType& type, Getter getter)
        : owner_(&owner), name_(std::move(name)), type_(&type), getter_(std::move(getter)) {}

    const ReflectedType& owner() const { return *owner_; }
    const std::string& name() const { return name_; }
    const ReflectedType& type() const { return *type_; }

    // The current value; false (value untouched) when target is not of the owner's class.
    bool Read(const Object& target, Variant& value) const;

private:
    const ReflectedType* owner_;
    std::string name_;
    const ReflectedType* type_;
    Getter getter_;
};

}  // namespace engine
