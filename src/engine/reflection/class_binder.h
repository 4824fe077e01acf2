#pragma once
// Binding a class into the reflection registry, one line per member:
//
//   namespace {
//   const engine::ClassRegistration<Microscope, engine::Script> microscopeReflection([](auto& c) {
//       c.Method(engine::Signature("REFLNODE_SetFlask", "id", "val"), &Microscope::REFLNODE_SetFlask);
//       c.Property("REFLPROP_Angle", &Microscope::REFLPROP_Angle);
//   });
//   }
//
// Put the registration in the .cpp that defines the class's other members, so it is linked with them, and
// name it after the class: release builds compile several sources as one unit.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflection/reflection_registry.h"

namespace engine {

template <std::size_t N>
struct MethodSignature {
    const char* name;
    std::array<const char*, N> parameters;
};

// The method's name followed by its parameter names.
template <typename... Names>
constexpr MethodSignature<sizeof...(Names)> Signature(const char* name, Names... parameterNames) {
    return {name, {parameterNames...}};
}

namespace detail {

template <typename A> decltype(auto) FromVariant(const Variant& value) {
    using U = std::remove_cvref_t<A>;
    if constexpr (IsSharedPtr<U>::value) {
        return std::dynamic_pointer_cast<typename U::element_type>(*value.TryGet<std::shared_ptr<DataAsset>>());
    } else {
        return *value.TryGet<U>();
    }
}

template <typename R> Variant ToVariant(const R& value) {
    return Variant(value);
}

}  // namespace detail

template <typename T>
class ClassBinder {
public:
    explicit ClassBinder(ReflectionRegistry& registry) : registry_(registry), type_(registry.ClassType<T>()) {}

    template <std::size_t N, typename C, typename R, typename... Args>
    ClassBinder& Method(const MethodSignature<N>& signature, R (C::*method)(Args...)) {
        return BindMethod<N, C, Args...>(signature, [method](T& self, auto&&... args) { (self.*method)(args...); });
    }
    template <std::size_t N, typename C, typename R, typename... Args>
    ClassBinder& Method(const MethodSignature<N>& signature, R (C::*method)(Args...) const) {
        return BindMethod<N, C, Args...>(signature, [method](T& self, auto&&... args) { (self.*method)(args...); });
    }

    // A property read through a const getter or from a field.
    template <typename C, typename R>
    ClassBinder& Property(std::string name, R (C::*getter)() const) {
        return BindProperty<C, R>(std::move(name), [getter](const T& self) { return detail::ToVariant((self.*getter)()); });
    }
    template <typename C, typename R, typename = std::enable_if_t<!std::is_function_v<R>>>
    ClassBinder& Property(std::string name, R C::*field) {
        return BindProperty<C, R>(std::move(name), [field](const T& self) { return detail::ToVariant(self.*field); });
    }

private:
    template <std::size_t N, typename C, typename... Args, typename Call>
    ClassBinder& BindMethod(const MethodSignature<N>& signature, Call call) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the bound class or a base");
        static_assert(N == sizeof...(Args), "one parameter name per parameter");
        static_assert(((!std::is_lvalue_reference_v<Args> || std::is_const_v<std::remove_reference_t<Args>>) && ...),
                      "parameters are taken by value or by const reference");
        std::vector<ReflectedParameter> parameters;
        std::size_t i = 0;
        ((parameters.push_back({signature.parameters[i++], &registry_.TypeOf<Args>()})), ...);
        auto invoker = [call](Object& target, std::span<const Variant> arguments) {
            T& self = dynamic_cast<T&>(target);
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                call(self, detail::FromVariant<Args>(arguments[I])...);
            }(std::index_sequence_for<Args...>{});
        };
        type_.AddMethod(std::make_unique<ReflectedMethod>(type_, signature.name, std::move(parameters), invoker));
        return *this;
    }

    template <typename C, typename R, typename Read>
    ClassBinder& BindProperty(std::string name, Read read) {
        static_assert(std::is_base_of_v<C, T>, "the property must belong to the bound class or a base");
        const ReflectedType& valueType = registry_.TypeOf<R>();
        auto getter = [read](const Object& target) { return read(dynamic_cast<const T&>(target)); };
        type_.AddProperty(std::make_unique<ReflectedProperty>(type_, std::move(name), valueType, getter));
        return *this;
    }

    ReflectionRegistry& registry_;
    ReflectedType& type_;
};

// Registers T (with Base as its registered base class; void for none) at static initialisation.
template <typename T, typename Base = void>
class ClassRegistration {
public:
    template <typename Bind>
    explicit ClassRegistration(Bind&& bind) {
        ReflectionRegistry& registry = ReflectionRegistry::Instance();
        if constexpr (!std::is_void_v<Base>) registry.SetBase<T, Base>();
        ClassBinder<T> binder(registry);
        bind(binder);
    }
};

}  // namespace engine
