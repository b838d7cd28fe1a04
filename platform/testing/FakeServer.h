#pragma once

#include "platform/testing/FakeBackEnd.h"

#include <cstddef>
#include <functional>
#include <string>

// OpenSSL's certificate and key, by the names its own types header gives them: the header stays in the sources.
typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

// The fake back end's HTTP(S) server: a module of its own (libtulo_fake_server.so), which the fake back end loads
// when it first starts a server. The server library and the TLS library under it then cost a program nothing at
// start (their set-up at load was some tenth of the app's), and a run against a real back end never loads them.
// The module and its user share only what this header declares: plain data, standard types and virtual calls, so
// the module needs no symbol of the program that loads it.

// A request as the server read it: the fields the client sent (none the server library adds), the raw body.
struct FakeServerRequest {
    std::string method {};
    std::string target {}; // Path and query, as sent.
    RecordedRequest::Fields headers {};
    std::string body {};
};

struct FakeServerSettings {
    // HTTPS with this certificate and key when both are set (the server takes references of its own), else HTTP.
    X509* certificate { nullptr };
    EVP_PKEY* key { nullptr };
    // A request whose body is longer is answered 413 without being served; no limit when 0.
    size_t maximumBodyBytes { 0 };
    // The most threads at work at once (more connections wait for one; one that only holds a kept connection open
    // between requests does not count); the server library's own number when 0.
    size_t maximumThreads { 0 };
    // How long a kept connection stays open without a request, in seconds of real time.
    long keptConnectionSeconds { 2 };
    // The reply to a request, made on a server thread.
    std::function<FakeReply(FakeServerRequest&&)> serve {};
    // Run on a server thread about to wait with nothing to serve; none when empty.
    std::function<void()> idle {};
};

// A server on 127.0.0.1 with an ephemeral port, serving on threads of its own until stopped or destroyed.
class FakeServer {
public:
    virtual ~FakeServer() = default;
    virtual int port() const = 0;
    // Stops serving and waits for the server's threads; a second call does nothing.
    virtual void stop() = 0;
    // The CPU time its threads spent serving connections (TLS included), in seconds: a run of the app that carries
    // its back end in-process counts this apart, since a phone's back end runs elsewhere.
    virtual double servingCpuSeconds() const = 0;
    // How many connections it has closed, its client's or its own, since it started.
    virtual size_t endedConnectionCount() const = 0;
};

// The module's one entry point: a server that runs, or nullptr when it could not be set up.
using FakeServerStartFunction = FakeServer* (*)(const FakeServerSettings& settings);
constexpr const char* fakeServerStartName = "tuloStartFakeServer";
