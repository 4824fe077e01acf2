#pragma once
// The pointer's events over the interface, frame by frame: which widget the pointer is over (enter and
// exit), and the drag of the widget a press began on (begin, drag, end). A widget is hit where an
// enabled graphic that takes rays has its rectangle; of several, the one drawn last (the higher canvas
// order, then the later in the hierarchy) is hit. The events go to the nearest object, from the hit one
// up through its parents, that handles them.
//
// The widgets are looked for only when the pointer moves, is pressed or released, or the widget it is
// over goes inactive, so a frame without pointer input costs next to nothing.

#include "engine/math/vector2.h"
#include "engine/object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class GameObject;

class PointerDispatch {
public:
    // A press must move this many pixels before it drags.
    static constexpr float DragThreshold = 10.0f;

    // The pointer in one frame, as the input module reads it.
    struct Pointer {
        bool present = false;  // false: no pointer (a touch screen with no finger down)
        Vector2 position;
        bool held = false;      // the primary button or finger is down
        bool pressed = false;   // ... went down this frame
        bool released = false;  // ... went up this frame
    };

    void Process(const Pointer& pointer);
    // Forgets the hover and the drag without sending anything: the event system is being switched off,
    // maybe with its scene, whose widgets must not be called then. The next frame enters the widget
    // under the pointer afresh.
    void Forget();

    // The object the pointer is over (null: none), and the one being dragged (null: no drag).
    GameObject* hovered() const { return hovered_.get(); }
    GameObject* dragged() const { return dragging_ ? pressed_.get() : nullptr; }

    // The topmost object whose graphic takes the ray at a screen point; null when none does.
    static GameObject* Raycast(Vector2 position);

private:
    void Hover(GameObject* target, const PointerEventData& data);

    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;  // the drag handler the press began on
    bool dragging_ = false;
    bool hadPointer_ = false;
    Vector2 last_;
    Vector2 pressPosition_;
};

}  // namespace engine
