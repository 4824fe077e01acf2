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
class BezierCurve;

class StageControl : public IdentifiableComponent {
public:
    const std::shared_ptr<Stage>& ControledStage() const { return _controledStage; }
    void SetControledStage(std::shared_ptr<Stage> value) { _controledStage = std::move(value); }
    const std::shared_ptr<Stage>& PreviousStage() const { return _previousStage; }
    void SetPreviousStage(std::shared_ptr<Stage> value) { _previousStage = std::move(value); }

    // The handler on this object, fetched once and kept.
    GraphicalLogicHandler* LogicHandler();
    void SetLogicHandler(GraphicalLogicHandler* value);

    engine::Transform* SingleObject() const { return _singleObject.get(); }
    void SetSingleObject(engine::Transform* value) { _singleObject = value; }
    engine::Transform* SourceObject() const { return _sourceObject.get(); }
    void SetSourceObject(engine::Transform* value) { _sourceObject = value; }
    BezierCurve* SourceCurve() const { return _sourceCurve.get(); }
    void SetSourceCurve(BezierCurve* value);
    engine::Transform* TargetObject() const { return _targetObject.get(); }
    void SetTargetObject(engine::Transform* value) { _targetObject = value; }
    BezierCurve* TargetCurve() const { return _targetCurve.get(); }
    void SetTargetCurve(BezierCurve* value);
    bool IsInventoryItemStage() const { return _isInventoryItemStage; }
    void SetIsInventoryItemStage(bool value) { _isInventoryItemStage = value; }

    std::unique_ptr<engine::Component> Clone() const override;
    // Objects and curves of the copied template are the copy's own.
    void RemapReferences(const engine::CloneMap& copies) override;

protected:
    void Start() override;

private:
    std::shared_ptr<Stage> _controledStage;
    std::shared_ptr<Stage> _previousStage;
    engine::Ref<GraphicalLogicHandler> _logicHandler;
    engine::Ref<engine::Transform> _singleObject;
    engine::Ref<engine::Transform> _sourceObject;
    engine::Ref<BezierCurve> _sourceCurve;
    engine::Ref<engine::Transform> _targetObject;
    engine::Ref<BezierCurve> _targetCurve;
    bool _isInventoryItemStage = false;
};

}  // namespace game
