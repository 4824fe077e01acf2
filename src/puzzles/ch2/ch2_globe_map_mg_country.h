#pragma once
// The colouring of a country of the globe game: blends the shader's "_ColorIntensity" between the
// free look (0) and the owned look (1) on an in-progress material, then puts the final material on.
// A refresh during a blend goes on from the value reached.

#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/routine.h"

namespace game {

class CH2_GlobeMap_MG_Country : public engine::Script {
public:
    const std::shared_ptr<engine::Material>& ConqueredMapMaterial() const { return _conqueredMapMaterial; }
    void SetConqueredMapMaterial(std::shared_ptr<engine::Material> m) { _conqueredMapMaterial = std::move(m); }
    const std::shared_ptr<engine::Material>& NotConqueredMapMaterial() const { return _notConqueredMapMaterial; }
    void SetNotConqueredMapMaterial(std::shared_ptr<engine::Material> m) { _notConqueredMapMaterial = std::move(m); }
    const std::shared_ptr<engine::Material>& ColoringInProgressMaterial() const { return _coloringInProgressMaterial; }
    void SetColoringInProgressMaterial(std::shared_ptr<engine::Material> m) { _coloringInProgressMaterial = std::move(m); }
    float ConqueringAnimationTime() const { return _conqueringAnimationTime; }
    void SetConqueringAnimationTime(float seconds) { _conqueringAnimationTime = seconds; }
    engine::Renderer* PedestalRenderer() const { return _pedestalRenderer.get(); }
    void SetPedestalRenderer(engine::Renderer* r) { _pedestalRenderer = r; }
    engine::Renderer* CountryRenderer() const { return _countryRenderer.get(); }
    void SetCountryRenderer(engine::Renderer* r) { _countryRenderer = r; }

    int CashedShaderProperty = 0;

    void RefreshCountry(bool conquered);

protected:
    void Awake() override;

private:
    engine::Routine CountryRoutine(bool conquered);
    void SetIntensity(float value);

    std::shared_ptr<engine::Material> _conqueredMapMaterial;
    std::shared_ptr<engine::Material> _notConqueredMapMaterial;
    std::shared_ptr<engine::Material> _coloringInProgressMaterial;
    float _conqueringAnimationTime = 1.0f;
    engine::Ref<engine::Renderer> _pedestalRenderer;
    engine::Ref<engine::Renderer> _countryRenderer;
};

}  // namespace game
