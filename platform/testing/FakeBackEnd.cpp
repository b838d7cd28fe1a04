/*
 * Runs a scripted HTTP or HTTPS server for tests on top of a server module that is loaded at run
 * time. Starting it makes fresh certificates when TLS is wanted, writes the authority's to a file
 * for the client, and gives the module a callback into Impl::serve. That callback runs on the
 * server's threads: it parses and records the request, picks a handler, and then waits out a delay
 * or a hold before it answers. One mutex guards the routes, the records and the stop and release
 * marks, and one condition variable wakes both the tests and the waiting replies. Stopping raises
 * the stop mark before it halts the server, so that waiting replies can finish.
 */
#include "platform/testing/FakeBackEnd.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/HeapTrim.h"
#include "platform/core/Log.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPHeaders.h"
#include "platform/testing/FakeServer.h"

#include <arpa/inet.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// The first match wins when a name occurs more than once; the later values can still be read from
// the list itself.
std::optional<std::string> findField(const RecordedRequest::Fields& fields, const std::string& name, bool ignoringCase)
{
    for (const auto& [fieldName, value] : fields) {
        if (ignoringCase ? HTTPHeaders::namesMatch(fieldName, name) : fieldName == name)
            return value;
    }
    return std::nullopt;
}

std::string trimmed(std::string text)
{
    auto start = text.find_first_not_of(" \t");
    auto end = text.find_last_not_of(" \t");
    // Text of nothing but blanks has no first character to keep, and substr would throw on npos,
    // so it becomes an empty string.
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// The value of `name="..."` (or unquoted) inside a header value such as a content disposition.
std::optional<std::string> headerParameter(const std::string& headerValue, const std::string& name)
{
    size_t position = 0;
    while ((position = headerValue.find(name + "=", position)) != std::string::npos) {
        // The name must stand at the start of a parameter. Looking for "name" in `form-data;
        // filename="a.txt"; name="f"` first hits the tail of "filename", where the character
        // before is an "e"; that hit is passed over and the search goes on to "f".
        bool startsParameter = position == 0 || headerValue[position - 1] == ';' || headerValue[position - 1] == ' ';
        position += name.size() + 1;
        if (!startsParameter)
            continue;
        if (position < headerValue.size() && headerValue[position] == '"') {
            auto close = headerValue.find('"', position + 1);
            return headerValue.substr(
                position + 1, close == std::string::npos ? std::string::npos : close - position - 1);
        }
        auto end = headerValue.find(';', position);
        return trimmed(headerValue.substr(position, end == std::string::npos ? std::string::npos : end - position));
    }
    return std::nullopt;
}

// Walks from delimiter to delimiter and adds each complete part to the request. Malformed input
// ends the walk without an error: the parts already read stay, and a part with no delimiter after
// it is dropped.
void parseMultipart(const std::string& body, const std::string& boundary, RecordedRequest& request)
{
    std::string delimiter = "--" + boundary;
    size_t position = body.find(delimiter);
    while (position != std::string::npos) {
        position += delimiter.size();
        // Two dashes right after the delimiter mark the end of the body; whatever follows them is
        // ignored.
        if (body.compare(position, 2, "--") == 0)
            return;
        if (body.compare(position, 2, "\r\n") != 0)
            return;
        position += 2;
        auto headEnd = body.find("\r\n\r\n", position);
        if (headEnd == std::string::npos)
            return;
        // The line break before a delimiter belongs to the delimiter, not to the content.
        // Searching for both together keeps line breaks inside a file's data, and a part with no
        // content still matches at once.
        auto next = body.find("\r\n" + delimiter, headEnd + 4);
        if (next == std::string::npos)
            return;
        std::string disposition;
        std::string contentType;
        std::string head = body.substr(position, headEnd - position);
        size_t lineStart = 0;
        while (lineStart <= head.size()) {
            auto lineEnd = head.find("\r\n", lineStart);
            auto line = head.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
            auto colon = line.find(':');
            if (colon != std::string::npos) {
                auto name = line.substr(0, colon);
                auto value = trimmed(line.substr(colon + 1));
                if (HTTPHeaders::namesMatch(name, "Content-Disposition"))
                    disposition = value;
                else if (HTTPHeaders::namesMatch(name, "Content-Type"))
                    contentType = value;
            }
            // The head was cut before its blank line, so its last line has no line break behind it
            // and has to be handled before the loop ends.
            if (lineEnd == std::string::npos)
                break;
            lineStart = lineEnd + 2;
        }
        auto content = body.substr(headEnd + 4, next - headEnd - 4);
        auto name = headerParameter(disposition, "name").value_or("");
        // The presence of a file name makes the part a file, even when that name is empty. Other
        // parts become form fields, and the two lists each keep the order of the body.
        if (auto fileName = headerParameter(disposition, "filename"))
            request.files.push_back({ name, *fileName, contentType, content });
        else
            request.formFields.emplace_back(name, content);
        // Steps over the line break only, which leaves the position on the delimiter, where the
        // top of the loop expects it.
        position = next + 2;
    }
}

// Keys and certificates made at test time with OpenSSL's own API.
struct Credentials {
    EVP_PKEY* authorityKey { nullptr };
    X509* authority { nullptr };
    EVP_PKEY* serverKey { nullptr };
    X509* server { nullptr };

    Credentials() = default;
    Credentials(const Credentials&) = delete;
    Credentials& operator=(const Credentials&) = delete;
    // Frees what was made so far: OpenSSL's free functions accept null, so a set that
    // makeCredentials gave up on halfway is released by the same code. Copying is ruled out
    // because two owners would free the same objects.
    ~Credentials()
    {
        X509_free(server);
        EVP_PKEY_free(serverKey);
        X509_free(authority);
        EVP_PKEY_free(authorityKey);
    }
};

// Builds the extension from OpenSSL's textual form. The context names both certificates because
// "hash" is worked out from the subject's key and "keyid" is read from the issuer's certificate.
bool addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    context.db = nullptr; // X509V3_set_ctx_nodb
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not the adding worked.
    X509_EXTENSION_free(extension);
    return added;
}

// The result is unsigned and belongs to the caller, who adds the extensions first and signs last,
// since the signature covers them. Without an issuer the certificate names itself as its issuer,
// as a root does.
X509* makeCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, long serial)
{
    X509* certificate = X509_new();
    if (!certificate)
        return nullptr;
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    // The TLS library checks validity against real time, whatever the test's clock says.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 30 * 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : name);
    return certificate;
}

bool makeCredentials(Credentials& credentials, const std::vector<std::string>& hostNames)
{
    // Shared by all servers of the process. The authorities all carry the same name, and a client
    // may tell certificates apart by issuer and serial number, so a number must not come up twice.
    static std::atomic<long> serial { 1 };
    credentials.authorityKey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    credentials.serverKey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (!credentials.authorityKey || !credentials.serverKey)
        return false;

    credentials.authority
        = makeCertificate(credentials.authorityKey, "Tulo Test Authority", nullptr, nullptr, serial++);
    if (!credentials.authority)
        return false;
    X509* authority = credentials.authority;
    // The authority needs its key identifier before the server's certificate is made, because the
    // "keyid" extension below copies it from here.
    if (!addExtension(authority, authority, NID_basic_constraints, "critical,CA:TRUE")
        || !addExtension(authority, authority, NID_key_usage, "critical,keyCertSign,cRLSign")
        || !addExtension(authority, authority, NID_subject_key_identifier, "hash")
        || X509_sign(authority, credentials.authorityKey, EVP_sha256()) == 0)
        return false;

    std::string alternativeNames;
    for (const auto& host : hostNames) {
        unsigned char address[16];
        bool isAddress
            = inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
        alternativeNames += (alternativeNames.empty() ? "" : ",") + std::string(isAddress ? "IP:" : "DNS:") + host;
    }
    credentials.server = makeCertificate(credentials.serverKey, hostNames.empty() ? "server" : hostNames.front(),
        authority, credentials.authorityKey, serial++);
    if (!credentials.server)
        return false;
    X509* server = credentials.server;
    return addExtension(server, authority, NID_basic_constraints, "critical,CA:FALSE")
        && addExtension(server, authority, NID_key_usage, "critical,digitalSignature,keyEncipherment")
        && addExtension(server, authority, NID_ext_key_usage, "serverAuth")
        && addExtension(server, authority, NID_authority_key_identifier, "keyid")
        && (alternativeNames.empty() || addExtension(server, authority, NID_subject_alt_name, alternativeNames.c_str()))
        && X509_sign(server, credentials.authorityKey, EVP_sha256()) != 0;
}

// The server module's entry, loaded with the module when the first server starts (a plug-in of ours built beside the
// program, not a system library); nothing when it cannot be loaded, with the reason logged.
FakeServerStartFunction fakeServerStart()
{
    // The static runs the loading once, even when several threads arrive together, and keeps its
    // outcome. A failure is kept as well, so later starts fail without another attempt. The module
    // stays loaded, as the entry and the servers it makes live in its code.
    static const FakeServerStartFunction start = []() -> FakeServerStartFunction {
        void* module = dlopen(TULO_FAKE_SERVER_MODULE, RTLD_NOW | RTLD_LOCAL);
        void* entry = module ? dlsym(module, fakeServerStartName) : nullptr;
        if (!entry) {
            const char* reason = dlerror();
            Log::warning(std::string("Could not load the fake server: ") + (reason ? reason : "unknown reason"));
            return nullptr;
        }
        return reinterpret_cast<FakeServerStartFunction>(entry);
    }();
    return start;
}

// The authority in a new file of a new folder, both made for this server alone (mode 0700 and 0600), so that neither
// a planted link nor another user's leftover of the shared temporary folder can take the file's place. Answers the
// file and its folder, or nothing; a folder made for a file that could not be written is gone again.
std::optional<std::pair<std::string, std::string>> writeCertificateInFolderOfItsOwn(X509* certificate)
{
    std::error_code error;
    auto folder = (std::filesystem::temp_directory_path(error) / "tulo-test-authority-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so the string holds the real folder
    // from here on; mkstemp does the same for the file below.
    if (error || !::mkdtemp(folder.data()))
        return std::nullopt;
    auto path = folder + "/authority-XXXXXX";
    int descriptor = ::mkstemp(path.data());
    std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "w");
    bool written = file && PEM_write_X509(file, certificate) == 1;
    if (file)
        written = std::fclose(file) == 0 && written;
    else if (descriptor >= 0)
        ::close(descriptor);
    if (!written) {
        std::filesystem::remove_all(folder, error);
        return std::nullopt;
    }
    return std::pair { path, folder };
}

}

std::optional<std::string> RecordedRequest::header(const std::string& name) const
{
    return findField(headers, name, true);
}

std::optional<std::string> RecordedRequest::cookie(const std::string& name) const
{
    return findField(cookies, name, false);
}

std::optional<std::string> RecordedRequest::field(const std::string& name) const
{
    return findField(formFields, name, false);
}

std::optional<std::string> RecordedRequest::queryField(const std::string& name) const
{
    return findField(queryFields, name, false);
}

struct FakeBackEnd::Impl {
    explicit Impl(Options givenOptions)
        : options(std::move(givenOptions))
    {
    }

    FakeReply serve(FakeServerRequest&& request);

    // Fixed at construction, so the server's threads read it without the lock.
    const Options options;
    std::unique_ptr<FakeServer> server;
    // 0 until the first start. Stopping leaves it as it is, and the next start puts the new
    // server's port here.
    int port { 0 };
    std::string authorityFile;
    std::string authorityFolder; // Made for the file alone, and removed with it.

    void removeAuthorityFile()
    {
        std::error_code ignored;
        if (!authorityFolder.empty())
            std::filesystem::remove_all(authorityFolder, ignored);
        authorityFile.clear();
        authorityFolder.clear();
    }

    mutable std::mutex mutex;
    // Its waiters wait for different things, an arrival, a release or the stop, so it has to be
    // signalled with notify_all; waking a single one could pick a thread that has nothing to do.
    mutable std::condition_variable changed; // Waited on under mutex: a new request, or the stop.
    bool isStopping { false }; // guarded by mutex
    uint64_t releases { 0 }; // guarded by mutex; each releaseHeldReplies counts one.
    std::map<std::pair<std::string, std::string>, Handler> routes; // guarded by mutex
    Handler otherRoutes; // guarded by mutex
    std::deque<RecordedRequest> received; // guarded by mutex
    size_t receivedCount { 0 }; // guarded by mutex
};

// Splits the target at the first "?", so "/cart?id=3" gives the path "/cart" and the query "id=3".
// The header fields have to be in place before the cookies and the body are read, as both look up
// their field through header().
RecordedRequest FakeBackEnd::recordedRequest(std::string method, const std::string& target,
    RecordedRequest::Fields headers, std::string body, Transport transport)
{
    RecordedRequest recorded;
    recorded.method = std::move(method);
    auto questionMark = target.find('?');
    recorded.path = target.substr(0, questionMark);
    if (questionMark != std::string::npos)
        recorded.query = target.substr(questionMark + 1);
    recorded.queryFields = FormEncoding::decodeURLEncoded(recorded.query);
    recorded.isTLS = transport == Transport::HTTPS;
    recorded.headers = std::move(headers);
    if (auto cookieHeader = recorded.header("Cookie")) {
        size_t start = 0;
        while (start <= cookieHeader->size()) {
            auto end = cookieHeader->find(';', start);
            auto pair
                = trimmed(cookieHeader->substr(start, end == std::string::npos ? std::string::npos : end - start));
            auto equals = pair.find('=');
            if (!pair.empty())
                recorded.cookies.emplace_back(
                    pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    recorded.body = std::move(body);
    auto contentType = recorded.header("Content-Type").value_or("");
    // Only the start is compared, because parameters such as a character set or the boundary may
    // follow the type.
    if (contentType.rfind("application/x-www-form-urlencoded", 0) == 0)
        recorded.formFields = FormEncoding::decodeURLEncoded(recorded.body);
    else if (contentType.rfind("multipart/form-data", 0) == 0)
        parseMultipart(recorded.body, headerParameter(contentType, "boundary").value_or(""), recorded);
    return recorded;
}

// Runs on several server threads at once. Arrival is recorded and signalled before the handler
// runs, so a test can see a request whose reply is still being made, delayed or held.
FakeReply FakeBackEnd::Impl::serve(FakeServerRequest&& request)
{
    auto recorded = recordedRequest(std::move(request.method), request.target, std::move(request.headers),
        std::move(request.body), options.transport);
    Handler handler;
    // Taken with the arrival, under one lock: a test that saw the request arrive and then released the held replies
    // releases this one too.
    uint64_t releasesAtArrival = 0;
    {
        std::lock_guard lock(mutex);
        ++receivedCount;
        releasesAtArrival = releases;
        // The oldest record makes room before the new one goes in, so the list never exceeds the
        // limit. With a limit of 0 the request is still counted but not kept.
        if (options.maximumRecordedRequests > 0) {
            if (received.size() >= options.maximumRecordedRequests)
                received.pop_front();
            received.push_back(recorded);
        }
        // A HEAD request is answered from the GET route of its path, so a route registered under
        // "HEAD" is never matched.
        auto found = routes.find({ recorded.method == "HEAD" ? "GET" : recorded.method, recorded.path });
        // The handler is copied so that it can run after the lock is released. It may then call
        // back into the back end, to add a route for example, without a deadlock, and replacing
        // the route meanwhile does not destroy it under way.
        if (found != routes.end())
            handler = found->second;
        else
            handler = otherRoutes;
    }
    changed.notify_all();

    FakeReply reply;
    if (handler) {
        reply = handler(recorded);
    } else {
        reply.status = 404;
        reply.contentType.clear();
    }
    if (reply.delayMilliseconds > 0) {
        std::unique_lock lock(mutex);
        // New arrivals and releases wake this wait as well, but the predicate sends it back to
        // sleep for the rest of the time; only the stop ends it early.
        changed.wait_for(lock, std::chrono::milliseconds(reply.delayMilliseconds), [this] { return isStopping; });
    }
    if (reply.isHeld) {
        std::unique_lock lock(mutex);
        // Compares with the count taken at arrival. A request that came in at 2 goes once the
        // count is 3, even if that happened during its delay above, while one that arrives at 3
        // waits for the next release.
        changed.wait(lock, [&] { return isStopping || releases != releasesAtArrival; });
    }
    return reply;
}

FakeBackEnd::FakeBackEnd()
    : FakeBackEnd(Options {})
{
}

FakeBackEnd::FakeBackEnd(Options options)
    : _impl(std::make_unique<Impl>(std::move(options)))
{
}

FakeBackEnd::~FakeBackEnd()
{
    // The server must be gone before Impl is. Members are destroyed in reverse order, so the mutex
    // and the routes would otherwise go while the server's threads could still be using them.
    stop();
    _impl->removeAuthorityFile();
}

bool FakeBackEnd::start()
{
    // Starting a running back end changes nothing and counts as success.
    if (_impl->server)
        return true;
    auto startServer = fakeServerStart();
    if (!startServer)
        return false;
    {
        std::lock_guard lock(_impl->mutex);
        // Clears the mark of an earlier stop; if it stayed up, delays and holds would end at once
        // after a restart.
        _impl->isStopping = false;
    }
    FakeServerSettings settings;
    settings.maximumBodyBytes = _impl->options.maximumBodyBytes;
    settings.maximumThreads = _impl->options.maximumServerThreads;
    settings.keptConnectionSeconds = _impl->options.keptConnectionSeconds;
    // The plain pointer stays good for as long as the server runs: Impl sits on the heap at a
    // fixed address, and the destructor stops the server before freeing it.
    settings.serve = [impl = _impl.get()](FakeServerRequest&& request) { return impl->serve(std::move(request)); };
    // The server's threads make and free the replies: what they emptied goes back while they wait.
    settings.idle = [] { HeapTrim::releaseThreadFreePagesWhenIdle(); };
    // Declared outside the branch so that the certificate and key are still alive when the server
    // is started with them below.
    Credentials credentials;
    if (_impl->options.transport == Transport::HTTPS) {
        if (!makeCredentials(credentials, _impl->options.certificateHostNames))
            return false;
        // A restart makes a new authority, so the old file goes first. Clients have to read the
        // new file, as the old authority did not sign the new certificate.
        _impl->removeAuthorityFile();
        auto written = writeCertificateInFolderOfItsOwn(credentials.authority);
        if (!written)
            return false;
        std::tie(_impl->authorityFile, _impl->authorityFolder) = std::move(*written);
        // The server takes its own references to the certificate and the key.
        settings.certificate = credentials.server;
        settings.key = credentials.serverKey;
    }
    _impl->server.reset(startServer(settings));
    if (!_impl->server)
        return false;
    _impl->port = _impl->server->port();
    return true;
}

void FakeBackEnd::stop()
{
    if (!_impl->server)
        return;
    {
        std::lock_guard lock(_impl->mutex);
        // Set under the lock, so a thread that has just checked its predicate and is about to
        // sleep cannot miss the signal. This comes before the server's own stop because a held
        // reply has no time limit and would keep its thread waiting.
        _impl->isStopping = true;
    }
    _impl->changed.notify_all();
    _impl->server->stop();
    _impl->server.reset();
}

std::string FakeBackEnd::baseURL() const
{
    auto scheme = _impl->options.transport == Transport::HTTPS ? "https" : "http";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(_impl->port);
}

int FakeBackEnd::port() const { return _impl->port; }

// The figure comes from the running server and falls back to 0 after a stop, so read it first; the
// count of ended connections behaves the same.
double FakeBackEnd::servingCpuSeconds() const { return _impl->server ? _impl->server->servingCpuSeconds() : 0; }

size_t FakeBackEnd::endedConnectionCount() const { return _impl->server ? _impl->server->endedConnectionCount() : 0; }

// Empty for HTTP and before the first successful HTTPS start. The file outlives a stop and goes
// with the next HTTPS start or the destructor.
std::string FakeBackEnd::certificateAuthorityFile() const { return _impl->authorityFile; }

void FakeBackEnd::route(const std::string& method, const std::string& path, FakeReply reply)
{
    // Each matching request gets its own copy of the reply, so the route can answer any number of
    // times.
    route(method, path, [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void FakeBackEnd::route(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard lock(_impl->mutex);
    // Takes effect for requests that look up their route from now on; one already past that point
    // finishes with the handler it copied.
    _impl->routes[{ method, path }] = std::move(handler);
}

void FakeBackEnd::routeOthers(Handler handler)
{
    std::lock_guard lock(_impl->mutex);
    _impl->otherRoutes = std::move(handler);
}

std::vector<RecordedRequest> FakeBackEnd::requests() const
{
    std::lock_guard lock(_impl->mutex);
    // Copies, so the caller can go through them without the lock while new requests arrive.
    return { _impl->received.begin(), _impl->received.end() };
}

size_t FakeBackEnd::requestCount() const
{
    std::lock_guard lock(_impl->mutex);
    return _impl->receivedCount;
}

void FakeBackEnd::releaseHeldReplies()
{
    {
        std::lock_guard lock(_impl->mutex);
        // Held replies compare this count instead of a flag, so there is nothing to reset
        // afterwards, and requests that arrive later are held again.
        ++_impl->releases;
    }
    _impl->changed.notify_all();
}

bool FakeBackEnd::waitForRequests(size_t count, double timeoutSeconds) const
{
    std::unique_lock lock(_impl->mutex);
    // Returns at once when enough requests have already arrived. It goes by the running count, not
    // the kept records, so it also works when none are kept.
    return _impl->changed.wait_for(
        lock, std::chrono::duration<double>(timeoutSeconds), [&] { return _impl->receivedCount >= count; });
}

void FakeBackEnd::clearRequests()
{
    std::lock_guard lock(_impl->mutex);
    _impl->received.clear();
    // The count restarts with the records, so a following waitForRequests counts from here. Routes
    // and held replies are left alone.
    _impl->receivedCount = 0;
}
