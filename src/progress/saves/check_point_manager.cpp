#include "progress/saves/check_point_manager.h"

#include "engine/culture.h"
#include "engine/file_system.h"
#include "foundation/game_trace.h"
#include "foundation/logging.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "progress/saves/persistence_manager.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

void CheckPointManager::Start() {
    if (_valueProgressGraph)
        valueChanged_ = _valueProgressGraph->ValueNodeChanged.Subscribe([this](ValueNode& node) { _checkCheckpoint(&node); });
}

void CheckPointManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    valueChanged_.Reset();
}

void CheckPointManager::_checkCheckpoint(ValueNode* valNode) {
    auto* progress = dynamic_cast<ProgressValueNode*>(valNode);
    if (!progress) return;
    std::string stageName;
    if (StageManager::InstanceExists()) {
        if (StageControl* control = StageManager::Instance()->CurrentStageControl())
            if (const auto& stage = control->ControledStage()) stageName = stage->StageName();
    }
    Logging::LogBugReport("Value node name: " + progress->NodeName() +
                              " value: " + engine::Culture::Current().FormatGeneral(progress->Value()) +
                              " stage: " + stageName,
                          LoggingTagsEnum::PROGRESSNODE, LoggingPriorityEnum::DEBUG);
    // Values set by a load of all blocks restore what is on disk and are not saved half-way.
    if (PersistenceManager::InstanceExists() && PersistenceManager::Instance()->LoadingAllBlocks()) return;
    if (!progress->IsCheckPoint()) return;
    if (SaveGame.subscriberCount() > 0) {
        // Each block file is replaced on its own; the folder is flushed once, after the last.
        engine::FileSystem::FolderFlushScope flushOnce;
        SaveGame.Raise();
    }
    GameTrace::Write(GameTrace::Kind::Progress, [] { return "checkpoint"; });
}

}  // namespace game
