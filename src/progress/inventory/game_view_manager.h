/*
 * Keeps two sets of camera settings, one for each view, and the view that is active now. The
 * accessors only read and store these values; the cameras receive a set when ChangeGameView
 * switches into its view. The settings therefore have to be in place before the switch that uses
 * them. Other code follows the changes through GameViewChangedEvent or asks for the current state.
 */
#pragma once
// Switches the camera rig between the game-play view (the rooms) and the inventory view (an item's
// model before a plain background): the cameras' masks and clearing, the 3D ambient sounds and the
// post effect.

#include <cstdint>

#include "engine/camera/camera.h"
#include "engine/event.h"
#include "engine/math/color.h"
#include "foundation/mono_singleton.h"

namespace game {

// The values are explicit, so a new view should be added without renumbering these two. It also
// needs its own name in InGameViewName and its own branch in ChangeGameView, which otherwise only
// logs a warning.
enum class InGameViewEnum { InventoryView = 0, GamePlayView = 1 };

const char* InGameViewName(InGameViewEnum view);

class GameViewManager : public MonoSingleton<GameViewManager> {
public:
    void ChangeGameView(InGameViewEnum targetViewState);

    InGameViewEnum CurrentGameViewState() const { return _currentGameViewState; }

    std::uint32_t primCamera_GameView_CullMask() const { return _primCamera_GameView_CullMask; }
    // Storing a mask while the game-play view is active leaves the cameras as they are; it takes
    // effect on the next return from the inventory view. The other setters wait for a switch in
    // the same way.
    void SetprimCamera_GameView_CullMask(std::uint32_t v) { _primCamera_GameView_CullMask = v; }
    std::uint32_t primCamera_InvView_CullMask() const { return _primCamera_InvView_CullMask; }
    void SetprimCamera_InvView_CullMask(std::uint32_t v) { _primCamera_InvView_CullMask = v; }
    engine::CameraClearFlags primCamera_GameView_ClearFlags() const { return _primCamera_GameView_ClearFlags; }
    void SetprimCamera_GameView_ClearFlags(engine::CameraClearFlags v) { _primCamera_GameView_ClearFlags = v; }
    engine::CameraClearFlags primCamera_InvView_ClearFlags() const { return _primCamera_InvView_ClearFlags; }
    void SetprimCamera_InvView_ClearFlags(engine::CameraClearFlags v) { _primCamera_InvView_ClearFlags = v; }
    engine::Color primCamera_GameView_ClearFlagsColor() const { return _primCamera_GameView_ClearFlagsColor; }
    void SetprimCamera_GameView_ClearFlagsColor(engine::Color v) { _primCamera_GameView_ClearFlagsColor = v; }
    engine::Color primCamera_InvView_ClearFlagsColor() const { return _primCamera_InvView_ClearFlagsColor; }
    void SetprimCamera_InvView_ClearFlagsColor(engine::Color v) { _primCamera_InvView_ClearFlagsColor = v; }
    std::uint32_t secCameraSpecialObjects_GameView_CullMask() const { return _secCameraSpecialObjects_GameView_CullMask; }
    void SetsecCameraSpecialObjects_GameView_CullMask(std::uint32_t v) { _secCameraSpecialObjects_GameView_CullMask = v; }
    std::uint32_t secCameraSpecialObjects_InvView_CullMask() const { return _secCameraSpecialObjects_InvView_CullMask; }
    void SetsecCameraSpecialObjects_InvView_CullMask(std::uint32_t v) { _secCameraSpecialObjects_InvView_CullMask = v; }
    std::uint32_t secCameraTimeShiftObjects_GameView_CullMask() const {
        return _secCameraTimeShiftObjects_GameView_CullMask;
    }
    void SetsecCameraTimeShiftObjects_GameView_CullMask(std::uint32_t v) {
        _secCameraTimeShiftObjects_GameView_CullMask = v;
    }
    std::uint32_t secCameraTimeShiftObjects_InvView_CullMask() const {
        return _secCameraTimeShiftObjects_InvView_CullMask;
    }
    void SetsecCameraTimeShiftObjects_InvView_CullMask(std::uint32_t v) {
        _secCameraTimeShiftObjects_InvView_CullMask = v;
    }

    // The view switched to.
    engine::Event<InGameViewEnum> GameViewChangedEvent;

private:
    void switchToInventoryView();
    void switchToGamePlayView();

    // The masks start at 0, with no layer bit set, and are passed on as they are, so they need
    // real values before the first switch.
    std::uint32_t _primCamera_GameView_CullMask = 0;
    std::uint32_t _primCamera_InvView_CullMask = 0;
    engine::CameraClearFlags _primCamera_GameView_ClearFlags = engine::CameraClearFlags::Skybox;
    engine::CameraClearFlags _primCamera_InvView_ClearFlags = engine::CameraClearFlags::SolidColor;
    engine::Color _primCamera_GameView_ClearFlagsColor = engine::Color::Black();
    engine::Color _primCamera_InvView_ClearFlagsColor = engine::Color::Black();
    std::uint32_t _secCameraSpecialObjects_GameView_CullMask = 0;
    std::uint32_t _secCameraSpecialObjects_InvView_CullMask = 0;
    std::uint32_t _secCameraTimeShiftObjects_GameView_CullMask = 0;
    std::uint32_t _secCameraTimeShiftObjects_InvView_CullMask = 0;
    // Starts as the game-play view without a switch having run: a first request for that view
    // returns at once and applies none of the settings above.
    InGameViewEnum _currentGameViewState = InGameViewEnum::GamePlayView;
};

}  // namespace game
