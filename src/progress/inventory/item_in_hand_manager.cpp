/*
 * Builds an overlay canvas with one image and, while an item is in hand, moves that image with the
 * first finger. The show, stop and correct-use calls only set state; Update turns it into what is
 * seen, so a change appears at the next Update.
 */
#include "progress/inventory/item_in_hand_manager.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/resolution_manager.h"
#include "player/input/input_manager_advanced.h"

namespace game {

void ItemInHandManager::Init() {
    MonoSingleton::Init();
    engine::GameObject* canvasObject = engine::GameObject::Create("ItemInHandCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(1);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->pixelPerfect = true;
    engine::GameObject* imageObject = engine::GameObject::Create("ItemInHandImage", canvasObject->transform());
    imageObject->AddComponent<engine::RectTransform>();
    _itemInHandImage = imageObject->AddComponent<engine::Image>();
    _itemInHandImage->SetEnabled(false);
}

void ItemInHandManager::HandlingItem_Show(const std::string& texture, bool startingCorrectUse) {
    // A second item cannot replace the first: its picture and starting tint are ignored until
    // HandlingItem_StopShow has run.
    if (_currentlyHandling) return;
    if (engine::Image* image = _itemInHandImage.get()) image->sprite = texture;
    _handlingItemCorrectUse = startingCorrectUse;
    _currentlyHandling = true;
}

void ItemInHandManager::HandlingItem_StopShow() {
    _currentlyHandling = false;
    _handlingItemCorrectUse = false;
}

void ItemInHandManager::Update() {
    engine::Image* image = _itemInHandImage.get();
    if (!image) return;
    // This comes before the early return below, or the image would stay visible after the item is
    // released.
    if (image->enabled() != _currentlyHandling) image->SetEnabled(_currentlyHandling);
    if (!_currentlyHandling) return;
    image->SetColor(_handlingItemCorrectUse ? TintCorrect : TintInCorrect);
    // The side is rounded up to whole units: a width of 1366 gives 204.9, hence 205.
    const float side = std::ceil(static_cast<float>(ResolutionManager::ScreenWidthSpecial()) * ItemSizeByScreen);
    Size = engine::Vector2(side, side);
    if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(Size);
    const engine::Vector3 finger = InputManagerAdvanced::Instance()->GetPositionOfFirstInputInfo();
    // Moves the origin from the screen's corner to its centre, which the image's local position
    // counts from. On a screen 1920 wide, a finger at x 1200 gives 240, and one at 0 gives -960.
    Position = engine::Vector3(finger.x - static_cast<float>(engine::Screen::width() / 2),
                               finger.y - static_cast<float>(engine::Screen::height() / 2), 0.0f);
    image->transform()->SetLocalPosition(Position);
}

}  // namespace game
