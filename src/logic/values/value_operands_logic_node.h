/*
 * Resolves each operand on request from a flag, a fixed number and a value node. Derived nodes
 * read them through FirstOperand and SecondOperand, which share one rule. Nothing is cached, so a
 * derived node that writes values should read both operands first.
 */
#pragma once
// Base of the nodes that compute with two operands, each a fixed number or the current value of a
// value node (0 when that value is missing).

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "logic/values/value_node.h"

namespace game {

class ValueOperandsLogicNode : public BaseGUILogicNode {
public:
    bool SlotIn1() const override { return true; }

    // True selects the fixed number, false the value node; the setting not selected is kept but
    // ignored.
    bool UseValForFirst() const { return _useValForFirst; }
    void SetUseValForFirst(bool value) { _useValForFirst = value; }
    float FirstVal() const { return _firstVal; }
    void SetFirstVal(float value) { _firstVal = value; }
    const std::shared_ptr<ValueNode>& FirstValNode() const { return _firstValNode; }
    void SetFirstValNode(std::shared_ptr<ValueNode> node) { _firstValNode = std::move(node); }

    bool UseValForSecond() const { return _useValForSecond; }
    void SetUseValForSecond(bool value) { _useValForSecond = value; }
    float SecondVal() const { return _secondVal; }
    void SetSecondVal(float value) { _secondVal = value; }
    const std::shared_ptr<ValueNode>& SecondValNode() const { return _secondValNode; }
    void SetSecondValNode(std::shared_ptr<ValueNode> node) { _secondValNode = std::move(node); }

protected:
    float FirstOperand() const { return Operand(_useValForFirst, _firstVal, _firstValNode.get()); }
    float SecondOperand() const { return Operand(_useValForSecond, _secondVal, _secondValNode.get()); }

private:
    static float Operand(bool useVal, float val, const ValueNode* node) {
        if (useVal) return val;
        // With a fixed number of 7 and a node holding 2.5, the node's 2.5 is returned; once that
        // node is destroyed the result is 0, not 7.
        return IsPresentValue(node) ? node->Value() : 0.0f;
    }

    bool _useValForFirst = true;
    float _firstVal = 0.0f;
    std::shared_ptr<ValueNode> _firstValNode;
    bool _useValForSecond = true;
    float _secondVal = 0.0f;
    std::shared_ptr<ValueNode> _secondValNode;
};

}  // namespace game
