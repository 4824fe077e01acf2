#pragma once
// One achievement: its identifier on the game-services platform, the pop-up text and picture.

#include <memory>
#include <string>

#include "engine/data_asset.h"

namespace game {

class LocalisationKey;

class AchievementIDHolder : public engine::DataAsset {
public:
    using DataAsset::DataAsset;

    const std::string& AchievementID() const { return ID; }
    void SetAchievementID(std::string id) { ID = std::move(id); }
    const std::shared_ptr<LocalisationKey>& LocalKey() const { return localKey; }
    void SetLocalKey(std::shared_ptr<LocalisationKey> key) { localKey = std::move(key); }
    const std::string& Picture() const { return picture; }
    void SetPicture(std::string sprite) { picture = std::move(sprite); }

private:
    std::string ID;
    std::shared_ptr<LocalisationKey> localKey;
    std::string picture;  // sprite name
};

}  // namespace game
