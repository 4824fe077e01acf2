/*
 * Runs one blend routine per country, which drives the country's renderer and an optional pedestal
 * together. Awake has to come first, since it supplies the renderer and the property id that the
 * blend uses. Each refresh replaces the running blend and takes its start value from the material
 * then in place.
 */
#include "puzzles/ch2/ch2_globe_map_mg_country.h"

#include "engine/game_object.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"

namespace game {

void CH2_GlobeMap_MG_Country::Awake() {
    _countryRenderer = gameObject()->GetComponent<engine::Renderer>();
    CashedShaderProperty = engine::Shader::PropertyToID("_ColorIntensity");
}

void CH2_GlobeMap_MG_Country::RefreshCountry(bool conquered) {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(CountryRoutine(conquered));
}

void CH2_GlobeMap_MG_Country::SetIntensity(float value) {
    for (engine::Renderer* r : {_countryRenderer.get(), _pedestalRenderer.get()})
        if (r)
            if (const std::shared_ptr<engine::Material>& m = r->material()) m->SetFloat(CashedShaderProperty, value);
}

engine::Routine CH2_GlobeMap_MG_Country::CountryRoutine(bool conquered) {
    if (!_countryRenderer || _conqueringAnimationTime <= 0.0f) co_return;
    // Read before the material is swapped below, or the value reached by an interrupted blend
    // would be lost.
    const std::shared_ptr<engine::Material> current = _countryRenderer->material();
    const float start = current ? current->GetFloat(CashedShaderProperty) : 0.0f;
    const float end = conquered ? 1.0f : 0.0f;
    _countryRenderer->SetMaterial(_coloringInProgressMaterial);
    if (_pedestalRenderer) _pedestalRenderer->SetMaterial(_coloringInProgressMaterial);
    SetIntensity(start);
    // The full time is spent whatever the distance: from 0.4 to 1 in 1 second, the value at 0.5
    // seconds is 0.7. The loop ends short of the end value, and the final material takes over from
    // there.
    for (float elapsed = 0.0f; elapsed < _conqueringAnimationTime; elapsed += engine::Time::deltaTime()) {
        SetIntensity(start + (end - start) * (elapsed / _conqueringAnimationTime));
        co_await engine::WaitForNextFrame();
    }
    const std::shared_ptr<engine::Material>& final = conquered ? _conqueredMapMaterial : _notConqueredMapMaterial;
    if (_countryRenderer) _countryRenderer->SetSharedMaterial(final);
    if (_pedestalRenderer) _pedestalRenderer->SetSharedMaterial(final);
    co_await engine::WaitForNextFrame();
}

}  // namespace game
