/*
 * Shares an order's pay link to WeChat, with a thumbnail that is fetched first. payForAnother
 * checks that WeChat is installed and that the order has its title, text and link, then hands a
 * share model to shareToWeChat. That escapes the picture's address and waits for fetchThumbnail,
 * whose callback sends the share with the fetched picture or the bundled one. A fetch runs in an
 * object that owns itself until finish, where success, failure and an oversized body all end.
 */
#include "src/payment/TLPayForAnother.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLMShareModel.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPRequest.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cctype>

TULO_REGISTER_CLASS(TLPayForAnother)

namespace {

// One thumbnail download. It keeps itself alive until it ends (the request holds its delegate weakly), which the
// time-out bounds.
class PayForAnotherThumbnailFetch final : public HTTPRequestDelegate,
                                          public std::enable_shared_from_this<PayForAnotherThumbnailFetch> {
public:
    using Done = std::function<void(const Ref<UIImage>&)>;

    explicit PayForAnotherThumbnailFetch(Done done)
        : _done(std::move(done))
    {
    }

    void start(const std::string& address)
    {
        // This makes the object own itself, as start's caller drops its reference at once. finish
        // has to clear it, or the object and its request would stay in memory.
        _keepAlive = shared_from_this();
        _request = HTTPRequest::requestWithURL(address);
        _request->timeOutSeconds = TLPayForAnother::thumbnailTimeOutSeconds;
        _request->useCookiePersistence = false;
        _request->delegate = shared_from_this();
        // The progress callback is what counts the bytes as they arrive; without it an oversized
        // body would be noticed only after it had been read whole.
        _request->downloadProgressDelegate = shared_from_this();
        _request->startAsynchronous();
    }

    void request(HTTPRequest& request, const HTTPHeaders& headers) override
    {
        // A promised length past the limit ends the fetch before the body comes.
        auto length = headers.value("Content-Length");
        // Reads leading digits and stops once past the limit, so a header of thirty digits can't
        // overflow. "2097153" is one byte over and ends the fetch; a missing or unreadable length
        // counts as 0 and leaves the limit to the byte count below.
        long long promised = 0;
        for (char digit : length.value_or("")) {
            if (digit < '0' || digit > '9' || promised > TLPayForAnother::thumbnailMaximumBytes)
                break;
            promised = promised * 10 + (digit - '0');
        }
        if (promised > TLPayForAnother::thumbnailMaximumBytes)
            giveUp(request);
    }

    void request(HTTPRequest& request, long long) override
    {
        // Catches a body whose length was not announced or was announced too small.
        if (request.totalBytesRead() > TLPayForAnother::thumbnailMaximumBytes)
            giveUp(request);
    }

    void requestFinished(HTTPRequest& request) override
    {
        // A reply with an error status can finish normally too, so its page must not be taken for
        // a picture.
        auto status = request.responseStatusCode();
        bool isUsable = status >= 200 && status < 300
            && static_cast<long long>(request.responseData().size()) <= TLPayForAnother::thumbnailMaximumBytes;
        finish(isUsable ? UIImage::imageWithData(request.responseData()) : nullptr);
    }

    void requestFailed(HTTPRequest&) override { finish(nullptr); }

private:
    void giveUp(HTTPRequest& request)
    {
        // The delegates are cleared before finish, so the cancelled request doesn't report back to
        // an object that may be gone by then.
        request.clearDelegatesAndCancel();
        finish(nullptr);
    }

    // Both members are emptied before the callback runs, so a second call does nothing. The local
    // keepAlive holds the object until the callback has returned.
    void finish(const Ref<UIImage>& image)
    {
        auto done = std::move(_done);
        _done = nullptr;
        auto keepAlive = std::move(_keepAlive);
        if (done)
            done(image);
    }

    Done _done;
    Ref<HTTPRequest> _request;
    std::shared_ptr<PayForAnotherThumbnailFetch> _keepAlive;
};

bool isWebAddress(const std::string& address)
{
    auto lower = address.substr(0, 8);
    for (auto& character : lower)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return (lower.starts_with("http://") && address.size() > 7)
        || (lower.starts_with("https://") && address.size() > 8);
}

}

Ref<TLPayForAnother> TLPayForAnother::payForAnother() { return std::make_shared<TLPayForAnother>(); }

Ref<NSObject> TLPayForAnother::payForAnother(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>&, TLFPayManager::Completion)
{
    payForAnother(model);
    return self<TLPayForAnother>();
}

void TLPayForAnother::fetchThumbnail(const std::string& address, std::function<void(const Ref<UIImage>& image)> done)
{
    // Here the callback runs before fetchThumbnail returns; with a web address it runs later.
    // Callers must cope with both.
    if (!isWebAddress(address)) {
        done(nullptr);
        return;
    }
    std::make_shared<PayForAnotherThumbnailFetch>(std::move(done))->start(address);
}

void TLPayForAnother::payForAnother(const Ref<TLMCashierPayModel>& model)
{
    auto engine = TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat);
    if (!engine->isInstalled()) {
        TLBUITools::showToastWithMessage(std::string("您还没有安装微信，请安装后重试"));
        return;
    }
    // An order without the title, text or link ends here without a message. The picture's address
    // isn't required, as the bundled one can replace it.
    auto info = model && model->modelDesk ? model->modelDesk->payForAnotherInfo : nullptr;
    if (!info || info->title.empty() || info->content.empty() || info->payForAnotherUrl.empty())
        return;
    auto content = std::make_shared<TLMShareModel>();
    content->strTitle = info->title;
    content->strPlaceHolder = info->content;
    content->strShareUrl = info->payForAnotherUrl;
    shareToWeChat(content, info->imgUrl);
}

void TLPayForAnother::shareToWeChat(const Ref<TLMShareModel>& content, const std::string& imgUrl)
{
    // "%" is among the characters kept, so an address that is already escaped stays as it is:
    // "%20" doesn't become "%2520", while a plain space becomes "%20".
    auto address
        = Text::percentEscape(imgUrl, Text::AllowedCharacters::alphanumerics().adding("!$&'()*+,-./:;=?@_~%#[]"));
    // The share waits for the picture; it goes out with the bundle's picture when the fetch gives none. The shared
    // engine is taken as the share goes: a link opened meanwhile sets its type to another app's.
    fetchThumbnail(address, [content](const Ref<UIImage>& fetched) {
        auto thumbnail = fetched ? fetched : UIImage::imageNamed("weixindaifu.png");
        if (thumbnail)
            content->aryThumbImgUrlSet = { Value(thumbnail) };
        TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->shareWithContent(
            content, 0, 16, [](TLFAuthShareResult&) { TLBUITools::showToastWithMessage(std::string("分享成功")); },
            [](TLFAuthShareResult& result) {
                TLBUITools::showToastWithMessage(
                    result.strFailReason.empty() ? std::string("分享失败") : result.strFailReason);
            });
    });
}
