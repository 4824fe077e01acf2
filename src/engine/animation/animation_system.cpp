#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/time.h"

namespace engine {

namespace {
// Past this many runs of frame times the sleepers are brought up to date and the log starts again.
constexpr std::size_t MaxLoggedRuns = 64;
}  // namespace

void AnimationSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    std::erase(animators_, animator);
    std::erase(sleeping_, animator);
}

void AnimationSystem::Wake(Animator* animator) {
    std::erase(sleeping_, animator);
    Add(animator);
}

void AnimationSystem::LogFrame(FrameTimes times) {
    if (log_.size() >= MaxLoggedRuns) {
        for (Animator* a : sleeping_) a->CatchUp();
        log_.clear();
        logStart_ = frame_;
    }
    ++frame_;
    if (!log_.empty() && log_.back().times.scaled == times.scaled && log_.back().times.unscaled == times.unscaled &&
        log_.back().count < UINT32_MAX) {
        ++log_.back().count;
    } else {
        log_.push_back(Run{times, 1});
    }
}

void AnimationSystem::Render() {
    const FrameTimes times{Time::deltaTime(), Time::unscaledDeltaTime()};
    LogFrame(times);
    // Advancing calls nothing outside the animator, so the list holds still while it is walked.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a->Advance(times)) {
            sleeping_.push_back(a);
        } else {
            animators_[kept++] = a;
        }
    }
    animators_.resize(kept);
}

}  // namespace engine
