#pragma once
// A method that data may call by name: its parameter names and types, and a typed call.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflection/variant.h"

namespace engine {

class Object;
class ReflectedType;

struct ReflectedParameter {
    std::string name;
    const ReflectedType* type = nullptr;
};

class ReflectedMethod {
public:
    // Called with a target of the owner's class and one accepted argument per parameter.
    using Invoker = std::function<void(Object& target, std::span<const Variant> arguments)>;

    ReflectedMethod(const ReflectedType& owner, std::string name, std::vector<ReflectedParameter> parameters,
                    Invoker invoker)
        : owner_(&owner), name_(std::move(name)), parameters_(std::move(parameters)), invoker_(std::move(invoker)) {}

    const ReflectedType& owner() const { return *owner_; }
    const std::string& name() const { return name_; }
    const std::vector<ReflectedParameter>& parameters() const { return parameters_; }

    // The parameter types are exactly these, in this order.
    bool HasParameterTypes(std::span<const ReflectedType* const> types) const;

    // Calls the method. A target not of the owner's class, a wrong number of arguments or an argument
    // that its parameter does not accept is refused: false, with the reason in error, and no call.
    bool Invoke(Object& target, std::span<const Variant> arguments, std::string& error) const;

private:
    const ReflectedType* owner_;
    std::string name_;
    std::vector<ReflectedParameter> parameters_;
    Invoker invoker_;
};

}  // namespace engine
