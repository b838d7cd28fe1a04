#pragma once

#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// What a walk books in the demo store, for the list of the sending controls the walks press: one tab-separated line
// per touch the walk makes ("press", its line, the command, the screen in front), per look it takes at the screen or
// the store ("look", likewise), and per call that changed the store's records ("book", the line of the touch before
// it, the call, the sections it changed), and per request the app sends ("send", the line of the command it was sent
// in, its host and path, its time-out in seconds) and per toast shown (watchToastsFor), for the table of what each
// path's failure shows. Bookings come from the store's thread, sends from whichever thread starts them.
class BookingLog {
public:
    // Appends to the file; nullptr when it cannot be written.
    static std::shared_ptr<BookingLog> open(const std::string& path);

    void notePress(int line, const std::string& command, const std::string& screen);
    void noteLook(int line, const std::string& command, const std::string& screen);
    void noteBooking(const std::string& call, const std::vector<std::string>& sections);
    // The line of the command now running, which the sends that follow are counted to (0 for the launch's).
    void noteCommandLine(int line);
    void noteSend(const std::string& hostAndPath, double timeoutSeconds);
    // A toast the screen showed ("toast", the line of the command it showed in, its text).
    void noteToast(const std::string& text);

private:
    void write(const std::vector<std::string>& fields);

    std::mutex _mutex;
    std::ofstream _file; // guarded by _mutex
    int _lastPressLine { 0 }; // guarded by _mutex
    int _commandLine { 0 }; // guarded by _mutex
};
