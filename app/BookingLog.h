#pragma once

#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// What a walk books in the demo store, for the list of the sending controls the walks press: one tab-separated line
// per touch the walk makes ("press", its line, the command, the screen in front), per look it takes at the screen or
// the store ("look", likewise), and per call that changed the store's records ("book", the line of the touch before
// it, the call, the sections it changed). Bookings come from the store's thread.
class BookingLog {
public:
    // Appends to the file; nullptr when it cannot be written.
    static std::shared_ptr<BookingLog> open(const std::string& path);

    void notePress(int line, const std::string& command, const std::string& screen);
    void noteLook(int line, const std::string& command, const std::string& screen);
    void noteBooking(const std::string& call, const std::vector<std::string>& sections);

private:
    void write(const std::vector<std::string>& fields);

    std::mutex _mutex;
    std::ofstream _file; // guarded by _mutex
    int _lastPressLine { 0 }; // guarded by _mutex
};
