#pragma once

#include <string_view>

// The platform log, on standard error. Never pass it a secret (password, key, cookie, token, code).
enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {

void write(LogLevel, std::string_view message);
inline void debug(std::string_view message) { write(LogLevel::Debug, message); }
inline void info(std::string_view message) { write(LogLevel::Info, message); }
inline void warning(std::string_view message) { write(LogLevel::Warning, message); }
inline void error(std::string_view message) { write(LogLevel::Error, message); }
// The lowest level written; TULO_LOG (debug, info, warning, error) sets it at start, warning by default.
void setMinimumLevel(LogLevel);

}
