/*
 * Builds and scrolls the list of profile entries. A build takes the names from ProfileManager,
 * sizes the panel, removes the old entries, clones the template once per name and finally lifts
 * the background image of the current entry out to the list's parent as the highlight.
 * profileNames and profileButtons run in parallel, so one index serves both. Choosing another
 * profile only sets reloadUI; the work waits for createProfilesUI, while callers that added or
 * removed a profile call refreshProfilesUI directly.
 */
#include "frontend/menus/ui_scroll_panel_handler.h"

#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "frontend/menus/ui_profile_button_holder.h"
#include "progress/profiles/profile_data.h"
#include "progress/profiles/profile_manager.h"

namespace game {

namespace {
// Size given to the highlight once it has left its entry.
const engine::Vector2 HighlightSize(355.0f, 79.4f);

// Gives an empty name when there is no current profile, so callers can compare without a null
// test.
std::string ChosenProfileName() {
    const ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
    return profile ? profile->ProfileName() : std::string();
}
}  // namespace

void UIScrollPanelHandler::Awake() { scrollPanelLayouElement = GetComponent<engine::LayoutElement>(); }

void UIScrollPanelHandler::Start() {
    profileChanged_ = ProfileManager::Instance()->activateAnotherProfile.Subscribe([this] { reloadProfilesUI(); });
}

void UIScrollPanelHandler::createProfilesUI() {
    // The count alone misses a switch between existing profiles, which moves the highlight but
    // adds no name; reloadUI covers that case.
    if (profileNames.size() != ProfileManager::Instance()->ProfilesList().size() || reloadUI) {
        refreshProfilesUI();
        reloadUI = false;
    }
    selectCurrentProfile();
}

bool UIScrollPanelHandler::scrollbarShown() const {
    const engine::Scrollbar* bar = scrollbar.get();
    return bar && bar->gameObject()->activeSelf();
}

void UIScrollPanelHandler::prepareLayouts() {
    // Two names give a height of 2 x 72 = 144 and no bar; four give the fixed 185 with the bar. It
    // reads profileNames, so the names must be fetched first.
    const bool scrolls = static_cast<int>(profileNames.size()) > COUNT_BUTTONS_BEFORE_SCROLL;
    if (engine::Scrollbar* bar = scrollbar.get()) bar->gameObject()->SetActive(scrolls);
    if (engine::LayoutElement* layout = scrollPanelLayouElement.get())
        layout->preferredHeight =
            scrolls ? MAX_HEIGHT_SCROLL_PANEL : static_cast<float>(profileNames.size()) * PREFERED_WIDTH_PER_BUTTON;
}

void UIScrollPanelHandler::clearUI() {
    // The references are dropped before the objects they point to are destroyed.
    profileButtons.clear();
    engine::RectTransform* layout = verticalLayout.get();
    if (!layout) return;
    engine::Transform* list = layout->transform();
    while (list->childCount() > 0) engine::DestroyImmediate(list->GetChild(0)->gameObject());
    // The highlight of the previous build sits beside the list.
    if (engine::Transform* holder = list->parent()) {
        // Walks from the end, because each destroyed child shifts the later ones down. Only
        // children with an Image are removed, and the list itself is spared.
        for (int i = holder->childCount() - 1; i >= 0; --i) {
            engine::Transform* child = holder->GetChild(i);
            if (child != list && child->gameObject()->GetComponent<engine::Image>()) engine::DestroyImmediate(child->gameObject());
        }
    }
}

engine::Image* UIScrollPanelHandler::getRotationImage(int index) const {
    // Rejects the index 0 that remains when the list is empty.
    if (index < 0 || index >= static_cast<int>(profileButtons.size())) return nullptr;
    engine::Button* button = profileButtons[static_cast<std::size_t>(index)].get();
    return button ? button->GetComponentInChildren<engine::Image>(true) : nullptr;
}

void UIScrollPanelHandler::refreshProfilesUI() {
    profileNames = ProfileManager::Instance()->getProfileNames();
    // Relies on the names just read; clearUI must then run before the loop, or old entries would
    // remain among the new ones.
    prepareLayouts();
    clearUI();
    currentProfileIndex = 0;
    engine::RectTransform* layout = verticalLayout.get();
    engine::GameObject* templ = profileButton.get();
    if (!layout || !templ) return;
    const std::string current = ChosenProfileName();
    for (std::size_t i = 0; i < profileNames.size(); ++i) {
        engine::GameObject* entry = engine::Instantiate(*templ, layout->transform(), true);
        entry->transform()->SetLocalScale(engine::Vector3::One());
        entry->SetActive(true);
        if (auto* holder = entry->GetComponent<UIProfileButtonHolder>()) {
            holder->SetProfileName(profileNames[i]);
            holder->SetUIScrollPanel(this);
        }
        auto* button = entry->GetComponent<engine::Button>();
        // Stored even when null, so that positions keep matching profileNames. It must precede
        // getRotationImage, which looks the entry up by this index.
        profileButtons.emplace_back(button);
        // Every second background is turned half round: entries 0 and 2 stay upright, entry 1 gets
        // 180 degrees.
        if (engine::Image* background = getRotationImage(static_cast<int>(i)))
            background->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, i % 2 == 1 ? 180.0f : 0.0f));
        if (profileNames[i] == current) {
            currentProfileIndex = static_cast<int>(i);
            if (button) button->normalColor = engine::Color::White();
        }
    }
    if (engine::Transform* holder = layout->transform()->parent())
        if (auto* holderRect = holder->gameObject()->GetComponent<engine::RectTransform>())
            holderRect->SetSizeDelta(layout->sizeDelta());
    // Comes last, since it needs the finished buttons and the final currentProfileIndex.
    setParentImage();
}

void UIScrollPanelHandler::setParentImage() {
    engine::Image* image = getRotationImage(currentProfileIndex);
    engine::RectTransform* layout = verticalLayout.get();
    if (!image || !layout) return;
    if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(HighlightSize);
    image->sprite = currentImage;
    // Undoes the half turn that an entry at an odd position received.
    image->transform()->SetLocalRotation(engine::Quaternion::Identity());
    // Moving the image beside the list takes it out of its entry, which is why clearUI has to look
    // for it there.
    setParent(image->transform(), layout->transform()->parent());
}

void UIScrollPanelHandler::setParent(engine::Transform* image, engine::Transform* parent) { image->SetParent(parent, true); }

void UIScrollPanelHandler::selectCurrentProfile() {
    const std::string current = ChosenProfileName();
    const int n = static_cast<int>(profileNames.size());
    for (int p = 0; p < n; ++p) {
        if (profileNames[static_cast<std::size_t>(p)] != current) continue;
        // The first name gives 1 and the last gives 0; with five names, position 1 gives 1 - 1/4 =
        // 0.75. The bar is shown only for more than three names, so the divisor is not zero.
        if (scrollbarShown()) scrollbar->SetValue(1.0f - static_cast<float>(p) / static_cast<float>(n - 1));
        break;
    }
    // A short list has no bar to bring it back, so its holder is set to height 0 directly, keeping
    // x and z.
    if (n <= COUNT_BUTTONS_BEFORE_SCROLL) {
        engine::RectTransform* layout = verticalLayout.get();
        if (engine::Transform* holder = layout ? layout->transform()->parent() : nullptr) {
            const engine::Vector3 p = holder->localPosition();
            holder->SetLocalPosition(engine::Vector3(p.x, 0.0f, p.z));
        }
    }
}

}  // namespace game
