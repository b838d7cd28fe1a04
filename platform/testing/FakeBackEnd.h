#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A canned reply of the fake back end.
struct FakeReply {
    int status { 200 };
    std::vector<std::pair<std::string, std::string>> headers {};
    std::vector<std::string> setCookies {}; // One "Set-Cookie" field each.
    std::string contentType { "application/json" }; // No "Content-Type" field when empty.
    std::string body {};
    int delayMilliseconds { 0 }; // Real time before the reply; cut short when the back end stops.
    // Held until the test calls releaseHeldReplies (or the back end stops), for a test that needs the reply to
    // come after something of its own, whatever the machine's speed.
    bool isHeld { false };
    // Sends the head (promising the body's length) and closes the connection without the body.
    bool dropsConnection { false };
    // Sends the body in pieces without announcing its length, as a reply streamed from its source comes.
    bool isChunked { false };
    // Runs on the server's thread once the head has gone out, before the body goes.
    std::function<void()> beforeBody {};
};

// One request as the fake back end received it.
struct RecordedRequest {
    struct File {
        std::string name {};
        std::string fileName {};
        std::string contentType {};
        std::string data {};
    };
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string method {};
    std::string path {}; // As sent, escapes kept.
    std::string query {}; // As sent, without "?"; empty when none.
    Fields queryFields {}; // Decoded ("+" read as a space).
    Fields headers {}; // Sorted by name, as the server library keeps them.
    Fields cookies {}; // Of the "Cookie" field, in order.
    std::string body {}; // The raw bytes.
    // The decoded fields of a URL-encoded or multipart body, in order, and the files of a multipart body.
    Fields formFields {};
    std::vector<File> files {};
    bool isTLS { false };

    // Header names compare without regard to case; the others exactly. Nothing when absent.
    std::optional<std::string> header(const std::string& name) const;
    std::optional<std::string> cookie(const std::string& name) const;
    std::optional<std::string> field(const std::string& name) const;
    std::optional<std::string> queryField(const std::string& name) const;
};

// An HTTP or HTTPS server on 127.0.0.1 with an ephemeral port, on threads of its own, for tests. It answers each
// request from a table of canned replies by method and path (404 with an empty body when none matches) and
// records every request it receives. The HTTPS server's certificate is signed by a certificate authority made
// at start, whose PEM file the test hands to the client. Thread-safe.
class FakeBackEnd {
public:
    enum class Transport { HTTP, HTTPS };
    struct Options {
        Transport transport { Transport::HTTP };
        // The names and addresses the HTTPS certificate is valid for.
        std::vector<std::string> certificateHostNames { "127.0.0.1", "localhost" };
        // A request whose body is longer is answered 413 without reaching a route; no limit when 0.
        size_t maximumBodyBytes { 0 };
        // How many of the latest requests requests() keeps; older ones are dropped. A long-lived server (the
        // demo store) keeps none, so its memory does not grow with every call.
        size_t maximumRecordedRequests { SIZE_MAX };
        // The most threads at work at once (more connections wait their turn; a thread that only holds a kept
        // connection open between two requests does not count); the server library's own number, from the machine's
        // cores, when 0. Each serving thread keeps a stack and the allocator's pages of its own.
        size_t maximumServerThreads { 0 };
        // How long a kept connection stays open without a request before the server closes it, in seconds of real
        // time; 0 closes it right after each reply that no next request follows at once.
        long keptConnectionSeconds { 2 };
    };
    using Handler = std::function<FakeReply(const RecordedRequest&)>;

    FakeBackEnd();
    explicit FakeBackEnd(Options options);
    ~FakeBackEnd();
    FakeBackEnd(const FakeBackEnd&) = delete;
    FakeBackEnd& operator=(const FakeBackEnd&) = delete;

    // Binds the port and starts serving; false when the server could not be set up.
    bool start();
    // Stops serving and cuts pending delays short; also done by the destructor.
    void stop();

    // "http://127.0.0.1:<port>" or "https://...", without a trailing "/".
    std::string baseURL() const;
    int port() const;
    // The CPU time the server's threads have spent serving connections (TLS included), in seconds; 0 unstarted.
    double servingCpuSeconds() const;
    // How many connections have closed since the start, whichever side closed them; 0 unstarted.
    size_t endedConnectionCount() const;
    // HTTPS: the PEM file of the authority that signed the certificate (removed with the back end).
    std::string certificateAuthorityFile() const;

    // Replaces the route of that method and path (the path without its query).
    void route(const std::string& method, const std::string& path, FakeReply reply);
    // A reply made per request, on a server thread.
    void route(const std::string& method, const std::string& path, Handler handler);
    // The reply to every request that no route matches (instead of the empty 404), made per request on a server
    // thread.
    void routeOthers(Handler handler);

    // A request as the server records it, from its method, target (path and query), header fields and body.
    static RecordedRequest recordedRequest(std::string method, const std::string& target,
        RecordedRequest::Fields headers, std::string body, Transport transport);

    // The kept requests (see maximumRecordedRequests), oldest first.
    std::vector<RecordedRequest> requests() const;
    // Every request received since the start or the last clearRequests, kept or not.
    size_t requestCount() const;
    // Lets every reply held so far go.
    void releaseHeldReplies();
    // True once `count` requests have arrived; false after `timeoutSeconds` of real time.
    bool waitForRequests(size_t count, double timeoutSeconds = 5) const;
    void clearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
