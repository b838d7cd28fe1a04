/*
 * Writes leveled messages to standard error. Each write first compares its level with a shared
 * atomic minimum, so a message below it returns without taking the lock; the rest are printed one
 * at a time under a mutex. The minimum comes from the environment on first use and can be replaced
 * later. A failed check skips the level and the lock, prints its place and aborts the process.
 */
#include "platform/core/Log.h"

#include "platform/core/Check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

LogLevel levelFromEnvironment()
{
    const char* text = std::getenv("TULO_LOG");
    if (!text)
        return LogLevel::Warning;
    if (!std::strcmp(text, "debug"))
        return LogLevel::Debug;
    if (!std::strcmp(text, "info"))
        return LogLevel::Info;
    if (!std::strcmp(text, "error"))
        return LogLevel::Error;
    return LogLevel::Warning;
}

std::atomic<LogLevel>& minimumLevel()
{
    static std::atomic<LogLevel> level { levelFromEnvironment() };
    return level;
}

const char* levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "";
}

}

namespace Log {

void write(LogLevel level, std::string_view message)
{
    if (level < minimumLevel().load())
        return;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // The precision limits the text to its size, because a string_view need not end in a null
    // byte.
    std::fprintf(stderr, "tulo %s: %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

void setMinimumLevel(LogLevel level)
{
    minimumLevel() = level;
}

}

void checkFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "tulo: check failed: %s at %s:%d\n", condition, file, line);
    std::abort();
}
