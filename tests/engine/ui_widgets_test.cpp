/*
 * Covers copying of object templates, text entry and the record of opened addresses. Copying first
 * duplicates each component with Clone, references included, and RemapReferences then points those
 * that lead into the template at the matching parts of the copy. Text entry is driven by scripted
 * typing, which the field takes in during Runtime::Step and only while it has focus.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/application.h"
#include "engine/clone_map.h"
#include "engine/input/input.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"

namespace {

// A template part that refers to a text of its own template and to an object outside it.
class LabelledPart : public engine::Script {
public:
    // A plain member copy, so the new part still refers to the template's label until
    // RemapReferences has run.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LabelledPart>(*this); }
    // Passes every reference without asking where it leads: a target that was copied is replaced
    // by its copy, and another is left alone. A reference left out here would keep pointing into
    // the template.
    void RemapReferences(const engine::CloneMap& copies) override {
        copies.Remap(label);
        copies.Remap(outside);
    }
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> outside;
};

TEST(UiWidgetsTest, CopiesOfATemplateReferToTheirOwnParts) {
    engine::Runtime rt;
    auto* world = engine::GameObject::Create("World");
    auto* templ = engine::GameObject::Create("Template");
    auto* label = engine::GameObject::Create("Label", templ->transform())->AddComponent<engine::Text>();
    auto* part = templ->AddComponent<LabelledPart>();
    part->label = label;
    part->outside = world;
    templ->AddComponent<engine::Button>()->onClick.Subscribe([] {}).Reset();

    // Only Template and its child Label are copied. World is the new parent and not part of the
    // template, so the reference to it stays.
    engine::GameObject* copy = engine::Instantiate(*templ, world->transform());
    auto* copiedPart = copy->GetComponent<LabelledPart>();
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_EQ(copiedPart->label.get(), copy->GetComponentInChildren<engine::Text>());
    EXPECT_NE(copiedPart->label.get(), label);
    EXPECT_EQ(copiedPart->outside.get(), world) << "objects outside the template stay as they are";
    ASSERT_NE(copy->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::Button>()->onClick.subscriberCount(), 0u);
}

TEST(UiWidgetsTest, InputFieldsTakeTypedTextWhileFocusedAndEndOnReturn) {
    engine::Runtime rt;
    auto* field = engine::GameObject::Create("Name")->AddComponent<engine::InputField>();
    field->characterLimit = 4;
    std::vector<std::string> ended;
    auto sub = field->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
    // Typed text lasts for one frame. Without focus it is dropped rather than stored, so "lost"
    // doesn't appear later.
    engine::Input::scripted().TypeText("lost");
    rt.Step(0.02f);
    EXPECT_EQ(field->text(), "") << "not focused";
    field->ActivateInputField();
    engine::Input::scripted().TypeText("early");
    rt.Step(0.02f);
    EXPECT_EQ(field->text(), "") << "focused from the next frame on";
    engine::Input::scripted().TypeText("Zo\xC3\xABy!");  // five characters, one of two bytes
    rt.Step(0.02f);
    // The limit counts characters, not bytes: four characters fit, which take five bytes, and the
    // "!" is cut off.
    EXPECT_EQ(field->text(), "Zo\xC3\xABy");
    // The two backspaces remove "y" and then the whole two-byte character, leaving "Zo". The "i"
    // is added, and the line break ends the edit, which raises the event once and drops the focus.
    engine::Input::scripted().TypeText("\b\bi\n");
    rt.Step(0.02f);
    EXPECT_EQ(field->text(), "Zoi");
    EXPECT_EQ(ended, std::vector<std::string>{"Zoi"});
    EXPECT_FALSE(field->IsFocused());
}

TEST(UiWidgetsTest, OpenedAddressesAreRecordedInOrder) {
    engine::Runtime rt;
    std::vector<std::string> seen;
    auto sub = engine::Application::Urls().opened.Subscribe([&](const std::string& u) { seen.push_back(u); });
    engine::Application::OpenURL("mailto:?subject=a");
    engine::Application::OpenURL("market://details");
    // The comparison covers the whole record, so it also requires that the record was empty when
    // the test began.
    EXPECT_EQ(engine::Application::openedUrls(), (std::vector<std::string>{"mailto:?subject=a", "market://details"}));
    EXPECT_EQ(seen, engine::Application::openedUrls());
}

}  // namespace
