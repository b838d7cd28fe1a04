#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class BookingLog;

// The routes a walk made answer as a broken back end does (`fault PATH 500|text|off`): a server error, or a reply that
// is not JSON (a gateway's or a maintenance page), so that what a screen says for each can be walked as a time-out is
// with `slow`. Such a call reaches no route of the store, so nothing is booked, as a back end that failed books
// nothing. Read on whichever thread starts a transfer. (`fault file NAME`, which damages a file the app keeps, is the
// runner's.)
class RunnerFaultRoutes {
public:
    enum class Fault { ServerError, NotJSON };

    // The fault a word names ("500", "text"); nothing for another word.
    static std::optional<Fault> faultNamed(std::string_view word);
    // From now on the path answers so (nothing: as the store answers); the first set puts the answering in place, in
    // front of any other local responder.
    void set(std::string path, std::optional<Fault> fault);

private:
    void installLocked();

    std::mutex _mutex;
    std::map<std::string, Fault, std::less<>> _faults; // guarded by _mutex
    bool _isInstalled { false }; // guarded by _mutex
};

// For the failures table: every toast the screen shows is noted in the bookings log ("toast", the command's line, its
// text) when the loop is about to wait, so that a toast that comes and goes within one command (a wait in place) is
// read too. Main thread only; it watches until the log goes.
void watchToastsFor(const std::shared_ptr<BookingLog>& log);
