#include "src/network/MobileAPIEnvelope.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TuloJSON.h"
#include "src/network/TLBCommonCryptoTulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>

namespace MobileAPIEnvelope {

namespace {

    constexpr const char* dataSaverKey = "isOpenShengliuLiang";
    // The session cookie enters the signature only when it is longer than this many characters...
    constexpr size_t shortestSigningSCN = 8;
    // ...and only this many of its characters.
    constexpr size_t signingSCNLength = 32;

}

namespace {

    // The device facts "gparams" is written from, in the order of its members.
    struct GparamsFacts {
        std::array<std::string, 9> texts;
        std::optional<bool> isProvincialFlow;
    };

    constexpr std::array<const char*, 9> gparamsNames
        = { "phoneMac", "phoneImei", "channelID", "phoneUUID", "screen", "network", "phoneType", "system", "gdf" };

    // The same facts where they lie: each request compares them with the last ones written, without a copy.
    struct GparamsSource {
        Ref<TLBaseAppInfo> device;
        std::string network;
        std::string fingerprints;
        std::optional<bool> isProvincialFlow;

        std::array<const std::string*, 9> texts() const
        {
            return { &device->strUDID, &device->strUDID, &device->strChannel, &device->strUDID, &device->strScreenPixWH,
                &network, &device->strModel, &device->strSysVersion, &fingerprints };
        }
        bool isWritten(const GparamsFacts& facts) const
        {
            auto own = texts();
            for (size_t index = 0; index < own.size(); ++index) {
                if (facts.texts[index] != *own[index])
                    return false;
            }
            return facts.isProvincialFlow == isProvincialFlow;
        }
        GparamsFacts facts() const
        {
            GparamsFacts copied;
            auto own = texts();
            for (size_t index = 0; index < own.size(); ++index)
                copied.texts[index] = *own[index];
            copied.isProvincialFlow = isProvincialFlow;
            return copied;
        }
    };

    GparamsSource gparamsSource(ProvincialFlowMember provincialFlow)
    {
        // The request code may run before the app info was set up; the device facts are the same object either way.
        auto appInfo = TLBAppInfo::shared();
        GparamsSource source { appInfo->baseInfo ? appInfo->baseInfo : TLBaseAppInfo::shared(), {}, {}, {} };
        source.network = source.device->strNetType();
        source.fingerprints = TLBaseAppInfo::shared()->strDeviceFingerprints();
        if (provincialFlow == ProvincialFlowMember::Include) {
            // Made once: every request reads the setting.
            static const std::string key = dataSaverKey;
            source.isProvincialFlow = TLBTool::getNSUserDefaultsBoolForKey(key);
        }
        return source;
    }

    Json gparamsOfFacts(const GparamsFacts& facts)
    {
        Json members = Json::object();
        for (size_t index = 0; index < gparamsNames.size(); ++index)
            members[gparamsNames[index]] = facts.texts[index];
        if (facts.isProvincialFlow)
            members["isProvincialFlow"] = *facts.isProvincialFlow ? "Y" : "N";
        return members;
    }

}

Json gparamsObject(ProvincialFlowMember provincialFlow)
{
    return gparamsOfFacts(gparamsSource(provincialFlow).facts());
}

std::string gparams(ProvincialFlowMember provincialFlow)
{
    // Every request sends it, and the facts rarely change within a run: the text of the last facts is kept and
    // written again only when they differ. Each of the two forms keeps its own, as the two stacks of requests that
    // send them take turns.
    struct Written {
        std::mutex mutex;
        std::optional<GparamsFacts> facts; // Guarded by mutex.
        std::string text; // Guarded by mutex.
    };
    static Written writtenForms[2];
    auto& written = writtenForms[provincialFlow == ProvincialFlowMember::Include ? 0 : 1];
    auto source = gparamsSource(provincialFlow);
    std::lock_guard lock(written.mutex);
    if (!written.facts || !source.isWritten(*written.facts)) {
        auto facts = source.facts();
        written.text = TuloJSON::JSONRepresentation(gparamsOfFacts(facts)).value_or("");
        written.facts = std::move(facts);
    }
    return written.text;
}

std::string tsp()
{
    auto seconds = static_cast<long long>(std::floor(Clock::now()));
    // Written in place: every request stamps one.
    char text[24];
    auto* end = std::to_chars(text, text + sizeof text - 2, seconds).ptr;
    *end++ = '-';
    *end++ = '1';
    return std::string(text, end);
}

std::string signingSCN(const std::optional<std::string>& scn)
{
    if (!scn)
        return {};
    // A session cookie is ASCII, whose characters are its bytes: the cut is found without a walk by character.
    std::string_view text = *scn;
    auto measured = text.substr(0, signingSCNLength + 1);
    if (std::all_of(
            measured.begin(), measured.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        if (measured.size() < shortestSigningSCN)
            return {};
        return std::string(text.substr(0, signingSCNLength));
    }
    auto length = Text::utf16Length(*scn);
    if (length < shortestSigningSCN)
        return {};
    if (length > signingSCNLength)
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
