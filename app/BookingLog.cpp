/*
 * Appends one tab-separated line per event to a file that stays open. Each note method takes the
 * mutex first, since write takes no lock itself and relies on its caller's. Two remembered line
 * numbers tie later events to earlier ones: a press sets the one that bookings carry,
 * noteCommandLine the one that sends and toasts carry.
 */
#include "app/BookingLog.h"

#include <algorithm>
#include <cstdio>

std::shared_ptr<BookingLog> BookingLog::open(const std::string& path)
{
    auto log = std::make_shared<BookingLog>();
    // Append mode keeps the lines already in the file.
    log->_file.open(path, std::ios::app);
    return log->_file ? log : nullptr;
}

void BookingLog::notePress(int line, const std::string& command, const std::string& screen)
{
    std::lock_guard lock(_mutex);
    _lastPressLine = line;
    write({ "press", std::to_string(line), command, screen });
}

void BookingLog::noteLook(int line, const std::string& command, const std::string& screen)
{
    // Leaves _lastPressLine alone: after a press at 12 and a look at 13, a booking still says 12.
    std::lock_guard lock(_mutex);
    write({ "look", std::to_string(line), command, screen });
}

void BookingLog::noteBooking(const std::string& call, const std::vector<std::string>& sections)
{
    std::lock_guard lock(_mutex);
    std::string names;
    for (auto& name : sections)
        names += (names.empty() ? "" : ",") + name;
    write({ "book", std::to_string(_lastPressLine), call, names });
}

void BookingLog::noteCommandLine(int line)
{
    std::lock_guard lock(_mutex);
    _commandLine = line;
}

void BookingLog::noteSend(const std::string& hostAndPath, double timeoutSeconds)
{
    std::lock_guard lock(_mutex);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", timeoutSeconds);
    write({ "send", std::to_string(_commandLine), hostAndPath, seconds });
}

void BookingLog::noteToast(const std::string& text)
{
    std::lock_guard lock(_mutex);
    write({ "toast", std::to_string(_commandLine), text });
}

void BookingLog::write(const std::vector<std::string>& fields)
{
    std::string line;
    for (auto field : fields) {
        // A tab or a line break inside a field would end it: written as spaces.
        std::replace_if(
            field.begin(), field.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        // The tab depends on the line so far being non-empty, so the first field must never be
        // empty; later ones may be.
        line += (line.empty() ? "" : "\t") + field;
    }
    _file << line << '\n';
    _file.flush();
}
