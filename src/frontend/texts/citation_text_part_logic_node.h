/*
 * Keeps the settings of the node apart from the state of one run. The settings are set through the
 * accessors and travel with a copy, while the run state is filled by NodeExecutionStart and used
 * until the node finishes.
 */
#pragma once
// Changes one part of the citation: its text (at once), its colour (a fade over the duration), or
// shows or hides it when the duration has passed.

#include <memory>

#include "engine/math/color.h"
#include "engine/object.h"
#include "frontend/texts/citations_manager.h"
#include "logic/logic_node.h"

namespace game {

class CitationTextController;
class LocalisationKey;

// Which settings matter depends on the operation: the key serves a text change, the final colour
// serves a fade, and the duration serves all but the text change.
class CitationTextPartLogicNode : public LogicNode<CitationTextPartLogicNode> {
public:
    using CitationPartEnum = CitationsManager::CitationPartEnum;
    using CitationPartOperationEnum = CitationsManager::CitationPartOperationEnum;

    CitationTextPartLogicNode() = default;
    // A copy carries the settings; its run starts afresh.
    CitationTextPartLogicNode(const CitationTextPartLogicNode& other)
        : LogicNode(other),
          _citationPart(other._citationPart),
          _operation(other._operation),
          _duration(other._duration),
          _textKey(other._textKey),
          _fadeFinalColor(other._fadeFinalColor) {}

    CitationPartEnum CitationPart() const { return _citationPart; }
    void SetCitationPart(CitationPartEnum value) { _citationPart = value; }
    CitationPartOperationEnum Operation() const { return _operation; }
    void SetOperation(CitationPartOperationEnum value) { _operation = value; }
    float Duration() const { return _duration; }
    // Stored as at least 0.
    void SetDuration(float value) { _duration = value < 0.0f ? 0.0f : value; }
    const std::shared_ptr<LocalisationKey>& TextKey() const { return _textKey; }
    // The asset is shared, not duplicated, so a copied node points to the same key.
    void SetTextKey(std::shared_ptr<LocalisationKey> value) { _textKey = std::move(value); }
    engine::Color FadeFinalColor() const { return _fadeFinalColor; }
    void SetFadeFinalColor(const engine::Color& value) { _fadeFinalColor = value; }

    // The result can differ from Duration(), which returns the stored setting whatever the
    // operation is.
    float NodeDuration() const override;
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    CitationPartEnum _citationPart = CitationPartEnum::Location;
    // With this default, a fresh node takes no time, whatever its duration.
    CitationPartOperationEnum _operation = CitationPartOperationEnum::Changetext;
    float _duration = 0.0f;
    std::shared_ptr<LocalisationKey> _textKey;
    // Transparent black, so a fade without a chosen colour makes the part vanish.
    engine::Color _fadeFinalColor = engine::Color(0, 0, 0, 0);

    // Looked up again at each start, and null when the manager has no such part.
    engine::Ref<CitationTextController> citationPart;
    // Read from the part only when a fade starts; other operations leave it alone.
    engine::Color startFadeColor = engine::Color(0, 0, 0, 0);
    // Advances only while a fade with a positive duration has a part to colour.
    float elapsedTime = 0.0f;
};

}  // namespace game
