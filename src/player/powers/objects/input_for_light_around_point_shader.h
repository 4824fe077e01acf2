#pragma once
// Packs its world position into a 4x4 data texture that a shader reads, while the current stage and
// power are both listed: pixels (0,0), (0,1), (0,2) hold x, y and z of the cube -25..25, encoded.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "player/powers/player_powers_enum.h"

namespace engine {
class Texture2D;
}

namespace game {

class Stage;

class InputForLightAroundPointShader : public engine::Script {
public:
    static constexpr float CubeHalfSide = 25.0f;

    const std::shared_ptr<engine::Texture2D>& DataTexture() const { return dataTexture; }
    void SetDataTexture(std::shared_ptr<engine::Texture2D> texture) { dataTexture = std::move(texture); }
    std::vector<std::shared_ptr<Stage>>& AvailableInStages() { return _availableInStages; }
    std::vector<PlayerPowersEnum>& AvailableInPowers() { return _availableInPowers; }
    bool UpdateFlag() const { return _updateFlag; }

    void RefreshUpdateFlag();
    bool IsStageInMyList(const Stage* stage) const;
    bool IsPowerInMyList(PlayerPowersEnum power) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Texture2D> dataTexture;
    std::vector<std::shared_ptr<Stage>> _availableInStages;
    std::vector<PlayerPowersEnum> _availableInPowers;
    bool _updateFlag = false;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
