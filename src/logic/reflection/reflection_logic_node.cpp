/*
 * Resolves a stored description into a live method call when the node finishes.
 * NodeExecutionFinish finds the target component, getMethodInfo turns the method text into a
 * registry entry, and each parameter is then filled from an internal value or a typed map before
 * Invoke runs. One failure string passes through these steps, and text in it means the call is
 * dropped. Every path still continues at S1, so a broken setup does not stop the graph.
 */
#include "logic/reflection/reflection_logic_node.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/reflection/reflection_registry.h"
#include "foundation/components_manager.h"
#include "foundation/helper_functions.h"
#include "foundation/logging.h"

namespace game {

namespace {

// Returns a view into the caller's text, which must outlive it. For " Foo " first is 1 and the
// last non-blank is 3, so 3 characters are kept. All-blank text returns early because substr at
// npos would throw.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The component at index among all components of the object, in the engine's order; null outside.
engine::Component* ComponentAt(const engine::GameObject& object, int index) {
    const auto& components = object.components();
    if (index < 0 || static_cast<std::size_t>(index) >= components.size()) return nullptr;
    return components[static_cast<std::size_t>(index)].get();
}

// Looks up name and, if it is missing, stores the default under it, so a read can grow the map.
// The first request for an absent int adds 0 and returns 0; later ones find that entry.
template <typename Map, typename T>
T ValueOrAddDefault(Map& map, const std::string& name, const T& defaultValue) {
    T value{};
    if (map.TryGetValue(name, value)) return value;
    map.Add(name, defaultValue);
    return defaultValue;
}

}  // namespace

void ReflectionLogicNode::reportSkippedCall(const std::string& why) const {
    Logging::LogBugReportException("Reflection node " + name() + " (" + std::to_string(LogicNodeID()) + "): " + why +
                                   "; nothing called");
}

// Clears both outputs first so that no earlier result leaks through. When it returns null they may
// hold a partial parse, so callers should use them only with a non-null result.
const engine::ReflectedMethod* ReflectionLogicNode::getMethodInfo(
    std::string& methodName, std::vector<const engine::ReflectedType*>& parameterTypes,
    const engine::Component& component, std::string& failure) const {
    methodName.clear();
    parameterTypes.clear();
    if (!_methodsList || _methodIndex < 0 || static_cast<std::size_t>(_methodIndex) >= _methodsList->size()) {
        failure = "method index " + std::to_string(_methodIndex) + " is outside the method list";
        return nullptr;
    }
    const std::string& text = (*_methodsList)[static_cast<std::size_t>(_methodIndex)];
    // "Name(Type,Type)": the name is what comes before the first "(", the types what lies between it and
    // the next ")"; anything after that is ignored. Without both there is no name.
    const std::size_t open = text.find('(');
    // The npos test matters: open + 1 would wrap to 0 and the search would accept a ")" from the
    // start of the text.
    const std::size_t close = open == std::string::npos ? std::string::npos : text.find(')', open + 1);
    if (close != std::string::npos) {
        // For "Move(A,B)" open is 4 and close is 8, so 3 characters from index 5 give "A,B".
        const std::string_view parameters = Trim(std::string_view(text).substr(open + 1, close - open - 1));
        methodName = std::string(Trim(std::string_view(text).substr(0, open)));
        std::size_t start = 0;
        // With "A,B" start goes 0, 2, 4 and the loop ends after two parts. Using <= lets empty
        // text make one pass, whose empty part is skipped, giving a method without parameters.
        while (start <= parameters.size()) {
            // The last part has no comma after it, so npos is cut down to the text's length.
            const std::size_t comma = std::min(parameters.find(',', start), parameters.size());
            const std::string_view part = parameters.substr(start, comma - start);
            if (!part.empty()) {
                const engine::ReflectedType* type = HelperFunctions::getTypeInAllAssemblies(part);
                if (!type) {
                    failure = "unknown parameter type \"" + std::string(part) + "\" in \"" + text + "\"";
                    return nullptr;
                }
                parameterTypes.push_back(type);
            }
            start = comma + 1;
        }
    }
    if (methodName.empty()) {
        failure = "the method text \"" + text + "\" names no method";
        return nullptr;
    }
    // The parameter types take part in the lookup, so overloads of one name are told apart by the
    // stored text. A component whose class is not registered ends in the same failure as a missing
    // method.
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(component);
    const engine::ReflectedMethod* method = type ? type->FindMethod(methodName, parameterTypes) : nullptr;
    if (!method) failure = component.typeName() + " has no callable method \"" + text + "\"";
    return method;
}

// An empty result has two meanings. With failure untouched the parameter has no internal value and
// the caller turns to the typed maps; with failure set the caller drops the whole call.
engine::Variant ReflectionLogicNode::getCustomValueFromDictionaryByName(const std::string& name,
                                                                        std::string& failure) const {
    std::shared_ptr<game::ObjectID> holderID;
    if (!_customParametersObjectID->TryGetValue(name, holderID)) return {};
    IdentifiableComponent* found = ComponentsManager::Instance()->TryGetIDComponent(holderID);
    if (!found) return {};
    int componentIndex = 0;
    int propertyIndex = 0;
    SeriallizableWrapperStringList components;
    SeriallizableWrapperStringList properties;
    // All four entries must exist. The component list is only checked for presence: its texts are
    // not read, and the index alone picks the component.
    if (!_customParametersComponent->TryGetValue(name, components) ||
        !_customParametersComponentIndex->TryGetValue(name, componentIndex) ||
        !_customParametersValues->TryGetValue(name, properties) ||
        !_customParametersValuesIndexes->TryGetValue(name, propertyIndex))
        return {};
    // An index past the end counts as not configured, while a negative one is an error. With two
    // properties, 2 falls back to the typed map and -1 cancels the call.
    if (propertyIndex >= static_cast<int>(properties.myList.size())) return {};
    if (propertyIndex < 0) {
        failure = "internal value of " + name + ": property index " + std::to_string(propertyIndex) + " is negative";
        return {};
    }
    const engine::Component* holder = ComponentAt(*found->gameObject(), componentIndex);
    if (!holder) {
        failure = "internal value of " + name + ": component index " + std::to_string(componentIndex) +
                  " is outside the components of " + found->gameObject()->name();
        return {};
    }
    const std::string& propertyName = properties.myList[static_cast<std::size_t>(propertyIndex)];
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*holder);
    const engine::ReflectedProperty* property = type ? type->FindProperty(propertyName) : nullptr;
    engine::Variant value;
    // The property is read at the time of the call, so the argument follows the holder's current
    // state.
    if (!property || !property->Read(*holder, value)) {
        failure = "internal value of " + name + ": " + holder->typeName() + " has no readable property \"" +
                  propertyName + "\"";
        return {};
    }
    return value;
}

engine::Variant ReflectionLogicNode::getValueFromDictionaryByNameAndType(const engine::ReflectedType& type,
                                                                        const std::string& name) {
    // Tested before the value kind, so a data-asset type uses this map whatever kind it reports.
    if (type.IsDataAsset()) return ValueOrAddDefault(*_paramsScriptableObject, name, std::shared_ptr<engine::DataAsset>());
    switch (type.valueKind()) {
        case engine::VariantKind::Int: return ValueOrAddDefault(*_paramsInt, name, 0);
        case engine::VariantKind::String: return ValueOrAddDefault(*_paramsString, name, std::string());
        case engine::VariantKind::Bool: return ValueOrAddDefault(*_paramsBool, name, false);
        case engine::VariantKind::Float: return ValueOrAddDefault(*_paramsFloat, name, 0.0f);
        case engine::VariantKind::Vector2: return ValueOrAddDefault(*_paramsVector2, name, engine::Vector2());
        case engine::VariantKind::Vector3: return ValueOrAddDefault(*_paramsVector3, name, engine::Vector3());
        case engine::VariantKind::Double: return ValueOrAddDefault(*_paramsDouble, name, 0.0);
        default: return {};
    }
}

NodeSlotEnum ReflectionLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    IdentifiableComponent* found = ComponentsManager::Instance()->TryGetIDComponent(_objectID);
    // An object that cannot be found skips the call without a report, unlike a bad component index
    // below.
    if (!found) return NodeSlotEnum::S1;
    engine::Component* target = ComponentAt(*found->gameObject(), _componentIndex);
    if (!target) {
        reportSkippedCall("component index " + std::to_string(_componentIndex) + " is outside the components of " +
                          found->gameObject()->name());
        return NodeSlotEnum::S1;
    }

    std::string failure;
    std::string methodName;
    std::vector<const engine::ReflectedType*> parameterTypes;
    const engine::ReflectedMethod* method = getMethodInfo(methodName, parameterTypes, *target, failure);
    if (!method) {
        reportSkippedCall(failure);
        return NodeSlotEnum::S1;
    }

    std::vector<engine::Variant> arguments;
    arguments.reserve(method->parameters().size());
    // Collects all arguments in declaration order before invoking, so an unusable parameter
    // cancels the call before the target is touched. Defaults already added to the maps for
    // earlier parameters stay there.
    for (const engine::ReflectedParameter& parameter : method->parameters()) {
        engine::Variant argument = getCustomValueFromDictionaryByName(parameter.name, failure);
        // This test relies on failure still being empty here: getMethodInfo writes to it only when
        // it returns null.
        if (!failure.empty()) {
            reportSkippedCall(failure);
            return NodeSlotEnum::S1;
        }
        if (argument.IsEmpty()) {
            argument = getValueFromDictionaryByNameAndType(*parameter.type, parameter.name);
            // Nil marks a type that no map covers; the call is dropped with an error line instead
            // of the node's bug report.
            if (argument.kind() == engine::VariantKind::Nil) {
                Logging::LogError("Nepodporovany parametr");
                return NodeSlotEnum::S1;
            }
        }
        arguments.push_back(std::move(argument));
    }
    if (!method->Invoke(*target, arguments, failure)) reportSkippedCall(failure);
    return NodeSlotEnum::S1;
}

}  // namespace game
