/*
 * Keeps the settings, counters and clocks behind one selectable object. The press counter and its
 * fade clock work as a pair, as do the selected flag and its clock, and both selecting and
 * unselecting write all four. Start takes the component references and the subscription that the
 * press handling depends on, and Update does the expiring.
 */
#pragma once
// An object the player selects by pressing it a number of times in a row; each press, the selection
// and its expiry are signals to a logic handler. Counted presses expire one at a time.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"

namespace engine {
class Collider;
class Material;
class Renderer;
}  // namespace engine

namespace game {

class InputInfoAdvanced;
class ObjectID;

// Selection is local to each instance: nothing in this class unselects another object when this
// one is selected.
class EchoWaveObjectOfInterest : public engine::Script {
public:
    // Length limit of the press ray; a collider beyond it is not hit, so the press does not count.
    static constexpr float MaxRayLength = 500.0f;

    int NumberOfClicksToSelect() const { return _numberOfClicksToSelect; }
    // Zero and negative counts become 1, so a single press selects.
    void SetNumberOfClicksToSelect(int value) { _numberOfClicksToSelect = value < 1 ? 1 : value; }
    float OneClickFadeTime() const { return _oneClickFadeTime; }
    // Anything not above 0.01, NaN included, becomes 0.01, so Update always subtracts a positive
    // time.
    void SetOneClickFadeTime(float value) { _oneClickFadeTime = value > 0.01f ? value : 0.01f; }
    float SelectionTime() const { return _selectionTime; }
    // The floor of 1 keeps Update's division away from zero; 0.5 becomes 1.
    void SetSelectionTime(float value) { _selectionTime = value > 1.0f ? value : 1.0f; }
    const std::shared_ptr<engine::Material>& MaterialObjNotSelected() const { return _materialObjNotSelected; }
    // Shown from the next unselection on; the renderer is not touched here.
    void SetMaterialObjNotSelected(std::shared_ptr<engine::Material> m) { _materialObjNotSelected = std::move(m); }
    const std::shared_ptr<engine::Material>& MaterialObjSelected() const { return _materialObjSelected; }
    // Shown from the next selection on; an object already selected keeps the material it has.
    void SetMaterialObjSelected(std::shared_ptr<engine::Material> m) { _materialObjSelected = std::move(m); }
    const std::shared_ptr<engine::Material>& MaterialObjOfInterestSpikes() const { return _materialObjOfInterestSpikes; }
    // May be null, and Update then skips the spikes.
    void SetMaterialObjOfInterestSpikes(std::shared_ptr<engine::Material> m) { _materialObjOfInterestSpikes = std::move(m); }
    engine::AnimationCurve& ObjOfInterestSpikesAlphaCurve() { return _objOfInterestSpikesAlphaCurve; }
    const std::shared_ptr<ObjectID>& LogicHandlerID() const { return _logicHandlerID; }
    void SetLogicHandlerID(std::shared_ptr<ObjectID> id) { _logicHandlerID = std::move(id); }
    const std::string& SignalWhenClickedOnObject() const { return _signalWhenClickedOnObject; }
    void SetSignalWhenClickedOnObject(std::string s) { _signalWhenClickedOnObject = std::move(s); }
    const std::string& SignalWhenUnselectingObject() const { return _signalWhenUnselectingObject; }
    void SetSignalWhenUnselectingObject(std::string s) { _signalWhenUnselectingObject = std::move(s); }
    const std::string& SignalWhenSelectingObject() const { return _signalWhenSelectingObject; }
    void SetSignalWhenSelectingObject(std::string s) { _signalWhenSelectingObject = std::move(s); }

    bool IsSelected() const { return _isSelected; }
    int SelectionClickCounter() const { return _selectionClickCounter; }

    // On every press: casts from the main camera and counts the press when it hits this object.
    void ClickInput(const InputInfoAdvanced& info);
    // Counts a press without any ray cast or collider check, and sends the click signal before a
    // possible selection signal.
    void ClickedOnObjectOfInterest();
    void SelectThisObjectOfInterest();
    // Does not test whether the object is selected: the material is set and the signal sent in
    // either case.
    void UnSelectThisObjectOfInterest();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Send(const std::string& signal) const;
    void SetFadeProgress(float p);

    int _numberOfClicksToSelect = 3;
    float _oneClickFadeTime = 2.0f;
    float _selectionTime = 7.0f;
    std::shared_ptr<engine::Material> _materialObjNotSelected;
    std::shared_ptr<engine::Material> _materialObjSelected;
    std::shared_ptr<engine::Material> _materialObjOfInterestSpikes;
    // The default is flat at 1, so the spikes' alpha factor stays the same through the whole
    // selection until the curve is edited.
    engine::AnimationCurve _objOfInterestSpikesAlphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    std::shared_ptr<ObjectID> _logicHandlerID;
    std::string _signalWhenClickedOnObject = "OOfInterestClicked";
    std::string _signalWhenUnselectingObject = "OOfInterestNotSelectedAnymore";
    std::string _signalWhenSelectingObject = "OOfInterestSelected";
    // Both ids are placeholders until Awake fills them in.
    int IDFadeProgress = 0;
    int SpikesAlphaMod = 0;
    engine::Ref<engine::Collider> ObjectOfInterestCollider;
    engine::Ref<engine::Renderer> ObjectOfInterestRenderer;
    bool _isSelected = false;
    // Seconds since the selection; advances only while _isSelected is true.
    float SelectedElapsedTime = 0.0f;
    // Seconds towards the expiry of the next counted press; advances only while the counter is
    // above zero.
    float ClickFadeElapsedTime = 0.0f;
    int _selectionClickCounter = 0;
    // Holds the subscription made in Start, whose handler captures this object.
    engine::Subscription _clickedDown;
};

}  // namespace game
