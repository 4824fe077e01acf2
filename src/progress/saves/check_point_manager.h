#pragma once
// Watches the chapter's progress values and raises SaveGame when a checkpoint value changes.

#include <memory>

#include "engine/event.h"
#include "foundation/mono_singleton.h"

namespace game {

class ValueGraph;
class ValueNode;

class CheckPointManager : public MonoSingleton<CheckPointManager> {
public:
    using SaveGameEventHandler = engine::Event<>::Callback;

    const std::shared_ptr<ValueGraph>& ValueProgressGraph() const { return _valueProgressGraph; }
    void SetValueProgressGraph(std::shared_ptr<ValueGraph> value) { _valueProgressGraph = std::move(value); }

    // Handler of the progress graph's change event.
    void _checkCheckpoint(ValueNode* valNode);

    engine::Event<> SaveGame;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ValueGraph> _valueProgressGraph;
    engine::Subscription valueChanged_;
};

}  // namespace game
