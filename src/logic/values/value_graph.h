#pragma once
// A value graph: the named float values that hold puzzle progress. It saves itself as one record of
// text: a count line, then a name line and a number line per value, numbers in the current culture.
// A graph that holds checkpoint values saves only the checkpoints and the progress values under them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/event.h"
#include "logic/values/value_node.h"
#include "progress/persistent_scriptable_object.h"

namespace game {

class ValueGraph : public PersistentScriptableObject {
public:
    using ValueNodeEventHandler = std::function<void(ValueNode& node)>;

    ValueGraph() = default;
    ValueGraph(const ValueGraph&) = delete;
    ValueGraph& operator=(const ValueGraph&) = delete;

    // Raised synchronously by ValueNode::SetValue, also while values are reset and loaded.
    engine::Event<ValueNode&> ValueNodeChanged;

    // The values in designer order; entries may be missing.
    std::vector<std::shared_ptr<ValueNode>>& ValueNodes() { return _valueNodes; }
    const std::vector<std::shared_ptr<ValueNode>>& ValueNodes() const { return _valueNodes; }

    // Sets every value to its initial value through the setter, so values that change raise the event.
    void InitAllValues();
    // The first value of that exact name; null for an empty name or none found.
    ValueNode* FindValueNodeByName(std::string_view nameOfNode) const;
    // Raises the event for that value whether or not it changed.
    void FireEventValueChanged(ValueNode* onThisNode);

    // Resets all values, then sets those the record names. A malformed record writes a bug-report
    // line and keeps the values set so far.
    void LoadObjectFromSavedData(std::optional<std::string_view> data) override;
    // The record text; none for a graph without values.
    std::optional<std::string> GetObjectDataForSaving() override;
    // Resets all values and forgets the checkpoint list.
    void InitPersistent() override;

private:
    // Builds the checkpoint list on first use; whether the graph holds a checkpoint value.
    bool checkExistCheckPointNode();
    void writeCheckPointSubtree(const ValueNode& node, bool reached, std::string& body);
    void appendPair(const std::string& name, float value, std::string& body) const;
    // InitAllValues; the count of the named values present, as the reset found them.
    std::size_t resetValues();
    // FindValueNodeByName through an index of the named values' positions, sorted by name and then by
    // position. It is kept from load to load and built again only when it no longer holds.
    void prepareLoadIndex(std::size_t named);
    bool loadIndexHolds(std::size_t named) const;
    void buildLoadIndex();
    // Records are mostly saved in list order: the value after the last one found is tried first.
    ValueNode* findForLoad(std::string_view name);

    std::vector<std::shared_ptr<ValueNode>> _valueNodes;
    bool cacheExistCheckPointNode = false;
    bool cacheCheckPointDone = false;
    std::vector<std::shared_ptr<ValueNode>> checkPointNodes;
    // Names already written during the current save.
    std::unordered_set<std::string> savedNodes;
    // Values already walked during the current save, so dependency cycles end.
    std::unordered_set<const ValueNode*> walkedNodes;
    std::vector<std::uint32_t> loadIndex;
    // What the index was built from: the values in list order, and the renames counted then.
    std::vector<const ValueNode*> loadIndexNodes;
    std::uint64_t loadIndexNameChanges = 0;
    std::size_t loadIndexListSize = 0;
    bool loadIndexHasTwins = false;  // two named values share a name
    std::size_t loadCursor = 0;
};

}  // namespace game
