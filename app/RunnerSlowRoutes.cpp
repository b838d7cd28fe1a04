/*
 * Keeps a latency for each URL path and looks it up at every send, telling the observer first; one
 * mutex guards both.
 */
#include "app/RunnerSlowRoutes.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/ParsedURL.h"

#include <optional>

void RunnerSlowRoutes::set(std::string path, double seconds)
{
    std::lock_guard lock(_mutex);
    _latencies[std::move(path)] = seconds;
}

void RunnerSlowRoutes::setSendObserver(SendObserver observer)
{
    std::lock_guard lock(_mutex);
    _sendObserver = std::move(observer);
}

double RunnerSlowRoutes::latencyOf(const HTTPTransfer& transfer) const
{
    std::lock_guard lock(_mutex);
    if (_latencies.empty() && !_sendObserver)
        return demoStoreLatencySeconds;
    const ParsedURL* url = transfer.parsedURL.get();
    std::optional<ParsedURL> own;
    // The parsed URL is held outside the condition because url points into it until the end.
    if (!url && (own = ParsedURL::parse(transfer.URL)))
        url = &*own;
    if (!url)
        return demoStoreLatencySeconds;
    // Called with _mutex held, so an observer must not call back into this object.
    if (_sendObserver)
        _sendObserver(url->host + url->path, transfer.timeoutSeconds);
    auto found = _latencies.find(url->path);
    return found == _latencies.end() ? demoStoreLatencySeconds : found->second;
}
