/*
 * Subscribes to the engine log when constructed and copies each message into a list that tests
 * inspect directly or search with Contains.
 */
#pragma once
// Records every engine log message while alive.

#include <string>
#include <vector>

#include "engine/log.h"

namespace services_test {

struct LoggedMessage {
    std::string text;
    std::string stackTrace;
    engine::LogType type;
};

class LogCapture {
public:
    // The listener keeps a pointer to this object, which must therefore stay at its address.
    LogCapture()
        : subscription_(engine::Log::AddListener([this](const std::string& text, const std::string& stack,
                                                        engine::LogType type) {
              messages.push_back({text, stack, type});
          })) {}

    bool Contains(const std::string& fragment) const {
        for (const auto& m : messages)
            if (m.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<LoggedMessage> messages;

private:
    // Declared after messages, so the list exists before the first message and outlives the
    // listener.
    engine::Subscription subscription_;
};

}  // namespace services_test
