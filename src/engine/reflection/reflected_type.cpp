/*
 * Decides which values a type takes and looks up members along the chain of base classes. The base
 * is held as a type index and resolved through the registry at each step, so lookups follow
 * whatever is registered at that moment.
 */
#include "engine/reflection/reflected_type.h"

#include "engine/reflection/reflection_registry.h"

namespace engine {

ReflectedType::ReflectedType(std::string fullName, VariantKind valueKind)
    : fullName_(std::move(fullName)), valueKind_(valueKind) {}

ReflectedType::ReflectedType(std::string fullName, std::type_index self, bool isDataAsset, InstanceTest isInstance)
    : fullName_(std::move(fullName)),
      valueKind_(isDataAsset ? VariantKind::Asset : VariantKind::Nil),
      self_(self),
      isDataAsset_(isDataAsset),
      isInstance_(std::move(isInstance)) {}

bool ReflectedType::Accepts(const Variant& value) const {
    // A type of kind Nil refuses even a Nil value, so a class that is not a data asset cannot be
    // passed as an argument. Kinds are not converted: an Int value is refused by a float type.
    if (valueKind_ == VariantKind::Nil || value.kind() != valueKind_) return false;
    if (valueKind_ != VariantKind::Asset) return true;
    // The kind is Asset here, so TryGet cannot return null.
    const auto& asset = *value.TryGet<std::shared_ptr<DataAsset>>();
    return !asset || IsInstance(*asset);
}

const ReflectedType* ReflectedType::base() const {
    return base_ ? ReflectionRegistry::Instance().Find(*base_) : nullptr;
}

int ReflectedType::depth() const {
    int depth = 0;
    // Bounded by the number of types, so a faulty chain cannot loop.
    for (const ReflectedType* t = base(); t && depth < 1000; t = t->base()) ++depth;
    return depth;
}

const ReflectedMethod* ReflectedType::FindMethod(std::string_view name,
                                                 std::span<const ReflectedType* const> parameterTypes) const {
    // The guard ends the walk after 1000 types, even if the base links form a ring.
    int guard = 0;
    for (const ReflectedType* t = this; t && guard < 1000; t = t->base(), ++guard) {
        for (const auto& m : t->methods_)
            if (m->name() == name && m->HasParameterTypes(parameterTypes)) return m.get();
    }
    return nullptr;
}

const ReflectedProperty* ReflectedType::FindProperty(std::string_view name) const {
    int guard = 0;
    // Only the name is compared, so a property of a derived class hides a base property of the
    // same name, whatever its type.
    for (const ReflectedType* t = this; t && guard < 1000; t = t->base(), ++guard) {
        for (const auto& p : t->properties_)
            if (p->name() == name) return p.get();
    }
    return nullptr;
}

}  // namespace engine
