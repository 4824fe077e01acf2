#pragma once
// Menus over a fresh data folder: text keys, language packs, labels and panels in a few lines.

#include <memory>
#include <string>

#include "engine/resources.h"
#include "engine/ui/graphic.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/ui_setter_language.h"
#include "progress/panel_controller.h"
#include "progress/progress_fixture.h"

namespace frontend_test {

inline std::shared_ptr<game::LocalisationKey> Key(const std::string& text) {
    auto key = engine::MakeAsset<game::LocalisationKey>(text);
    key->SetLocalKey(text);
    return key;
}

// A pack whose every text is the mark and the key, "DE:Play" for "Play".
inline void RegisterPack(const std::string& mark, std::initializer_list<const char*> keys) {
    std::string xml = "<language name=\"" + mark + "\" title=\"" + mark + "\">";
    for (const char* k : keys) xml += std::string("<t key=\"M_") + k + "\">" + mark + ":" + k + "</t>";
    xml += "</language>";
    engine::Resources::Register("Languages/" + mark, std::make_shared<engine::TextAsset>(mark, xml));
}

class MenuTest : public progress_test::DataFolderTest {
protected:
    ~MenuTest() override { engine::Resources::Clear(); }

    // A plain text element with its localised setter.
    static game::UISetterLanguage* Label(const char* name, engine::Transform* parent = nullptr) {
        auto* go = parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
        go->AddComponent<engine::Text>();
        return go->AddComponent<game::UISetterLanguage>();
    }
    static const std::string& Shown(game::UISetterLanguage* label) {
        return label->GetComponent<engine::Text>()->text();
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
};

}  // namespace frontend_test
