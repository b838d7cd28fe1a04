#include "src/hybrid/packages/TLFCheckNewConfigReq.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/hybrid/packages/TLFHybridLocalMap.h"
#include "src/hybrid/packages/TLFHybridServerPlugModel.h"
#include "src/hybrid/packages/TLFHybridTools.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"

#include <set>

TULO_REGISTER_CLASS(TLFCheckNewConfigReq)

namespace {

// Ids, versions and patch levels become folder names and URL segments.
bool checkConfigIsUsable(
    const std::string& plugId, const std::string& sentId, const std::string& version, const std::string& patchLevel)
{
    return TLFHybridTools::isSafePathSegment(plugId) && TLFHybridTools::isSafePathSegment(sentId)
        && TLFHybridTools::isSafePathSegment(version)
        && (patchLevel.empty() || TLFHybridTools::isSafePathSegment(patchLevel));
}

// True when the archive base is an http(s) URL on one of the store's hosts or on the host that served the list.
bool checkConfigIsStoreBase(const std::string& base, const std::string& listURL)
{
    auto parsed = ParsedURL::parse(base);
    if (!parsed || !parsed->isHTTP() || parsed->host.empty())
        return false;
    auto list = ParsedURL::parse(listURL);
    auto archiveHost = Text::lowercase(parsed->host);
    return TLFHybridAppURL::isStoreHost(archiveHost) || (list && Text::lowercase(list->host) == archiveHost);
}

// Archives come over verified HTTPS whatever scheme the list gives.
std::string checkConfigSecureBase(const std::string& base)
{
    if (Text::hasPrefix(Text::lowercase(base.substr(0, 5)), "http:"))
        return "https:" + base.substr(5);
    return base;
}

}

std::string TLFCheckNewConfigReq::getStrRequestURL()
{
    return TLFHybridAppURL::getProductionHybridApp() + "/app/plug/new_download.jsp";
}

Json TLFCheckNewConfigReq::getDicParam()
{
    return Json { { "f", "iphone" }, { "v", strVersionSDK }, { "ud", TLBaseAppInfo::shared()->strUDID },
        { "cd", "AppStore" }, { "sv", std::string(TLBAppInfo::appVersion) } };
}

void TLFCheckNewConfigReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json& reply = idHandleredResult;
    auto text = [&reply](const char* key) -> std::optional<std::string> {
        if (!reply.is_object() || !reply.contains(key) || !reply.at(key).is_string())
            return std::nullopt;
        return reply.at(key).get<std::string>();
    };
    sign = text("s").value_or("");
    host = text("h").value_or("");
    auto list = text("pl");
    checkSign(list);
    if (!isSignTrue)
        return;
    std::vector<Ref<TLFHybridServerPlugModel>> entries;
    auto parsed = list ? JsonDescription::parse(*list).value_or(Json()) : Json();
    // The signature leaves "h" out, so the host that archives come from is trusted only as one of the store's
    // hosts or the list's own.
    if (parsed.is_array() && !parsed.empty() && !checkConfigIsStoreBase(host, getStrRequestURL())) {
        Log::warning("plug-in list: the archive host is not one of the store's; the list is refused");
        isSignTrue = false;
        return;
    }
    if (parsed.is_array()) {
        for (const auto& element : parsed) {
            if (!element.is_object())
                continue;
            auto entry = std::make_shared<TLFHybridServerPlugModel>();
            entry->toSelf(element);
            if (!checkConfigIsUsable(entry->pd, entry->strAppendId(), entry->pv, entry->ppv)) {
                Log::warning("plug-in list: an entry with an unusable id or version is skipped");
                continue;
            }
            std::erase_if(entry->cl, [](const Ref<TLFHybridLocalMap>& component) {
                return !component
                    || !checkConfigIsUsable(component->pd, component->strAppendId(), component->pv, component->ppv);
            });
            addDownLoadUrl(*entry);
            entry->cl = deleteMultipleName(entry->cl);
            entries.push_back(std::move(entry));
        }
    }
    aryList = std::move(entries);
}

void TLFCheckNewConfigReq::checkSign(const std::optional<std::string>& list)
{
    if ((!list || list->empty()) && sign.empty()) {
        isSignTrue = true;
        return;
    }
    std::string signedText = list.value_or("");
    std::string key = TLBCommonCrypto::keyOfPublicYQ();
    auto digest = TLBCommonCrypto::hmacEncrypt(signedText, key);
    auto expected = Text::lowercase(digest.value_or(""));
    isSignTrue = !expected.empty() && expected.size() == sign.size()
        && CRYPTO_memcmp(expected.data(), sign.data(), sign.size()) == 0;
}

void TLFCheckNewConfigReq::addDownLoadUrl(TLFHybridServerPlugModel& entry)
{
    auto base = checkConfigSecureBase(host) + strVersionSDK;
    auto build = [&base](auto& package) {
        const auto& id = package.strAppendId();
        package.plugUrl = base + "/" + id + "/" + package.pv + "/" + id + "-" + package.pv + ".zip";
        package.patchUrl
            = base + "/" + id + "/" + package.pv + "/" + package.ppv + "/" + id + "-" + package.pv + ".zip";
    };
    build(entry);
    for (auto& component : entry.cl) {
        if (component)
            build(*component);
    }
}

std::vector<Ref<TLFHybridLocalMap>> TLFCheckNewConfigReq::deleteMultipleName(
    const std::vector<Ref<TLFHybridLocalMap>>& list)
{
    std::vector<Ref<TLFHybridLocalMap>> kept;
    std::set<std::string> seen;
    for (const auto& element : list) {
        if (element && seen.insert(element->pd).second)
            kept.push_back(element);
    }
    return kept;
}
