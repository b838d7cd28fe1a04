// The cost of the mobile API's envelope and of one request round trip. BuildAndSign builds one form POST as the
// transport does (parameters to the pretty "body", headers, cookies, the signature "sn", the form body), without
// sending it. RoundTrip sends that POST through the form-POST stack to a loopback server and waits for its
// callback; BareCurl sends the same bytes with a reused libcurl handle. The stack should stay within a small
// factor of bare libcurl: the difference is queue hops, the reply check and the callbacks. QueueHandOffs measures
// the hops alone.

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TuloJSON.h"
#include "src/network/SBRequest.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Sandbox.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/NSHTTPCookie.h"

#include <curl/curl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include "bench/BenchInstructions.h"

#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* path = "/mobile/product/goodsShow.jsp";
const std::string reply = R"({"isSuccess":"Y","goodsNo":"100012345","price":"129.00","stock":17})";

class BenchRequest : public SBRequest {
    TULO_OBJECT(BenchRequest, SBRequest)
public:
    std::string url;
    std::string getStrRequestURL() override { return url; }
    Json getDicParam() override
    {
        return { { "goodsNo", "100012345" }, { "skuID", "1000123450001" }, { "provinceId", "11000000" },
            { "cityId", "11010000" }, { "districtId", "11010200" }, { "townId", "110102002" }, { "isFromCart", false },
            { "pageSource", "首页-推荐" } };
    }
};

// A loopback server that answers every form POST with the same reply, on its own thread.
class LoopbackServer {
public:
    LoopbackServer()
    {
        _server.Post(path, [](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply, "application/json");
        });
        // Without it the reply's head and body wait for delayed acknowledgements and every figure is the same.
        _server.set_tcp_nodelay(true);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer()
    {
        _server.stop();
        _thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    int _port { 0 };
    std::thread _thread;
};

// A sandbox of its own, a signed-in jar and the device facts, as after start-up.
struct Environment {
    Environment()
    {
        auto root = std::filesystem::temp_directory_path() / ("tulo-bench-network-" + std::to_string(::getpid()));
        Sandbox::setRoot(root.string());
        NSRunLoop::mainRunLoop();
        TLBAppInfo::shared()->initInfo();
        TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties({ { "Name", "SCN" },
            { "Value", "0123456789abcdef0123456789abcdef01234567" }, { "Domain", "127.0.0.1" }, { "Path", "/" } }) });
        _root = root;
    }
    ~Environment() { std::filesystem::remove_all(_root); }
    LoopbackServer server;

private:
    std::filesystem::path _root;
};

Environment& environment()
{
    static Environment shared;
    return shared;
}

void BuildAndSign(benchmark::State& state)
{
    auto& env = environment();
    auto request = std::make_shared<BenchRequest>();
    request->url = env.server.url();
    // Under callgrind run with --collect-atstart=no, only the loop is collected, as a part named
    // "bench BuildAndSign ITERATIONS".
    InstructionCollection::setTimedPart(true);
    for (auto _ : state) {
        auto wire = HTTPRequest::requestWithURL(request->url);
        request->addRequestHeader(*wire);
        request->setCookiesWithRequest(*wire);
        auto body = TuloJSON::prettyJSONString(request->getDicParam()).value_or("");
        wire->addPostValue("sn", request->getPublicSign(*wire, body, 0));
        wire->requestMethod = "POST";
        wire->addPostValue("body", body);
        request->setUserAgentString(*wire);
        (void)wire->buildPostBody();
        wire->buildRequestHeaders();
        benchmark::DoNotOptimize(wire->postBody());
    }
    InstructionCollection::setTimedPart(false);
    auto part = "bench BuildAndSign " + std::to_string(state.iterations());
    TULO_BENCH_DUMP_INSTRUCTIONS(part.c_str());
    (void)part;
}
BENCHMARK(BuildAndSign);

void RoundTrip(benchmark::State& state)
{
    auto& env = environment();
    auto request = std::make_shared<BenchRequest>();
    request->url = env.server.url();
    int completed = 0;
    // The blocks are let go once a request ends: each round trip hands them again.
    auto send = [&] {
        request->reqWithView(
            nullptr, [&](TLBaseDataRequest&) { ++completed; }, [&](TLBaseDataRequest&) { ++completed; });
    };
    send();
    NSRunLoop::mainRunLoop().runUntil([&] { return completed == 1; }, 10);
    InstructionCollection::setTimedPart(true);
    for (auto _ : state) {
        int target = completed + 1;
        send();
        if (!NSRunLoop::mainRunLoop().runUntil([&] { return completed == target; }, 10)) {
            state.SkipWithError("the round trip did not complete");
            break;
        }
    }
    InstructionCollection::setTimedPart(false);
    auto part = "bench RoundTrip " + std::to_string(state.iterations());
    TULO_BENCH_DUMP_INSTRUCTIONS(part.c_str());
    (void)part;
}
// Both round trips count the CPU of the whole process: the stack's work is spread over its threads (the request is
// signed on a global queue, sent on the transfer thread, its reply checked on a global queue), and the loopback
// server's share is the same in both.
BENCHMARK(RoundTrip)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The floor under RoundTrip: the five hand-offs a request makes between threads, with no work in them. It is
// sent from the main thread to a global queue, which starts the transfer on the transfer thread; the reply comes
// back to the main thread to be checked, goes to a global queue for the reply hooks and back to the main thread
// for the callbacks. A serial queue stands in for the transfer thread.
void QueueHandOffs(benchmark::State& state)
{
    environment();
    auto transfer = DispatchQueue::serial("QueueHandOffs");
    int completed = 0;
    InstructionCollection::setTimedPart(true);
    for (auto _ : state) {
        int target = completed + 1;
        DispatchQueue::global()->async([&completed, transfer] {
            transfer->async([&completed] {
                DispatchQueue::main()->async([&completed] {
                    DispatchQueue::global()->async(
                        [&completed] { DispatchQueue::main()->async([&completed] { ++completed; }); });
                });
            });
        });
        if (!NSRunLoop::mainRunLoop().runUntil([&] { return completed == target; }, 10)) {
            state.SkipWithError("the hand-offs did not complete");
            break;
        }
    }
    InstructionCollection::setTimedPart(false);
    auto part = "bench QueueHandOffs " + std::to_string(state.iterations());
    TULO_BENCH_DUMP_INSTRUCTIONS(part.c_str());
    (void)part;
}
BENCHMARK(QueueHandOffs)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

size_t discard(char*, size_t size, size_t count, void* sink)
{
    static_cast<std::string*>(sink)->append(static_cast<size_t>(size * count), '\0');
    return size * count;
}

void BareCurl(benchmark::State& state)
{
    auto& env = environment();
    // The same bytes the stack sends: build them once through the stack itself.
    auto request = std::make_shared<BenchRequest>();
    request->url = env.server.url();
    auto wire = HTTPRequest::requestWithURL(request->url);
    request->addRequestHeader(*wire);
    request->setCookiesWithRequest(*wire);
    auto body = TuloJSON::prettyJSONString(request->getDicParam()).value_or("");
    wire->addPostValue("sn", request->getPublicSign(*wire, body, 0));
    wire->addPostValue("body", body);
    request->setUserAgentString(*wire);
    (void)wire->buildPostBody();
    wire->buildRequestHeaders();

    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : wire->requestHeaders())
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    std::string received;
    curl_easy_setopt(curl, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, wire->postBody().c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(wire->postBody().size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    InstructionCollection::setTimedPart(true);
    for (auto _ : state) {
        received.clear();
        if (curl_easy_perform(curl) != CURLE_OK || received.size() != reply.size()) {
            state.SkipWithError("the bare transfer failed");
            break;
        }
    }
    InstructionCollection::setTimedPart(false);
    auto part = "bench BareCurl " + std::to_string(state.iterations());
    TULO_BENCH_DUMP_INSTRUCTIONS(part.c_str());
    (void)part;
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}
BENCHMARK(BareCurl)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}

BENCHMARK_MAIN();
