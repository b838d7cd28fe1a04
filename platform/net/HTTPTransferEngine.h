#pragma once

#include "platform/core/DispatchQueue.h"
#include "platform/core/Result.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/net/NSHTTPURLResponse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ParsedURL;

// One transfer as the engine carries it out; a plain value, copied to the network thread.
struct HTTPTransfer {
    std::string URL {}; // http or https only.
    std::string method { "GET" };
    HTTPHeaders headers {}; // Sent as given; a field whose name or value holds a line break is dropped.
    std::string body {};
    double timeoutSeconds { 60 }; // On the platform clock, counted from start; 0 or less: no time-out.
    // When set, a 2xx reply's body is written to this file instead of into memory (any other reply stays in
    // memory and leaves the file alone). A 206 reply is appended when appendsToDownload is set; any other 2xx
    // reply replaces the file.
    std::string downloadPath {};
    bool appendsToDownload { false };
    // A GET that consults the installed NSURLCache before going to the network and feeds it the reply after.
    bool usesURLCache { false };
    // The sender's own parse of URL, when it made one of this very text: the engine reads the scheme and host
    // from it rather than parse the URL again on the network thread. Unset, the engine parses URL itself.
    std::shared_ptr<const ParsedURL> parsedURL {};
    // For a transfer whose cookies follow it through its redirects: run on the network thread for each redirect it
    // follows, before the next request goes, with that redirect's head (its "Set-Cookie" fields belong to its URL)
    // and the URL it leads to. It takes in what it keeps of the head and answers the next request's "Cookie" field
    // (empty: none). Unset, a "Cookie" field of `headers` goes on only to redirects of the same origin.
    std::function<std::string(const NSHTTPURLResponse& redirect, const std::string& nextURL)> cookieFieldForRedirect {};
};

struct HTTPTransferResult {
    NSHTTPURLResponse response {}; // statusCode 0 when no reply head arrived.
    // The heads of the redirects that were followed, oldest first, each with the URL that answered it (their
    // "Set-Cookie" fields belong to that URL).
    std::vector<NSHTTPURLResponse> redirects {};
    std::string body {}; // The reply body, unless it went to the download file.
    long long bytesReceived { 0 }; // Body bytes of the final reply, in memory or in the file.
    bool isFromCache { false };
    // Transport failures only (including time-out and a file that could not be written); a reply with any
    // HTTP status is not an error here.
    std::optional<Error> error {};
};

// Every handler is optional. didReceiveRedirect runs for the head of each redirect that is followed,
// didReceiveResponse once the head of the final reply is in, didReceiveBytes with the body bytes that arrived
// since its last call, didComplete once at the end. On a serial queue (main included) they run in that order.
// Redirects are followed hop by hop, up to 10 times, between http and https, except that a hop over https is never
// followed to http (it fails instead). A 301 or 302 to a POST and a 303 to anything but a GET or HEAD go on as a GET
// without the body; 307 and 308 keep the method and the body. An "Authorization" field goes only to the same origin.
struct HTTPTransferHandlers {
    // The head is the handler's own: it may keep its fields without a copy.
    std::function<void(NSHTTPURLResponse&&)> didReceiveRedirect {};
    std::function<void(NSHTTPURLResponse&&)> didReceiveResponse {};
    std::function<void(long long bytes)> didReceiveBytes {};
    std::function<void(HTTPTransferResult)> didComplete {};
    // Set when didComplete reads nothing of the final reply's head but its status code: the head then goes to
    // didReceiveResponse as it is rather than as a copy, and the result's response carries only the status code.
    bool completionReadsOnlyStatus { false };
    // Kept alive with the handlers and released with them (after the completion, or at a cancel): a hold that
    // every handler would otherwise capture for itself.
    std::shared_ptr<const void> keepsAlive {};
};

// One line of the engine's resolve table: connections meant for host:port go to address:connectPort instead, as
// curl's --connect-to does. The URL, the "Host" field, TLS name checks and cookies still see host:port.
struct HTTPResolveEntry {
    std::string host {}; // A name, compared without regard to case.
    int port { 0 }; // As the URL gives it or its scheme's default.
    std::string address {}; // Where to connect: an address or a name.
    int connectPort { 0 };
};

// Carries out HTTP(S) transfers with one libcurl multi handle on one network thread. TLS peers and host
// names are always verified, against the system's authorities or the file set here. Cookies, forms and the
// two client styles are layers above; the engine sends exactly the headers and body it is given.
class HTTPTransferEngine {
public:
    using TransferID = std::uint64_t;

    static HTTPTransferEngine& shared();

    HTTPTransferEngine(const HTTPTransferEngine&) = delete;
    HTTPTransferEngine& operator=(const HTTPTransferEngine&) = delete;
    ~HTTPTransferEngine();

    // Starts a transfer from any thread. Its handlers run on `queue`; with nullptr they run on the network
    // thread and must return at once.
    TransferID start(
        HTTPTransfer transfer, HTTPTransferHandlers handlers, Ref<DispatchQueue> queue = DispatchQueue::main());
    // Stops the transfer: none of its handlers starts after this returns (a completion already on its queue included),
    // and a download file keeps what it received. An unknown transfer, or one whose completion has run, is ignored.
    void cancel(TransferID transfer);

    // Carries out the transfer on the calling thread's behalf and answers once it has ended. From the main
    // thread the main run loop keeps turning meanwhile. The wait always ends: at the latest a few real seconds
    // after the time-out (the transfer is then cancelled and answers a time-out), or as soon as `shouldStop`
    // (asked every few milliseconds on the calling thread) holds (then it answers cancelled).
    HTTPTransferResult performSynchronously(HTTPTransfer transfer, const std::function<bool()>& shouldStop = {});

    // A PEM file of the authorities to trust instead of the system's; empty restores the system's.
    void setCertificateAuthorityFile(std::string path);
    std::string certificateAuthorityFile() const;
    // A PEM file of authorities trusted besides the others (the system's or the file above), for a run that
    // brings its own server; empty removes it. Verification stays on: this only widens whom it accepts. The file
    // is read here; nothing when it cannot be read (and the extra authorities are then removed).
    bool setExtraCertificateAuthorityFile(const std::string& path);

    // Replaces the resolve table; transfers started afterwards follow it.
    void setResolveTable(std::vector<HTTPResolveEntry> table);
    std::vector<HTTPResolveEntry> resolveTable() const;

    // Transfers started and not yet cancelled whose completion is not yet on its queue (a transfer counts until its
    // completion has been queued, so none is lost between the two).
    size_t activeTransferCount() const;

    // For tests, which must not reach past the machine: while set, a transfer to a host name that the resolve table
    // does not map (other than "localhost") fails at once as unresolvable instead of asking the system's resolver,
    // which may take seconds to answer. Off by default.
    void setRefusesNameLookupsForTesting(bool refuses);

    // Answers transfers in this process instead of sending them, for benchmarks that measure the app without the
    // network: a transfer the responder answers is never sent, and its handlers run on its queue as for a reply
    // from the network (a reply head, its bytes, then the completion). The responder runs on the thread that starts
    // the transfer; nothing from it sends the transfer as usual. Empty removes it.
    using LocalResponder = std::function<std::optional<HTTPTransferResult>(const HTTPTransfer&)>;
    void setLocalResponder(LocalResponder responder);
    // The responder set, or an empty one; a benchmark wraps it to see what answering costs.
    LocalResponder localResponder() const;

    // While work is paced (PacedWork), a transfer's reply reaches its queue when the app's clock passes the moment it
    // was sent plus this latency, in seconds of that clock (0.1 when none is set); a latency that reaches the
    // transfer's time-out ends it as timed out. Called on the thread that starts the transfer. Empty removes it.
    using PacedLatency = std::function<double(const HTTPTransfer&)>;
    void setPacedLatency(PacedLatency latency);
    // While work is paced, each transfer carries its place among the app's sends in this header field
    // (PacedWork::describe of its hand-off): transfers sent together reach a server in any order, and a server that
    // lists what it received can list them in the order the app sent them.
    static constexpr const char* pacedSendOrderField = "X-Paced-Send-Order";

    // Cancels every transfer, trusts the system's authorities again, empties the resolve table, removes the local
    // responder and the paced latency.
    void resetForTesting();

private:
    HTTPTransferEngine();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};
