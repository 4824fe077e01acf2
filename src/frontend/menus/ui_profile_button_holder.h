#pragma once
// One entry of the profile list: chooses its profile or asks to delete it. It opens and closes with
// the panel changes of the menu.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "frontend/panels/modal_panel_session.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class LocalisationKey;
class UIScrollPanelHandler;

class UIProfileButtonHolder : public engine::Script {
public:
    static constexpr const char* OpenParamName = "Open";

    UIProfileButtonHolder() = default;
    // A copy of the template: the keys, the dialog template and the label; no listeners, no name.
    UIProfileButtonHolder(const UIProfileButtonHolder& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UIProfileButtonHolder>(*this); }
    void RemapReferences(const engine::CloneMap& copies) override;

    // Makes this entry's profile the current one and goes back to the panel below.
    void changeProfile();
    // Asks to delete this entry's profile; the current profile cannot be, which a notice says.
    void deleteProfile();

    const std::string& ProfileName() const { return profileName; }
    // Stores the name and shows it on the label.
    void SetProfileName(const std::string& value);
    UIScrollPanelHandler* UIScrollPanel() const { return scrollPanel.get(); }
    void SetUIScrollPanel(UIScrollPanelHandler* value);
    ModalPanel* ModalPanelInstance() const { return dialog_.Instance(); }

    std::shared_ptr<LocalisationKey> MP_DelProfileQuestion_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_DelProfileQuestion_TextKey;
    std::shared_ptr<LocalisationKey> MP_DelProfileActive_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_DelProfileActive_TextKey;
    engine::Ref<ModalPanel> ModalPanelPrefab;
    engine::Ref<engine::Text> text;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ModalPanelInstance_AskToDelete_confirm();
    void ModalPanelInstance_AskToDelete_cancel();
    void ModalPanelInstance_infromThatItIsActive_confirm();
    void informThatItIsActive();
    // Ends the answered dialog: handlers off, back to the panel below, gone 3 s later, list rebuilt.
    void closeDialogAndRebuild();
    void setOpen(bool open);

    engine::Ref<UIScrollPanelHandler> scrollPanel;
    std::string profileName;
    engine::Ref<engine::Animator> mainAnimator;
    int OpenParameterId = 0;
    ModalPanelSession dialog_;
    engine::Subscription panelOpened_;
    engine::Subscription panelClosed_;
};

}  // namespace game
