#include "frontend/powers/ui_glove_btn_anims.h"

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

namespace {
// Binds the method to the name by which graphs find it, so the string has to match the one they
// use.
const engine::ClassRegistration<UIGloveBtnAnims, engine::Script> uiGloveBtnAnimsReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_StartPlacingEchoBtn"), &UIGloveBtnAnims::REFLNODE_StartPlacingEchoBtn);
});
}  // namespace

void UIGloveBtnAnims::SetWiring(const Wiring& w) {
    OurCanvas = w.OurCanvas;
    WorldPositionForEcho = w.WorldPositionForEcho;
    WorldPositionForTimeshift = w.WorldPositionForTimeshift;
    AnimatedEchoBtn = w.AnimatedEchoBtn;
    AnimatedTimeshiftBtn = w.AnimatedTimeshiftBtn;
    EchoBtnImageSource = w.EchoBtnImageSource;
    TimeshiftBtnImageSource = w.TimeshiftBtnImageSource;
}

void UIGloveBtnAnims::REFLNODE_StartPlacingEchoBtn() { StartRoutine(PlaceEchoBtnRoutine()); }

bool UIGloveBtnAnims::EchoEndPoint(engine::Vector2& out) const {
    const engine::Canvas* canvas = OurCanvas.get();
    const engine::Transform* target = WorldPositionForEcho.get();
    const CameraPrimary* primary = CameraManager::InstanceExists() ? CameraManager::Instance()->CurrentPrimaryCamera() : nullptr;
    const engine::Camera* camera = primary ? primary->CameraComponent() : nullptr;
    // Written as a negated comparison, the scale test also rejects NaN. On failure the output is
    // left untouched, so the caller keeps its last end point.
    if (!canvas || !target || !camera || !(canvas->scaleFactor() > 0.0f)) return false;
    const engine::Vector3 s = camera->WorldToScreenPoint(target->position());
    // Screen pixels become canvas units: at scale factor 1.5, a screen x of 960 gives 640.
    out = {s.x / canvas->scaleFactor(), s.y / canvas->scaleFactor()};
    return true;
}

engine::Routine UIGloveBtnAnims::PlaceEchoBtnRoutine() {
    engine::RectTransform* flying = AnimatedEchoBtn.get();
    engine::Image* source = EchoBtnImageSource.get();
    if (!flying || !source) co_return;
    flying->gameObject()->SetActive(true);
    source->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    flying->transform()->SetParent(source->transform(), true);
    flying->SetAnchoredPosition({0.0f, 0.0f});
    flying->transform()->SetParent(transform(), true);
    const engine::Vector2 start = flying->anchoredPosition();
    engine::Vector2 end = start;
    EchoEndPoint(end);

    float elapsed = 0.0f;
    if (PlacingDuration > 0.0f) {
        while (elapsed < PlacingDuration) {
            EchoEndPoint(end);  // the camera may move
            elapsed += engine::Time::deltaTime();
            // The last step can overshoot: at 0.1 s frames and a 0.25 s duration the ratios are
            // 0.4, 0.8 and 1.2. The clamp keeps the curve's result within the path.
            const float t = engine::Mathf::Clamp01(PlacingCurve.Evaluate(elapsed / PlacingDuration));
            if ((flying = AnimatedEchoBtn.get()) == nullptr) co_return;
            flying->SetAnchoredPosition(engine::Vector2::Lerp(start, end, t));
            co_await engine::WaitForNextFrame{};
        }
    }
    if ((flying = AnimatedEchoBtn.get()) == nullptr || (source = EchoBtnImageSource.get()) == nullptr) co_return;
    flying->SetAnchoredPosition(end);
    flying->gameObject()->SetActive(false);
    elapsed = 0.0f;
    const engine::Color from = source->color();
    if (ShowButtonDuration > 0.0f) {
        while (elapsed < ShowButtonDuration) {
            elapsed += engine::Time::deltaTime();
            if ((source = EchoBtnImageSource.get()) == nullptr) co_return;
            source->SetColor(engine::Color::Lerp(from, engine::Color::White(),
                                                 engine::Mathf::Clamp01(ShowButtonCurve.Evaluate(elapsed / ShowButtonDuration))));
            co_await engine::WaitForNextFrame{};
        }
    }
    // Sets the final colour exactly, even when the curve ends below 1 or the fade duration is
    // zero.
    if ((source = EchoBtnImageSource.get()) != nullptr) source->SetColor(engine::Color::White());
}

}  // namespace game
