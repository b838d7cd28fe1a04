#pragma once

#include "platform/net/Forward.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

// The latency of each route a walk made slow (`slow PATH SECONDS`); read on whichever thread starts a transfer.
class RunnerSlowRoutes {
public:
    // Against the demo store, a reply's time on the way, in seconds of the app's clock, unless `slow` sets its route's.
    static constexpr double demoStoreLatencySeconds = 0.1;

    void set(std::string path, double seconds);
    // Told of every send, with the URL's host and path and the request's time-out in seconds (0: none), on the
    // sending thread: the failures table learns from it which command first sends each path.
    using SendObserver = std::function<void(const std::string& hostAndPath, double timeoutSeconds)>;
    void setSendObserver(SendObserver observer);
    // Asked at every send, of the path the transfer reads in the URL: read only when a walk made a route slow, and
    // not again when the sender read it already.
    double latencyOf(const HTTPTransfer& transfer) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, double, std::less<>> _latencies; // guarded by _mutex
    SendObserver _sendObserver; // guarded by _mutex
};
