#pragma once
// What every node kind would otherwise write by hand: its copy and its output slots.
//
//   class DelayLogicNode : public LogicNode<DelayLogicNode, NodeOutputs<1>> { ... };
//
// NodeOutputs<N> owns the first N output lists (shared by a node and its copies); LogicNode<Self, Base>
// copies Self. A node states only what differs: its settings, start, update and finish.

#include <array>
#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

template <int N, typename Base = BaseGUILogicNode>
class NodeOutputs : public Base {
    static_assert(N >= 0 && N <= 4);

public:
    using Base::Base;

    LogicTransitionList* SlotOut1() const override { return Slot(0); }
    LogicTransitionList* SlotOut2() const override { return Slot(1); }
    LogicTransitionList* SlotOut3() const override { return Slot(2); }
    LogicTransitionList* SlotOut4() const override { return Slot(3); }
    bool SlotIn1() const override { return true; }

private:
    LogicTransitionList* Slot(int i) const { return i < N ? _slots[static_cast<std::size_t>(i)].get() : nullptr; }

    static std::array<std::shared_ptr<LogicTransitionList>, N> MakeSlots() {
        std::array<std::shared_ptr<LogicTransitionList>, N> slots;
        for (auto& s : slots) s = NewTransitionList();
        return slots;
    }

    std::array<std::shared_ptr<LogicTransitionList>, N> _slots = MakeSlots();
};

template <typename Self, typename Base = NodeOutputs<1>>
class LogicNode : public Base {
public:
    using Base::Base;

    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace game
