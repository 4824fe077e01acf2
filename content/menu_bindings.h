#pragma once
// Scene bindings of the sample's interface: what a button press does. Bindings of templates refer
// to parts of their own template, so each copy answers through its own parts.

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/ui/button.h"

namespace game {
class ModalPanel;
class UIProfileButtonHolder;
}  // namespace game

namespace content {

// A button of the scene whose press runs an action on objects of the same scene.
class ButtonAction : public engine::Script {
public:
    std::function<void()> action;

protected:
    void Awake() override;

private:
    engine::Subscription pressed_;
};

// A text input whose finished entry runs an action on objects of the same scene.
class EndEditAction : public engine::Script {
public:
    std::function<void(const std::string&)> action;

protected:
    void Awake() override;

private:
    engine::Subscription ended_;
};

// The answer buttons of the dialog template.
class DialogButtons : public engine::Script {
public:
    DialogButtons() = default;
    DialogButtons(const DialogButtons& other)
        : engine::Script(other), confirm(other.confirm), information(other.information), cancel(other.cancel), dialog(other.dialog) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DialogButtons>(*this); }
    void RemapReferences(const engine::CloneMap& copies) override;

    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> information;
    engine::Ref<engine::Button> cancel;
    engine::Ref<game::ModalPanel> dialog;

protected:
    void Awake() override;

private:
    engine::SubscriptionSet pressed_;
};

// The choose and delete buttons of the profile entry template.
class EntryButtons : public engine::Script {
public:
    EntryButtons() = default;
    EntryButtons(const EntryButtons& other) : engine::Script(other), choose(other.choose), remove(other.remove), entry(other.entry) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EntryButtons>(*this); }
    void RemapReferences(const engine::CloneMap& copies) override;

    engine::Ref<engine::Button> choose;
    engine::Ref<engine::Button> remove;
    engine::Ref<game::UIProfileButtonHolder> entry;

protected:
    void Awake() override;

private:
    engine::SubscriptionSet pressed_;
};

}  // namespace content
