/*
 * Steps one clip at a time along a clock and fires the events the clock passes. Play and Stop go
 * through SetPlaying, which also switches the per-frame Update on or off. Update moves the clock,
 * hands each passed event to fire, and ends the clip at its length; fire looks the method up by
 * reflection on the object's components. Events may call back into Play or Stop, so Update checks
 * its state again after each one.
 */
#include "engine/animation/animation.h"

#include <array>
#include <span>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/reflection/reflection_registry.h"
#include "engine/reflection/variant.h"
#include "engine/time.h"

namespace engine {

namespace {
// Has static lifetime because currentClipName returns a reference to it.
const std::string NoClip;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName) {
    if (!clip) return;
    for (auto& e : clips_) {
        // A known name has its clip replaced in place, so the indices, and with them playing_,
        // stay valid.
        if (e.name == newName) {
            e.clip = std::move(clip);
            return;
        }
    }
    clips_.push_back(Entry{newName, std::move(clip)});
}

bool Animation::Play(const std::string& name) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name != name) continue;
        SetPlaying(static_cast<int>(i));
        time_ = 0.0f;
        return true;
    }
    return false;
}

void Animation::Stop() { SetPlaying(-1); }

void Animation::SetPlaying(int clip) {
    playing_ = clip;
    SkipFrameCallback(UpdateCallback, clip < 0);
}

const std::string& Animation::currentClipName() const { return playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)].name : NoClip; }

void Animation::Update() {
    if (playing_ < 0) return;
    const int playing = playing_;
    // Holds its own reference, so the events being walked outlive a handler that replaces this
    // clip through AddClip.
    const std::shared_ptr<AnimationClip> clip = clips_[static_cast<std::size_t>(playing)].clip;
    const float from = time_;
    const float length = clip->length();
    // Clamped to the length, so an event placed exactly at the end still fires and one placed
    // beyond it does not.
    time_ = std::min(length, time_ + Time::deltaTime());
    const bool startFrame = from == 0.0f;
    const float to = time_;
    for (const AnimationEvent& event : clip->events) {
        // The window excludes its start and includes its end: with frames 0 to 0.1 and 0.1 to 0.2,
        // an event at 0.1 belongs to the first. An event at 0 falls outside that window, hence the
        // extra test.
        const bool passed = (event.time > from || (startFrame && event.time == 0.0f)) && event.time <= to;
        if (passed) fire(event);
        if (playing_ != playing || time_ != to) return;  // an event played or stopped a clip
    }
    if (time_ >= length) SetPlaying(-1);
}

void Animation::fire(const AnimationEvent& event) {
    ReflectionRegistry& registry = ReflectionRegistry::Instance();
    const std::array<const ReflectedType*, 1> intParameter{&registry.TypeOf<int>()};
    const std::array<Variant, 1> intArgument{Variant(event.intParameter)};
    for (const auto& c : gameObject()->components()) {
        const ReflectedType* type = registry.ClassOf(*c);
        if (!type) continue;
        std::string error;
        // Within a component the form without arguments wins over the one taking an int; the first
        // component with either form ends the search, even if the call reports an error.
        if (const ReflectedMethod* m = type->FindMethod(event.functionName, {})) {
            m->Invoke(*c, {}, error);
        } else if (const ReflectedMethod* withInt = type->FindMethod(event.functionName, intParameter)) {
            withInt->Invoke(*c, intArgument, error);
        } else {
            continue;
        }
        if (!error.empty()) Log::Warning("Clip event " + event.functionName + ": " + error);
        return;
    }
    Log::Warning("Clip event " + event.functionName + " has no receiver on '" + gameObject()->name() + "'.");
}

}  // namespace engine
