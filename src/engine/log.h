#pragma once
// The engine log. Listeners receive every message synchronously, in subscription order.

#include <exception>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

class Log {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});
    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    // An exception caught by the engine; where names the callback it escaped from.
    static void Exception(const std::exception& e, std::string_view where);
    static void UnknownException(std::string_view where);

    [[nodiscard]] static Subscription AddListener(Listener listener);

    // Mirrors every message to standard error (off by default; the app turns it on with --trace).
    static void SetEcho(bool echo);

private:
    static Event<const std::string&, const std::string&, LogType>& messages();
};

}  // namespace engine
