#include "src/hybrid/packages/TLFCheckNewConfigReq.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/hybrid/packages/TLFHybridLocalMap.h"
#include "src/hybrid/packages/TLFHybridServerPlugModel.h"
#include "src/hybrid/packages/TLFHybridTools.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <openssl/crypto.h>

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
    auto parsed = list ? Json::parse(*list, nullptr, false) : Json();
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
