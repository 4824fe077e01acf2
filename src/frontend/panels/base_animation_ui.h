#pragma once
// One animated panel driven by its animation state machine: the bool "ChangeState" opens (true) and
// closes (false) it; layer 0 rests in "Opened" or "Closed". A closed panel can be parked under a node
// that is not drawn.

#include "engine/component.h"
#include "engine/event.h"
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

class BaseAnimationUI : public engine::MonoBehaviour {
public:
    using AnimationUIEventHandler = engine::Event<>::Callback;

    static constexpr const char* StringSwitchParam = "ChangeState";
    static constexpr const char* StringClosedStateName = "Closed";
    static constexpr const char* StringOpenedStateName = "Opened";

    engine::Animator* PanelAnimator() const { return _panelAnimator.get(); }
    void SetPanelAnimator(engine::Animator* value);
    void SetOutOfRenderPanel(engine::Transform* value);
    void SetPanelsOutOfRenderOnInit(bool value) { setPanelsOutOfRenderOnInit = value; }

    void activateGUI();
    void deactivateGUI();
    void OpenAnimationPanel(bool returnParentOnTheRenderPosition);
    void CloseAnimationPanel();
    // Closes the panel and, once it rests closed, deactivates and parks it as asked.
    void DelayedClosePanel(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition);
    bool panelInClosedState() const;
    bool panelInOpenedState() const;
    bool panelIsActive() const;
    bool checkTransitionLayer(int layer) const;

    // Raised when a close started by DelayedClosePanel has finished.
    engine::Event<> DelayedCloseFinished;

protected:
    void Awake() override;

private:
    engine::Routine DelayedClose(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition);
    void park();
    bool inState(int stateHash) const;

    engine::Ref<engine::Animator> _panelAnimator;
    engine::Ref<engine::Transform> outOfRenderPanel;
    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<engine::Transform> oldParent;
    engine::Vector3 oldLocalPosition;
    engine::Vector2 oldAnchoredPosition;
    bool setPanelsOutOfRenderOnInit = false;
    int SwitchParam = 0;
    int ClosedStateName = 0;
    int OpenedStateName = 0;
};

}  // namespace game
