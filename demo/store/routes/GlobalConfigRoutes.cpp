// The store's side of the launch: the global configuration (its reply file, with the store's host names signed
// and a start picture valid for a year from now), the outer-address service and the device fingerprint service.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"


#include "platform/core/Encoding.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

namespace {

constexpr double demoShellSecondsPerYear = 365.0 * 24 * 3600;
// An address of the documentation range: the device's public address as the demo store sees it.
constexpr const char* demoShellOuterAddress = "203.0.113.7";

// The reply file's configuration, with "w"/"s" naming the store's hosts and the start picture's expiry.
DemoReply demoShellGlobalConfig()
{
    Json reply = DemoJson::dataFile("/mobile/supplement/globalConfig.jsp.json");
    if (!reply.is_object())
        return DemoReply::failure("配置暂不可用");
    std::string names;
    for (auto& host : DemoStore::hostsOfSettings())
        names += (names.empty() ? "" : "@") + host;
    auto encoded = Encoding::base64Encode(names);
    reply["w"] = encoded;
    reply["s"] = Text::lowercase(DemoCrypto::hmacSha1Upper(encoded, DemoCrypto::key("keyOfPublicYQ")));
    if (reply.contains("platformConfig") && reply["platformConfig"].is_object()) {
        reply["platformConfig"]["appStartImageExpirationDate"]
            = DemoClock::text("%Y-%m-%d %H:%M:%S", demoShellSecondsPerYear);
    }
    return DemoReply::json(reply);
}

// The report is answered with a fingerprint only when its digest matches the facts it carries.
DemoReply demoShellFingerprint(const DemoCall& call)
{
    auto body = call.body();
    auto attr = body.is_object() && body.contains("attr") && body["attr"].is_string() ? body["attr"].get<std::string>()
                                                                                      : std::string();
    auto digest = body.is_object() && body.contains("sha1") && body["sha1"].is_string() ? body["sha1"].get<std::string>()
                                                                                        : std::string();
    auto facts = Encoding::base64Decode(attr);
    auto expected = facts ? DemoCrypto::sha1Upper(DemoCrypto::key("keyOfDeviceFingerprint") + *facts) : std::string();
    if (expected.empty() || Text::lowercase(expected) != digest || !Json::accept(*facts)) {
        Log::warning("demo store: a device report whose digest does not match its facts");
        return DemoReply::failure("设备信息校验失败");
    }
    auto fingerprint = DemoCrypto::sha1Upper(*facts);
    return DemoReply::json({ { "isSuccess", "Y" }, { "data", "demo-" + Text::lowercase(fingerprint).substr(0, 24) } });
}

}

DEMO_STORE_ROUTES(globalConfig)
{
    store.route("POST", "/mobile/supplement/globalConfig.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) { return demoShellGlobalConfig(); });
    store.route("GET", "/ip", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        DemoReply reply;
        reply.contentType = "text/plain";
        reply.body = std::string(demoShellOuterAddress) + "\n";
        return reply;
    });
    store.route("POST", "/appfp.htm", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) { return demoShellFingerprint(call); });
}
