/*
 * Sends login, share and payment requests to WeChat and turns each accepted answer into a result
 * for the caller's callbacks. The content objects check their own fields in verifyData and build
 * the request in wxMessage; send calls them in that order before handing the request to WXApi. The
 * engine keeps one set of callbacks and one _waiting kind, so it follows a single operation at a
 * time. Answers come back through onResp, which matches their type against _waiting and drops
 * those that do not fit.
 */
#include "src/ShareModule/weChatEngine.h"

#include "src/ShareModule/TLShareKitSupport.h"

#include "platform/core/Registration.h"
#include "platform/kits/PayReq.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/WXApi.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <random>

TULO_REGISTER_CLASS(weChatEngine)

namespace {

// An exclusive bound in bytes: 32767 passes and 32768 does not, both here and in the verifyData
// methods.
constexpr size_t thumbnailLimit = 32768;

// Returns small data untouched; otherwise it lowers the JPEG quality until the result fits. If
// quality 80 gives 40000 bytes and 70 gives 30000, the second is returned and 50 is not tried.
// When none fits, the last attempt comes back still too large, so callers must test the size
// again.
std::string thumbnailOf(const std::string& data)
{
    if (!data.empty() && data.size() < thumbnailLimit)
        return data;
    std::string encoded;
    for (int quality : { 80, 70, 50 }) {
        encoded = shareShrunkJPEG(data, 200, quality);
        if (encoded.size() < thumbnailLimit)
            break;
    }
    return encoded;
}

// Null means no objection. The empty test applies only to a URL that is present, and the length
// bound is exclusive, so a count of 10239 passes. A URL that is too long shares the empty URL's
// code and differs only in its message.
Ref<TLFAuthShareResult> urlFailure(const std::optional<std::string>& url)
{
    if (url && url->empty())
        return TLFAuthShareResult::failure(TLFAuthShareFailURLEmpty);
    if (shareByteCount(url) >= 10240) {
        auto result = std::make_shared<TLFAuthShareResult>();
        result->initWithIsSuccessed(false, TLFAuthShareFailURLEmpty, "分享的URL太长");
        return result;
    }
    return nullptr;
}

// Puts title, description and thumbnail both in the message and on the request itself, so the two
// agree. The caller supplies the media object and sets any URL field afterwards.
Ref<SendMessageToWXReq> mediaRequest(int scene, const std::optional<std::string>& title,
    const std::optional<std::string>& desc, const std::string& thumb, const Ref<NSObject>& media)
{
    auto message = std::make_shared<WXMediaMessage>();
    message->title = title.value_or("");
    message->description = desc.value_or("");
    message->thumbData = thumb;
    message->mediaObject = media;
    auto request = std::make_shared<SendMessageToWXReq>();
    request->bText = false;
    request->scene = scene;
    request->message = message;
    request->title = message->title;
    request->description = message->description;
    request->thumbImage = UIImage::imageWithData(thumb);
    return request;
}

// A fresh login state: 16 hexadecimal digits from the system's random source.
std::string newLoginState()
{
    std::random_device source;
    static const char* digits = "0123456789abcdef";
    // Sixteen digits of 4 bits make 64 random bits. The range of the source is a multiple of 16,
    // so the remainder favours no digit.
    std::string state;
    for (int index = 0; index < 16; ++index)
        state += digits[source() % 16];
    return state;
}

}

// As in the other verifyData methods, null means the content may be sent, and the first failing
// check decides the error. A count of 512 passes and 513 fails.
Ref<TLFAuthShareResult> weChatTextObject::verifyData() const
{
    if (contentText && contentText->empty())
        return TLFAuthShareResult::failure(TLFAuthShareFailTextEmpty);
    if (shareByteCount(contentText) >= 513)
        return TLFAuthShareResult::failure(TLFAuthShareFailTextTooLong);
    return nullptr;
}

Ref<NSObject> weChatTextObject::wxMessage() const
{
    auto request = std::make_shared<SendMessageToWXReq>();
    request->bText = true;
    request->scene = scene();
    request->text = contentText.value_or("");
    return request;
}

std::string weChatHtmlObject::getThumbData() const { return thumbnailOf(thumbData); }

Ref<TLFAuthShareResult> weChatHtmlObject::verifyData() const
{
    if (!title || title->empty())
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleEmpty);
    if (shareByteCount(title) >= 513)
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleTooLong);
    // The description must be present but may be an empty string, unlike the title, which must
    // have text.
    if (!desc)
        return TLFAuthShareResult::failure(TLFAuthShareFailDescriptionMissing);
    if (shareByteCount(desc) >= 1025)
        return TLFAuthShareResult::failure(TLFAuthShareFailDescriptionTooLong);
    // The limit is tested on the shrunk thumbnail, not on thumbData, so a large picture can still
    // pass. An empty thumbnail is reported with the same code as one that is too large.
    auto thumb = getThumbData();
    if (thumb.empty() || thumb.size() >= thumbnailLimit)
        return TLFAuthShareResult::failure(TLFAuthShareFailThumbnailTooLarge);
    return urlFailure(webPageUrl);
}

Ref<NSObject> weChatHtmlObject::wxMessage() const
{
    auto page = std::make_shared<WXWebpageObject>();
    page->webpageUrl = webPageUrl.value_or("");
    auto request = mediaRequest(scene(), title, desc, getThumbData(), page);
    request->webpageUrl = page->webpageUrl;
    return request;
}

std::string weChatImageObject::getThumbData() const { return thumbnailOf(thumbData); }

Ref<TLFAuthShareResult> weChatImageObject::verifyData() const
{
    // Here a missing title is accepted and only a present but empty one is refused; the
    // description is checked for length alone.
    if (title && title->empty())
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleEmpty);
    if (shareByteCount(title) >= 513)
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleTooLong);
    if (shareByteCount(desc) >= 1025)
        return TLFAuthShareResult::failure(TLFAuthShareFailDescriptionTooLong);
    auto thumb = getThumbData();
    if (thumb.empty() || thumb.size() >= thumbnailLimit)
        return TLFAuthShareResult::failure(TLFAuthShareFailThumbnailTooLarge);
    return urlFailure(imageUrl);
}

Ref<NSObject> weChatImageObject::wxMessage() const
{
    auto picture = std::make_shared<WXImageObject>();
    // The picture itself goes out as the full thumbData, while getThumbData makes the small
    // preview from the same bytes.
    picture->imageData = thumbData;
    auto request = mediaRequest(scene(), title, desc, getThumbData(), picture);
    request->thumbURL = imageUrl.value_or("");
    return request;
}

Ref<TLFAuthShareResult> weChatPayObject::verifyData() const
{
    // Checks presence only: a field holding an empty string passes. Pointers let the loop visit
    // the seven members without copying them.
    for (auto* field : { &strOpenID, &strPartnerId, &strPrepayId, &strNonceStr, &strTimeStamp, &strPackage, &strSign })
        if (!*field)
            return TLFAuthShareResult::failure(TLFAuthShareFailParameters);
    return nullptr;
}

Ref<NSObject> weChatPayObject::wxMessage() const
{
    auto request = std::make_shared<PayReq>();
    request->openID = strOpenID.value_or("");
    request->partnerId = strPartnerId.value_or("");
    request->prepayId = strPrepayId.value_or("");
    request->nonceStr = strNonceStr.value_or("");
    // The request takes this field as a number, whereas the other fields stay text.
    request->timeStamp = weChatEngine::timeStampValue(strTimeStamp);
    request->package = strPackage.value_or("");
    request->sign = strSign.value_or("");
    return request;
}

Ref<weChatEngine> weChatEngine::shareWeChatEngine()
{
    // Built on the first call and kept for the life of the program; initialisation of a local
    // static is thread-safe, and appId is looked up just that once.
    static auto engine = [] {
        auto made = std::make_shared<weChatEngine>();
        made->appId = shareURLSchemeNamed("weixin");
        return made;
    }();
    return engine;
}

// The passed text is used only for codes outside the list: -2 always gives "用户取消", while -6 gives
// whatever text came with it.
std::string weChatEngine::failReason(int errCode, const std::string& text)
{
    switch (errCode) {
    case -1:
        return "普通错误类型";
    case -2:
        return "用户取消";
    case -3:
        return "发送失败";
    case -4:
        return "授权失败";
    case -5:
        return "微信不支持";
    default:
        return text;
    }
}

// Gives 0 for anything that is not a plain decimal number fitting 32 bits, including a missing
// value, a sign or a space. "4294967295" is accepted and "4294967296" gives 0.
uint32_t weChatEngine::timeStampValue(const std::optional<std::string>& text)
{
    if (!text || text->empty())
        return 0;
    uint64_t value = 0;
    for (char digit : *text) {
        if (digit < '0' || digit > '9')
            return 0;
        value = value * 10 + static_cast<uint64_t>(digit - '0');
        // Tested after each digit, so the value stays small enough that the next multiplication
        // cannot overflow 64 bits, however long the text is.
        if (value > UINT32_MAX)
            return 0;
    }
    return static_cast<uint32_t>(value);
}

bool weChatEngine::isInstallWX() const { return WXApi::isWXAppInstalled(); }

bool weChatEngine::isAppSupportAPI() const { return WXApi::isWXAppInstalled(); }

std::string weChatEngine::sdkVersion() const { return "1.5"; }

bool weChatEngine::canHandleOpenURL(const std::string& url) const
{
    // The part before the first colon must equal appId exactly, including case; without an appId
    // no URL is accepted.
    auto colon = url.find(':');
    return appId && colon != std::string::npos && url.substr(0, colon) == *appId;
}

bool weChatEngine::handleOpenURL(const std::string& url)
{
    // WXApi is asked only when the scheme matches, so URLs meant for other handlers do not reach
    // it.
    return canHandleOpenURL(url) && WXApi::shared()->handleOpenURL(url);
}

void weChatEngine::authWithSuccessCallBack(TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail)
{
    operationType = operationShare;
    _callbacks.store(std::move(success), std::move(fail));
    // The waiting kind and the new state are recorded before the request goes out, so an answer
    // that arrives during the call is already recognised.
    _waiting = Waiting::Login;
    _loginState = newLoginState();
    // A weak reference keeps a pending request from owning the engine; an answer after the engine
    // is gone does nothing.
    std::weak_ptr<weChatEngine> weakSelf = self<weChatEngine>();
    WXApi::shared()->sendAuthReq("snsapi_message,snsapi_userinfo,snsapi_friend,snsapi_contact", _loginState,
        [weakSelf](const Ref<SendAuthResp>& response) {
            if (auto engine = weakSelf.lock(); engine && response)
                engine->onResp(*response);
        });
}

void weChatEngine::shareWithObject(
    const Ref<NSObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail)
{
    operationType = operationShare;
    send(object, Waiting::Share, std::move(success), std::move(fail));
}

void weChatEngine::payWithObject(
    const Ref<NSObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail)
{
    operationType = operationPay;
    send(object, Waiting::Pay, std::move(success), std::move(fail));
}

void weChatEngine::send(
    const Ref<NSObject>& object, Waiting kind, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail)
{
    // Stored before any check, so an early refusal reaches the caller through the same callbacks
    // as a real answer.
    _callbacks.store(std::move(success), std::move(fail));
    _waiting = kind;
    auto content = std::dynamic_pointer_cast<weChatBaseObject>(object);
    // Payment needs a weChatPayObject and sharing needs any other content. A payment object given
    // to shareWithObject compares false with true and is refused, as is a null object.
    bool fits
        = content && (kind == Waiting::Pay) == static_cast<bool>(std::dynamic_pointer_cast<weChatPayObject>(content));
    // _waiting is cleared before the callback runs, so a callback that starts a new operation does
    // not have its waiting kind wiped afterwards.
    auto failNow = [this](const Ref<TLFAuthShareResult>& failure) {
        _waiting = Waiting::None;
        _callbacks.finish(failure);
    };
    if (!fits)
        return failNow(TLFAuthShareResult::failure(TLFAuthShareFailParameters));
    if (!isInstallWX())
        return failNow(TLFAuthShareResult::failure(TLFAuthShareFailNotInstalled));
    if (!isAppSupportAPI())
        return failNow(TLFAuthShareResult::failure(TLFAuthShareFailUnsupportedAPI));
    if (auto failure = content->verifyData())
        return failNow(failure);
    std::weak_ptr<weChatEngine> weakSelf = self<weChatEngine>();
    auto request = content->wxMessage();
    bool sent = false;
    // The type of the built request picks the sendReq overload. A request of neither type leaves
    // sent false and ends in the failure below.
    if (auto payment = std::dynamic_pointer_cast<PayReq>(request)) {
        sent = WXApi::shared()->sendReq(payment, [weakSelf](int errCode, const std::string& errStr) {
            // The bare code and text are wrapped in a response type, because onResp tells payment
            // from sharing by type alone.
            PayResp response;
            response.errCode = errCode;
            response.errStr = errStr;
            if (auto engine = weakSelf.lock())
                engine->onResp(response);
        });
    } else if (auto message = std::dynamic_pointer_cast<SendMessageToWXReq>(request)) {
        sent = WXApi::shared()->sendReq(message, [weakSelf](int errCode, const std::string& errStr) {
            SendMessageToWXResp response;
            response.errCode = errCode;
            response.errStr = errStr;
            if (auto engine = weakSelf.lock())
                engine->onResp(response);
        });
    }
    // Ends the operation when the request was not accepted; a share or payment answer coming later
    // finds _waiting at None and is dropped.
    if (!sent)
        failNow(TLFAuthShareResult::failure(TLFAuthShareFailUnknown));
}

void weChatEngine::onResp(const BaseResp& response)
{
    auto* login = dynamic_cast<const SendAuthResp*>(&response);
    bool isShare = dynamic_cast<const SendMessageToWXResp*>(&response) != nullptr;
    bool isPay = dynamic_cast<const PayResp*>(&response) != nullptr;
    bool isKnown = login || isShare || isPay;
    // An answer of another kind belongs to an operation that no longer waits.
    if (isKnown
        && !((login && _waiting == Waiting::Login) || (isShare && _waiting == Waiting::Share)
            || (isPay && _waiting == Waiting::Pay)))
        return;
    // A response of an unknown type passes the test above, so with nothing waiting it is stopped
    // here.
    if (_waiting == Waiting::None)
        return;
    _waiting = Waiting::None;
    // An unknown type that arrives while something is waiting ends that operation as a failure.
    if (!isKnown)
        return _callbacks.fail(TLFAuthShareFailUnknown);
    // A successful login counts only if it returns the state made for this attempt. A login with
    // an error code skips this test and is reported with its own reason below.
    if (login && login->errCode == 0 && login->state != _loginState)
        return _callbacks.fail(TLFAuthShareFailAuthorisation);
    if (response.errCode != 0)
        return _callbacks.fail(response.errCode, failReason(response.errCode, response.errStr));
    auto result = std::make_shared<TLFAuthShareResult>();
    // Only a login carries data, {"code": ...}; sharing and payment succeed with an empty object.
    result->initWithIsSuccessed(true, 0, "", login ? Json { { "code", login->code } } : Json::object());
    _callbacks.finish(result);
}
