#pragma once
// Keeps a phase of its own that vertical drags on the screen move, and puts an object between two
// markers by it: a drag over the full screen height moves the phase by HeightEqualsThisMuchPhase.

#include "engine/event.h"
#include "objects/observers/base_observer.h"
#include "objects/observers/observer_targets.h"

namespace game {

class ScrollingListObserver : public BaseObserver, public MarkersPoseTarget {
public:
    float StartingPhase() const { return _startingPhase; }
    void SetStartingPhase(float v) { _startingPhase = v; }
    bool InvertShourcePhase() const { return _invertSourcePhase; }
    void SetInvertShourcePhase(bool v) { _invertSourcePhase = v; }
    float HeightEqualsThisMuchPhase() const { return _heightEqualsThisMuchPhase; }
    void SetHeightEqualsThisMuchPhase(float v) { _heightEqualsThisMuchPhase = v; }
    float InternalPhase() const { return _internalPhase; }
    // Clamped to 0..1.
    void SetInternalPhase(float v);
    bool Holding() const { return holding; }

protected:
    void Awake() override;
    void LateUpdate() override;
    // A destroyed component is freed only at the end of the frame: it stops listening at once.
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    float _startingPhase = 0.5f;
    bool _invertSourcePhase = false;
    float _heightEqualsThisMuchPhase = 0.3f;
    float _internalPhase = 0.5f;
    bool holding = false;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
