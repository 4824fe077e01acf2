/*
 * A press travels from the input manager's event through a ray cast to a counter, and enough
 * counted presses put the object into its selected state. Update then runs two clocks: one takes
 * counted presses away again, the other drives the fade of the selected look and finally ends the
 * selection. Awake has to look up the shader property ids before any fade is written.
 */
#include "player/powers/objects/echo_wave_object_of_interest.h"

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "logic/logic_handler.h"
#include "player/input/input_manager_advanced.h"

namespace game {

void EchoWaveObjectOfInterest::Awake() {
    IDFadeProgress = engine::Shader::PropertyToID("_FadeProgress");
    SpikesAlphaMod = engine::Shader::PropertyToID("_AlphaMod");
}

void EchoWaveObjectOfInterest::Start() {
    ObjectOfInterestCollider = GetComponent<engine::Collider>();
    ObjectOfInterestRenderer = GetComponent<engine::Renderer>();
    _clickedDown = InputManagerAdvanced::Instance()->ClickedDown.Subscribe(
        [this](const InputInfoAdvanced& info) { ClickInput(info); });
}

void EchoWaveObjectOfInterest::ClickInput(const InputInfoAdvanced& /*info*/) {
    engine::Collider* collider = ObjectOfInterestCollider.get();
    if (!collider || !collider->gameObject()->activeInHierarchy() || !collider->enabled()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(InputManagerAdvanced::Instance()->CurrentScreenPosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, MaxRayLength, engine::Physics::DefaultRaycastLayers)) return;
    // The component on the hit collider must be this very instance, since every object of this
    // type gets the same press through its own subscription.
    if (hit.collider && hit.collider->GetComponent<EchoWaveObjectOfInterest>() == this) ClickedOnObjectOfInterest();
}

void EchoWaveObjectOfInterest::ClickedOnObjectOfInterest() {
    Send(_signalWhenClickedOnObject);
    // Only the first press of a run restarts the fade clock. With the default 2 seconds, presses
    // at 0 s and 1.5 s leave one still counted at 2 s and none at 4 s.
    if (_selectionClickCounter == 0) ClickFadeElapsedTime = 0.0f;
    ++_selectionClickCounter;
    if (_selectionClickCounter >= _numberOfClicksToSelect) SelectThisObjectOfInterest();
}

// Enough further presses bring an already selected object here again, which restarts its selection
// time and repeats the signal.
void EchoWaveObjectOfInterest::SelectThisObjectOfInterest() {
    _selectionClickCounter = 0;
    ClickFadeElapsedTime = 0.0f;
    SelectedElapsedTime = 0.0f;
    _isSelected = true;
    if (engine::Renderer* renderer = ObjectOfInterestRenderer.get()) {
        // The material is swapped first because SetFadeProgress writes to the one the renderer has
        // at that moment.
        renderer->SetMaterial(_materialObjSelected);
        SetFadeProgress(0.0f);
    }
    Send(_signalWhenSelectingObject);
}

void EchoWaveObjectOfInterest::UnSelectThisObjectOfInterest() {
    _selectionClickCounter = 0;
    ClickFadeElapsedTime = 0.0f;
    SelectedElapsedTime = 0.0f;
    _isSelected = false;
    if (engine::Renderer* renderer = ObjectOfInterestRenderer.get()) renderer->SetMaterial(_materialObjNotSelected);
    Send(_signalWhenUnselectingObject);
}

void EchoWaveObjectOfInterest::Update() {
    const float dt = engine::Time::deltaTime();
    if (_selectionClickCounter > 0) {
        ClickFadeElapsedTime += dt;
        if (ClickFadeElapsedTime >= _oneClickFadeTime) {
            // Subtracting instead of zeroing carries the overshoot on: at 2.1 s with a 2 s fade,
            // 0.1 s already counts towards the next expiry. One press at most expires per frame.
            ClickFadeElapsedTime -= _oneClickFadeTime;
            --_selectionClickCounter;
        }
    }
    if (!_isSelected) return;
    SelectedElapsedTime += dt;
    // With the default 7 seconds, 3.5 s gives 0.5.
    const float p = engine::Mathf::Clamp01(SelectedElapsedTime / _selectionTime);
    if (p >= 1.0f) {
        UnSelectThisObjectOfInterest();
        // Leaving here keeps the fade value out of the not-selected material that was just set.
        return;
    }
    SetFadeProgress(p);
    if (_materialObjOfInterestSpikes) {
        _materialObjOfInterestSpikes->SetFloat(IDFadeProgress, p);
        _materialObjOfInterestSpikes->SetFloat(SpikesAlphaMod, _objOfInterestSpikesAlphaCurve.Evaluate(p));
    }
}

void EchoWaveObjectOfInterest::SetFadeProgress(float p) {
    engine::Renderer* renderer = ObjectOfInterestRenderer.get();
    if (!renderer) return;
    if (const std::shared_ptr<engine::Material> own = renderer->material(); own && own->HasProperty(IDFadeProgress))
        own->SetFloat(IDFadeProgress, p);
}

void EchoWaveObjectOfInterest::Send(const std::string& signal) const {
    LogicHandler::SendSignalToLogicHandler(_logicHandlerID, signal);
}

}  // namespace game
