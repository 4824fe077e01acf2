#pragma once
// Inside a level button: its 0-based hint level and the label that shows the level number.

#include <memory>

#include "engine/clone_map.h"
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace game {

class HintButtonHolder : public engine::Script {
public:
    int LevelHint() const { return levelHint; }
    // Also writes the level number (levelHint + 1) into the label.
    void SetLevelHint(int value);
    engine::Text* text() const { return _text.get(); }
    void SetText(engine::Text* value);

    // The button's press: the current hint's text of this level.
    void showText();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HintButtonHolder>(*this); }
    // A copy's parts are the copies of the template's.
    void RemapReferences(const engine::CloneMap& copies) override { copies.Remap(_text); }

private:
    int levelHint = 0;
    engine::Ref<engine::Text> _text;
};

// The hint button.
class UIHintButton : public engine::Script {
public:
    void HintButtonPress();
};

}  // namespace game
