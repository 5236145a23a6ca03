#pragma once

#include <exception>
#include <string>

#include "engine/core/Event.h"

namespace Vellmor {

enum class LogLevel { Info, Warning, Error };

// The application log. Whoever starts a run listens and decides where the lines go.
class Log {
public:
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text) { OnLine(level, text); }
    // "info", "warning" or "error".
    static const char* LevelName(LogLevel level) {
        return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    }

    inline static StaticEvent<LogLevel, const std::string&> OnLine;
};

// Runs one call into the game. An exception is logged and ends only that call.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception: ") + error.what());
    }
}

} // namespace Vellmor
