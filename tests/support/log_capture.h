/*
 * Registers a listener with the engine log and appends a copy of each message to a public vector,
 * which the counting and searching methods scan anew on each call.
 */
#pragma once
// Collects every engine log message while it lives.

#include <string>
#include <vector>

#include "engine/log.h"

namespace testing_support {

struct LoggedMessage {
    std::string text;
    std::string stack;
    engine::LogType type;
};

class LogCapture {
public:
    LogCapture()
        : sub_(engine::Log::AddListener([this](const std::string& t, const std::string& s, engine::LogType k) {
              messages.push_back({t, s, k});
          })) {}

    std::vector<LoggedMessage> messages;

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& m : messages) n += m.type == type ? 1 : 0;
        return n;
    }
    // Counts messages, not occurrences: "a a" adds one for the fragment "a". An empty fragment
    // matches every message.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const auto& m : messages) n += m.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    bool Contains(const std::string& fragment) const {
        for (const auto& m : messages)
            if (m.text.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    // Declared after messages, so the vector exists before the listener is added and is destroyed
    // after the subscription.
    engine::Subscription sub_;
};

}  // namespace testing_support
