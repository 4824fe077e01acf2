#pragma once
// A node that follows one of its N outputs, drawn uniformly from the engine's random source.

#include <array>
#include <memory>

#include "engine/math/random.h"
#include "logic/base_gui_logic_node.h"

namespace game {

template <int N>
class RandomOutputLogicNode : public BaseGUILogicNode {
    static_assert(N >= 1 && N <= 4);

public:
    LogicTransitionList* SlotOut1() const override { return Slot(0); }
    LogicTransitionList* SlotOut2() const override { return Slot(1); }
    LogicTransitionList* SlotOut3() const override { return Slot(2); }
    LogicTransitionList* SlotOut4() const override { return Slot(3); }
    bool SlotIn1() const override { return true; }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum(engine::Random::Global().Range(0, N) + 1);
    }

private:
    LogicTransitionList* Slot(int i) const { return i < N ? _slots[static_cast<std::size_t>(i)].get() : nullptr; }

    std::array<std::shared_ptr<LogicTransitionList>, N> _slots = MakeSlots();

    static std::array<std::shared_ptr<LogicTransitionList>, N> MakeSlots() {
        std::array<std::shared_ptr<LogicTransitionList>, N> slots;
        for (auto& s : slots) s = NewTransitionList();
        return slots;
    }
};

}  // namespace game
