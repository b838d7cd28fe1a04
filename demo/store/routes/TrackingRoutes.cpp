// The store's side of the app's install activation report and crash feedback: the activation is checked as
// the advertising service checks it and counted per device, the crash logs are kept for the run.

#include "demo/store/DemoStore.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

namespace {

// A text member of the call's body; "" when missing or not a text.
std::string demoTrackingText(const Json& body, const char* key)
{
    auto found = body.is_object() ? body.find(key) : body.end();
    return body.is_object() && found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Upper-case hex MD5 of the report's values in order, then the activation key of the settings.
std::string demoActivationSign(const Json& body)
{
    std::string text;
    for (auto* key : { "mac", "udId", "openId", "mobileSystem", "versions", "appId" })
        text += demoTrackingText(body, key);
    auto key = NSBundle::mainBundle()->setting("TLBCommonCrypto.keyOfActivaion");
    text += key.is_string() ? key.get<std::string>() : std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    return Encoding::hexEncode(
        std::string_view(reinterpret_cast<const char*>(digest), length), Encoding::HexCase::Upper);
}

}

DEMO_STORE_ROUTES(tracking)
{
    store.route("POST", "/mobilead/active.ashx", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto body = call.body();
        if (!body.is_object() || demoTrackingText(body, "sign") != demoActivationSign(body)) {
            Log::warning("demo store: an activation report with a bad signature");
            return DemoReply::json({ { "isSuccess", "N" } });
        }
        auto& activations = state.section("activation");
        auto device = demoTrackingText(body, "udId");
        activations[device] = activations.value(device, 0) + 1;
        return DemoReply::json({ { "isSuccess", "Y" } });
    });
    store.route("POST", "/MobileFeedback/CollapseFeedback.ashx", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto& feedback = state.section("crashFeedback");
            if (!feedback.contains("crashLogs"))
                feedback["crashLogs"] = Json::array();
            feedback["crashLogs"].push_back(demoTrackingText(call.body(), "crashLogs"));
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
