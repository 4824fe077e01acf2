#pragma once
// Lets a designer's graph write a text: as a bug-report line when asked to, else to the silent log.

#include <memory>
#include <string>

#include "logic/base_gui_logic_node.h"

namespace game {

class DebugTextLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    const std::string& DebugText() const { return _debugText; }
    void SetDebugText(std::string text) { _debugText = std::move(text); }
    bool ReportToBugReport() const { return _reportToBugReport; }
    void SetReportToBugReport(bool value) { _reportToBugReport = value; }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<DebugTextLogicNode>(*this);
    }

private:
    std::string _debugText = "DebugText";
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    bool _reportToBugReport = false;
};

}  // namespace game
