#pragma once
// The registry of reflected types. Each class lists the methods that data may call by name, with their
// parameter names, and the properties that data may read; nothing that is not listed can be reached.
// Types are found by their full names ("int", "std::string", "engine::Vector3", "game::ObjectID").

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "engine/reflection/reflected_type.h"

namespace engine {

namespace detail {
template <typename T> struct IsSharedPtr : std::false_type {};
template <typename T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
inline constexpr bool IsReflectedValueType =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Color>;
}  // namespace detail

class ReflectionRegistry {
public:
    static ReflectionRegistry& Instance();

    ReflectionRegistry(const ReflectionRegistry&) = delete;
    ReflectionRegistry& operator=(const ReflectionRegistry&) = delete;

    // The type registered under this full name, or null.
    const ReflectedType* FindType(std::string_view fullName) const;
    // The most derived registered class of the object's dynamic type, or null.
    const ReflectedType* ClassOf(const Object& object) const;

    // The reflected type of a C++ parameter or property type: one of the value types, a
    // std::shared_ptr of a data-asset class, or a class derived from Object.
    template <typename T> const ReflectedType& TypeOf() {
        using U = std::remove_cvref_t<T>;
        if constexpr (detail::IsSharedPtr<U>::value) {
            using X = typename U::element_type;
            static_assert(std::is_base_of_v<DataAsset, X>, "only data assets are passed by shared_ptr");
            return ClassType<X>();
        } else if constexpr (std::is_base_of_v<Object, U>) {
            return ClassType<U>();
        } else {
            static_assert(detail::IsReflectedValueType<U>, "data can pass only the reflected value types");
            return *Find(std::type_index(typeid(U)));
        }
    }

    // The entry of class T, made on first use under its full C++ name.
    template <typename T> ReflectedType& ClassType() {
        static_assert(std::is_base_of_v<Object, T>);
        const std::type_index index(typeid(T));
        if (ReflectedType* type = Find(index)) return *type;
        return AddClass(DemangleTypeName(typeid(T).name()), index, std::is_base_of_v<DataAsset, T>,
                        [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; });
    }

    // Marks Base as the registered base class of T (both become known classes).
    template <typename T, typename Base> void SetBase() {
        static_assert(std::is_base_of_v<Base, T>);
        ClassType<Base>();
        ClassType<T>().SetBase(std::type_index(typeid(Base)));
        classOfCache_.clear();
    }

    ReflectedType* Find(std::type_index index) const;

private:
    ReflectionRegistry();
    template <typename T> void AddValueType(std::string name, VariantKind kind);
    ReflectedType& Add(std::unique_ptr<ReflectedType> type, std::type_index index);
    ReflectedType& AddClass(std::string name, std::type_index index, bool isDataAsset,
                            ReflectedType::InstanceTest isInstance);

    std::vector<std::unique_ptr<ReflectedType>> types_;
    std::map<std::string, ReflectedType*, std::less<>> byName_;
    std::unordered_map<std::type_index, ReflectedType*> byIndex_;
    mutable std::unordered_map<std::type_index, const ReflectedType*> classOfCache_;
};

}  // namespace engine
