#pragma once
// A named float value of a value graph (the number itself is ValueHolder's). A change raises the
// graph's ValueNodeChanged.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "foundation/value_holder.h"

namespace game {

class ValueGraph;

class ValueNode : public ValueHolder {
public:
    static constexpr int DefaulValueID = 0;

    ValueNode() = default;
    ValueNode(const ValueNode&) = delete;
    ValueNode& operator=(const ValueNode&) = delete;

    int ValueNodeID() const { return _valueNodeID; }
    void SetValueNodeID(int id) { _valueNodeID = id; }

    const std::string& NodeName() const { return _nodeName; }
    void SetNodeName(std::string name) {
        _nodeName = std::move(name);
        ++nameChanges_;
    }
    // A null text leaves the name unchanged.
    void SetNodeName(const char* name) {
        if (name) SetNodeName(std::string(name));
    }
    // Counts the renames of all values, so that what is ordered by name can tell when to look again.
    static std::uint64_t nameChanges() { return nameChanges_; }

    // Values this one depends on; entries may be missing (destroyed).
    std::vector<engine::Ref<ValueNode>>& DependencyList() { return _dependencyList; }
    const std::vector<engine::Ref<ValueNode>>& DependencyList() const { return _dependencyList; }

    bool BoolView() const { return _boolView; }
    void SetBoolView(bool value) { _boolView = value; }
    bool SendChangeEvent() const { return _sendChangeEvent; }
    void SetSendChangeEvent(bool value) { _sendChangeEvent = value; }

    ValueGraph* ParentGraph() const { return _parentGraph.get(); }
    void SetParentGraph(ValueGraph* graph);

    // Stores the value; a change raises the parent graph's ValueNodeChanged when SendChangeEvent is set.
    void SetValue(float value);

    float InitValue() const { return _initValue; }
    void SetInitValue(float value) { _initValue = value; }

    bool GetValueAsBool() const { return Value() != 0.0f; }

    // "ID:" + ValueNodeID + " " + NodeName.
    std::string ToString() const;

private:
    // What a graph's reset and load read of every value comes first, next to the value itself, so that
    // a load of many values reads as few cache lines of each as it can.
    float _initValue = 0.0f;
    bool _sendChangeEvent = true;
    bool _boolView = false;
    engine::Ref<ValueGraph> _parentGraph;
    std::string _nodeName = "Value";
    int _valueNodeID = DefaulValueID;
    std::vector<engine::Ref<ValueNode>> _dependencyList;
    static inline std::uint64_t nameChanges_ = 0;
};

// A value that is held and not destroyed.
inline bool IsPresentValue(const ValueNode* node) { return node && node->IsAlive(); }
// A value counts as set when it is present and differs from 0.
inline bool IsSetValue(const ValueNode* node) { return IsPresentValue(node) && node->GetValueAsBool(); }

}  // namespace game
