/*
 * Gives three differently named note nodes one text store: the base holds the string, and each
 * leaf forwards its own accessor pair to it.
 */
#pragma once
// A designer's comment placed in a graph: no slots, no duration, never wired. Copies carry only the text.

#include <memory>
#include <string>
#include <utility>

#include "logic/logic_node.h"

namespace game {

class CommentLogicNode : public BaseGUILogicNode {
protected:
    // Protected constructors keep the base from being created on its own; notes are made through
    // the leaf classes.
    CommentLogicNode() = default;
    // Builds the base from its defaults, not from other, so no base state reaches the copy. A
    // field added to this class must be copied here too.
    CommentLogicNode(const CommentLogicNode& other) : BaseGUILogicNode(), _text(other._text) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

class SmallNoteLogicNode : public LogicNode<SmallNoteLogicNode, CommentLogicNode> {
public:
    const std::string& SmallNote() const { return Text(); }
    void SetSmallNote(std::string note) { SetText(std::move(note)); }
};

class MediumNoteLogicNode : public LogicNode<MediumNoteLogicNode, CommentLogicNode> {
public:
    const std::string& MediumNote() const { return Text(); }
    void SetMediumNote(std::string note) { SetText(std::move(note)); }
};

class LargeNoteLogicNode : public LogicNode<LargeNoteLogicNode, CommentLogicNode> {
public:
    const std::string& LargeNote() const { return Text(); }
    void SetLargeNote(std::string note) { SetText(std::move(note)); }
};

}  // namespace game
