#pragma once
// The sample chapter's key, the small box it unlocks and the desk's hint: their data assets, the
// graph nodes they add to the chapter's stage graphs, and their scene objects with the inventory's
// interface (slots, back button, item-name label, announcement and hint panels).

#include <memory>

#include "engine/math/vector3.h"

namespace game {
class Hint;
class InventoryObject;
class LogicGraph;
class ObjectID;
class ProgressHint;
class ProgressValueNode;
class Stage;
class UIInventorySlot;
}  // namespace game

namespace engine {
class Transform;
}  // namespace engine

namespace content {

struct ChapterAssets;

struct InventoryAssets {
    std::shared_ptr<game::InventoryObject> key;
    std::shared_ptr<game::Stage> keyView;
    std::shared_ptr<game::ObjectID> keyViewId, keyViewHandlerId;
    std::shared_ptr<game::LogicGraph> keyViewGraph;
    std::shared_ptr<game::ProgressValueNode> keyTaken, boxOpened;
    std::shared_ptr<game::ProgressHint> hints;
};

// Makes the assets and extends the chapter's graphs: the window gives the key, the desk's lock takes
// it, and the start graph gives back a key taken but not yet used.
InventoryAssets MakeInventoryAssets(ChapterAssets& chapter);

// The key's model template, the box lock, the inventory interface and the hint manager.
void AddInventoryToChapter(const ChapterAssets& chapter);

// An inventory slot at a screen point, showing the carried item at index; a tap opens its item
// view and a drag takes the item in hand. Hidden parts are parked under parking.
game::UIInventorySlot* AddInventorySlot(engine::Transform* canvas, engine::Transform* parking, int index,
                                        engine::Vector3 at);

}  // namespace content
