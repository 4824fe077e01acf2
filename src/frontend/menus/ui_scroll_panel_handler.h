#pragma once
// The scrolling list of player profiles in the main menu, one entry per profile, the current one
// highlighted. Rebuilt on demand: when the number of profiles changed or another profile was chosen.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Scrollbar;
class Transform;
}  // namespace engine

namespace game {

class UIScrollPanelHandler : public engine::Script {
public:
    static constexpr float MAX_HEIGHT_SCROLL_PANEL = 185.0f;
    // Used as the height of one entry.
    static constexpr float PREFERED_WIDTH_PER_BUTTON = 72.0f;
    static constexpr int COUNT_BUTTONS_BEFORE_SCROLL = 3;

    // Rebuilds the list when needed, then scrolls to the current profile.
    void createProfilesUI();
    void reloadProfilesUI() { reloadUI = true; }
    // Builds the entries anew from the profile manager's names.
    void refreshProfilesUI();
    // Scrolls so that the current profile is in view.
    void selectCurrentProfile();

    engine::Ref<engine::GameObject> profileButton;
    engine::Ref<engine::RectTransform> verticalLayout;
    engine::Ref<engine::Scrollbar> scrollbar;
    std::string currentImage;

    const std::vector<engine::Ref<engine::Button>>& ProfileButtons() const { return profileButtons; }
    const std::vector<std::string>& ProfileNames() const { return profileNames; }
    int CurrentProfileIndex() const { return currentProfileIndex; }

protected:
    void Awake() override;
    void Start() override;

private:
    void prepareLayouts();
    void clearUI();
    engine::Image* getRotationImage(int index) const;
    void setParentImage();
    static void setParent(engine::Transform* image, engine::Transform* parent);
    bool scrollbarShown() const;

    std::vector<engine::Ref<engine::Button>> profileButtons;
    engine::Ref<engine::LayoutElement> scrollPanelLayouElement;
    std::vector<std::string> profileNames;
    bool reloadUI = false;
    int currentProfileIndex = 0;
    engine::Subscription profileChanged_;
};

}  // namespace game
