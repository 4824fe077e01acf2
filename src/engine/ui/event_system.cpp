/*
 * Turns touch or mouse input into a pointer state and hands it to one event system's dispatcher.
 * Enabling and disabling maintain a shared list in enabling order, and in Update only the system
 * at its front acts. That system takes the pointer from the first enabled input module on its
 * object and passes it to PointerDispatch, which sends the widget events.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/objects.h"

namespace engine {

PointerDispatch::Pointer BaseInputModule::ReadPointer() const {
    PointerDispatch::Pointer pointer;
    const InputSystem& input = Input::System();
    if (input.touchCount() == 0) return pointer;
    const Touch touch = input.GetTouch(0);
    pointer.present = true;
    pointer.position = touch.position;
    pointer.pressed = touch.phase == TouchPhase::Began;
    // A finger that has ended or been canceled is still present in this reading, with held false,
    // so the dispatcher gets a last position and can end a drag.
    pointer.released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    pointer.held = !pointer.released;
    return pointer;
}

PointerDispatch::Pointer StandaloneInputModule::ReadPointer() const {
    // A finger on the screen drives the interface; without one the mouse does.
    const InputSystem& input = Input::System();
    if (input.touchCount() > 0) return BaseInputModule::ReadPointer();
    PointerDispatch::Pointer pointer;
    const Vector3 position = input.mousePosition();
    pointer.present = true;
    pointer.position = Vector2(position.x, position.y);
    pointer.held = input.GetMouseButton(0);
    pointer.pressed = input.GetMouseButtonDown(0);
    pointer.released = input.GetMouseButtonUp(0);
    return pointer;
}

EventSystem* EventSystem::current() {
    for (EventSystem* e : FindObjectsOfType<EventSystem>())
        if (e->IsActiveAndEnabled()) return e;
    return nullptr;
}

BaseInputModule* EventSystem::currentInputModule() const {
    if (!gameObject()) return nullptr;
    const auto& components = gameObject()->components();
    bool same = components.size() == seenComponents_.size();
    // A destroyed component's Ref reads as null, so a new component reusing its address still
    // counts as a change.
    for (std::size_t i = 0; same && i < components.size(); ++i) same = seenComponents_[i].get() == components[i].get();
    if (!same) {
        seenComponents_.clear();
        modules_.clear();
        for (const auto& c : components) {
            seenComponents_.emplace_back(c.get());
            if (auto* module = dynamic_cast<BaseInputModule*>(c.get())) modules_.push_back(module);
        }
    }
    // Checked on each call, since toggling a module leaves the component list unchanged.
    for (BaseInputModule* module : modules_)
        if (module->enabled()) return module;
    return nullptr;
}

std::vector<Ref<EventSystem>>& EventSystem::Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}

void EventSystem::OnEnable() {
    auto& enabled = Enabled();
    // Removing itself first keeps one entry per system; enabling again moves it to the back.
    std::erase_if(enabled, [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
    enabled.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
    // Drops hover, press and drag state without sending exit or end-drag events.
    pointer_.Forget();
}

void EventSystem::Update() {
    auto& enabled = Enabled();
    while (!enabled.empty() && !enabled.front()) enabled.erase(enabled.begin());
    if (enabled.empty() || enabled.front().get() != this) return;
    if (const BaseInputModule* module = currentInputModule()) pointer_.Process(module->ReadPointer());
}

}  // namespace engine
