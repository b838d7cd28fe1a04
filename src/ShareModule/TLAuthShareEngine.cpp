/*
 * Routes login, sharing, payment and incoming app addresses to the QQ, WeChat or Alipay engine
 * chosen by the number in shareAuthType, and refuses a combination that has no route with one
 * failure code. Login, payment and the questions about a kit go straight to that engine. A share
 * first copies its texts and the type, then loads a picture, with the default logo as the
 * fallback, and builds the kit's object in the callback, so its result can come after the call has
 * returned. The engine is a single static object that keeps the last type set, so the type must be
 * set right before each use.
 */
#include "src/ShareModule/TLAuthShareEngine.h"

#include "src/ShareModule/APEngine.h"
#include "src/ShareModule/QQEngine.h"
#include "src/ShareModule/TLMShareModel.h"
#include "src/ShareModule/TLShareKitSupport.h"
#include "src/ShareModule/weChatEngine.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPRequest.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>

namespace {

// True when the first argument exists and is a JSON string, whatever its text says. It has to come
// before firstText, which indexes and dereferences with no check of its own.
bool isYesValue(const Values& arguments)
{
    auto* value = arguments.empty() ? nullptr : arguments[0].json();
    return value && value->is_string();
}

std::string firstText(const Values& arguments) { return arguments[0].json()->get<std::string>(); }

}

TULO_REGISTER_CLASS(TLAuthShareEngine,
    TULO_CLASS_METHOD("authShareEngine:",
        [](const Values& arguments) {
            // A missing argument, or one that is not JSON, selects WeChat, the same default that
            // shareAuthType starts with.
            auto* type = arguments.empty() ? nullptr : arguments[0].json();
            long value = type ? JsonNumber::integerOr<long>(*type, TLAuthShareEngine::typeWeChat) : TLAuthShareEngine::typeWeChat;
            return Value(std::static_pointer_cast<NSObject>(TLAuthShareEngine::authShareEngine(value)));
        }),
    TULO_METHOD("canHandleOpenURL:",
        [](TLAuthShareEngine& self, const Values& arguments) {
            // The && keeps firstText from running on an empty list or a value that is not a
            // string; such a call answers false.
            return Value(isYesValue(arguments) && self.canHandleOpenURL(firstText(arguments)));
        }),
    TULO_METHOD("handleOpenURL:", [](TLAuthShareEngine& self, const Values& arguments) {
        return Value(isYesValue(arguments) && self.handleOpenURL(firstText(arguments)));
    }))

namespace {

// Reports a refusal through the callbacks object, which makes the result block's argument from the
// code. The success block is stored as null because this path cannot succeed.
void failAtOnce(const TLAuthShareEngine::ResultBlock& fail, long long code)
{
    TLFAuthShareCallbacks callbacks;
    callbacks.store(nullptr, fail);
    callbacks.fail(code);
}

bool isWebAddress(const std::string& address)
{
    std::string scheme;
    for (char character : address.substr(0, 8))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return (scheme.starts_with("http://") && address.size() > 7)
        || (scheme.starts_with("https://") && address.size() > 8);
}

// One picture download, kept alive by itself until it ends: the bytes of a 2xx reply within the limits, else
// nothing. Only http and https addresses are loaded.
class SharePictureFetch final : public HTTPRequestDelegate, public std::enable_shared_from_this<SharePictureFetch> {
public:
    using Done = std::function<void(const std::string& data)>;

    static void fetch(const std::string& address, Done done)
    {
        // A refused address calls done before fetch returns, so a caller must not count on the
        // answer coming later.
        if (!isWebAddress(address))
            return done({});
        auto fetch = std::make_shared<SharePictureFetch>();
        fetch->_done = std::move(done);
        // A deliberate cycle: nothing else here owns the object once fetch returns. finish breaks
        // it, so every way a download ends has to go through finish.
        fetch->_keepAlive = fetch;
        fetch->_request = HTTPRequest::requestWithURL(address);
        fetch->_request->timeOutSeconds = TLAuthShareEngine::pictureTimeOutSeconds;
        fetch->_request->useCookiePersistence = false;
        fetch->_request->delegate = fetch;
        fetch->_request->downloadProgressDelegate = fetch;
        fetch->_request->startAsynchronous();
    }

    // Stops an oversized download as soon as the headers are in. A missing Content-Length counts
    // as 0 and lets the download go on; the running count below then sets the limit.
    void request(HTTPRequest& request, const HTTPHeaders& headers) override
    {
        long long promised = 0;
        // Reads digits up to the first other character. The size test before each step also
        // prevents overflow: a long row of nines stops growing at 9999999, which is already above
        // the 2097152 limit, and is refused after the loop.
        for (char digit : headers.value("Content-Length").value_or("")) {
            if (digit < '0' || digit > '9' || promised > TLAuthShareEngine::pictureMaximumBytes)
                break;
            promised = promised * 10 + (digit - '0');
        }
        if (promised > TLAuthShareEngine::pictureMaximumBytes)
            giveUp(request);
    }
    void request(HTTPRequest& request, long long) override
    {
        // Uses the running total rather than the size of this step, which covers replies that
        // announced no length or too small a one.
        if (request.totalBytesRead() > TLAuthShareEngine::pictureMaximumBytes)
            giveUp(request);
    }
    void requestFinished(HTTPRequest& request) override
    {
        auto status = request.responseStatusCode();
        auto& body = request.responseData();
        // Any status outside 200 to 299 counts as no picture, so an error page is never taken for
        // image bytes. The size is tested once more on the complete body.
        bool isUsable = status >= 200 && status < 300
            && static_cast<long long>(body.size()) <= TLAuthShareEngine::pictureMaximumBytes;
        finish(isUsable ? body : std::string());
    }
    void requestFailed(HTTPRequest&) override { finish({}); }

private:
    void giveUp(HTTPRequest& request)
    {
        // Delegates are cleared before finishing, so the cancelled request does not report its own
        // failure to this object as well.
        request.clearDelegatesAndCancel();
        finish({});
    }
    // Ends the fetch at most once. Both members are moved out before the callback runs, so a
    // second call finds no block and does nothing.
    void finish(const std::string& data)
    {
        auto done = std::move(_done);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
        // test in a later call.
        _done = nullptr;
        // The local pointer keeps this object alive until done has returned. Its release may
        // destroy the object, so nothing after it may touch a member.
        auto keepAlive = std::move(_keepAlive);
        if (done)
            done(data);
    }

    Done _done;
    Ref<HTTPRequest> _request;
    std::shared_ptr<SharePictureFetch> _keepAlive;
};

// The picture of a share: its bytes and its address ("" for an image given as an object).
struct SharePicture {
    std::string data;
    std::string url;
};

// Looks at the first entry only, and calls done once. An image object with usable bytes calls done
// before this function returns; an address that passes the check goes through a download first.
void loadPicture(const std::vector<Value>& pictures, std::function<void(const SharePicture&)> done)
{
    auto logo = TLAuthShareEngine::defaultShareLogoURL();
    // Empty data means the picture could not be had, and the logo is fetched in its place. If that
    // fails too, done still runs, with empty bytes and the logo's address, so a share goes on
    // without a picture.
    auto withLogoFallback = [logo, done](const std::string& url, const std::string& data) {
        if (!data.empty())
            return done({ data, url });
        SharePictureFetch::fetch(logo, [logo, done](const std::string& logoData) { done({ logoData, logo }); });
    };
    if (!pictures.empty()) {
        if (auto image = pictures.front().objectAs<UIImage>()) {
            return withLogoFallback("", sharePNGData(image));
        }
        if (auto* text = pictures.front().json(); text && text->is_string()) {
            auto url = text->get<std::string>();
            return SharePictureFetch::fetch(
                url, [url, withLogoFallback](const std::string& data) { withLogoFallback(url, data); });
        }
    }
    // Reached with no pictures, or with a first entry that is neither an image nor a text. The
    // empty data leads straight to the logo download.
    withLogoFallback(logo, {});
}

// Turns an empty text into an absent one, so the kits' objects get no value instead of a blank
// one.
std::optional<std::string> textOrNil(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// A text property of the pay content, read by name; nil when it has none or it is empty.
std::optional<std::string> payContentText(const NSObject& content, const char* name)
{
    // The lookup by name lets any registered class serve as pay content, with no shared base type.
    // An unknown name and a property without an accessor both give nil.
    auto* property = ClassRegistry::shared().findProperty(content.className(), name);
    auto text = property && property->accessor ? property->accessor->getString(content) : std::nullopt;
    return text && !text->empty() ? text : std::nullopt;
}

}

// Each call overwrites the type for everyone who holds the engine. The number is stored unchecked;
// an unknown one makes the queries answer false or empty and the operations fail.
Ref<TLAuthShareEngine> TLAuthShareEngine::authShareEngine(long type)
{
    static auto engine = std::make_shared<TLAuthShareEngine>();
    engine->shareAuthType = type;
    return engine;
}

void TLAuthShareEngine::fetchPicture(const std::string& url, std::function<void(const std::string& data)> done)
{
    SharePictureFetch::fetch(url, std::move(done));
}

std::string TLAuthShareEngine::defaultShareLogoURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/images/logo/share/logo.png";
}

bool TLAuthShareEngine::isInstalled() const
{
    switch (shareAuthType) {
    case typeQQ:
        return QQEngine::shareQQSDKEngine()->isQQInstalled();
    case typeWeChat:
        return weChatEngine::shareWeChatEngine()->isInstallWX();
    case typeAlipay:
        return APEngine::shareAPSDKEngine()->isAPInstalled();
    default:
        return false;
    }
}

// Asks the engine of the current type only. To find which kit an incoming address belongs to, a
// caller has to set each type in turn and ask again.
bool TLAuthShareEngine::canHandleOpenURL(const std::string& url) const
{
    switch (shareAuthType) {
    case typeQQ:
        return QQEngine::shareQQSDKEngine()->canHandleOpenUrl(url);
    case typeWeChat:
        return weChatEngine::shareWeChatEngine()->canHandleOpenURL(url);
    case typeAlipay:
        return APEngine::shareAPSDKEngine()->canHandleOpenUrl(url);
    default:
        return false;
    }
}

bool TLAuthShareEngine::handleOpenURL(const std::string& url) const
{
    switch (shareAuthType) {
    case typeQQ:
        return QQEngine::shareQQSDKEngine()->handleOpenUrl(url);
    case typeWeChat:
        return weChatEngine::shareWeChatEngine()->handleOpenURL(url);
    case typeAlipay:
        return APEngine::shareAPSDKEngine()->handleOpenUrl(url);
    default:
        return false;
    }
}

std::string TLAuthShareEngine::sdkVersion() const
{
    switch (shareAuthType) {
    case typeQQ:
        return QQEngine::shareQQSDKEngine()->sdkVersion();
    case typeWeChat:
        return weChatEngine::shareWeChatEngine()->sdkVersion();
    case typeAlipay:
        return APEngine::shareAPSDKEngine()->sdkVersion();
    default:
        return {};
    }
}

// Alipay has no login route here, so it ends in the same refusal as an unknown type.
void TLAuthShareEngine::authWithSuccessCallBack(ResultBlock success, ResultBlock fail)
{
    if (shareAuthType == typeWeChat)
        return weChatEngine::shareWeChatEngine()->authWithSuccessCallBack(std::move(success), std::move(fail));
    if (shareAuthType == typeQQ)
        return QQEngine::shareQQSDKEngine()->authWithSuccessCallBack(std::move(success), std::move(fail));
    failAtOnce(fail, TLFAuthShareFailUnsupportedOperation);
}

void TLAuthShareEngine::shareWithContent(
    const Ref<TLMShareModel>& content, long objetType, long scene, ResultBlock success, ResultBlock fail)
{
    // The type of this call: another caller may set the shared engine's type while the picture loads.
    long type = shareAuthType;
    // QQ and WeChat take object types 0 to 2, Alipay only 0: type 6 with object type 1 is refused
    // before any picture is loaded.
    bool isSupported = (type == typeQQ || type == typeWeChat) ? objetType >= 0 && objetType <= 2
                                                              : type == typeAlipay && objetType == 0;
    if (!isSupported || !content)
        return failAtOnce(fail, TLFAuthShareFailUnsupportedOperation);
    // The texts are copied now, so changes to the model during the download do not reach the
    // share.
    auto title = textOrNil(content->strTitle);
    auto text = textOrNil(content->strPlaceHolder);
    auto link = textOrNil(content->strShareUrl);
    loadPicture(content->aryThumbImgUrlSet,
        [type, objetType, scene, title, text, link, success = std::move(success), fail = std::move(fail)](
            const SharePicture& picture) {
            if (type == typeQQ) {
                // Only 1 selects the QQ zone. Any other scene, WeChat's 16 and 17 included,
                // becomes 0, a friend.
                long long qqScene = scene == 1 ? 1 : 0;
                // One factory name makes all three kinds, told apart by arguments. The page and
                // image calls have five each and differ in the fourth: an optional text against
                // the picture's bytes.
                Ref<QQBaseObject> object;
                if (objetType == 0)
                    object = QQObjects::createQQVideoWithQQScene(qqScene, link, title, text, picture.data);
                else if (objetType == 1)
                    object = QQObjects::createQQVideoWithQQScene(qqScene, text);
                else
                    object = QQObjects::createQQVideoWithQQScene(qqScene, title, text, picture.data, picture.data);
                return QQEngine::shareQQSDKEngine()->shareWithObject(object, success, fail);
            }
            if (type == typeWeChat) {
                // 17, the moments, becomes 1; 16 and any other number become 0, a chat.
                long long weChatScene = scene == 17 ? 1 : 0;
                Ref<weChatBaseObject> object;
                if (objetType == 0) {
                    auto page = std::make_shared<weChatHtmlObject>();
                    page->title = title;
                    page->desc = text;
                    page->thumbData = picture.data;
                    page->webPageUrl = link;
                    object = page;
                } else if (objetType == 1) {
                    auto words = std::make_shared<weChatTextObject>();
                    words->contentText = text;
                    object = words;
                } else {
                    auto image = std::make_shared<weChatImageObject>();
                    image->title = title;
                    image->desc = text;
                    image->thumbData = picture.data;
                    // Empty when the picture was given as an image object, and the logo's address
                    // when the logo stood in.
                    image->imageUrl = picture.url;
                    object = image;
                }
                // The scene is set once through the base type, after the branches, so a new kind
                // of object must also be assigned to object before this line.
                object->initWithScene(weChatScene);
                return weChatEngine::shareWeChatEngine()->shareWithObject(object, success, fail);
            }
            // Only Alipay with a web page can get here, because the support check refused every
            // other type. The scene is not used.
            APEngine::shareAPSDKEngine()->shareWithObject(
                APUrlObject::createApWebObjectWithWepageUrl(link, title, text, picture.data, picture.url), success,
                fail);
        });
}

void TLAuthShareEngine::payWithContent(const Ref<NSObject>& content, ResultBlock success, ResultBlock fail)
{
    if (shareAuthType != typeWeChat)
        return failAtOnce(fail, TLFAuthShareFailUnsupportedOperation);
    auto payment = std::make_shared<weChatPayObject>();
    payment->initWithScene(0);
    // Each field is read by its own name and stays nil when absent or empty, which leaves
    // weChatEngine to detect an incomplete order.
    if (content) {
        payment->strOpenID = payContentText(*content, "strOpenID");
        payment->strPartnerId = payContentText(*content, "strPartnerId");
        payment->strPrepayId = payContentText(*content, "strPrepayId");
        payment->strNonceStr = payContentText(*content, "strNonceStr");
        payment->strTimeStamp = payContentText(*content, "strTimeStamp");
        payment->strPackage = payContentText(*content, "strPackage");
        payment->strSign = payContentText(*content, "strSign");
    }
    // Missing content is passed on as a null object rather than as a payment with no fields, so
    // the engine can tell the two apart.
    weChatEngine::shareWeChatEngine()->payWithObject(
        content ? std::static_pointer_cast<NSObject>(payment) : nullptr, std::move(success), std::move(fail));
}
