#include "platform/net/HTTPTransferEngine.h"

#include "platform/core/Clock.h"
#include "platform/core/CryptoLibrary.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/HeapTrim.h"
#include "platform/core/InstructionCollection.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/PacedWork.h"
#include "platform/core/Text.h"
#include "platform/net/NSURLCache.h"
#include "platform/net/ParsedURL.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <strings.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr long connectionsPerHost = 4;
// How often the network thread looks at the platform clock while transfers run: a manual clock moved by a test
// does not wake it, so time-outs are noticed within this much real time.
constexpr long clockPollMilliseconds = 20;
constexpr long idlePollMilliseconds = 1000;
// A reply head that announces at most this many body bytes waits for its body and its end, up to heldHeadTime, so
// that the three reach their queue as one block: a short body comes in the next read or so, and every block posted
// may wake the queue's thread.
constexpr long long shortReplyBytes = 64 * 1024;
constexpr auto heldHeadTime = std::chrono::milliseconds(2);
// A reply held in memory (an API reply, a page, a picture) holds at most this many body bytes unless the setting
// "HTTPTransferEngine.maximumReplyBytes" says otherwise: a server that answers without end must not exhaust the
// phone's memory. A reply written to a download file has no limit.
constexpr long long defaultMaximumReplyBytes = 4 * 1024 * 1024;
// Real seconds a synchronous transfer waits beyond its time-out before it gives up on the network thread, and
// how long it waits when it has no time-out.
constexpr double synchronousGraceSeconds = 5;
constexpr double synchronousWaitWithoutTimeoutSeconds = 600;
// Off the main thread, how often a synchronous wait asks whether to stop.
constexpr double synchronousSliceSeconds = 0.01;
// Handles of ended transfers kept for the next ones: a handle made for each transfer costs more than the rest of a
// short exchange's own work (its buffers made and freed, its options set from nothing). A kept one keeps the options
// every transfer of its settings shares, and each transfer sets only its own.
constexpr size_t keptHandles = 8;
// While work is paced and no latency is set: a reply's time on the way, in seconds of the app's clock.
constexpr double defaultPacedLatencySeconds = 0.1;
// Redirects one transfer follows; the next one fails it, as a browser gives up on a loop.
constexpr size_t maximumRedirects = 10;

class DeliveryList;

// What the network thread and the queue the handlers run on share for one transfer.
struct Delivery {
    // Set at the start, then only read: the transfer's number and the list it stays on until its completion has run
    // or it is cancelled.
    std::uint64_t id { 0 };
    DeliveryList* list { nullptr };
    bool isActive { true }; // guarded by the list's mutex; false once its completion is on its queue
    Ref<DispatchQueue> queue;
    std::recursive_mutex mutex; // Held while a handler runs, so cancel waits for one already running.
    bool isCancelled { false }; // guarded by mutex
    HTTPTransferHandlers handlers; // guarded by mutex
    // Which head and byte handlers the transfer was started with (set before it runs, then only read): a head no
    // handler takes is not copied for the queue, and byte counts no handler takes are not posted to it.
    bool takesRedirects { false };
    bool takesResponse { false };
    bool takesBytes { false };
    bool completionReadsOnlyStatus { false };
    std::atomic<long long> pendingBytes { 0 };
    // While a short reply's head is held (network thread only), the blocks for the queue wait here.
    bool isHolding { false };
    std::vector<std::function<void()>> held;
    // While work is paced: the transfer's place on the app's clock, from its start until its completion is on its
    // queue (set before it runs). What the engine posts for it is the activity's.
    PacedWork::ActivityRef activity;
    // Paced, its latency reaches its time-out: the clock passes that first, so it ends as timed out, with no head.
    bool timesOutOnTheClock { false };
    // What a stall of the paced transfer names it by (set before it is paced, then only read): its method and path,
    // not its query, which may carry a signature or a session. Most fit in place; a longer one is kept whole beside.
    // A transfer is started for every request, and a text made for each would allocate where a stall is rare.
    std::array<char, 120> inlineName {};
    std::size_t inlineNameSize { 0 };
    std::string longName;

    void setName(std::string_view method, std::string_view path)
    {
        if (method.size() + 1 + path.size() > inlineName.size()) {
            longName.reserve(method.size() + 1 + path.size());
            longName.append(method).append(1, ' ').append(path);
            return;
        }
        auto* end = std::copy(method.begin(), method.end(), inlineName.begin());
        *end++ = ' ';
        end = std::copy(path.begin(), path.end(), end);
        inlineNameSize = static_cast<std::size_t>(end - inlineName.begin());
    }
    std::string name() const
    {
        return longName.empty() ? std::string(inlineName.data(), inlineNameSize) : longName;
    }
};

// The text a stall names a paced transfer by.
std::string describeTransfer(const void* delivery)
{
    return delivery ? static_cast<const Delivery*>(delivery)->name() : std::string("a transfer that has ended");
}

// The deliveries of the transfers started whose completion has not run, and how many of them are active (their
// completion not yet on its queue). A transfer leaves when its completion starts to run or when it is cancelled, so
// that a cancel stops a completion already on its queue too. IDs are handed out in increasing order under the
// engine's lock, so appending keeps the list sorted by them; the list's room serves the next transfers, where a map
// would make a node for each. Any thread.
class DeliveryList {
public:
    void add(std::shared_ptr<Delivery> delivery)
    {
        std::lock_guard lock(_mutex);
        delivery->list = this;
        _entries.emplace_back(delivery->id, std::move(delivery));
        ++_activeCount;
    }
    // The delivery of that transfer, taken off the list; nullptr when it is not on it.
    std::shared_ptr<Delivery> take(std::uint64_t id)
    {
        std::lock_guard lock(_mutex);
        auto found = std::lower_bound(_entries.begin(), _entries.end(), id,
            [](const Entry& entry, std::uint64_t wanted) { return entry.first < wanted; });
        if (found == _entries.end() || found->first != id)
            return nullptr;
        auto delivery = std::move(found->second);
        _entries.erase(found);
        endActiveLocked(*delivery);
        return delivery;
    }
    // Its completion is on its queue: it no longer counts as active, and stays for a cancel until the completion runs.
    void endActive(Delivery& delivery)
    {
        std::lock_guard lock(_mutex);
        endActiveLocked(delivery);
    }
    size_t activeCount() const
    {
        std::lock_guard lock(_mutex);
        return _activeCount;
    }
    std::vector<std::uint64_t> ids() const
    {
        std::lock_guard lock(_mutex);
        std::vector<std::uint64_t> ids;
        ids.reserve(_entries.size());
        for (const auto& entry : _entries)
            ids.push_back(entry.first);
        return ids;
    }

private:
    void endActiveLocked(Delivery& delivery)
    {
        if (std::exchange(delivery.isActive, false))
            --_activeCount;
    }

    using Entry = std::pair<std::uint64_t, std::shared_ptr<Delivery>>;
    mutable std::mutex _mutex;
    std::vector<Entry> _entries; // guarded by _mutex
    size_t _activeCount { 0 }; // guarded by _mutex
};

// Posts the held blocks as one and stops holding.
void releaseHeld(Delivery& delivery)
{
    delivery.isHolding = false;
    if (delivery.held.empty())
        return;
    PacedWork::Scope scope(delivery.activity);
    delivery.queue->async([blocks = std::exchange(delivery.held, {})] {
        for (const auto& block : blocks)
            block();
    });
}

// Runs the block on the delivery's queue unless the transfer was cancelled first. The block goes into the queue's
// function as it is, not wrapped in a function of its own: one allocation a delivery rather than two.
template <class Block> void deliver(const std::shared_ptr<Delivery>& delivery, Block block)
{
    auto run = [delivery, block = std::move(block)]() mutable {
        std::lock_guard lock(delivery->mutex);
        if (delivery->isCancelled)
            return;
        block(delivery->handlers);
    };
    PacedWork::Scope scope(delivery->activity);
    if (!delivery->queue)
        run();
    else if (delivery->isHolding)
        delivery->held.push_back(std::move(run));
    else
        delivery->queue->async(std::move(run));
}

void deliverBytes(const std::shared_ptr<Delivery>& delivery, long long bytes)
{
    if (bytes <= 0 || !delivery->takesBytes || delivery->timesOutOnTheClock)
        return;
    // One block in flight carries every byte count that arrives before it runs.
    if (delivery->pendingBytes.fetch_add(bytes) != 0)
        return;
    deliver(delivery, [delivery](HTTPTransferHandlers& handlers) {
        auto pending = delivery->pendingBytes.exchange(0);
        if (pending <= 0 || !handlers.didReceiveBytes)
            return;
        auto handler = handlers.didReceiveBytes;
        handler(pending);
    });
}

using HeadHandler = std::function<void(NSHTTPURLResponse&&)> HTTPTransferHandlers::*;

// The final head for its handler: a copy, or with `mayTake` the head itself, leaving only its status code behind.
NSHTTPURLResponse headForHandler(NSHTTPURLResponse& head, bool mayTake)
{
    if (!mayTake)
        return head;
    NSHTTPURLResponse taken = std::move(head);
    head = {};
    head.statusCode = taken.statusCode;
    return taken;
}

// A reply head to its handler: a followed redirect's or the final reply's (the caller knows the transfer takes it).
void deliverHead(const std::shared_ptr<Delivery>& delivery, NSHTTPURLResponse&& head, HeadHandler which)
{
    if (delivery->timesOutOnTheClock)
        return;
    deliver(delivery, [head = std::move(head), which](HTTPTransferHandlers& handlers) mutable {
        if (!(handlers.*which))
            return;
        auto handler = handlers.*which;
        handler(std::move(head));
    });
}

// `mayTake`: nothing reads the final head after its handler but the completion, which reads only its status code.
void deliverResponse(const std::shared_ptr<Delivery>& delivery, NSHTTPURLResponse& response, bool mayTake)
{
    if (!delivery->takesResponse)
        return;
    deliverHead(delivery, headForHandler(response, mayTake && delivery->completionReadsOnlyStatus),
        &HTTPTransferHandlers::didReceiveResponse);
}

void deliverCompletion(const std::shared_ptr<Delivery>& delivery, HTTPTransferResult result)
{
    deliver(delivery, [delivery = delivery.get(), result = std::move(result)](HTTPTransferHandlers& handlers) mutable {
        // From here a cancel has nothing left to stop.
        if (delivery->list)
            delivery->list->take(delivery->id);
        // The handlers go with the completion, so whatever they hold is released once it has run.
        auto finished = std::move(handlers);
        handlers = {};
        if (finished.didComplete)
            finished.didComplete(std::move(result));
    });
    if (delivery->isHolding)
        releaseHeld(*delivery);
}

bool isValidHeaderField(const std::string& name, const std::string& value)
{
    if (name.empty())
        return false;
    for (unsigned char character : name) {
        if (character <= ' ' || character == ':' || character == 0x7f)
            return false;
    }
    // One vectorised memchr over the value for each of the three bytes: every request's head carries long fields
    // (the cookies, the device facts), and a byte-by-byte test costs several instructions a byte (as does
    // find_first_of, which looks each byte up in the set).
    std::string_view text = value;
    return text.find('\r') == std::string_view::npos && text.find('\n') == std::string_view::npos
        && text.find('\0') == std::string_view::npos;
}

bool isFollowedRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Fills the MIME type, text encoding and expected length from the head's fields.
void describeBody(NSHTTPURLResponse& response)
{
    if (const auto* type = response.allHeaderFields.find("Content-Type")) {
        // Read in place: every reply has this field, and its parts need no copies of their own.
        constexpr std::string_view charsetName = "charset=";
        std::string_view rest = *type;
        auto semicolon = rest.find(';');
        response.MIMEType = Text::lowercase(HTTPHeaders::trimmedWhitespace(rest.substr(0, semicolon)));
        while (semicolon != std::string_view::npos) {
            rest.remove_prefix(semicolon + 1);
            semicolon = rest.find(';');
            auto parameter = HTTPHeaders::trimmedWhitespace(rest.substr(0, semicolon));
            if (parameter.size() >= charsetName.size()
                && strncasecmp(parameter.data(), charsetName.data(), charsetName.size()) == 0) {
                auto charset = Text::trimCharacters(parameter.substr(charsetName.size()), "\"");
                response.textEncodingName = Text::lowercase(charset);
            }
        }
    }
    if (const auto* length = response.allHeaderFields.find("Content-Length")) {
        long long value = -1;
        auto text = HTTPHeaders::trimmedWhitespace(*length);
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && value >= 0)
            response.expectedContentLength = value;
    }
}

Error errorForCode(CURLcode code, const char* detail)
{
    Error error;
    error.code = static_cast<int>(code);
    error.message = (detail && *detail) ? detail : curl_easy_strerror(code);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        error.kind = ErrorKind::TimedOut;
        break;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        error.kind = ErrorKind::InvalidInput;
        break;
    case CURLE_WRITE_ERROR:
        error.kind = ErrorKind::Io;
        break;
    default:
        error.kind = ErrorKind::Transport;
    }
    return error;
}

Error timedOutError()
{
    return { ErrorKind::TimedOut, "The request timed out.", static_cast<int>(CURLE_OPERATION_TIMEDOUT) };
}

// A reply past the limit fails as a broken connection does: the caller hears a network failure, never a cut body.
Error tooLargeReplyError()
{
    return { ErrorKind::Transport, "The reply is larger than a reply may be.", static_cast<int>(CURLE_WRITE_ERROR) };
}

long long maximumReplyBytes()
{
    auto bytes
        = JsonNumber::integer<long long>(NSBundle::mainBundle()->setting("HTTPTransferEngine.maximumReplyBytes"));
    return bytes && *bytes > 0 ? *bytes : defaultMaximumReplyBytes;
}

NSURLRequest cacheRequestFor(const HTTPTransfer& transfer)
{
    NSURLRequest request;
    request.URL = transfer.URL;
    request.HTTPMethod = transfer.method;
    request.allHTTPHeaderFields = transfer.headers;
    request.HTTPBody = transfer.body;
    request.timeoutInterval = transfer.timeoutSeconds;
    return request;
}

// A hop to another origin carries only the fields that say how to answer. Whatever else a caller wrote (the device's
// ids, a signature, a token, a session, its own cookies) was meant for the origin it was sent to.
void keepGeneralFieldsOnly(HTTPHeaders& headers)
{
    static constexpr std::array<std::string_view, 9> general = { "Accept", "Accept-Encoding", "Accept-Language",
        "Cache-Control", "Content-Length", "Content-Type", "Pragma", "Range", "User-Agent" };
    HTTPHeaders kept;
    for (const auto& field : headers) {
        if (std::any_of(general.begin(), general.end(),
                [&field](std::string_view allowed) { return HTTPHeaders::namesMatch(field.first, allowed); }))
            kept.add(field.first, field.second);
    }
    headers = std::move(kept);
}

}

namespace {

// What the transfers of one set of settings (trusted authorities, resolve table) share: the TLS sessions they may
// resume, so that a second connection to a host skips the full handshake. New settings get a new share, so that no
// session made under the old authorities is resumed (a resumed session is not verified again). Network thread only;
// ended when the last handle using it has let go.
struct Share {
    CURLSH* handle { nullptr };
    Share()
    {
        handle = curl_share_init();
        if (!handle)
            return;
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    ~Share()
    {
        if (handle)
            curl_share_cleanup(handle);
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
};

}

struct HTTPTransferEngine::Impl {
    // One running transfer; network thread only.
    struct Active {
        TransferID id { 0 };
        HTTPTransfer transfer;
        std::shared_ptr<Delivery> delivery;
        double deadline { std::numeric_limits<double>::infinity() }; // Platform clock, monotonic seconds.
        CURL* easy { nullptr };
        // The request's head lines for curl, which only reads them: every line in one text, each ended by its NUL,
        // and the list's nodes in one block pointing into it, where curl_slist_append would make two blocks a line.
        std::string headerText;
        std::vector<curl_slist> headerList;
        std::shared_ptr<curl_slist> connectTo; // The resolve table's lines when it started.
        std::shared_ptr<Share> share; // The TLS sessions it may resume.
        unsigned generation { 0 }; // Of the settings it started under.
        bool isKeptHandle { false }; // Its handle ran an earlier transfer and keeps that one's shared options.
        bool hasGoneAgain { false }; // It went out again on a new connection (goAgainOnNewConnection).
        char errorBuffer[CURL_ERROR_SIZE] {};

        int pendingStatus { 0 };
        HTTPHeaders pendingHeaders;
        bool hasFinalHead { false };
        NSHTTPURLResponse response;
        std::vector<NSHTTPURLResponse> redirects;
        // The URL the transfer started with (its URL moves on with each redirect), and whether the reply now coming
        // is a redirect to follow (the last of `redirects`).
        std::string firstURL;
        bool isRedirecting { false };
        std::string body;
        long long maximumBodyBytes { defaultMaximumReplyBytes }; // Of `body`; a download file has no limit.
        std::FILE* file { nullptr };
        long long bytesReceived { 0 };
        std::optional<Error> writeError;
        std::chrono::steady_clock::time_point headHeldSince; // Real time: a manual platform clock must not stall it.
    };

    struct StartCommand {
        TransferID id { 0 };
        HTTPTransfer transfer;
        std::shared_ptr<Delivery> delivery;
        double deadline { 0 };
        long long maximumBodyBytes { defaultMaximumReplyBytes };
        // The reply of the local responder, delivered as one from the network would be, in place of sending.
        std::optional<HTTPTransferResult> answer;
    };

    Impl();
    ~Impl();

    // Ends the network thread; transfers started afterwards never run, and cancelling stays safe.
    void stop();
    void run();
    // Makes the multi handle, on the network thread; false when it cannot be had.
    bool startLibrary();
    // Without a multi handle: ends every transfer started with an error until the engine stops.
    void failUntilStopped();
    // Wakes the network thread to look at the queues.
    void wake();
    void begin(StartCommand command);
    bool serveFromCache(StartCommand& command);
    // A reply had whole at once (the URL cache's, the local responder's): its head, bytes and end reach the queue as
    // one block, as a short reply from the network does, and the transfer ends.
    void deliverWhole(const std::shared_ptr<Delivery>& delivery, HTTPTransferResult result);
    void configure(Active& active);
    // Sends the next request of a redirect whose reply has ended; an error when it may not be followed.
    std::optional<Error> followRedirect(Active& active);
    // The options every transfer under the current settings sets alike, once on a new handle.
    void configureHandle(CURL* easy);
    void finish(Active& active, std::optional<Error> error);
    // A transfer whose kept connection died before any of its reply came (the server had closed it while it sat
    // unused) goes out again, once, on a new connection; false when it is not such a transfer.
    bool goAgainOnNewConnection(Active& active, CURLcode code);
    void discard(Active& active);
    // Discards a transfer stopped before its end, with whatever it still held for its queue.
    void drop(Active& active);
    // The transfer's completion is on its queue: it stops counting as active, and its paced work ends.
    void forget(Delivery& delivery);
    static void headLine(Active& active, std::string_view line);
    // Posts the heads held for longer than heldHeadTime; whether some are still held.
    bool releaseLateHeads();
    static bool openDownload(Active& active);

    static size_t onHeader(char* data, size_t size, size_t count, void* context);
    static size_t onBody(char* data, size_t size, size_t count, void* context);

    // Set once by the network thread when it has made it; until then (or without it) nothing to wake.
    std::atomic<CURLM*> multi { nullptr };
    std::condition_variable withoutLibrary; // Wakes failUntilStopped; waited on with mutex.
    std::thread thread;

    mutable std::mutex mutex;
    bool isStopping { false }; // guarded by mutex
    TransferID nextID { 1 }; // guarded by mutex
    std::deque<StartCommand> starts; // guarded by mutex
    std::vector<TransferID> cancels; // guarded by mutex
    DeliveryList deliveries; // started, completion not yet run
    std::string certificateAuthorityFile; // guarded by mutex
    std::string extraAuthoritiesPEM; // guarded by mutex
    // The base authorities and the extra ones in one PEM file, in a folder of this process's own; empty without
    // extra ones. Each set of authorities gets a new name, so that no connection made under the old set is reused.
    // Guarded by mutex.
    std::string trustedAuthoritiesFile;
    std::string trustedAuthoritiesFolder; // guarded by mutex; made on first need, removed when the engine stops
    unsigned trustedAuthoritiesSerial { 0 }; // guarded by mutex
    // The same as a PEM text, only where that file could not be written. Guarded by mutex.
    std::string trustedAuthoritiesPEM;
    std::vector<HTTPResolveEntry> resolveTable; // guarded by mutex
    bool refusesNameLookups { false }; // guarded by mutex
    std::shared_ptr<const HTTPTransferEngine::LocalResponder> localResponder; // guarded by mutex
    std::shared_ptr<const HTTPTransferEngine::PacedLatency> pacedLatency; // guarded by mutex

    // Under refusesNameLookups: the URL's host would go to the system's resolver.
    bool needsRefusedLookup(const ParsedURL& url);

    void rebuildTrustedAuthoritiesLocked();
    bool writeTrustedAuthoritiesLocked(std::string_view text);

    std::map<TransferID, std::unique_ptr<Active>> actives; // network thread only

    // Bumped whenever the trusted authorities or the resolve table change. Guarded by mutex.
    unsigned settingsGeneration { 1 };
    // Network thread only: the share and the resolve table's lines of the settings last seen, and the handles kept
    // for later transfers (each made under those settings, and attached to that share).
    unsigned seenGeneration { 0 };
    std::shared_ptr<Share> share;
    std::shared_ptr<curl_slist> connectTo;
    std::string authorities;
    std::string authoritiesPEM;
    std::vector<CURL*> idleHandles;
    // Takes up the settings when they changed since the last transfer began.
    void takeSettings();
    void releaseIdleHandles();
};

HTTPTransferEngine::Impl::Impl()
{
    // The library starts here, on the creating thread, before the network thread exists. Should its TLS library
    // register a clean-up at exit during the start (when something else started it first), that comes before the
    // handler that stops the network thread, which therefore runs first. Started on the network thread, a program
    // that ends at once could run that clean-up while the thread is still inside the start, which then uses the
    // locks the clean-up freed.
    // The cryptography library has started as the program loaded (CryptoLibrary.cpp), without a clean-up at exit: the
    // TLS library's start finds it made.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    thread = std::thread([this] { run(); });
}

HTTPTransferEngine::Impl::~Impl()
{
    stop();
    if (CURLM* handle = multi)
        curl_multi_cleanup(handle);
}

void HTTPTransferEngine::Impl::stop()
{
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    wake();
    if (thread.joinable())
        thread.join();
    std::lock_guard lock(mutex);
    if (!trustedAuthoritiesFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(trustedAuthoritiesFolder, error);
        trustedAuthoritiesFolder.clear();
        trustedAuthoritiesFile.clear();
    }
}

bool HTTPTransferEngine::Impl::startLibrary()
{
    // Should starting the library have registered its TLS library's clean-up to run at exit, this thread must end
    // before it does, or the per-thread state that library keeps for this thread outlives the key that frees it.
    // Handlers run in the reverse order of registration, so this one, registered afterwards, stops the thread first.
    static std::once_flag stopsBeforeTheLibrary;
    std::call_once(stopsBeforeTheLibrary, [] { std::atexit([] { HTTPTransferEngine::shared()._impl->stop(); }); });
    multi = curl_multi_init();
    if (!multi)
        return false;
    // At most as many connections to one host as the phone's URL loading system opens; more transfers wait for one of
    // them and go over it when it is free. A burst of a screen's pictures then reuses a few connections rather than
    // opening one each, and every new connection over TLS costs a handshake.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
    return true;
}

void HTTPTransferEngine::Impl::failUntilStopped()
{
    Log::error("The network library could not be started; every transfer fails.");
    std::unique_lock lock(mutex);
    while (true) {
        withoutLibrary.wait(lock, [this] { return isStopping || !starts.empty(); });
        if (isStopping)
            return;
        std::deque<StartCommand> failed;
        failed.swap(starts);
        // A cancelled transfer has already let go of its handlers, so its completion is never delivered.
        cancels.clear();
        lock.unlock();
        for (auto& command : failed) {
            HTTPTransferResult result;
            result.error = Error { ErrorKind::Transport, "The network library could not be started.", 0 };
            deliverCompletion(command.delivery, std::move(result));
            forget(*command.delivery);
        }
        lock.lock();
    }
}

void HTTPTransferEngine::Impl::wake()
{
    // Before the network thread has its handle it has yet to look at the queues; without one it waits on
    // the condition instead.
    if (CURLM* handle = multi)
        curl_multi_wakeup(handle);
    else
        withoutLibrary.notify_all();
}

void HTTPTransferEngine::Impl::run()
{
    if (!startLibrary()) {
        failUntilStopped();
        return;
    }
    while (true) {
        std::deque<StartCommand> newStarts;
        std::vector<TransferID> newCancels;
        {
            std::lock_guard lock(mutex);
            if (isStopping)
                break;
            newStarts.swap(starts);
            newCancels.swap(cancels);
        }
        // A turn with transfers to move is a job of the app's; an idle wake-up, paced by real time, is not.
        std::optional<InstructionCollection::Job> counted;
        if (!newStarts.empty() || !newCancels.empty() || !actives.empty())
            counted.emplace();
        for (auto& command : newStarts)
            begin(std::move(command));
        for (auto id : newCancels) {
            auto found = actives.find(id);
            if (found == actives.end())
                continue;
            drop(*found->second);
            actives.erase(found);
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Active* active = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
            if (!active)
                continue;
            CURLcode code = message->data.result;
            if (code != CURLE_OK && goAgainOnNewConnection(*active, code))
                continue;
            std::optional<Error> error;
            if (active->writeError)
                error = active->writeError;
            else if (code != CURLE_OK)
                error = errorForCode(code, active->errorBuffer);
            if (!error && active->isRedirecting) {
                error = followRedirect(*active);
                if (!error)
                    continue;
            }
            auto id = active->id;
            finish(*active, std::move(error));
            actives.erase(id);
        }

        double now = Clock::monotonicNow();
        std::vector<TransferID> expired;
        for (const auto& [id, active] : actives) {
            if (active->deadline <= now)
                expired.push_back(id);
        }
        for (auto id : expired) {
            finish(*actives[id], timedOutError());
            actives.erase(id);
        }

        long waitMilliseconds = idlePollMilliseconds;
        if (!actives.empty()) {
            long suggested = -1;
            curl_multi_timeout(multi, &suggested);
            waitMilliseconds = suggested < 0 ? clockPollMilliseconds : std::min(suggested, clockPollMilliseconds);
        }
        if (releaseLateHeads())
            waitMilliseconds = std::min(waitMilliseconds, static_cast<long>(heldHeadTime.count()));
        counted.reset();
        if (actives.empty())
            HeapTrim::releaseThreadFreePagesWhenIdle();
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(waitMilliseconds), nullptr);
    }
    for (auto& [id, active] : actives)
        drop(*active);
    actives.clear();
    releaseIdleHandles();
    share.reset();
    connectTo.reset();
}

void HTTPTransferEngine::Impl::releaseIdleHandles()
{
    for (CURL* easy : idleHandles)
        curl_easy_cleanup(easy);
    idleHandles.clear();
}

void HTTPTransferEngine::Impl::takeSettings()
{
    std::vector<HTTPResolveEntry> table;
    {
        std::lock_guard lock(mutex);
        if (seenGeneration == settingsGeneration)
            return;
        seenGeneration = settingsGeneration;
        authorities = trustedAuthoritiesFile.empty() ? certificateAuthorityFile : trustedAuthoritiesFile;
        authoritiesPEM = trustedAuthoritiesPEM;
        table = resolveTable;
    }
    // The kept handles hold the sessions of the old settings too.
    releaseIdleHandles();
    share = std::make_shared<Share>();
    if (!share->handle)
        share.reset();
    curl_slist* lines = nullptr;
    for (const auto& entry : table) {
        auto line = entry.host + ":" + std::to_string(entry.port) + ":" + entry.address + ":"
            + std::to_string(entry.connectPort);
        lines = curl_slist_append(lines, line.c_str());
    }
    // Transfers still running keep the lines they started with.
    connectTo
        = lines ? std::shared_ptr<curl_slist>(lines, [](curl_slist* list) { curl_slist_free_all(list); }) : nullptr;
}

void HTTPTransferEngine::Impl::begin(StartCommand command)
{
    {
        std::lock_guard lock(command.delivery->mutex);
        if (command.delivery->isCancelled)
            return;
    }
    if (command.answer) {
        deliverWhole(command.delivery, std::move(*command.answer));
        return;
    }
    std::shared_ptr<const ParsedURL> parsedHere;
    const ParsedURL* url = command.transfer.parsedURL.get();
    if (!url) {
        parsedHere = ParsedURL::shared(command.transfer.URL);
        url = parsedHere.get();
    }
    if (!url || !url->isHTTP()) {
        HTTPTransferResult result;
        result.error = Error { ErrorKind::InvalidInput, "Not an http or https URL.", 0 };
        deliverCompletion(command.delivery, std::move(result));
        forget(*command.delivery);
        return;
    }
    if (needsRefusedLookup(*url)) {
        HTTPTransferResult result;
        result.error = Error { ErrorKind::Transport, "Could not resolve the host.", 0 };
        deliverCompletion(command.delivery, std::move(result));
        forget(*command.delivery);
        return;
    }
    if (serveFromCache(command))
        return;

    auto active = std::make_unique<Active>();
    active->id = command.id;
    active->transfer = std::move(command.transfer);
    active->firstURL = active->transfer.URL;
    active->delivery = std::move(command.delivery);
    active->deadline = command.deadline;
    active->maximumBodyBytes = command.maximumBodyBytes;
    takeSettings();
    active->generation = seenGeneration;
    if (!idleHandles.empty()) {
        active->easy = idleHandles.back();
        active->isKeptHandle = true;
        idleHandles.pop_back();
    } else {
        active->easy = curl_easy_init();
        if (active->easy)
            configureHandle(active->easy);
    }
    if (!active->easy) {
        HTTPTransferResult result;
        result.error = Error { ErrorKind::Transport, "The transfer could not be set up.", 0 };
        deliverCompletion(active->delivery, std::move(result));
        forget(*active->delivery);
        return;
    }
    configure(*active);
    curl_multi_add_handle(multi, active->easy);
    auto id = active->id;
    actives.emplace(id, std::move(active));
}

bool HTTPTransferEngine::Impl::serveFromCache(StartCommand& command)
{
    const auto& transfer = command.transfer;
    if (!transfer.usesURLCache || transfer.method != "GET" || !transfer.downloadPath.empty())
        return false;
    auto cache = NSURLCache::sharedURLCache();
    if (!cache)
        return false;
    std::optional<NSCachedURLResponse> cached;
    try {
        cached = cache->cachedResponseForRequest(cacheRequestFor(transfer));
    } catch (...) {
        // FIXME: a cache that throws is treated as a miss; the load still goes to the network.
        Log::error("The URL cache failed a lookup.");
    }
    if (!cached)
        return false;
    HTTPTransferResult result;
    result.response = std::move(cached->response);
    if (result.response.URL.empty())
        result.response.URL = transfer.URL;
    // A response the cache built from a file has no status; a load served from it has succeeded.
    if (result.response.statusCode == 0)
        result.response.statusCode = 200;
    result.body = std::move(cached->data);
    result.bytesReceived = static_cast<long long>(result.body.size());
    result.isFromCache = true;
    deliverWhole(command.delivery, std::move(result));
    return true;
}

void HTTPTransferEngine::Impl::deliverWhole(const std::shared_ptr<Delivery>& delivery, HTTPTransferResult result)
{
    if (delivery->timesOutOnTheClock) {
        result = {};
        result.error = timedOutError();
    }
    // The head, the bytes and the completion go to the queue as one block; a completion alone goes as it is.
    bool goesWithOthers = !delivery->timesOutOnTheClock
        && (delivery->takesResponse || (delivery->takesBytes && result.bytesReceived > 0));
    if (delivery->queue && goesWithOthers) {
        delivery->isHolding = true;
        delivery->held.reserve(3);
    }
    deliverResponse(delivery, result.response, true);
    deliverBytes(delivery, result.bytesReceived);
    // The completion is on its queue before the transfer stops counting as active, as for a reply from the network.
    deliverCompletion(delivery, std::move(result));
    forget(*delivery);
}

void HTTPTransferEngine::Impl::configureHandle(CURL* easy)
{
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop, so that each request carries the cookies of its own URL (curl would
    // send the first request's fields to every hop).
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Loopback never goes through a proxy named in the environment.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");

    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The key exchange's groups in the order a phone's TLS stack offers them, the fast ones first: a machine's
    // default order can put P-384 first, whose key share costs twenty times an X25519 one on every new connection.
    // Every group stays offered, so no server is refused.
    curl_easy_setopt(easy, CURLOPT_SSL_EC_CURVES, "X25519:P-256:P-384:P-521");
    // The authorities come from one file (the system's, or the one set), never from a folder: curl keeps a file's
    // authorities parsed from one connection to the next, and with a folder or a text it parses the whole file again
    // for every connection, which costs more than the rest of a short exchange.
    curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    if (!authorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
    if (!authoritiesPEM.empty()) {
        // curl copies the blob.
        curl_blob blob { authoritiesPEM.data(), authoritiesPEM.size(), CURL_BLOB_COPY };
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    // The lines and the share live as long as their settings, and a handle is kept only under the settings it was
    // made under (the transfer holds them too, for when the settings change while it runs).
    if (connectTo)
        curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo.get());
    if (share)
        curl_easy_setopt(easy, CURLOPT_SHARE, share->handle);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onBody);
}

void HTTPTransferEngine::Impl::configure(Active& active)
{
    CURL* easy = active.easy;
    const auto& transfer = active.transfer;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.URL.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active.errorBuffer);
    active.connectTo = connectTo;
    active.share = share;
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &active);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);

    // A kept handle still has the last transfer's method: back to a plain GET (no body, not a HEAD), and no
    // method of its own, before this one's.
    if (active.isKeptHandle) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, static_cast<char*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 0L);
    }
    const std::string& method = transfer.method;
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        if (method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method == "POST" || !transfer.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
        }
    }

    // The lines first, then the nodes: the text's room may move while it grows.
    auto& text = active.headerText;
    text.clear();
    // Room for every line at once (": " and the NUL each), and for the two of curl's it turns off.
    size_t room = sizeof("Expect:") + sizeof("Content-Type:");
    for (const auto& [name, value] : transfer.headers)
        room += name.size() + value.size() + 3;
    text.reserve(room);
    size_t lines = 0;
    for (const auto& [name, value] : transfer.headers) {
        if (!isValidHeaderField(name, value)) {
            Log::warning("Dropped a request header field that would break the request: " + name.substr(0, 64));
            continue;
        }
        // "Name;" is how curl sends a field with an empty value.
        text.append(name);
        if (value.empty())
            text.append(";");
        else
            text.append(": ").append(value);
        text.push_back('\0');
        ++lines;
    }
    // No "Expect: 100-continue" round trip before a large body.
    text.append("Expect:").push_back('\0');
    ++lines;
    if (!transfer.headers.contains("Content-Type")) {
        text.append("Content-Type:").push_back('\0');
        ++lines;
    }
    // A valid field holds no NUL, so each line ends at the first one after its start.
    auto& list = active.headerList;
    list.assign(lines, curl_slist {});
    char* line = text.data();
    for (size_t index = 0; index < lines; ++index) {
        list[index].data = line;
        list[index].next = index + 1 < lines ? &list[index + 1] : nullptr;
        line += std::strlen(line) + 1;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list.data());
}

std::optional<Error> HTTPTransferEngine::Impl::followRedirect(Active& active)
{
    active.isRedirecting = false;
    char* redirectURL = nullptr;
    curl_easy_getinfo(active.easy, CURLINFO_REDIRECT_URL, &redirectURL);
    if (!redirectURL || !*redirectURL)
        return Error { ErrorKind::Transport, "A redirect's Location could not be read.", 0 };
    std::string next = redirectURL;
    const auto& hop = active.redirects.back();
    if (active.delivery->takesRedirects)
        deliverHead(active.delivery, NSHTTPURLResponse(hop), &HTTPTransferHandlers::didReceiveRedirect);
    if (active.redirects.size() > maximumRedirects)
        return Error { ErrorKind::Transport, "Too many redirects.", static_cast<int>(CURLE_TOO_MANY_REDIRECTS) };
    auto& transfer = active.transfer;
    auto from = ParsedURL::parse(transfer.URL);
    auto to = ParsedURL::parse(next);
    if (!from || !to || !to->isHTTP())
        return Error { ErrorKind::Transport, "A redirect led to a URL that is not http or https.",
            static_cast<int>(CURLE_UNSUPPORTED_PROTOCOL) };
    // What was asked over TLS never continues in the clear.
    if (from->isHTTPS() && !to->isHTTPS())
        return Error { ErrorKind::Transport, "A redirect from https to http was refused.",
            static_cast<int>(CURLE_UNSUPPORTED_PROTOCOL) };
    if (needsRefusedLookup(*to))
        return Error { ErrorKind::Transport, "Could not resolve the host.", 0 };

    int status = hop.statusCode;
    bool becomesGET = ((status == 301 || status == 302) && transfer.method == "POST")
        || (status == 303 && transfer.method != "GET" && transfer.method != "HEAD");
    if (becomesGET) {
        transfer.method = "GET";
        transfer.body.clear();
        transfer.headers.remove("Content-Type");
        transfer.headers.remove("Content-Length");
    }
    bool isSameOrigin = from->scheme == to->scheme && from->host == to->host && from->port == to->port;
    // A 307 or 308 keeps the body, and a body of the store's holds the signature, the device and the place: it goes
    // only where it was sent, never to an origin a redirect names.
    if (!isSameOrigin && !becomesGET && !transfer.body.empty())
        return Error { ErrorKind::Transport, "A redirect that keeps the request's body to another origin was refused.",
            static_cast<int>(CURLE_UNSUPPORTED_PROTOCOL) };
    if (!isSameOrigin)
        keepGeneralFieldsOnly(transfer.headers);
    // The jar's cookies of the next hop, whichever origin it is.
    if (transfer.cookieFieldForRedirect) {
        auto field = transfer.cookieFieldForRedirect(hop, next);
        if (field.empty())
            transfer.headers.remove("Cookie");
        else
            transfer.headers.setTaking("Cookie", std::move(field));
    }
    transfer.URL = std::move(next);
    transfer.parsedURL.reset();

    active.pendingStatus = 0;
    active.pendingHeaders.clear();
    active.errorBuffer[0] = '\0';
    curl_multi_remove_handle(multi, active.easy);
    // The handle still holds the last hop's method.
    active.isKeptHandle = true;
    configure(active);
    curl_multi_add_handle(multi, active.easy);
    return std::nullopt;
}

size_t HTTPTransferEngine::Impl::onHeader(char* data, size_t size, size_t count, void* context)
{
    auto& active = *static_cast<Active*>(context);
    size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    headLine(active, line);
    return active.writeError ? 0 : length;
}

void HTTPTransferEngine::Impl::headLine(Active& active, std::string_view line)
{
    if (Text::hasPrefix(line, "HTTP/")) {
        active.pendingHeaders.clear();
        active.pendingStatus = 0;
        auto space = line.find(' ');
        if (space != std::string_view::npos) {
            auto code = line.substr(space + 1, 3);
            std::from_chars(code.data(), code.data() + code.size(), active.pendingStatus);
        }
        return;
    }
    if (line.empty()) {
        bool isRedirect = isFollowedRedirect(active.pendingStatus) && active.pendingHeaders.contains("Location");
        if (isRedirect && !active.hasFinalHead) {
            // Followed once its body has gone by, when curl knows where it leads.
            NSHTTPURLResponse hop;
            hop.statusCode = active.pendingStatus;
            hop.allHeaderFields = std::move(active.pendingHeaders);
            active.pendingHeaders.clear();
            hop.URL = active.transfer.URL;
            active.redirects.push_back(std::move(hop));
            active.isRedirecting = true;
            return;
        }
        if (active.pendingStatus < 200 || active.hasFinalHead)
            return;
        active.hasFinalHead = true;
        active.response.statusCode = active.pendingStatus;
        // The final head's fields are read no more as pending: a later head (trailers aside, none comes) starts anew.
        active.response.allHeaderFields = std::move(active.pendingHeaders);
        active.pendingHeaders.clear();
        char* effectiveURL = nullptr;
        curl_easy_getinfo(active.easy, CURLINFO_EFFECTIVE_URL, &effectiveURL);
        active.response.URL = effectiveURL ? effectiveURL : active.transfer.URL;
        describeBody(active.response);
        if (!openDownload(active))
            return;
        auto length = active.response.expectedContentLength;
        // A reply that announces more than it may hold ends before its body is read.
        if (!active.file && length > active.maximumBodyBytes) {
            active.writeError = tooLargeReplyError();
            return;
        }
        if (active.delivery->queue && !active.file && length >= 0 && length <= shortReplyBytes) {
            active.delivery->isHolding = true;
            // The head, a byte count and the end: room for the three at once.
            active.delivery->held.reserve(3);
            active.headHeldSince = std::chrono::steady_clock::now();
        }
        // A reply the URL cache keeps is read again at the end.
        deliverResponse(active.delivery, active.response, !active.transfer.usesURLCache);
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    active.pendingHeaders.add(
        HTTPHeaders::trimmedWhitespace(line.substr(0, colon)), HTTPHeaders::trimmedWhitespace(line.substr(colon + 1)));
}

bool HTTPTransferEngine::Impl::openDownload(Active& active)
{
    int status = active.response.statusCode;
    if (active.transfer.downloadPath.empty() || status < 200 || status > 299)
        return true;
    bool appends = active.transfer.appendsToDownload && status == 206;
    active.file = FileIO::openOwnerOnlyForWriting(active.transfer.downloadPath, appends);
    if (!active.file) {
        active.writeError = Error { ErrorKind::Io, "The download file could not be opened.", 0 };
        return false;
    }
    return true;
}

size_t HTTPTransferEngine::Impl::onBody(char* data, size_t size, size_t count, void* context)
{
    auto& active = *static_cast<Active*>(context);
    size_t length = size * count;
    // A redirect's own body is nobody's.
    if (active.isRedirecting)
        return length;
    if (active.file) {
        if (std::fwrite(data, 1, length, active.file) != length) {
            active.writeError = Error { ErrorKind::Io, "The download file could not be written.", 0 };
            return 0;
        }
    } else {
        // The body stops at the limit rather than be read to its end: the transfer fails at once.
        if (static_cast<long long>(active.body.size() + length) > active.maximumBodyBytes) {
            active.writeError = tooLargeReplyError();
            active.body = {};
            return 0;
        }
        active.body.append(data, length);
    }
    active.bytesReceived += static_cast<long long>(length);
    deliverBytes(active.delivery, static_cast<long long>(length));
    return length;
}

void HTTPTransferEngine::Impl::finish(Active& active, std::optional<Error> error)
{
    if (active.file) {
        if (std::fclose(active.file) != 0 && !error)
            error = Error { ErrorKind::Io, "The download file could not be written.", 0 };
        active.file = nullptr;
    }
    HTTPTransferResult result;
    // The transfer is discarded right after: its reply moves to the result.
    if (active.hasFinalHead)
        result.response = std::move(active.response);
    result.redirects = std::move(active.redirects);
    result.body = std::move(active.body);
    result.bytesReceived = active.bytesReceived;
    result.error = std::move(error);
    if (active.delivery->timesOutOnTheClock) {
        result = {};
        result.error = timedOutError();
    }

    const auto& transfer = active.transfer;
    if (!result.error && transfer.usesURLCache && transfer.method == "GET" && transfer.downloadPath.empty()) {
        if (auto cache = NSURLCache::sharedURLCache()) {
            // Kept for the URL that was asked for, where the next load of it looks.
            auto request = cacheRequestFor(transfer);
            request.URL = active.firstURL;
            auto store = [cache, request = std::move(request), cached = NSCachedURLResponse { result.response,
                                                                   result.body }] {
                try {
                    cache->storeCachedResponse(cached, request);
                } catch (...) {
                    // FIXME: a cache that throws keeps nothing; the load itself has succeeded.
                    Log::error("The URL cache failed a store.");
                }
            };
            // Kept as the reply reaches the app, just before its completion, whether or not the load is cancelled by
            // then: a paced reply comes at its moment on the app's clock, and an app that looks for the kept file (a
            // picture shown from it) finds it from that moment on, never as soon as the bytes happened to arrive.
            if (active.delivery->queue && PacedWork::isOn()) {
                PacedWork::Scope scope(active.delivery->activity);
                active.delivery->queue->async(std::move(store));
            } else {
                store();
            }
        }
    }
    // The completion is on its queue before the transfer stops counting as active, so that whoever waits for no
    // active transfers finds the completion already queued. The handle is put away after: its queue need not wait.
    deliverCompletion(active.delivery, std::move(result));
    forget(*active.delivery);
    discard(active);
}

bool HTTPTransferEngine::Impl::goAgainOnNewConnection(Active& active, CURLcode code)
{
    bool hasDied = code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING;
    bool isUnanswered = active.pendingStatus == 0 && !active.hasFinalHead && active.redirects.empty()
        && active.bytesReceived == 0 && !active.file && !active.writeError;
    if (!hasDied || !isUnanswered || active.hasGoneAgain)
        return false;
    // The library sends again on its own when a reused connection dies, but only so many times in its handle's whole
    // life (a kept handle's count is never reset) and never when the body was still being sent. A connection of the
    // transfer's own that dies is the server's doing, not a stale connection's.
    long newConnections = -1;
    curl_easy_getinfo(active.easy, CURLINFO_NUM_CONNECTS, &newConnections);
    if (newConnections != 0)
        return false;
    active.hasGoneAgain = true;
    active.pendingHeaders.clear();
    active.errorBuffer[0] = '\0';
    curl_multi_remove_handle(multi, active.easy);
    curl_easy_setopt(active.easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_multi_add_handle(multi, active.easy);
    return true;
}

bool HTTPTransferEngine::Impl::releaseLateHeads()
{
    bool isHolding = false;
    auto now = std::chrono::steady_clock::now();
    for (auto& [id, active] : actives) {
        auto& delivery = *active->delivery;
        if (!delivery.isHolding)
            continue;
        if (now - active->headHeldSince >= heldHeadTime)
            releaseHeld(delivery);
        else
            isHolding = true;
    }
    return isHolding;
}

void HTTPTransferEngine::Impl::drop(Active& active)
{
    active.delivery->isHolding = false;
    active.delivery->held.clear();
    discard(active);
}

void HTTPTransferEngine::Impl::discard(Active& active)
{
    if (active.file) {
        std::fclose(active.file);
        active.file = nullptr;
    }
    if (active.easy) {
        curl_multi_remove_handle(multi, active.easy);
        // A handle of the current settings is kept with the options they share (it stays with the current share);
        // its connections stay with the multi handle either way. What pointed into this transfer goes, so that no
        // kept handle points at memory freed with it.
        bool keeps = active.generation == seenGeneration && idleHandles.size() < keptHandles;
        if (keeps) {
            curl_easy_setopt(active.easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
            curl_easy_setopt(active.easy, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
            idleHandles.push_back(active.easy);
        } else {
            curl_easy_cleanup(active.easy);
        }
        active.easy = nullptr;
    }
    // No handle points at the lines any more.
    active.headerList.clear();
    active.headerText.clear();
    active.connectTo.reset();
    active.share.reset();
}

bool HTTPTransferEngine::Impl::needsRefusedLookup(const ParsedURL& url)
{
    if (url.hostIsIPAddress() || url.host == "localhost")
        return false;
    std::lock_guard lock(mutex);
    if (!refusesNameLookups)
        return false;
    return std::none_of(resolveTable.begin(), resolveTable.end(), [&](const HTTPResolveEntry& entry) {
        return entry.port == url.port && Text::lowercase(entry.host) == url.host;
    });
}

void HTTPTransferEngine::Impl::forget(Delivery& delivery)
{
    deliveries.endActive(delivery);
    PacedWork::end(delivery.activity);
}

HTTPTransferEngine& HTTPTransferEngine::shared()
{
    // The engine is never destroyed: objects the app keeps in statics made before it (and so destroyed after it)
    // still cancel their transfers at exit. Only the network thread stops at exit, before the statics it uses go.
    static HTTPTransferEngine* engine = [] {
        auto* made = new HTTPTransferEngine;
        std::atexit([] { shared()._impl->stop(); });
        return made;
    }();
    return *engine;
}

HTTPTransferEngine::HTTPTransferEngine()
{
    // libcurl's own dependencies bring a second TLS library that nothing here uses, and it sets itself up as it is
    // loaded (its configuration, its token modules, its tables), some 0.7 MB resident for nothing; told so before the
    // network thread loads libcurl, it stays idle until asked. Set before that thread exists; one set already stays.
    ::setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
    // The statics the network thread uses are made first, so that they outlive it at exit.
    DispatchQueue::main();
    DispatchQueue::global();
    Clock::monotonicNow();
    NSURLCache::sharedURLCache();
    _impl = std::make_unique<Impl>();
}

HTTPTransferEngine::~HTTPTransferEngine() = default;

HTTPTransferEngine::TransferID HTTPTransferEngine::start(
    HTTPTransfer transfer, HTTPTransferHandlers handlers, Ref<DispatchQueue> queue)
{
    auto delivery = std::make_shared<Delivery>();
    delivery->queue = std::move(queue);
    delivery->takesRedirects = static_cast<bool>(handlers.didReceiveRedirect);
    delivery->takesResponse = static_cast<bool>(handlers.didReceiveResponse);
    delivery->takesBytes = static_cast<bool>(handlers.didReceiveBytes);
    delivery->completionReadsOnlyStatus = handlers.completionReadsOnlyStatus;
    delivery->handlers = std::move(handlers);
    if (PacedWork::isOn()) {
        std::shared_ptr<const PacedLatency> latencyOf;
        {
            std::lock_guard lock(_impl->mutex);
            latencyOf = _impl->pacedLatency;
        }
        double latency = latencyOf ? (*latencyOf)(transfer) : defaultPacedLatencySeconds;
        if (transfer.timeoutSeconds > 0 && latency >= transfer.timeoutSeconds) {
            latency = transfer.timeoutSeconds;
            delivery->timesOutOnTheClock = true;
        }
        std::string_view url = transfer.URL;
        delivery->setName(transfer.method, url.substr(0, url.find('?')));
        delivery->activity = PacedWork::begin(describeTransfer, delivery, latency);
        transfer.headers.setTaking(
            pacedSendOrderField, PacedWork::describe(PacedWork::handOffOf(delivery->activity)));
    }
    double deadline = transfer.timeoutSeconds > 0 ? Clock::monotonicNow() + transfer.timeoutSeconds
                                                  : std::numeric_limits<double>::infinity();
    // Read on the starting thread: the bundle is not the network thread's to wait for.
    long long maximumBodyBytes = maximumReplyBytes();
    TransferID id = 0;
    std::shared_ptr<const LocalResponder> responder;
    {
        std::lock_guard lock(_impl->mutex);
        id = _impl->nextID++;
        delivery->id = id;
        _impl->deliveries.add(delivery);
        responder = _impl->localResponder;
    }
    // The responder answers on this thread; its reply then goes the way of every other, through the network thread,
    // so that it reaches the queue (and a cancel stops it) as a reply from the network would.
    std::optional<HTTPTransferResult> answer = responder ? (*responder)(transfer) : std::nullopt;
    if (answer)
        describeBody(answer->response);
    {
        std::lock_guard lock(_impl->mutex);
        _impl->starts.push_back(
            { id, std::move(transfer), std::move(delivery), deadline, maximumBodyBytes, std::move(answer) });
    }
    _impl->wake();
    return id;
}

void HTTPTransferEngine::cancel(TransferID transfer)
{
    auto delivery = _impl->deliveries.take(transfer);
    if (!delivery)
        return;
    {
        std::lock_guard lock(_impl->mutex);
        _impl->cancels.push_back(transfer);
    }
    PacedWork::end(delivery->activity);
    HTTPTransferHandlers released;
    {
        std::lock_guard lock(delivery->mutex);
        delivery->isCancelled = true;
        released = std::move(delivery->handlers);
        delivery->handlers = {};
    }
    _impl->wake();
}

HTTPTransferResult HTTPTransferEngine::performSynchronously(
    HTTPTransfer transfer, const std::function<bool()>& shouldStop)
{
    struct Outcome {
        std::mutex mutex;
        std::optional<HTTPTransferResult> result; // guarded by mutex
        std::optional<double> pacedStamp; // guarded by mutex: the moment the reply was due, when paced
        std::atomic<bool> isDone { false };
        DispatchSemaphore done { 0 };
    };
    auto outcome = std::make_shared<Outcome>();
    double waitSeconds = transfer.timeoutSeconds > 0 ? transfer.timeoutSeconds + synchronousGraceSeconds
                                                     : synchronousWaitWithoutTimeoutSeconds;
    HTTPTransferHandlers handlers;
    // The main thread waits in its run loop, which a post wakes at once; without one it would look again only at its
    // next poll, a wait longer than a loopback round trip.
    bool isWaitingInTheRunLoop = NSRunLoop::isMainThread();
    handlers.didComplete = [outcome, isWaitingInTheRunLoop](HTTPTransferResult result) {
        {
            std::lock_guard lock(outcome->mutex);
            outcome->result = std::move(result);
            outcome->pacedStamp = PacedWork::currentActivityStamp();
        }
        outcome->isDone = true;
        outcome->done.signal();
        if (isWaitingInTheRunLoop)
            DispatchQueue::main()->async([] {});
    };
    auto id = start(std::move(transfer), std::move(handlers), nullptr);

    bool isStopped = false;
    auto hasEnded = [&] {
        if (outcome->isDone)
            return true;
        isStopped = shouldStop && shouldStop();
        return isStopped;
    };
    bool hasEndedInTime = false;
    if (isWaitingInTheRunLoop) {
        hasEndedInTime = NSRunLoop::mainRunLoop().runUntil(hasEnded, waitSeconds);
    } else {
        // The reply comes without the main thread: the wait counts as this thread's work, and the clock holds for it.
        PacedWork::RealTimeWaits realTime;
        double waited = 0;
        while (!(hasEndedInTime = hasEnded()) && waited < waitSeconds) {
            outcome->done.wait(synchronousSliceSeconds);
            waited += synchronousSliceSeconds;
        }
        hasEndedInTime = hasEndedInTime || hasEnded();
    }
    {
        std::lock_guard lock(outcome->mutex);
        if (outcome->pacedStamp)
            PacedWork::raiseStamp(*outcome->pacedStamp);
        if (outcome->result)
            return std::move(*outcome->result);
    }
    cancel(id);
    HTTPTransferResult result;
    if (hasEndedInTime && isStopped)
        result.error = Error { ErrorKind::Cancelled, "The request was cancelled.", 0 };
    else
        result.error = timedOutError();
    return result;
}

void HTTPTransferEngine::setCertificateAuthorityFile(std::string path)
{
    std::lock_guard lock(_impl->mutex);
    _impl->certificateAuthorityFile = std::move(path);
    _impl->rebuildTrustedAuthoritiesLocked();
}

bool HTTPTransferEngine::setExtraCertificateAuthorityFile(const std::string& path)
{
    std::optional<std::string> text;
    if (!path.empty()) {
        text = FileIO::readFile(path);
        if (!text)
            Log::warning("Could not read the extra certificate authorities; they are not trusted.");
    }
    std::lock_guard lock(_impl->mutex);
    _impl->extraAuthoritiesPEM = text.value_or("");
    _impl->rebuildTrustedAuthoritiesLocked();
    return path.empty() || text.has_value();
}

void HTTPTransferEngine::Impl::rebuildTrustedAuthoritiesLocked()
{
    ++settingsGeneration;
    trustedAuthoritiesPEM.clear();
    if (!trustedAuthoritiesFile.empty()) {
        std::error_code error;
        std::filesystem::remove(trustedAuthoritiesFile, error);
        trustedAuthoritiesFile.clear();
    }
    if (extraAuthoritiesPEM.empty())
        return;
    // The file replaces curl's file of authorities, so it carries the base ones too.
    std::string base = certificateAuthorityFile;
    if (base.empty()) {
        auto* version = curl_version_info(CURLVERSION_NOW);
        if (version && version->cainfo)
            base = version->cainfo;
    }
    std::string text;
    if (!base.empty())
        text = FileIO::readFile(base).value_or("");
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += extraAuthoritiesPEM;
    if (!writeTrustedAuthoritiesLocked(text)) {
        Log::warning("Could not write the trusted certificate authorities to a file; each connection reads them anew.");
        trustedAuthoritiesPEM = std::move(text);
    }
}

bool HTTPTransferEngine::Impl::writeTrustedAuthoritiesLocked(std::string_view text)
{
    std::error_code error;
    if (trustedAuthoritiesFolder.empty()) {
        // Only this process may write what it trusts.
        auto pattern = (std::filesystem::temp_directory_path(error) / "tulo-authorities-XXXXXX").string();
        if (error || !::mkdtemp(pattern.data()))
            return false;
        trustedAuthoritiesFolder = pattern;
    }
    auto path = trustedAuthoritiesFolder + "/authorities-" + std::to_string(++trustedAuthoritiesSerial) + ".pem";
    if (!FileIO::writeFileAtomically(path, text))
        return false;
    trustedAuthoritiesFile = path;
    return true;
}

void HTTPTransferEngine::setResolveTable(std::vector<HTTPResolveEntry> table)
{
    std::lock_guard lock(_impl->mutex);
    _impl->resolveTable = std::move(table);
    ++_impl->settingsGeneration;
}

std::vector<HTTPResolveEntry> HTTPTransferEngine::resolveTable() const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->resolveTable;
}

std::string HTTPTransferEngine::certificateAuthorityFile() const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->certificateAuthorityFile;
}

size_t HTTPTransferEngine::activeTransferCount() const { return _impl->deliveries.activeCount(); }

void HTTPTransferEngine::setRefusesNameLookupsForTesting(bool refuses)
{
    std::lock_guard lock(_impl->mutex);
    _impl->refusesNameLookups = refuses;
}

void HTTPTransferEngine::resetForTesting()
{
    for (auto id : _impl->deliveries.ids())
        cancel(id);
    setExtraCertificateAuthorityFile({});
    setCertificateAuthorityFile({});
    setResolveTable({});
    setLocalResponder({});
    setPacedLatency({});
}

void HTTPTransferEngine::setPacedLatency(PacedLatency latency)
{
    std::lock_guard lock(_impl->mutex);
    _impl->pacedLatency = latency ? std::make_shared<const PacedLatency>(std::move(latency)) : nullptr;
}

void HTTPTransferEngine::setLocalResponder(LocalResponder responder)
{
    std::lock_guard lock(_impl->mutex);
    _impl->localResponder = responder ? std::make_shared<const LocalResponder>(std::move(responder)) : nullptr;
}

HTTPTransferEngine::LocalResponder HTTPTransferEngine::localResponder() const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->localResponder ? *_impl->localResponder : LocalResponder {};
}
