#pragma once
// A question or a notice to the player, made from a template and pushed onto the panel stack like any
// panel; answered by one of its buttons.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

namespace game {

class LocalisationKey;
class UISetterLanguage;

class ModalPanel : public engine::Script {
public:
    enum class ModalType { QUESTION = 0, INFORMATION = 1 };
    using modalPanelEventHandler = engine::Event<>::Callback;
    // An answered dialog goes this long after the answer, time for its close animation.
    static constexpr float DestroyAfterAnswerSeconds = 3.0f;

    ModalPanel() = default;
    // A copy of the template: the settings and the references into the template; no listeners.
    ModalPanel(const ModalPanel& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ModalPanel>(*this); }
    void RemapReferences(const engine::CloneMap& copies) override;

    // Every dialog given its texts (title key, body key), for tools that watch play.
    static engine::Event<const ModalPanel&, const std::string&, const std::string&>& TextsSet();

    void SetNewTexts(const std::shared_ptr<LocalisationKey>& headerKey, const std::shared_ptr<LocalisationKey>& textKey);
    // The literal body text, shown at the body's next refresh when it has no key.
    void SetModalTextByString(const std::string& text);
    void confirmClick();
    void cancelClick();

    engine::Ref<engine::GameObject> modalPanelQuestionButtons;
    engine::Ref<engine::GameObject> modalPanelInformationButtons;
    engine::Ref<UISetterLanguage> TitleSetter;
    engine::Ref<UISetterLanguage> TextSetter;
    engine::Event<> modalPanelconfirmClick;
    engine::Event<> modalPanelcancelClick;
    ModalType modalType = ModalType::QUESTION;

protected:
    void Start() override;
};

}  // namespace game
