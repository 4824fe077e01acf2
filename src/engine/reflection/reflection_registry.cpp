/*
 * Owns the reflected types and finds them by full name, by type index or by an object's dynamic
 * type. The constructor enters the value types, while classes arrive on first use through the
 * header's templates. Both routes end in Add, which keeps the owning list, the two maps and the
 * cache of class answers in step.
 */
#include "engine/reflection/reflection_registry.h"

#include <typeinfo>

namespace engine {

ReflectionRegistry& ReflectionRegistry::Instance() {
    static ReflectionRegistry registry;
    return registry;
}

// TypeOf dereferences the result of Find for value types, so each type that IsReflectedValueType
// admits must be entered here.
ReflectionRegistry::ReflectionRegistry() {
    AddValueType<bool>("bool", VariantKind::Bool);
    AddValueType<int>("int", VariantKind::Int);
    AddValueType<float>("float", VariantKind::Float);
    AddValueType<double>("double", VariantKind::Double);
    AddValueType<std::string>("std::string", VariantKind::String);
    AddValueType<Vector2>("engine::Vector2", VariantKind::Vector2);
    AddValueType<Vector3>("engine::Vector3", VariantKind::Vector3);
    AddValueType<Color>("engine::Color", VariantKind::Color);
}

template <typename T> void ReflectionRegistry::AddValueType(std::string name, VariantKind kind) {
    Add(std::make_unique<ReflectedType>(std::move(name), kind), std::type_index(typeid(T)));
}

ReflectedType& ReflectionRegistry::Add(std::unique_ptr<ReflectedType> type, std::type_index index) {
    ReflectedType& ref = *type;
    // emplace keeps an existing entry, so with two types of one name the first stays the one found
    // by name.
    byName_.emplace(ref.fullName(), &ref);
    byIndex_.emplace(index, &ref);
    types_.push_back(std::move(type));
    // A new class may fit an already cached object type better than the stored answer, or replace
    // a cached null.
    classOfCache_.clear();
    return ref;
}

ReflectedType& ReflectionRegistry::AddClass(std::string name, std::type_index index, bool isDataAsset,
                                            ReflectedType::InstanceTest isInstance) {
    return Add(std::make_unique<ReflectedType>(std::move(name), index, isDataAsset, std::move(isInstance)), index);
}

ReflectedType* ReflectionRegistry::Find(std::type_index index) const {
    auto it = byIndex_.find(index);
    return it == byIndex_.end() ? nullptr : it->second;
}

const ReflectedType* ReflectionRegistry::FindType(std::string_view fullName) const {
    auto it = byName_.find(fullName);
    return it == byName_.end() ? nullptr : it->second;
}

// An exact entry wins; otherwise the deepest registered class that accepts the object is taken. If
// A is the base of B and an unregistered class derives from B, both accept the object, and B at
// depth 1 beats A at depth 0. Depth counts only links made with SetBase, and on a tie the class
// registered first stays.
const ReflectedType* ReflectionRegistry::ClassOf(const Object& object) const {
    const std::type_index dynamicType(typeid(object));
    if (auto it = classOfCache_.find(dynamicType); it != classOfCache_.end()) return it->second;
    const ReflectedType* best = Find(dynamicType);
    if (!best) {
        int bestDepth = -1;
        for (const auto& t : types_) {
            if (!t->IsClass() || !t->IsInstance(object)) continue;
            const int depth = t->depth();
            if (depth > bestDepth) {
                best = t.get();
                bestDepth = depth;
            }
        }
    }
    // Null is cached too, so the scan is not repeated for an object type without a match.
    classOfCache_.emplace(dynamicType, best);
    return best;
}

}  // namespace engine
