/*
 * Keeps the single event that Listen subscribes to, Listening counts and Raise fires.
 */
#include "foundation/game_trace.h"

namespace game {

namespace {

// Built on first use, so a subscription made during static initialization still finds it
// constructed.
engine::Event<GameTrace::Kind, std::string_view>& Lines() {
    static engine::Event<GameTrace::Kind, std::string_view> lines;
    return lines;
}

}  // namespace

engine::Subscription GameTrace::Listen(Listener listener) { return Lines().Subscribe(std::move(listener)); }

bool GameTrace::Listening() { return Lines().subscriberCount() > 0; }

void GameTrace::Raise(Kind kind, std::string_view text) {
    if (!text.empty()) Lines().Raise(kind, text);
}

}  // namespace game
