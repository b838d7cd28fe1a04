#include "platform/testing/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// A TCP connection to the server on `port` of 127.0.0.1; -1 when it could not be made.
int connectToLoopback(int port)
{
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// A client connection of its own over plain TCP, so a test decides when a connection is opened, reused and left
// idle (the transfer engine's own connection cache decides that for itself).
class RawConnection {
public:
    explicit RawConnection(int port)
        : _socket(connectToLoopback(port))
    {
    }
    ~RawConnection()
    {
        if (_socket >= 0)
            ::close(_socket);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Sends a GET and reads its reply's head and body (the body's length as the head gives it); the status, or 0.
    int get(const std::string& path)
    {
        std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (_socket < 0 || ::send(_socket, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
            return 0;
        std::string received;
        while (true) {
            auto headEnd = received.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                auto lengthAt = received.find("Content-Length: ");
                size_t length = lengthAt < headEnd ? std::stoul(received.substr(lengthAt + 16)) : 0;
                if (received.size() >= headEnd + 4 + length)
                    return received.starts_with("HTTP/1.1 ") ? std::stoi(received.substr(9, 3)) : 0;
            }
            char buffer[4096];
            if (!waitsForInput(5000))
                return 0;
            auto count = ::recv(_socket, buffer, sizeof buffer, 0);
            if (count <= 0)
                return 0;
            received.append(buffer, static_cast<size_t>(count));
        }
    }

    // Whether the server has closed its side, seen within the time given.
    bool isClosedByServer(int milliseconds)
    {
        char byte;
        return waitsForInput(milliseconds) && ::recv(_socket, &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    bool waitsForInput(int milliseconds)
    {
        pollfd watched { _socket, POLLIN, 0 };
        return ::poll(&watched, 1, milliseconds) == 1;
    }

    int _socket { -1 };
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}

// A connection stays open for its client's next request, and the stop closes the one left idle instead of waiting
// for its time-out (two seconds).
TEST(FakeServer, AKeptConnectionServesTheNextRequestAndTheStopClosesItWhenIdle)
{
    FakeBackEnd backEnd;
    ASSERT_TRUE(backEnd.start());
    backEnd.route("GET", "/a", FakeReply { .body = "{}" });
    RawConnection connection(backEnd.port());
    EXPECT_EQ(connection.get("/a"), 200);
    EXPECT_EQ(connection.get("/a"), 200) << "the second request on the same connection";
    auto start = std::chrono::steady_clock::now();
    backEnd.stop();
    EXPECT_LT(secondsSince(start), 1.0) << "the stop waited for the idle connection's time-out";
    EXPECT_TRUE(connection.isClosedByServer(1000));
}

// A bounded server whose threads all hold idle kept connections still serves a new connection at once: a thread
// that only holds a connection open does not count against the bound.
TEST(FakeServer, IdleKeptConnectionsDoNotKeepANewOneWaiting)
{
    FakeBackEnd bounded({ .maximumServerThreads = 2 });
    ASSERT_TRUE(bounded.start());
    bounded.route("GET", "/a", FakeReply { .body = "{}" });
    RawConnection first(bounded.port());
    RawConnection second(bounded.port());
    ASSERT_EQ(first.get("/a"), 200);
    ASSERT_EQ(second.get("/a"), 200);
    RawConnection third(bounded.port());
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(third.get("/a"), 200);
    EXPECT_LT(secondsSince(start), 1.0) << "the third connection waited for an idle one's time-out";
    // The kept connections still serve.
    EXPECT_EQ(first.get("/a"), 200);
    EXPECT_EQ(second.get("/a"), 200);
}

// A thread taken past the bound for a connection is kept for the next such connection once its own has closed,
// not ended and made again: a walk opens and closes connections all along.
TEST(FakeServer, AThreadPastTheBoundServesTheNextConnectionAfterItsOwnCloses)
{
    FakeBackEnd bounded({ .maximumServerThreads = 1 });
    ASSERT_TRUE(bounded.start());
    std::mutex mutex;
    std::set<pid_t> servingThreads;
    bounded.route("GET", "/a", FakeReply { .body = "{}" });
    bounded.route("GET", "/who", [&](const RecordedRequest&) {
        std::lock_guard lock(mutex);
        servingThreads.insert(gettid());
        return FakeReply { .body = "{}" };
    });
    // The bound's one thread stays with this connection between its requests.
    RawConnection kept(bounded.port());
    ASSERT_EQ(kept.get("/a"), 200);
    constexpr int connections = 8;
    for (int count = 0; count < connections; ++count) {
        {
            RawConnection passing(bounded.port());
            ASSERT_EQ(passing.get("/who"), 200) << "connection " << count;
        }
        // Time for the server to see the connection close and its thread leave.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::lock_guard lock(mutex);
    EXPECT_LE(servingThreads.size(), 2u) << "each passing connection had a thread made for it";
    EXPECT_EQ(kept.get("/a"), 200) << "the kept connection still serves";
}

// Whatever group a client offers first (a system setting may put P-384 first, whose arithmetic is many times slower),
// the server agrees an elliptic curve of its own fast ones, and a second connection resumes the first one's session.
TEST(FakeServer, TLSAgreesAFastCurveAndResumesSessions)
{
    FakeBackEnd backEnd({ .transport = FakeBackEnd::Transport::HTTPS });
    ASSERT_TRUE(backEnd.start());
    backEnd.route("GET", "/a", FakeReply { .body = "{}" });
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    ASSERT_TRUE(context);
    ASSERT_EQ(SSL_CTX_load_verify_locations(context.get(), backEnd.certificateAuthorityFile().c_str(), nullptr), 1);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    ASSERT_EQ(SSL_CTX_set1_groups_list(context.get(), "P-384:P-521:P-256:X25519"), 1);

    struct Exchange {
        int group { 0 };
        bool isResumed { false };
        SSL_SESSION* session { nullptr };
    };
    auto exchange = [&](SSL_SESSION* resumed) {
        Exchange outcome;
        int socket = connectToLoopback(backEnd.port());
        if (socket < 0)
            return outcome;
        SSL* tls = SSL_new(context.get());
        SSL_set_fd(tls, socket);
        SSL_set1_host(tls, "127.0.0.1");
        if (resumed)
            SSL_set_session(tls, resumed);
        if (SSL_connect(tls) == 1) {
            std::string request = "GET /a HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            SSL_write(tls, request.data(), static_cast<int>(request.size()));
            // The session tickets come after the handshake: read the whole reply (its body is "{}") to have them.
            std::string received;
            char buffer[4096];
            int count = 0;
            while (!received.ends_with("\r\n\r\n{}") && (count = SSL_read(tls, buffer, sizeof buffer)) > 0)
                received.append(buffer, static_cast<size_t>(count));
            SSL_shutdown(tls);
            outcome.group = SSL_get_negotiated_group(tls);
            outcome.isResumed = SSL_session_reused(tls) == 1;
            outcome.session = SSL_get1_session(tls);
        }
        SSL_free(tls);
        ::close(socket);
        return outcome;
    };
    auto first = exchange(nullptr);
    ASSERT_TRUE(first.session) << "the handshake failed";
    EXPECT_EQ(first.group, NID_X25519);
    EXPECT_FALSE(first.isResumed);
    auto second = exchange(first.session);
    EXPECT_TRUE(second.isResumed);
    SSL_SESSION_free(first.session);
    SSL_SESSION_free(second.session);
}

TEST(FakeServer, TheAuthorityFileIsMadeInAFolderOfItsOwnAndGoesWithTheServer)
{
    // What another user, or an earlier run that was killed, left at every name a process of this id could have
    // taken in the shared temporary folder: a link to a file of theirs and a file this user cannot write.
    auto shared = std::filesystem::temp_directory_path();
    auto victim = shared / ("tulo-test-victim-" + std::to_string(::getpid()));
    std::ofstream(victim) << "theirs";
    std::vector<std::filesystem::path> planted;
    for (int serial = 0; serial < 64; ++serial) {
        auto name
            = shared / ("tulo-test-authority-" + std::to_string(::getpid()) + "-" + std::to_string(serial) + ".pem");
        std::error_code ignored;
        if (serial % 2 == 0)
            std::filesystem::create_symlink(victim, name, ignored);
        else
            std::filesystem::create_directory(name, ignored);
        planted.push_back(name);
    }

    std::string file;
    std::string folder;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        FakeBackEnd secure({ .transport = FakeBackEnd::Transport::HTTPS });
        ASSERT_TRUE(secure.start());
        file = secure.certificateAuthorityFile();
        folder = std::filesystem::path(file).parent_path().string();
        auto folderStatus = std::filesystem::symlink_status(folder);
        EXPECT_TRUE(std::filesystem::is_directory(folderStatus));
        EXPECT_EQ(folderStatus.permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
        auto fileStatus = std::filesystem::symlink_status(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(fileStatus));
        EXPECT_EQ(fileStatus.permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "the file goes with its server";
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "theirs");

    std::error_code ignored;
    for (const auto& name : planted)
        std::filesystem::remove(name, ignored);
    std::filesystem::remove(victim, ignored);
}
