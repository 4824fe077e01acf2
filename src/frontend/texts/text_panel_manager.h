#pragma once
// A singleton panel that shows one text at a time (the black-bar text, the tutorial text): a new text
// opens the closed panel at once, or first closes the open one and opens again once it rests closed;
// each opening plays the panel's sound. Hiding closes the panel and parks it off screen.

#include <memory>
#include <string>

#include "engine/routine.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/panels/animator_ui_manager.h"
#include "frontend/texts/localisation_key.h"

namespace game {

template <typename T>
class TextPanelManager : public AnimatorUIManager<T> {
public:
    void showText(const std::shared_ptr<LocalisationKey>& item) override {
        if (!accepts(item)) return;
        if (this->panelInClosedState()) {
            openWith(item);
            return;
        }
        this->StopAllRoutines();
        showPending_ = true;
        this->StartRoutine(closeAndOpen(item));
    }

    // A panel asked to open that still rests closed, or a text waiting for the close, is hidden as
    // well: the text does not come up after it was hidden.
    void hideText() override {
        if (!this->panelIsActive()) return;
        const bool shown = !this->panelInClosedState() || this->PanelAnimator()->GetBool(AnimatedPanel::StringSwitchParam);
        if (!shown && !showPending_) return;
        this->StopAllRoutines();
        showPending_ = false;
        if (shown) this->DelayedClosePanel(false, true);
    }

protected:
    // The sound that an opening plays.
    virtual const std::string& openSound() const = 0;
    // Whether a key may be shown; the base refuses a missing key and one with an empty text key.
    virtual bool accepts(const std::shared_ptr<LocalisationKey>& item) const { return item && !item->LocalKey().empty(); }

private:
    void openWith(const std::shared_ptr<LocalisationKey>& item) {
        showPending_ = false;
        this->changeTextKey(item);
        this->OpenAnimationPanel(true);
        AudioManager::Instance()->PlayAudioSound(openSound());
    }

    engine::Routine closeAndOpen(std::shared_ptr<LocalisationKey> item) {
        this->CloseAnimationPanel();
        bool closed = false;
        for (;;) {
            if (!this->checkTransitionLayer(0)) closed = this->panelInClosedState();
            co_await engine::WaitForEndOfFrame();
            if (closed) break;
        }
        openWith(item);
    }

    bool showPending_ = false;
};

}  // namespace game
