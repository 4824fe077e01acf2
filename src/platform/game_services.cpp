/*
 * Stands in for a device's game service by logging calls as text and taking sign-in and report
 * outcomes from the public flags. An outcome is fixed when the call is made, then either answered
 * at once or queued until AnswerPending. Callers reach the current service through
 * GameServicesPlatform, and SetGameServices redirects that pointer without taking ownership.
 */
#include "platform/game_services.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

HeadlessGameServices g_defaultGameServices;
GameServices* g_gameServices = &g_defaultGameServices;

}  // namespace

void HeadlessGameServices::Activate() { calls.push_back("activate"); }

void HeadlessGameServices::AuthenticateLocalUser(std::function<void(bool)> done) {
    calls.push_back("authenticate");
    // Copied now, so flipping signInSucceeds later does not change an answer already queued.
    const bool success = signInSucceeds;
    auto answer = [done = std::move(done), success] {
        if (done) done(success);
    };
    if (answerAtOnce)
        answer();
    else
        pending_.push_back(std::move(answer));
}

void HeadlessGameServices::ReportProgress(const std::string& achievementID, double progress, std::function<void(bool)> done) {
    char percent[32];
    std::snprintf(percent, sizeof percent, "%g", progress);
    calls.push_back("report " + achievementID + " " + percent);
    const bool success = online;
    // The unlock takes effect before done is answered, even if that answer is queued. A repeated
    // report of 100 appends the identifier again.
    if (success && progress >= 100.0) {
        unlocked.push_back(achievementID);
        if (onUnlocked) onUnlocked(achievementID);
    }
    auto answer = [done = std::move(done), success] {
        if (done) done(success);
    };
    if (answerAtOnce)
        answer();
    else
        pending_.push_back(std::move(answer));
}

void HeadlessGameServices::ShowAchievementsUI() { calls.push_back("show"); }

void HeadlessGameServices::AnswerPending() {
    std::vector<std::function<void()>> answers;
    // Emptying the queue first lets a callback start a new request: its answer goes into pending_
    // for the next AnswerPending, and this loop's vector stays unchanged.
    answers.swap(pending_);
    for (auto& answer : answers) answer();
}

GameServices& GameServicesPlatform() { return *g_gameServices; }
void SetGameServices(GameServices* services) { g_gameServices = services ? services : &g_defaultGameServices; }

}  // namespace platform
