/*
 * Combines the node's settings, which a graph edits through the accessors, with the state of one
 * running load. The settings decide the scene and the way it is loaded; the state is filled at
 * execution start and advanced by the updates. The setters filter some values, so the execution
 * code can rely on a fade duration that is not negative.
 */
#pragma once
// Loads a scene from a graph: a fixed one, or the one the current profile names, at once or
// asynchronously behind a progress display with a short fade-out before the switch.

#include <memory>
#include <string>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/scene_manager.h"
#include "logic/logic_node.h"

namespace game {

class BaseLoadStateImplementator;
class ObjectID;

class LoadEngineLevelLogicNode : public LogicNode<LoadEngineLevelLogicNode, NodeOutputs<0>> {
public:
    // Passed through in this order, without going back. WaitingForTransition does nothing more,
    // which keeps activation from being released twice.
    enum class LoadingPhaseEnum { Loading = 0, FadingOut = 1, Finished = 2, WaitingForTransition = 3 };

    static inline const std::string mainMenuLevel = "MainMenu";
    static inline const std::string achievementLevel = "Achievements";
    static constexpr float AsyncNodeDuration = 300.0f;

    LoadEngineLevelLogicNode() = default;
    LoadEngineLevelLogicNode(const LoadEngineLevelLogicNode& other);

    const std::string& LevelToLoad() const { return _levelToLoad; }
    // An empty name is ignored, so a scene once set cannot be cleared this way.
    void SetLevelToLoad(const std::string& value) {
        if (!value.empty()) _levelToLoad = value;
    }
    bool AsyncLoad() const { return _asyncLoad; }
    void SetAsyncLoad(bool value) { _asyncLoad = value; }
    bool AdditiveLoad() const { return _additiveLoad; }
    void SetAdditiveLoad(bool value) { _additiveLoad = value; }
    bool LoadSceneFromCurrentProfile() const { return _loadSceneFromCurrentProfile; }
    void SetLoadSceneFromCurrentProfile(bool value) { _loadSceneFromCurrentProfile = value; }
    float FadeOutDuration() const { return _fadeOutDuration; }
    // A negative value such as -2 becomes 0, which the update treats as no fade at all.
    void SetFadeOutDuration(float value) { _fadeOutDuration = value < 0.0f ? 0.0f : value; }
    engine::Color FadeOutFinalColor() const { return _fadeOutFinalColor; }
    void SetFadeOutFinalColor(const engine::Color& value) { _fadeOutFinalColor = value; }
    const engine::AnimationCurve& FadeOutCurve() const { return _fadeOutCurve; }
    void SetFadeOutCurve(const engine::AnimationCurve& value) { _fadeOutCurve = value; }
    const std::shared_ptr<ObjectID>& LoadStateImplementatorID() const { return _loadStateImplementatorID; }
    void SetLoadStateImplementatorID(std::shared_ptr<ObjectID> value) { _loadStateImplementatorID = std::move(value); }
    const std::shared_ptr<engine::AsyncOperation>& Async() const { return _async; }

    // Counts only the fade: it is reset when loading reaches its threshold and grows during
    // FadingOut.
    float ElapsedTime = 0.0f;
    LoadingPhaseEnum LoadingPhase = LoadingPhaseEnum::Loading;
    // Found through the implementator id when an asynchronous load starts; it may stay empty, and
    // progress is then not reported.
    engine::Ref<BaseLoadStateImplementator> LSI;

    // A direct load does all its work at the start and needs no time. An asynchronous one depends
    // on further updates to advance its phases, so it reports a long duration.
    float NodeDuration() const override { return _asyncLoad ? AsyncNodeDuration : 0.0f; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

    // The scene the node loads, clearing and saving a one-shot profile flag where one decides it.
    std::string ChooseScene();

private:
    // May be empty; ChooseScene then falls back to the main menu when there is no profile.
    std::string _levelToLoad;
    bool _asyncLoad = false;
    bool _additiveLoad = false;
    bool _loadSceneFromCurrentProfile = false;
    float _fadeOutDuration = 1.0f;
    engine::Color _fadeOutFinalColor = engine::Color(0, 0, 0, 1);
    engine::AnimationCurve _fadeOutCurve = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<ObjectID> _loadStateImplementatorID;
    // Null before an asynchronous start and for direct loads, which is why the update tests it
    // first.
    std::shared_ptr<engine::AsyncOperation> _async;
};

}  // namespace game
