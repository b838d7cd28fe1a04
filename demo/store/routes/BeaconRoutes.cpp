// The store's side of the app's beacons and of the check whether a login needs a picture captcha (it does once the
// account tried last has failed as often as the login route counts before asking for it): each parameter must
// decipher, with the key the app shares with the store, to a device id (or to "" for a device without one).

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"


#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

// A 1 × 1 transparent PNG: the logo the beacons ask for.
const std::string& demoBeaconPicture()
{
    static const std::string picture(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x00\x02\x00"
        "\x00\x05\x00\x01\x7a\x5e\xab\x3f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        68);
    return picture;
}

// The device id a parameter deciphers to, when it is one: letters, digits and "-", or "" for no id.
std::optional<std::string> demoDeviceId(const Json& cipher, const std::string& key)
{
    if (!cipher.is_string())
        return std::nullopt;
    auto text = DemoCrypto::desOpen(cipher.get<std::string>(), key);
    if (!text || text->size() > 64)
        return std::nullopt;
    bool isDeviceId
        = std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    return isDeviceId ? text : std::nullopt;
}

}

DEMO_STORE_ROUTES(beacons)
{
    store.route("POST", "/mobile/images/logo/mobileLogo.png", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            bool isOneLetter = body.is_object() && body.size() == 1
                && (body.contains("s") || body.contains("h") || body.contains("l"));
            auto deviceId = isOneLetter ? demoDeviceId(body.begin().value(), DemoCrypto::key("keyOfMD")) : std::nullopt;
            if (!deviceId) {
                Log::warning("demo store: a beacon without one letter and a sound device id");
                return DemoReply::failure("参数错误");
            }
            auto& beacons = state.section("beacons");
            auto letter = body.begin().key();
            beacons[letter] = beacons.value(letter, 0) + 1;
            return DemoReply { .contentType = "image/png", .body = demoBeaconPicture() };
        });
    store.route("POST", "/mobile/profile/checkIsNeedCaptcha.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto cipher = body.is_object() ? body.value("c", Json()) : Json();
            if (!demoDeviceId(cipher, DemoCrypto::key("keyOfMDYZM"))) {
                Log::warning("demo store: a captcha check without a sound device id");
                return DemoReply::failure("参数错误");
            }
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "isNeedCaptcha", DemoMember::loginNeedsCaptcha(state) ? "Y" : "N" } });
        });
}
