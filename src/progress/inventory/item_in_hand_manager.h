#pragma once
// Draws the item in hand under the finger: full colour over the place where it fits, dimmed and partly
// transparent elsewhere. The picture lives on a canvas of its own, made once per scene.

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "foundation/mono_singleton.h"

namespace engine {
class Image;
}

namespace game {

class ItemInHandManager : public MonoSingleton<ItemInHandManager> {
public:
    static constexpr engine::Color TintInCorrect{1.0f / 1.6f, 1.0f / 1.6f, 1.0f / 1.6f, 1.0f / 1.6f};
    static constexpr engine::Color TintCorrect = engine::Color::White();
    static constexpr float ItemSizeByScreen = 0.15f;

    bool CurrentlyHandling() const { return _currentlyHandling; }
    void SetCurrentlyHandling(bool value) { _currentlyHandling = value; }
    bool HandlingItemCorrectUse() const { return _handlingItemCorrectUse; }
    void SetHandlingItemCorrectUse(bool value) { _handlingItemCorrectUse = value; }

    // Nothing when an item is already in hand.
    void HandlingItem_Show(const std::string& texture, bool startingCorrectUse);
    void HandlingItem_CorrectUse() { _handlingItemCorrectUse = true; }
    void HandlingItem_InCorrectUse() { _handlingItemCorrectUse = false; }
    void HandlingItem_StopShow();

    // Do not store.
    engine::Image* ItemInHandImage() const { return _itemInHandImage.get(); }

    // Scratch values of the last frame.
    engine::Vector3 Position;
    engine::Vector2 Size;

protected:
    void Init() override;
    void Update() override;

private:
    bool _currentlyHandling = false;
    bool _handlingItemCorrectUse = false;
    engine::Ref<engine::Image> _itemInHandImage;
};

}  // namespace game
