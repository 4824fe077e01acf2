/*
 * Gives a name to each instantiation of SerializableDictionary that uses a std::string key. The
 * classes have empty bodies, so storage, lookup and serialization behaviour come from the template
 * alone. They are derived classes rather than aliases, which makes each one a distinct type: two
 * of them do not convert to one another.
 */
#pragma once
// The text-keyed dictionaries that data assets store, one per value type.

#include <memory>
#include <string>

#include "engine/data_asset.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "foundation/object_id.h"
#include "foundation/serializable_dictionary.h"
#include "foundation/seriallizable_wrapper_string_list.h"

namespace game {

class DictionaryStrKeyBoolValue : public SerializableDictionary<std::string, bool> {};
class DictionaryStrKeyDoubleValue : public SerializableDictionary<std::string, double> {};
class DictionaryStrKeyFloatValue : public SerializableDictionary<std::string, float> {};
class DictionaryStrKeyIntValue : public SerializableDictionary<std::string, int> {};
class DictionaryStrKeyListStringKeyValue : public SerializableDictionary<std::string, SeriallizableWrapperStringList> {};
// The value is a shared pointer, so copying an entry shares the ObjectID instead of cloning it,
// and a key may be present with a null value.
class DictionaryStrKeyObjectIDValue : public SerializableDictionary<std::string, std::shared_ptr<ObjectID>> {};
class DictionaryStrKeyObjectValue : public SerializableDictionary<std::string, std::shared_ptr<engine::Object>> {};
class DictionaryStrKeyScriptableObjectValue : public SerializableDictionary<std::string, std::shared_ptr<engine::DataAsset>> {};
class DictionaryStrKeyStringValue : public SerializableDictionary<std::string, std::string> {};
class DictionaryStrKeyVector2Value : public SerializableDictionary<std::string, engine::Vector2> {};
class DictionaryStrKeyVector3Value : public SerializableDictionary<std::string, engine::Vector3> {};

}  // namespace game
