#pragma once
// The scene component of one stage: binds the stage asset to scene objects or curves and to the
// logic handler whose graphs script the stage.

#include <memory>

#include "engine/object.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"

namespace game {

class Stage;
class GraphicalLogicHandler;

class StageControl : public IdentifiableComponent {
public:
    const std::shared_ptr<Stage>& ControledStage() const { return _controledStage; }
    void SetControledStage(std::shared_ptr<Stage> value) { _controledStage = std::move(value); }
    const std::shared_ptr<Stage>& PreviousStage() const { return _previousStage; }
    void SetPreviousStage(std::shared_ptr<Stage> value) { _previousStage = std::move(value); }

    GraphicalLogicHandler* LogicHandler() const { return _logicHandler.get(); }

    engine::Transform* SingleObject() const { return _singleObject.get(); }
    void SetSingleObject(engine::Transform* value) { _singleObject = value; }
    engine::Transform* SourceObject() const { return _sourceObject.get(); }
    void SetSourceObject(engine::Transform* value) { _sourceObject = value; }
    engine::Transform* TargetObject() const { return _targetObject.get(); }
    void SetTargetObject(engine::Transform* value) { _targetObject = value; }
    bool IsInventoryItemStage() const { return _isInventoryItemStage; }
    void SetIsInventoryItemStage(bool value) { _isInventoryItemStage = value; }

    std::unique_ptr<engine::Component> Clone() const override;

private:
    std::shared_ptr<Stage> _controledStage;
    std::shared_ptr<Stage> _previousStage;
    engine::Ref<GraphicalLogicHandler> _logicHandler;
    engine::Ref<engine::Transform> _singleObject;
    engine::Ref<engine::Transform> _sourceObject;
    engine::Ref<engine::Transform> _targetObject;
    bool _isInventoryItemStage = false;
};

}  // namespace game
