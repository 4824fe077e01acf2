/*
 * Keeps a pointer's position history and decides whether a press and its release count as a click.
 */
#include "player/input/input_info_advanced.h"

#include <cmath>

#include "player/input/input_manager_advanced.h"

namespace game {

void InputInfoAdvanced::Clean() {
    _inputID = DefaultID;
    _lastScreenPosition = _currentScreenPosition = _downScreenPos = _upScreenPos = engine::Vector3::Zero();
    _downTime = _upTime = 0.0f;
}

void InputInfoAdvanced::InitLastAndCurrentScreenPosition(engine::Vector3 p) {
    _lastScreenPosition = p;
    _currentScreenPosition = p;
}

void InputInfoAdvanced::UpdateLastAndCurrentScreenPosition(engine::Vector3 p) {
    // The old current position must be saved first; in the reverse order both would equal p and
    // the delta would be zero.
    _lastScreenPosition = _currentScreenPosition;
    _currentScreenPosition = p;
}

void InputInfoAdvanced::SetDownInfo(engine::Vector3 p, float t) {
    _downScreenPos = p;
    _downTime = t;
}

void InputInfoAdvanced::SetUpInfo(engine::Vector3 p, float t) {
    _upScreenPos = p;
    _upTime = t;
}

bool InputInfoAdvanced::IsValidClick() const {
    // A press at 3.00 released at 3.15, 90 away, passes: 0.15 against 0.2 and 90 against 150.
    return std::fabs(_downTime - _upTime) <= InputManagerAdvanced::MaxClickTime &&
           engine::Vector3::Distance(_downScreenPos, _upScreenPos) <= InputManagerAdvanced::MaxClickRadius;
}

}  // namespace game
