// The fake back end's server module (see FakeServer.h): the server library's side of the fake back end.

#include "platform/testing/FakeServer.h"

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

// The build defines the library's TLS, zlib and brotli switches as the installed library was built with them;
// the TLS server needs the first.
#include <httplib.h>
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#error "The fake back end needs the server library's TLS support."
#endif
#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A kept connection serves this many requests, then closes.
constexpr size_t keptConnectionRequests = 1000;
// The key exchanges the server agrees, in its order: elliptic curves with fast arithmetic. A client whose first
// offer is another group (a system setting may put P-384 first, whose arithmetic is some 20 times slower) is asked
// for one of these.
constexpr const char* serverGroups = "X25519:P-256";

// The pseudo-fields the server library adds to every request; no client sent them.
const char* const libraryFields[] = { "REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT" };
// Where a multipart request's own content type waits while the library reads the body as plain bytes.
constexpr const char* stashedContentTypeField = "X-Fake-Back-End-Content-Type";

// The server's workers, each started when a connection finds none idle. A store started for one walk or one test
// serves a few connections at a time, and making the whole pool up front (and joining it at the stop) was most of the
// cost of a start.
//
// Connections are kept open between requests, and the server library gives each open connection a thread of its
// own until the connection ends. So that a connection never waits for a thread whose connection only sits open,
// the bound is on threads at work, not on open connections: a connection that finds every thread busy gets a thread
// of its own past the bound as soon as a thread sits between two requests of a kept connection, and a thread past
// the bound leaves the pool with its connection.
//
// A thread that leaves is parked, not ended, and the next thread the pool needs is a parked one woken: a walk opens
// and closes connections all along, and each thread started and ended left its heap's pages behind in the process
// (about a hundred threads in a thousand commands). The threads at once are never more than before.
class OnDemandThreadPool final : public httplib::TaskQueue {
public:
    OnDemandThreadPool(size_t maximumThreads, std::atomic<long long>& servingNanoseconds,
        std::atomic<size_t>& endedConnections, const std::function<void()>& idle)
        : _maximumThreads(maximumThreads)
        , _servingNanoseconds(servingNanoseconds)
        , _endedConnections(endedConnections)
        , _idle(idle)
    {
        // One worker waits from the start, so that a lone request is served at once, as by the whole pool.
        std::lock_guard lock(_mutex);
        startThreadLocked();
    }

    void enqueue(std::function<void()> job) override
    {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
            startThreadForWaitingConnectionLocked();
        }
        _jobArrived.notify_one();
    }

    void shutdown() override
    {
        {
            std::lock_guard lock(_mutex);
            _isShuttingDown = true;
        }
        _jobArrived.notify_all();
        _parkedThreadWoken.notify_all();
        // No thread is added once shutting down (the accept loop, which enqueues, has ended), so the list is stable
        // here.
        for (auto& thread : _threads)
            thread.join();
    }

    // Called on a worker as a request reaches the routes.
    void requestBegan()
    {
        std::lock_guard lock(_mutex);
        leaveBetweenRequestsLocked();
    }
    // Called on a worker as its reply is about to go: its thread then holds the connection open for the next request.
    void requestEnded()
    {
        std::lock_guard lock(_mutex);
        _isBetweenRequests = true;
        ++_threadsBetweenRequests;
        startThreadForWaitingConnectionLocked();
    }

private:
    void leaveBetweenRequestsLocked()
    {
        if (_isBetweenRequests) {
            _isBetweenRequests = false;
            --_threadsBetweenRequests;
        }
    }

    // One more thread when a connection waits for one and the threads at work are fewer than the bound.
    void startThreadForWaitingConnectionLocked()
    {
        bool isWaiting = _idleThreads < _jobs.size();
        if (!_isShuttingDown && isWaiting && liveThreadsLocked() - _threadsBetweenRequests < _maximumThreads)
            startThreadLocked();
    }

    size_t liveThreadsLocked() const { return _threads.size() - _parkedThreads; }

    // A parked thread woken when there is one, else a new thread; either counts as live at once.
    void startThreadLocked()
    {
        if (_parkedThreads > 0) {
            --_parkedThreads;
            ++_wakeRequests;
            _parkedThreadWoken.notify_one();
            return;
        }
        _threads.emplace_back([this] { work(); });
    }

    // Waits, out of the pool, until the pool wants a thread again (true) or shuts down (false).
    bool parkLocked(std::unique_lock<std::mutex>& lock)
    {
        ++_parkedThreads;
        if (_idle) {
            lock.unlock();
            _idle();
            lock.lock();
        }
        _parkedThreadWoken.wait(lock, [this] { return _wakeRequests > 0 || _isShuttingDown; });
        if (_wakeRequests == 0)
            return false;
        --_wakeRequests;
        return true;
    }

    void work()
    {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idleThreads;
            if (_jobs.empty() && !_isShuttingDown && _idle) {
                lock.unlock();
                _idle();
                lock.lock();
            }
            _jobArrived.wait(lock, [this] { return !_jobs.empty() || _isShuttingDown; });
            --_idleThreads;
            // The jobs queued before the shutdown still run.
            if (_jobs.empty())
                return;
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            auto start = threadCpuNanoseconds();
            job();
            _servingNanoseconds.fetch_add(threadCpuNanoseconds() - start, std::memory_order_relaxed);
            // A job is a connection, from its accept until it closes.
            _endedConnections.fetch_add(1, std::memory_order_release);
            lock.lock();
            leaveBetweenRequestsLocked();
            // A thread started past the bound for a connection that would have waited leaves with its work; the
            // shutdown ends it if it comes first.
            if (liveThreadsLocked() > _maximumThreads && _jobs.empty() && !_isShuttingDown && !parkLocked(lock))
                return;
        }
    }

    static long long threadCpuNanoseconds()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    const size_t _maximumThreads;
    std::atomic<long long>& _servingNanoseconds;
    std::atomic<size_t>& _endedConnections;
    const std::function<void()>& _idle; // The server's, which outlives its pool.
    std::mutex _mutex;
    std::condition_variable _jobArrived; // Waited on under _mutex: a job, or the stop.
    std::deque<std::function<void()>> _jobs; // Guarded by _mutex.
    std::vector<std::thread> _threads; // Guarded by _mutex until the shutdown.
    std::condition_variable _parkedThreadWoken; // Waited on under _mutex: a wake request, or the stop.
    size_t _parkedThreads { 0 }; // Guarded by _mutex: threads of _threads parked and not asked to wake.
    size_t _wakeRequests { 0 }; // Guarded by _mutex: wakes asked for that no parked thread has taken yet.
    size_t _idleThreads { 0 }; // Guarded by _mutex.
    // Threads whose connection stays open after a reply, waiting for its next request. Guarded by _mutex.
    size_t _threadsBetweenRequests { 0 };
    // Whether this worker counts in _threadsBetweenRequests. Its own thread's, read and written under _mutex.
    static thread_local bool _isBetweenRequests;
    bool _isShuttingDown { false }; // Guarded by _mutex.
};

thread_local bool OnDemandThreadPool::_isBetweenRequests = false;

// Shuts the reading side of every connection the server on `port` of 127.0.0.1 accepted, found among the process's
// open files (the server library does not say which sockets it holds). Each candidate is looked at through a
// duplicate, so a number closed and reused by another thread meanwhile is never shut by mistake.
void shutReadingSidesOfConnections(int port)
{
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return;
    int folderFile = dirfd(folder);
    while (dirent* entry = readdir(folder)) {
        char* end = nullptr;
        long number = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || number == folderFile)
            continue;
        int file = fcntl(static_cast<int>(number), F_DUPFD_CLOEXEC, 0);
        if (file < 0)
            continue;
        sockaddr_in local {};
        socklen_t localLength = sizeof local;
        sockaddr_in peer {};
        socklen_t peerLength = sizeof peer;
        if (getsockname(file, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 && local.sin_family == AF_INET
            && ntohs(local.sin_port) == port && local.sin_addr.s_addr == htonl(INADDR_LOOPBACK)
            && getpeername(file, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0)
            ::shutdown(file, SHUT_RD);
        ::close(file);
    }
    closedir(folder);
}

// The request as its client sent it: the library's own fields left out, a multipart body's content type put back.
FakeServerRequest fakeServerRequest(const httplib::Request& request)
{
    FakeServerRequest read { request.method, request.target, {}, request.body };
    std::string stashedContentType;
    for (const auto& [name, value] : request.headers) {
        if (strcasecmp(name.c_str(), stashedContentTypeField) == 0) {
            stashedContentType = value;
            continue;
        }
        if (std::none_of(std::begin(libraryFields), std::end(libraryFields),
                [&name = name](const char* libraryField) { return name == libraryField; }))
            read.headers.emplace_back(name, value);
    }
    if (!stashedContentType.empty()) {
        for (auto& [name, value] : read.headers) {
            if (strcasecmp(name.c_str(), "Content-Type") == 0)
                value = stashedContentType;
        }
    }
    return read;
}

void writeReply(FakeReply reply, httplib::Response& response)
{
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    for (const auto& cookie : reply.setCookies)
        response.set_header("Set-Cookie", cookie);
    if (reply.dropsConnection) {
        // The head goes out promising the body; the connection then closes with none of it.
        auto length = std::max<size_t>(reply.body.size(), 1);
        response.set_content_provider(length,
            reply.contentType.empty() ? "application/octet-stream" : reply.contentType,
            [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (reply.isChunked) {
        response.set_chunked_content_provider(
            reply.contentType.empty() ? "application/octet-stream" : reply.contentType,
            [body = std::move(reply.body)](size_t offset, httplib::DataSink& sink) {
                constexpr size_t pieceBytes = 16 * 1024;
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                return sink.write(body.data() + offset, std::min(pieceBytes, body.size() - offset));
            });
        return;
    }
    if (reply.beforeBody && !reply.body.empty()) {
        // The length and the type are read before the provider takes the body: the order in which a call's
        // arguments are evaluated is unspecified (g++ moved the body out first and sent a length of 0).
        auto length = reply.body.size();
        auto contentType = reply.contentType.empty() ? "application/octet-stream" : reply.contentType;
        response.set_content_provider(length, contentType,
            [body = std::move(reply.body), beforeBody = std::move(reply.beforeBody)](
                size_t offset, size_t length, httplib::DataSink& sink) {
                if (offset == 0)
                    beforeBody();
                return sink.write(body.data() + offset, length);
            });
        return;
    }
    if (!reply.contentType.empty())
        response.set_content(reply.body, reply.contentType);
    else
        response.body = std::move(reply.body);
}

class LibraryFakeServer final : public FakeServer {
public:
    LibraryFakeServer(std::unique_ptr<httplib::Server> server, std::function<FakeReply(FakeServerRequest&&)> serve,
        std::function<void()> idle)
        : _server(std::move(server))
        , _serve(std::move(serve))
        , _idle(std::move(idle))
    {
    }
    ~LibraryFakeServer() override { stop(); }

    // Binds and starts the accept loop; false when either failed.
    bool start(size_t maximumBodyBytes, size_t maximumThreads, long keptConnectionSeconds);
    int port() const override { return _port; }
    void stop() override;
    double servingCpuSeconds() const override { return static_cast<double>(_servingNanoseconds.load()) / 1e9; }
    size_t endedConnectionCount() const override { return _endedConnections.load(std::memory_order_acquire); }

private:
    const std::unique_ptr<httplib::Server> _server;
    const std::function<FakeReply(FakeServerRequest&&)> _serve;
    const std::function<void()> _idle;
    std::thread _thread;
    int _port { 0 };
    std::atomic<long long> _servingNanoseconds { 0 }; // Outlives the pool: the server stops before it goes.
    std::atomic<size_t> _endedConnections { 0 }; // Outlives the pool too.
    // The library's, made as the accept loop starts and deleted after its threads have ended: each request reaches
    // it from one of those threads.
    OnDemandThreadPool* _pool { nullptr };
};

bool LibraryFakeServer::start(size_t maximumBodyBytes, size_t maximumThreads, long keptConnectionSeconds)
{
    auto& server = *_server;
    if (!server.is_valid())
        return false;
    if (maximumThreads == 0)
        maximumThreads = CPPHTTPLIB_THREAD_POOL_COUNT;
    server.new_task_queue = [this, maximumThreads] {
        _pool = new OnDemandThreadPool(maximumThreads, _servingNanoseconds, _endedConnections, _idle);
        return _pool;
    };
    // Connections stay open for the client's next requests, as a real back end's do: a new connection over TLS costs
    // a handshake on both sides, much more than the exchange itself. The stop closes the ones left open.
    server.set_keep_alive_max_count(keptConnectionRequests);
    // The library looks at an idle connection some ninety times a second, which a short wait bounds.
    server.set_keep_alive_timeout(static_cast<time_t>(keptConnectionSeconds));
    // The library writes a reply's head and its body apart: on a connection kept open, the body would otherwise wait
    // for the client's delayed acknowledgement of the head (some 40 ms) where a closing connection pushed it out.
    server.set_tcp_nodelay(true);
    if (maximumBodyBytes > 0)
        server.set_payload_max_length(maximumBodyBytes);
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        // The library reads a multipart body into parts and drops its bytes; disguised, the bytes are kept and
        // the record parses them itself. Ranges are the routes' business, not the library's.
        auto& mutableRequest = const_cast<httplib::Request&>(request);
        mutableRequest.ranges.clear();
        auto contentType = request.get_header_value("Content-Type");
        if (contentType.rfind("multipart/", 0) == 0) {
            mutableRequest.headers.erase("Content-Type");
            mutableRequest.headers.emplace("Content-Type", "application/octet-stream");
            mutableRequest.headers.emplace(stashedContentTypeField, contentType);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        _pool->requestBegan();
        writeReply(_serve(fakeServerRequest(request)), response);
        _pool->requestEnded();
    };
    server.Get(".*", serve);
    server.Post(".*", serve);
    server.Put(".*", serve);
    server.Patch(".*", serve);
    server.Delete(".*", serve);
    server.Options(".*", serve);
    // The library listens with a backlog of 5: a burst of connections from a test overflows it, and the kernel then
    // drops their opening packets, which the client sends again only a second or more later. The socket is taken
    // as it is made and given a full backlog once the library listens (listening again only changes the backlog).
    int listeningSocket = -1;
    server.set_socket_options([&listeningSocket](socket_t socket) {
        httplib::default_socket_options(socket);
        listeningSocket = socket;
    });
    _port = server.bind_to_any_port("127.0.0.1");
    if (_port <= 0 || listeningSocket < 0 || ::listen(listeningSocket, SOMAXCONN) != 0)
        return false;
    _thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that came before the accept loop runs would be missed by the library, so start returns only once it
    // runs. The bound is real time: the server thread has to get going.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server.is_running();
}

void LibraryFakeServer::stop()
{
    _server->stop();
    // The library waits for the next request on an open connection until its time-out, even once stopped; a connection
    // whose reading side is shut reads as ended at once. One busy with a request still sends its reply.
    if (_port > 0)
        shutReadingSidesOfConnections(_port);
    if (_thread.joinable())
        _thread.join();
}

}

extern "C" __attribute__((visibility("default"))) FakeServer* tuloStartFakeServer(const FakeServerSettings& settings)
{
    std::unique_ptr<httplib::Server> server;
    if (settings.certificate && settings.key) {
        auto secure = std::make_unique<httplib::SSLServer>(settings.certificate, settings.key);
        if (!secure->is_valid() || SSL_CTX_set1_groups_list(secure->ssl_context(), serverGroups) != 1)
            return nullptr;
        server = std::move(secure);
    } else
        server = std::make_unique<httplib::Server>();
    auto running = std::make_unique<LibraryFakeServer>(std::move(server), settings.serve, settings.idle);
    return running->start(settings.maximumBodyBytes, settings.maximumThreads, settings.keptConnectionSeconds)
        ? running.release()
        : nullptr;
}
