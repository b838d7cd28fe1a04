/*
 * Checks a web page's texts and thumbnail, turns them into a kit request and reports the outcome
 * through a stored pair of blocks. A share that cannot start fails at once inside shareWithObject.
 * One that was sent stays pending until the app is opened with a URL: handleOpenUrl passes it to
 * the kit with this engine as delegate, and onResp ends the share.
 */
#include "src/ShareModule/APEngine.h"

#include "src/ShareModule/TLShareKitSupport.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(APEngine)

Ref<APUrlObject> APUrlObject::createApWebObjectWithWepageUrl(const std::optional<std::string>& url,
    const std::optional<std::string>& title, const std::optional<std::string>& desc, const std::string& thumbImgData,
    const std::string& thumbImgUrl)
{
    auto object = std::make_shared<APUrlObject>();
    object->strWebPage = url;
    object->strTitle = title;
    object->strDesc = desc;
    object->dataThumbIma = thumbImgData;
    object->strThumbImgUrl = thumbImgUrl;
    return object;
}

// The order decides which failure is reported: title, address, description, thumbnail. An object
// lacking both title and thumbnail reports the title.
Ref<TLFAuthShareResult> APUrlObject::verifyData() const
{
    if (shareIsNilOrEmpty(strTitle))
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleEmpty);
    if (shareIsNilOrEmpty(strWebPage))
        return TLFAuthShareResult::failure(TLFAuthShareFailURLEmpty);
    if (shareIsNilOrEmpty(strDesc))
        return TLFAuthShareResult::failure(TLFAuthShareFailDescriptionMissing);
    if (dataThumbIma.empty())
        return TLFAuthShareResult::failure(TLFAuthShareFailThumbnailEmpty);
    return nullptr;
}

// Absent texts become empty strings here, so verifyData has to run first to refuse them.
Ref<APSendMessageToAPReq> APUrlObject::messageObj() const
{
    auto page = std::make_shared<APShareWebObject>();
    page->wepageUrl = strWebPage.value_or("");
    auto message = std::make_shared<APMediaMessage>();
    message->title = strTitle.value_or("");
    message->desc = strDesc.value_or("");
    message->thumbData = dataThumbIma;
    message->mediaObject = page;
    auto request = std::make_shared<APSendMessageToAPReq>();
    request->message = message;
    return request;
}

Ref<APEngine> APEngine::shareAPSDKEngine()
{
    static auto engine = [] {
        auto made = std::make_shared<APEngine>();
        // The id is the scheme without its first two characters: "ap123" gives "123". The size
        // check matters because substr(2) throws on a shorter string.
        if (auto scheme = shareURLSchemeNamed("alipayShare"); scheme && scheme->size() >= 2)
            made->strAPAppId = scheme->substr(2);
        APOpenAPI::registerApp(made->strAPAppId.value_or(""));
        return made;
    }();
    return engine;
}

bool APEngine::isAPInstalled() const { return APOpenAPI::isAPAppInstalled(); }

bool APEngine::isAPAppSupportAPI() const { return APOpenAPI::isAPAppSupportOpenApi(); }

std::string APEngine::sdkVersion() const { return APOpenAPI::getAPISdkVersion(); }

bool APEngine::canHandleOpenUrl(const std::string& url) const
{
    // An absent or empty id matches nothing; otherwise the bare prefix "ap" would accept unrelated
    // URLs.
    return strAPAppId && !strAPAppId->empty() && url.rfind("ap" + *strAPAppId, 0) == 0;
}

bool APEngine::handleOpenUrl(const std::string& url)
{
    // Only the Alipay app's own return reaches the kit.
    return canHandleOpenUrl(url) && APOpenAPI::handleOpenURL(url, this);
}

void APEngine::shareWithObject(
    const Ref<APUrlObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail)
{
    operationType = 2;
    // Stored before the checks, so that each refusal below reaches the blocks of this share and
    // not those of the last.
    _callbacks.store(std::move(success), std::move(fail));
    if (!isAPInstalled())
        return _callbacks.fail(TLFAuthShareFailNotInstalled);
    if (!isAPAppSupportAPI())
        return _callbacks.fail(TLFAuthShareFailUnsupportedAPI);
    if (!object)
        return _callbacks.fail(TLFAuthShareFailParameters);
    if (auto failure = object->verifyData())
        return _callbacks.finish(failure);
    auto request = object->messageObj();
    // A request that was sent calls no block here; its answer comes later through onResp.
    if (!request || !APOpenAPI::sendReq(request))
        _callbacks.fail(TLFAuthShareFailUnknown);
}

void APEngine::onResp(const APBaseResp& response)
{
    // An answer of another kind ends the waiting share as an unknown failure.
    if (!dynamic_cast<const APSendMessageToAPResp*>(&response))
        return _callbacks.fail(TLFAuthShareFailUnknown);
    if (response.errCode != 0)
        return _callbacks.fail(response.errCode, response.errStr);
    auto result = std::make_shared<TLFAuthShareResult>();
    result->initWithIsSuccessed(true, 0, "", Json::object());
    _callbacks.finish(result);
}
