#pragma once
// The echo eyepiece overlay: shown only while echo waves are on; its shader turns with the main
// camera's heading.

#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "player/powers/player_powers_enum.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game {

class OcularPanel : public engine::Script {
public:
    void SetOcularGO(engine::GameObject* go) { OcularGO = go; }
    void SetOcularEffectTransform(engine::Transform* t) { OcularEffectTransform = t; }
    void SetUIOcularMaterial(std::shared_ptr<engine::Material> material) { UIOcularMaterial = std::move(material); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Instance_PlayerPowerChanged(PlayerPowersEnum newPower);

    engine::Ref<engine::GameObject> OcularGO;
    engine::Ref<engine::Transform> OcularEffectTransform;
    std::shared_ptr<engine::Material> UIOcularMaterial;
    int AngleParam = 0;
    engine::Subscription _powerChanged;
};

// Sizes its rectangle 16:9 (by default) wide for its height.
class OcularImageResize : public engine::Script {
public:
    float ImageAspectRatio = 1.7777778f;

protected:
    void Start() override;
};

}  // namespace game
