#pragma once
// The pause menu inside a chapter: one toggle opens it (the game stops, music and sounds pause) and
// closes it again once it rests open.

#include "engine/event.h"
#include "engine/object.h"
#include "foundation/mono_singleton.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace game {

class BaseAnimationUI;

class PauseMenuManager : public MonoSingleton<PauseMenuManager> {
public:
    using PauseMenuChangedEventHandler = engine::Event<bool>::Callback;

    static constexpr const char* MODAL_PANEL = "ModalPanel";

    // Opens the closed menu, or closes the menu that rests open; does nothing while it moves.
    void PauseMenu();

    // True from the moment the menu starts to open until its panel has finished closing.
    bool PauseMenuShowed() const { return pauseMenuShowed; }

    void SetInitPanel(engine::Animator* value);
    void SetExclusionZonePanel(engine::RectTransform* value);
    void SetPausePanel(BaseAnimationUI* value);

    engine::Event<bool> PauseMenuChangedEvent;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void onPausePanelClosed();

    engine::Ref<engine::Animator> initPanel;
    engine::Ref<engine::RectTransform> exclusionZonePanel;
    engine::Ref<BaseAnimationUI> pausePanel;
    bool pauseMenuShowed = false;
    engine::Subscription closeFinished_;
};

}  // namespace game
