/*
 * Takes the server's global configuration and spreads it to the app information and to a stored
 * start image. A reply is first read into a ConfigChange without touching shared state, then
 * applied on the main queue. The start image's texts go into a record guarded by a mutex, and
 * after a delay a global queue fetches the picture and writes record and picture to one property
 * list.
 */
#include "src/shell/TLRGetGlobalConfig.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPRequest.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <optional>

TULO_REGISTER_CLASS(TLRGetGlobalConfig)

namespace {

constexpr double startImageTimeoutSeconds = 30;

// A dictionary's non-empty text; nothing otherwise.
std::optional<std::string> presentText(const Json& dictionary, const char* key)
{
    auto found = dictionary.find(key);
    if (found == dictionary.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

bool isText(const Json& dictionary, const char* key, const char* value)
{
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() && found->get<std::string>() == value;
}

template <class T> using Maybe = std::optional<T>;

// What one reply changes, decided on the pipeline's queue and applied on the main queue.
struct ConfigChange {
    // An empty Maybe means the reply said nothing usable and the current value stays. The three
    // plain fields are written on every reply, so one without "businessConfig" turns voice search
    // and the member club off.
    Maybe<bool> isAlwaysCaptcha;
    Maybe<bool> isSupportedHTTPS;
    bool isSupportedVoiceSearch { false };
    bool isShowMemberClub { false };
    std::string memberClubUrl;
    Maybe<std::string> giftPurchaseUrl;
    Maybe<std::string> oneDianaUrl;
    Maybe<std::string> fightGroupTitle;
    Maybe<std::string> fightGroupUrl;
    Maybe<std::string> tuloBeansMailUrl;
    Maybe<std::string> couponCenterUrl;
    Maybe<std::vector<std::string>> domainList;
};

// Works only from the reply and returns what should change, so it can run off the main thread.
ConfigChange readReply(const Json& reply)
{
    ConfigChange change;
    auto login = reply.find("loginConfig");
    if (login != reply.end() && login->is_object()) {
        // These two switches are on unless the text is exactly "N"; a missing key counts as on.
        // The business switches below work the other way round and need exactly "Y".
        change.isAlwaysCaptcha = !isText(*login, "isAlwaysCaptcha", "N");
        change.isSupportedHTTPS = !isText(*login, "isSupportedHTTPS", "N");
    }
    auto business = reply.find("businessConfig");
    if (business != reply.end() && business->is_object()) {
        change.isSupportedVoiceSearch = isText(*business, "isSupportedVoiceSearch", "Y");
        auto club = presentText(*business, "memberClubUrl");
        // The club needs both its address and its flag. If either is missing, apply hides the club
        // and clears the address.
        if (club && isText(*business, "isShowMemberClub", "Y")) {
            change.isShowMemberClub = true;
            change.memberClubUrl = *club;
        }
        change.giftPurchaseUrl = presentText(*business, "giftPurchaseUrl");
        if (isText(*business, "isShowOneDiana", "Y"))
            change.oneDianaUrl = presentText(*business, "oneDianaUrl");
        auto groupTitle = presentText(*business, "fightGroupTitle");
        auto groupUrl = presentText(*business, "fightGroupUrl");
        // Title and address are taken as a pair, so a new title never stands beside an address
        // from an earlier reply.
        if (groupTitle && groupUrl) {
            change.fightGroupTitle = groupTitle;
            change.fightGroupUrl = groupUrl;
        }
        change.tuloBeansMailUrl = presentText(*business, "tuloBeansMailUrl");
        change.couponCenterUrl = presentText(*business, "couponCenterUrl");
    }
    auto names = presentText(reply, "w");
    auto signature = presentText(reply, "s");
    if (names && signature) {
        // The code is computed over the base64 text as received, not over the decoded names, so
        // decoding comes after the comparison.
        auto expected = TLBCommonCrypto::hmacEncrypt(*names, TLBCommonCrypto::keyOfPublicYQ(),
            TLBCommonCrypto::CipherEncoding::Hex, TLBCommonCrypto::OutFormat::Text);
        // An empty text is found in every string, so without this test an empty code would match
        // any signature.
        if (expected && !expected->empty()) {
            auto lower = Text::lowercase(*expected);
            // The code is lowercased and "s" is not, so "s" must contain it in lower case. Decoded
            // names are split at "@": "a@b" gives "a" and "b".
            auto decoded = signature->find(lower) != std::string::npos ? Encoding::base64Decode(*names) : std::nullopt;
            if (decoded && Encoding::isValidUtf8(*decoded))
                change.domainList = Text::componentsSeparatedByString(*decoded, "@");
        }
    }
    return change;
}

// Must run on the main thread, where screens read these fields.
void apply(const ConfigChange& change)
{
    auto info = TLBAppInfo::shared();
    if (change.isAlwaysCaptcha)
        info->isAlwaysCaptcha = *change.isAlwaysCaptcha;
    if (change.isSupportedHTTPS && info->baseInfo)
        info->baseInfo->setIsSupportedHTTPS(*change.isSupportedHTTPS);
    info->setIsSupportedVoiceSearch(change.isSupportedVoiceSearch);
    info->isShowMemberClub = change.isShowMemberClub;
    info->memberClubUrl = change.memberClubUrl;
    auto take = [](std::string& field, const Maybe<std::string>& value) {
        if (value)
            field = *value;
    };
    take(info->giftPurchaseUrl, change.giftPurchaseUrl);
    take(info->oneDianaUrl, change.oneDianaUrl);
    take(info->fightGroupTitle, change.fightGroupTitle);
    take(info->fightGroupUrl, change.fightGroupUrl);
    take(info->tuloBeansMailUrl, change.tuloBeansMailUrl);
    take(info->couponCenterUrl, change.couponCenterUrl);
    if (change.domainList)
        info->domainList = *change.domainList;
}

// The address as the legacy escaping leaves it: every byte outside the URL characters as %XX, "%" included.
std::string escapedAddress(const std::string& url)
{
    // "%" is not in the set, so an address that already holds "%20" goes out with "%2520".
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~:/?#[]@!$&'()*+,;=");
    return Text::percentEscape(url, allowed);
}

}

std::string TLRGetGlobalConfig::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/supplement/globalConfig.jsp";
}

std::string TLRGetGlobalConfig::startImageFilePath()
{
    return TLBTool::getFilePathWithTuloCaches() + "/" + startImageFileName;
}

Json TLRGetGlobalConfig::mdicAppStartImage() const
{
    // The copy is made while the lock is held, as a reply may be rewriting the record on another
    // queue.
    std::lock_guard lock(_recordMutex);
    return _mdicAppStartImage;
}

void TLRGetGlobalConfig::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json reply = idHandleredResult;
    if (!reply.is_object())
        return;
    // Screens read the app information on the main thread, so the reply's values are written there.
    DispatchQueue::main()->async([change = readReply(reply)] { apply(change); });
    auto platform = reply.find("platformConfig");
    if (platform == reply.end() || !platform->is_object())
        return;
    {
        std::lock_guard lock(_recordMutex);
        if (!_mdicAppStartImage.is_object())
            _mdicAppStartImage = Json::object();
        for (auto* key : { "appStartImageExpirationDate", "appStartImageToLink", "appStartImageToLinkTitle" })
            _mdicAppStartImage[key] = JsonField::text(*platform, key);
    }
    // Without an image address the new texts stay in memory only and the stored file is left as it
    // was.
    auto url = presentText(*platform, "appStartImageURL");
    if (!url)
        return;
    // Keeps this object alive through the delay and the download.
    auto protectedSelf = self<TLRGetGlobalConfig>();
    DispatchQueue::global()->after(
        startImageDelaySeconds, [protectedSelf, url = *url] { protectedSelf->getDefaultImage(url); });
}

// Blocks its thread during the download, so it belongs on a background queue. Each early return
// after the request leaves the previous file, and with it the previous picture, in place.
void TLRGetGlobalConfig::getDefaultImage(const std::string& url)
{
    auto path = startImageFilePath();
    auto stored = PropertyList::readFile(path);
    std::string storedURL;
    std::string storedData;
    if (stored && stored->is_object()) {
        storedURL = JsonField::text(*stored, "appStartImageURL");
        storedData = JsonField::text(*stored, "appStartImageData");
    }
    Json record;
    {
        // Takes a copy so that the lock is not held during a download that may last up to the
        // timeout.
        std::lock_guard lock(_recordMutex);
        record = _mdicAppStartImage.is_object() ? _mdicAppStartImage : Json::object();
    }
    // The same address means the same picture: the stored data is kept and only the expiration and
    // link texts are renewed, without a download.
    if (!storedURL.empty() && storedURL == url) {
        record["appStartImageURL"] = url;
        record["appStartImageData"] = storedData;
        PropertyList::writeFile(path, record);
        return;
    }
    auto request = HTTPRequest::requestWithURL(escapedAddress(url));
    request->timeOutSeconds = startImageTimeoutSeconds;
    request->startSynchronous();
    const auto& bytes = request->responseData();
    // Integer division keeps just the hundreds: 204 gives 2 and passes, 404 gives 4 and does not.
    bool isSuccess = !request->error() && request->responseStatusCode() / 100 == 2;
    if (!isSuccess || bytes.empty())
        return;
    if (!UIImage::imageWithData(bytes)) {
        Log::warning("start image: refused, what came is no picture that decodes");
        return;
    }
    // The address is stored as the server sent it, not in its escaped form, because the next
    // reply's address is compared with it.
    record["appStartImageURL"] = url;
    // A property list keeps bytes as data, which reads back as base64 text.
    record["appStartImageData"] = Encoding::base64Encode(bytes);
    PropertyList::writeFile(path, record);
}
