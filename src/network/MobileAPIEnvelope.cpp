#include "src/network/MobileAPIEnvelope.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TuloJSON.h"
#include "src/network/TLBCommonCryptoTulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>

namespace MobileAPIEnvelope {

namespace {

    constexpr const char* dataSaverKey = "isOpenShengliuLiang";
    // The session cookie enters the signature only when it is longer than this many characters...
    constexpr size_t shortestSigningSCN = 8;
    // ...and only this many of its characters.
    constexpr size_t signingSCNLength = 32;

}

Json gparamsObject(ProvincialFlowMember provincialFlow)
{
    // The request code may run before the app info was set up; the device facts are the same object either way.
    auto appInfo = TLBAppInfo::shared();
    Ref<TLBaseAppInfo> device = appInfo->baseInfo ? appInfo->baseInfo : TLBaseAppInfo::shared();
    Json members = Json::object();
    members["phoneMac"] = device->strUDID;
    members["phoneImei"] = device->strUDID;
    members["channelID"] = device->strChannel;
    members["phoneUUID"] = device->strUDID;
    members["screen"] = device->strScreenPixWH;
    members["network"] = device->strNetType();
    members["phoneType"] = device->strModel;
    members["system"] = device->strSysVersion;
    members["gdf"] = TLBaseAppInfo::shared()->strDeviceFingerprints();
    if (provincialFlow == ProvincialFlowMember::Include)
        members["isProvincialFlow"] = TLBTool::getNSUserDefaultsBoolForKey(dataSaverKey) ? "Y" : "N";
    return members;
}

std::string gparams(ProvincialFlowMember provincialFlow)
{
    // Every request sends it, and the facts rarely change within a run: the text of the last facts is kept and
    // written again only when they differ.
    struct Written {
        std::mutex mutex;
        Json members; // Guarded by mutex.
        std::string text; // Guarded by mutex.
    };
    static Written written;
    auto members = gparamsObject(provincialFlow);
    std::lock_guard lock(written.mutex);
    if (members != written.members || written.text.empty()) {
        written.text = TuloJSON::JSONRepresentation(members).value_or("");
        written.members = std::move(members);
    }
    return written.text;
}

std::string tsp()
{
    auto seconds = static_cast<long long>(std::floor(Clock::now()));
    return std::to_string(seconds) + "-1";
}

std::string signingSCN(const std::optional<std::string>& scn)
{
    if (!scn || Text::utf16Length(*scn) < shortestSigningSCN)
        return {};
    if (Text::utf16Length(*scn) > signingSCNLength)
        return Text::substringToIndex(*scn, signingSCNLength);
    return *scn;
}

std::optional<std::string> pathAfterLastSlash(std::string_view text)
{
    auto slash = text.rfind('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    return std::string(text.substr(slash + 1));
}

std::string sign(std::string_view data, std::string_view scn, std::string_view tsp, std::string_view path)
{
    return TLBCommonCryptoTulo::hmacSha1EncryptJson(data, { std::string(tsp), std::string(path), std::string(scn) });
}

}
