#pragma once
// Calls a method of a component of an identified scene object by the method's stored text (its name,
// then in parentheses the comma-separated full names of its parameter types). Each argument is found
// by the parameter's name: an internal value (a property of another identified object) first, else
// the typed map of the parameter's type. Only members listed in the engine's reflection registry can
// be reached. The node takes no time and always continues at output 1.

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/reflection/reflected_method.h"
#include "engine/reflection/variant.h"
#include "foundation/dictionary_str_key_value.h"
#include "foundation/object_id.h"
#include "logic/logic_node.h"

namespace game {

class ReflectionLogicNode : public LogicNode<ReflectionLogicNode> {
public:
    using TextList = std::vector<std::string>;

    const std::shared_ptr<game::ObjectID>& ObjectID() const { return _objectID; }
    void SetObjectID(std::shared_ptr<game::ObjectID> id) { _objectID = std::move(id); }
    const std::shared_ptr<TextList>& MethodsList() const { return _methodsList; }
    void SetMethodsList(std::shared_ptr<TextList> list) { _methodsList = std::move(list); }
    const std::shared_ptr<TextList>& ComponentList() const { return _componentList; }
    void SetComponentList(std::shared_ptr<TextList> list) { _componentList = std::move(list); }
    int ComponentIndex() const { return _componentIndex; }
    void SetComponentIndex(int index) { _componentIndex = index; }
    int MethodIndex() const { return _methodIndex; }
    void SetMethodIndex(int index) { _methodIndex = index; }

    DictionaryStrKeyBoolValue& ParamsBool() const { return *_paramsBool; }
    DictionaryStrKeyFloatValue& ParamsFloat() const { return *_paramsFloat; }
    DictionaryStrKeyIntValue& ParamsInt() const { return *_paramsInt; }
    DictionaryStrKeyStringValue& ParamsString() const { return *_paramsString; }
    DictionaryStrKeyScriptableObjectValue& ParamsScriptableObject() const { return *_paramsScriptableObject; }
    DictionaryStrKeyVector2Value& ParamsVector2() const { return *_paramsVector2; }
    DictionaryStrKeyVector3Value& ParamsVector3() const { return *_paramsVector3; }
    DictionaryStrKeyDoubleValue& ParamsDouble() const { return *_paramsDouble; }
    DictionaryStrKeyBoolValue& CustomParameters() const { return *_customParameters; }
    DictionaryStrKeyObjectIDValue& CustomParametersObjectID() const { return *_customParametersObjectID; }
    DictionaryStrKeyListStringKeyValue& CustomParametersComponents() const { return *_customParametersComponent; }
    DictionaryStrKeyIntValue& CustomParametersComponentIndex() const { return *_customParametersComponentIndex; }
    DictionaryStrKeyListStringKeyValue& CustomParametersValues() const { return *_customParametersValues; }
    DictionaryStrKeyIntValue& CustomParametersValuesIndexes() const { return *_customParametersValuesIndexes; }

    NodeSlotEnum NodeExecutionFinish() override;

    // Parses the method text at MethodIndex into the method's name and parameter types and finds the
    // method on the component's class. Null, with the reason in failure, when the index is outside the
    // list, the text names no method, a type is unknown or the class has no such method.
    const engine::ReflectedMethod* getMethodInfo(std::string& methodName,
                                                 std::vector<const engine::ReflectedType*>& parameterTypes,
                                                 const engine::Component& component, std::string& failure) const;
    // The internal value of a parameter: the current value of the configured property of the configured
    // component of the configured object. Empty when not configured or not readable; a configuration
    // that points at no component or no readable property also sets failure.
    engine::Variant getCustomValueFromDictionaryByName(const std::string& name, std::string& failure) const;
    // The typed argument of a parameter from the map of its type; a missing name is first added with the
    // type's default. Nothing (kind Nil) for a type outside the maps.
    engine::Variant getValueFromDictionaryByNameAndType(const engine::ReflectedType& type, const std::string& name);

private:
    // Writes one bug-report line about a call that is skipped.
    void reportSkippedCall(const std::string& why) const;

    std::shared_ptr<game::ObjectID> _objectID;
    std::shared_ptr<TextList> _methodsList;
    std::shared_ptr<TextList> _componentList;
    int _componentIndex = 0;
    int _methodIndex = 0;
    std::shared_ptr<DictionaryStrKeyBoolValue> _paramsBool = std::make_shared<DictionaryStrKeyBoolValue>();
    std::shared_ptr<DictionaryStrKeyFloatValue> _paramsFloat = std::make_shared<DictionaryStrKeyFloatValue>();
    std::shared_ptr<DictionaryStrKeyIntValue> _paramsInt = std::make_shared<DictionaryStrKeyIntValue>();
    std::shared_ptr<DictionaryStrKeyStringValue> _paramsString = std::make_shared<DictionaryStrKeyStringValue>();
    std::shared_ptr<DictionaryStrKeyScriptableObjectValue> _paramsScriptableObject =
        std::make_shared<DictionaryStrKeyScriptableObjectValue>();
    std::shared_ptr<DictionaryStrKeyVector2Value> _paramsVector2 = std::make_shared<DictionaryStrKeyVector2Value>();
    std::shared_ptr<DictionaryStrKeyVector3Value> _paramsVector3 = std::make_shared<DictionaryStrKeyVector3Value>();
    std::shared_ptr<DictionaryStrKeyDoubleValue> _paramsDouble = std::make_shared<DictionaryStrKeyDoubleValue>();
    std::shared_ptr<DictionaryStrKeyBoolValue> _customParameters = std::make_shared<DictionaryStrKeyBoolValue>();
    std::shared_ptr<DictionaryStrKeyObjectIDValue> _customParametersObjectID =
        std::make_shared<DictionaryStrKeyObjectIDValue>();
    std::shared_ptr<DictionaryStrKeyListStringKeyValue> _customParametersComponent =
        std::make_shared<DictionaryStrKeyListStringKeyValue>();
    std::shared_ptr<DictionaryStrKeyIntValue> _customParametersComponentIndex =
        std::make_shared<DictionaryStrKeyIntValue>();
    std::shared_ptr<DictionaryStrKeyListStringKeyValue> _customParametersValues =
        std::make_shared<DictionaryStrKeyListStringKeyValue>();
    std::shared_ptr<DictionaryStrKeyIntValue> _customParametersValuesIndexes =
        std::make_shared<DictionaryStrKeyIntValue>();
};

}  // namespace game
