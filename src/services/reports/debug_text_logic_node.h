#pragma once
// Lets a designer's graph write a text: as a bug-report line when asked to, else to the silent log.

#include <memory>
#include <string>

#include "logic/logic_node.h"

namespace game {

class DebugTextLogicNode : public LogicNode<DebugTextLogicNode> {
public:
    const std::string& DebugText() const { return _debugText; }
    void SetDebugText(std::string text) { _debugText = std::move(text); }
    bool ReportToBugReport() const { return _reportToBugReport; }
    void SetReportToBugReport(bool value) { _reportToBugReport = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::string _debugText = "DebugText";
    bool _reportToBugReport = false;
};

}  // namespace game
