/*
 * Turns app content into requests for the QQ client and reports the outcome through a pair of
 * stored callbacks. Share objects check their own fields in verifyData and build the request in
 * messageObj; the engine runs the two in that order, then sends. A share the client accepts stays
 * open until its answer comes back by URL through handleOpenUrl and reaches onResp. Login takes
 * its own path through TencentOAuth. Both operations share one callback store, and operationType
 * records which of them started last.
 */
#include "src/ShareModule/QQEngine.h"

#include "src/ShareModule/TLShareKitSupport.h"

#include "platform/core/Registration.h"
#include "platform/kits/TencentOAuth.h"

#include <nlohmann/json.hpp>

#include <charconv>

TULO_REGISTER_CLASS(QQEngine)

Ref<TLFAuthShareResult> QQTextObject::verifyData() const
{
    // The limit is the first refused size, here and in the checks below: 1536 passes, 1537 fails.
    if (shareByteCount(text) >= 1537)
        return TLFAuthShareResult::failure(TLFAuthShareFailTextTooLong);
    return nullptr;
}

Ref<SendMessageToQQReq> QQTextObject::messageObj() const
{
    return SendMessageToQQReq::reqWithContent(QQApiTextObject::objectWithText(text.value_or("")));
}

// Checks run in order and the first failure is the one returned, so an object with several bad
// fields reports just one of them; null means it may be sent.
Ref<TLFAuthShareResult> QQURLObject::verifyData() const
{
    if (shareIsNilOrEmpty(title))
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleEmpty);
    if (shareByteCount(title) >= 128)
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleTooLong);
    // Only a missing description is refused here; one that is present but empty passes.
    if (!desc)
        return TLFAuthShareResult::failure(TLFAuthShareFailDescriptionMissing);
    if (shareByteCount(desc) >= 512)
        return TLFAuthShareResult::failure(TLFAuthShareFailDescriptionTooLong);
    if (shareIsNilOrEmpty(htmlUrl))
        return TLFAuthShareResult::failure(TLFAuthShareFailURLEmpty);
    if (shareByteCount(htmlUrl) >= 512)
        return TLFAuthShareResult::failure(TLFAuthShareFailURLTooLong);
    if (imageData.size() >= 1048576)
        return TLFAuthShareResult::failure(TLFAuthShareFailThumbnailTooLarge);
    return nullptr;
}

Ref<SendMessageToQQReq> QQURLObject::messageObj() const
{
    return SendMessageToQQReq::reqWithContent(
        QQApiNewsObject::objectWithURL(htmlUrl.value_or(""), title.value_or(""), desc.value_or(""), imageData, 3));
}

Ref<TLFAuthShareResult> QQImageObject::verifyData() const
{
    // The title is optional for an image: none at all passes and is sent as an empty string, while
    // one that is present but empty is refused.
    if (title && title->empty())
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleEmpty);
    if (shareByteCount(title) >= 128)
        return TLFAuthShareResult::failure(TLFAuthShareFailTitleTooLong);
    if (shareByteCount(desc) >= 512)
        return TLFAuthShareResult::failure(TLFAuthShareFailDescriptionTooLong);
    if (preViewImageData.size() >= 1048576)
        return TLFAuthShareResult::failure(TLFAuthShareFailThumbnailTooLarge);
    // 5242880 is 5 * 1024 * 1024, five times the preview's limit above.
    if (imageData.size() >= 5242880)
        return TLFAuthShareResult::failure(TLFAuthShareFailImageTooLarge);
    return nullptr;
}

Ref<SendMessageToQQReq> QQImageObject::messageObj() const
{
    return SendMessageToQQReq::reqWithContent(
        QQApiImageObject::objectWithData(imageData, preViewImageData, title.value_or(""), desc.value_or("")));
}

namespace QQObjects {

Ref<QQTextObject> createQQVideoWithQQScene(long long scene, const std::optional<std::string>& content)
{
    auto object = std::make_shared<QQTextObject>();
    object->initWithScene(scene);
    object->text = content;
    return object;
}

// Shares its name and argument count with the image overload below. The fourth argument decides
// between them: an optional string picks this one, a plain std::string picks the image one, where
// it is taken as image data.
Ref<QQURLObject> createQQVideoWithQQScene(long long scene, const std::optional<std::string>& htmlUrl,
    const std::optional<std::string>& htmlTitle, const std::optional<std::string>& htmlDesc,
    const std::string& htmlPreviewImage)
{
    auto object = std::make_shared<QQURLObject>();
    object->initWithScene(scene);
    object->htmlUrl = htmlUrl;
    object->title = htmlTitle;
    object->desc = htmlDesc;
    object->imageData = htmlPreviewImage;
    return object;
}

Ref<QQImageObject> createQQVideoWithQQScene(long long scene, const std::optional<std::string>& title,
    const std::optional<std::string>& desc, const std::string& imageData, const std::string& preViewImageData)
{
    auto object = std::make_shared<QQImageObject>();
    object->initWithScene(scene);
    object->title = title;
    object->desc = desc;
    object->imageData = imageData;
    object->preViewImageData = preViewImageData;
    return object;
}

}

Ref<QQEngine> QQEngine::shareQQSDKEngine()
{
    // Built on the first call and shared from then on, so the URL scheme is read once. A scheme
    // "tencent123" gives the id "123"; one without the prefix is taken whole; with no scheme the
    // id stays unset.
    static auto engine = [] {
        auto made = std::make_shared<QQEngine>();
        if (auto scheme = shareURLSchemeNamed("tencent"))
            made->QQAppId = scheme->rfind("tencent", 0) == 0 ? scheme->substr(7) : *scheme;
        return made;
    }();
    return engine;
}

std::string QQEngine::sendCodeReason(int sendCode)
{
    switch (sendCode) {
    case QQApiInterface::EQQAPISENDFAILD:
        return "发送失败";
    case QQApiInterface::EQQAPIQQNOTINSTALLED:
        return "没有安装客户端";
    case QQApiInterface::EQQAPIQQNOTSUPPORTAPI:
        return "请更新,现有版本不支持API";
    case QQApiInterface::EQQAPIMESSAGETYPEINVALID:
    case QQApiInterface::EQQAPIMESSAGECONTENTNULL:
    case QQApiInterface::EQQAPIMESSAGECONTENTINVALID:
        return "发送参数错误";
    case QQApiInterface::EQQAPIAPPNOTREGISTED:
        return "App未注册";
    default:
        return "其他错误";
    }
}

bool QQEngine::isQQInstalled() const { return QQApiInterface::isQQInstalled(); }

bool QQEngine::isQQAppSupportAPI() const { return QQApiInterface::isQQSupportApi(); }

std::string QQEngine::sdkVersion() const { return "2.9"; }

bool QQEngine::canHandleOpenUrl(const std::string& url) const
{
    if (url.rfind("tencent", 0) == 0 && url.find("://qzapp") != std::string::npos)
        return true;
    return QQAppId && url.rfind("tencent" + *QQAppId, 0) == 0;
}

bool QQEngine::handleOpenUrl(const std::string& url)
{
    // The login handler sees the URL first; only what it declines is tried as a share answer, with
    // this engine passed along to receive it.
    if (TencentOAuth::shared()->handleOpenURL(url))
        return true;
    if (QQAppId && url.rfind("tencent" + *QQAppId, 0) == 0)
        return QQApiInterface::handleOpenURL(url, this);
    return false;
}

void QQEngine::authWithSuccessCallBack(TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail)
{
    operationType = operationLogin;
    _callbacks.store(std::move(success), std::move(fail));
    // The block holds the engine weakly, so a pending login does not keep it alive.
    std::weak_ptr<QQEngine> weakSelf = self<QQEngine>();
    // The stand-in's answer holds the login (token, expiry, open id) together with the user's information.
    TencentOAuth::shared()->authorize({ "get_info", "get_user_info", "get_simple_userinfo", "add_share" },
        [weakSelf](bool isSuccess, const Json& answer) {
            auto engine = weakSelf.lock();
            // A share started meanwhile has put its own blocks in the store, so a late login
            // answer is dropped rather than delivered to them.
            if (!engine || engine->operationType != operationLogin)
                return;
            // value() throws on JSON that is not an object, so such an answer is read as having no
            // token and ends as a failed authorisation.
            auto token = answer.is_object() ? answer.value("accessToken", Json()) : Json();
            if (!isSuccess || !token.is_string() || token.get<std::string>().empty()) {
                engine->_callbacks.fail(TLFAuthShareFailAuthorisation);
                return;
            }
            Json response = answer;
            // Receivers find all three keys present, null where the answer lacked one. The token
            // was checked above, so only the other two can be filled in here.
            for (auto key : { "accessToken", "expirationDate", "openId" })
                if (!response.contains(key))
                    response[key] = nullptr;
            auto result = std::make_shared<TLFAuthShareResult>();
            result->initWithIsSuccessed(true, 0, "", response);
            engine->_callbacks.finish(result);
        });
}

// The callbacks are stored before any check because each early exit reports through them. Nothing
// is reported when sending succeeds: that only means the request was handed over, and the result
// follows in onResp.
void QQEngine::shareWithObject(
    const Ref<QQBaseObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail)
{
    operationType = operationShare;
    _callbacks.store(std::move(success), std::move(fail));
    if (!isQQInstalled()) {
        _callbacks.fail(TLFAuthShareFailNotInstalled);
        return;
    }
    if (!isQQAppSupportAPI()) {
        _callbacks.fail(TLFAuthShareFailUnsupportedAPI);
        return;
    }
    if (!object) {
        _callbacks.fail(TLFAuthShareFailParameters);
        return;
    }
    // verifyData has already built a full result, so it is passed to finish as it is instead of
    // being made from a code by fail.
    if (auto failure = object->verifyData()) {
        _callbacks.finish(failure);
        return;
    }
    auto request = object->messageObj();
    if (!request) {
        _callbacks.fail(TLFAuthShareFailUnknown);
        return;
    }
    int sendCode = object->scene == 1 ? QQApiInterface::SendReqToQZone(request) : QQApiInterface::sendReq(request);
    if (sendCode != QQApiInterface::EQQAPISENDSUCESS)
        _callbacks.fail(sendCode, sendCodeReason(sendCode));
}

void QQEngine::onResp(const QQBaseResp& response)
{
    // Other response types leave the stored callbacks untouched.
    if (response.type != 2)
        return;
    long long code = -1;
    auto& text = response.result;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be a number: "0" and "-4" count, while "" and "0x" do not, the latter
    // because parsing stops before its end.
    bool isNumber = !text.empty() && error == std::errc() && end == text.data() + text.size();
    if (isNumber && code == 0) {
        auto result = std::make_shared<TLFAuthShareResult>();
        result->initWithIsSuccessed(true, 0, "");
        _callbacks.finish(result);
        return;
    }
    // Parsing "-4x" leaves -4 in code, which would read as a cancel below. Resetting it makes
    // unreadable text a plain failure, so code 0 can arrive with a failure too.
    if (!isNumber)
        code = 0;
    _callbacks.fail(code, code == -4 ? "用户取消" : "分享失败");
}
