#pragma once
// The testers' debug panel as the game ships it: the templates "DebugPanel/Canvas" (the panel with
// every element the log, switches, snapshots, reload and hint times need) and the snapshot rows
// "DebugPanel/HorLayout", "DebugPanel/Button" and "DebugPanel/ButtonDel".

namespace content {

void RegisterDebugPanelTemplates();

}  // namespace content
