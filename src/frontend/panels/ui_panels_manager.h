#pragma once
// The per-scene stack of menu panels. Every change closes the old panel, waits until it rests in
// "Closed" and then opens the new one, with the interface's event system off in between.

#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "foundation/mono_singleton.h"

namespace engine {
class Animator;
class EventSystem;
class GameObject;
}  // namespace engine

namespace game {

class UIPanelsManager : public MonoSingleton<UIPanelsManager> {
public:
    using PanelsManagerPanel = engine::Event<>::Callback;

    static constexpr const char* OpenParamName = "Open";
    static constexpr const char* StringClosedStateName = "Closed";
    static constexpr const char* StringOpenedStateName = "Opened";

    UIPanelsManager();

    void OpenPanel_PUSH(engine::Animator* anim);
    // Removes panels from the top down to and including deleteUntil, then opens anim on top.
    void OpenPanel_PUSH(engine::Animator* anim, engine::Animator* deleteUntil);
    void ClosePanel_POP();
    void closedAllPanelsOnStack();
    // The number of panels on the stack; 0 when none is open.
    int countStack() const { return static_cast<int>(_uiStack.size()); }
    // A change (an old panel closing, then the new one opening) is running; keys wait until it ends.
    bool IsChangingPanels() const;
    // The top panel; the stack must not be empty.
    engine::Animator* StackPeek() const { return _uiStack.back().get(); }

    engine::Animator* UIOpenOnInit() const { return _uiOpenOnInit.get(); }
    void SetUIOpenOnInit(engine::Animator* value);
    engine::Animator* UIOpenFirstRunApllication() const { return _uiOpenOnFirstRunApplication.get(); }
    void SetUIOpenFirstRunApllication(engine::Animator* value);
    const std::vector<engine::Ref<engine::Animator>>& UIStack() const { return _uiStack; }
    void SetEventsSystem(engine::EventSystem* value);
    // Makes go the event system's selected object; cleared again unless the event system reads the
    // keyboard and pointer.
    void SetSelected(engine::GameObject* go);

    // Every panel any stack asks to open (true) or close (false), for tools that watch play.
    static engine::Event<const engine::Animator&, bool>& PanelOpenChanged();

    engine::Event<> openPanelAnimation;
    engine::Event<> closePanelAnimation;

protected:
    void Start() override;

private:
    engine::Routine DisablePanelDeleyedAndActivateNewOne(engine::Ref<engine::Animator> anim,
                                                         engine::Ref<engine::Animator> newAnim);
    void pushFirst(engine::Animator* anim);
    // Pushing the panel on top again would close it, then open it inactive: nothing to do.
    bool isOnTop(const engine::Animator* anim) const;
    void startChange(engine::Ref<engine::Animator> old, engine::Ref<engine::Animator> next);
    void setEventSystemEnabled(bool enabled);
    void setOpen(engine::Animator& anim, bool open);

    engine::Ref<engine::Animator> _uiOpenOnInit;
    engine::Ref<engine::Animator> _uiOpenOnFirstRunApplication;
    std::vector<engine::Ref<engine::Animator>> _uiStack;
    engine::Ref<engine::EventSystem> eventsSystem;
    int ClosedStateName;
    int OpenParameterId;
    bool panelWithRemoveStacksIsClosing = false;
    std::vector<engine::RoutineHandle> _changes;  // the change routines started, finished ones pruned
};

}  // namespace game
