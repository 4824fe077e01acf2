#pragma once
// The protocol of an animated panel, shared by the plain panel component and the singleton panel
// managers: the bool "ChangeState" opens (true) or closes (false) the panel's state machine, layer 0
// rests in "Opened" or "Closed", and a closed panel can be parked under a node that is not drawn.

#include <functional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Transform;
class RectTransform;
}  // namespace engine

namespace game {

class AnimatedPanel {
public:
    static constexpr const char* StringSwitchParam = "ChangeState";
    static constexpr const char* StringClosedStateName = "Closed";
    static constexpr const char* StringOpenedStateName = "Opened";

    // parkWithoutTarget: a panel without a park node is parked at the top of the scene instead of
    // being left where it is.
    explicit AnimatedPanel(bool parkWithoutTarget, bool parkOnInit);

    // Remembers the panel's place and parks it when asked to.
    void Initialise();
    void Park();
    // Back under the parent it had at initialisation, at its place then, with scale 1.
    void Unpark();

    bool IsActive() const;
    void Activate(bool active);
    void Open(bool returnParentOnTheRenderPosition);
    void Close();
    bool InClosedState() const { return inState(ClosedStateName); }
    bool InOpenedState() const { return inState(OpenedStateName); }
    bool InTransition(int layer) const;

    // Closes the panel and, once it rests in "Closed", runs deactivate (when asked), parks it (when
    // asked) and then finished.
    engine::Routine DelayedClose(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition,
                                 std::function<void()> deactivate, std::function<void()> finished);

    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<engine::Transform> outOfRenderPanel;
    bool setPanelsOutOfRenderOnInit;

private:
    bool inState(int stateHash) const;
    bool mayPark() const;

    bool parkWithoutTarget_;
    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<engine::Transform> oldParent;
    engine::Vector3 oldLocalPosition;
    engine::Vector2 oldAnchoredPosition;
    int SwitchParam;
    int ClosedStateName;
    int OpenedStateName;
};

}  // namespace game
