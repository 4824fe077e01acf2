#pragma once
// One type known to the reflection registry: a value type (bool, int, float, double, text, vectors,
// colour) or a class, with the methods that data may call by name and the properties it may read.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflection/reflected_method.h"
#include "engine/reflection/reflected_property.h"
#include "engine/reflection/variant.h"

namespace engine {

class Object;

class ReflectedType {
public:
    using InstanceTest = std::function<bool(const Object&)>;

    // A value type whose values are of one kind.
    ReflectedType(std::string fullName, VariantKind valueKind);
    // A class; instances are recognised by isInstance. Data-asset classes take asset values.
    ReflectedType(std::string fullName, std::type_index self, bool isDataAsset, InstanceTest isInstance);

    ReflectedType(const ReflectedType&) = delete;
    ReflectedType& operator=(const ReflectedType&) = delete;

    const std::string& fullName() const { return fullName_; }
    bool IsClass() const { return self_.has_value(); }
    bool IsDataAsset() const { return isDataAsset_; }
    // The kind of value a parameter of this type takes: Asset for a data-asset class, Nil for other classes.
    VariantKind valueKind() const { return valueKind_; }

    bool IsInstance(const Object& object) const { return isInstance_ && isInstance_(object); }
    // A value of the same kind; for a data-asset class an empty reference or an asset of this class.
    bool Accepts(const Variant& value) const;

    // The registered base class, or null.
    const ReflectedType* base() const;
    // Number of registered classes above this one.
    int depth() const;

    // Own members first, then those of the base classes.
    const ReflectedMethod* FindMethod(std::string_view name, std::span<const ReflectedType* const> parameterTypes) const;
    const ReflectedProperty* FindProperty(std::string_view name) const;

    const std::vector<std::unique_ptr<ReflectedMethod>>& methods() const { return methods_; }
    const std::vector<std::unique_ptr<ReflectedProperty>>& properties() const { return properties_; }

    // Used while a class is bound.
    void SetBase(std::type_index base) { base_ = base; }
    void AddMethod(std::unique_ptr<ReflectedMethod> method) { methods_.push_back(std::move(method)); }
    void AddProperty(std::unique_ptr<ReflectedProperty> property) { properties_.push_back(std::move(property)); }

private:
    std::string fullName_;
    VariantKind valueKind_;
    std::optional<std::type_index> self_;
    std::optional<std::type_index> base_;
    bool isDataAsset_ = false;
    InstanceTest isInstance_;
    std::vector<std::unique_ptr<ReflectedMethod>> methods_;
    std::vector<std::unique_ptr<ReflectedProperty>> properties_;
};

}  // namespace engine
