#include "engine/log.h"

#include <cstdio>
#include <typeinfo>

#include "engine/object.h"

namespace engine {

namespace {
bool g_echo = false;
}

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

Event<const std::string&, const std::string&, LogType>& Log::messages() {
    static Event<const std::string&, const std::string&, LogType> event;
    return event;
}

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    const std::string t(text);
    const std::string s(stackTrace);
    if (g_echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), t.c_str());
    messages().Raise(t, s, type);
}

void Log::Exception(const std::exception& e, std::string_view where) {
    std::string text = DemangleTypeName(typeid(e).name());
    text += ": ";
    text += e.what();
    Write(LogType::Exception, text, std::string("  at ") + std::string(where));
}

void Log::UnknownException(std::string_view where) {
    Write(LogType::Exception, "Unknown exception", std::string("  at ") + std::string(where));
}

Subscription Log::AddListener(Listener listener) { return messages().Subscribe(std::move(listener)); }

void Log::SetEcho(bool echo) { g_echo = echo; }

}  // namespace engine
