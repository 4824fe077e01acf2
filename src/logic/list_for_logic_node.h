#pragma once
// The small list records that nodes keep (identifiers, numbers, texts, phase ranges). A node and its
// copies share one record.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {

class ObjectID;
class PhaseInfo;

template <typename T>
class ListForLogicNode {
public:
    int Count() const { return _count; }
    // Resizes the list to exactly max(0, n) entries; new entries are empty.
    void SetCount(int n) {
        _count = std::max(0, n);
        _list.resize(static_cast<std::size_t>(_count));
    }

    bool Expanded() const { return _expanded; }
    void SetExpanded(bool value) { _expanded = value; }

    std::vector<T>& List() { return _list; }
    const std::vector<T>& List() const { return _list; }

private:
    int _count = 0;
    bool _expanded = true;
    std::vector<T> _list;
};

using StringListForLogicNode = ListForLogicNode<std::string>;
using IntListForLogicNode = ListForLogicNode<int>;
using ObjectIDListForLogicNode = ListForLogicNode<std::shared_ptr<ObjectID>>;
using PhaseInfoListForLogicNode = ListForLogicNode<std::shared_ptr<PhaseInfo>>;

}  // namespace game
