#include "src/ShareModule/TLShareHelper.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLMShareModel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLShareHelper,
    TULO_METHOD("initWithRootVC:bodyDict:",
        [](TLShareHelper& self, const Values& arguments) -> Value {
            auto rootVC = arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
            auto body = arguments.size() > 1 ? arguments[1].jsonOr(Json::object()) : Json::object();
            self.initWithRootVC(rootVC, body);
            return Value(self.self());
        }),
    TULO_METHOD("setIsCMS:",
        [](TLShareHelper& self, const Values& arguments) -> Value {
            auto* flag = arguments.empty() ? nullptr : arguments[0].json();
            self.setIsCMS(
                flag && ((flag->is_boolean() && flag->get<bool>()) || (flag->is_number() && flag->get<double>() != 0)));
            return Value();
        }),
    TULO_METHOD("setShareDelegate:",
        [](TLShareHelper& self, const Values& arguments) -> Value {
            self.setShareDelegate(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("show",
        [](TLShareHelper& self, const Values&) -> Value {
            self.show();
            return Value();
        }),
    TULO_METHOD("shareEvent:", [](TLShareHelper& self, const Values& arguments) -> Value {
        auto channel = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        self.shareEvent(channel.is_number() ? channel.get<long>() : 0);
        return Value();
    }))

bool TLShareHelperDelegate::report(
    const Ref<NSObject>& delegate, const Ref<TLFAuthShareResult>& result, TLShareAppType appType)
{
    if (!delegate || !result)
        return false;
    auto selector = result->isSuccessed ? shareSuccessed : shareFailed;
    auto& registry = ClassRegistry::shared();
    if (!registry.findInstanceMethod(delegate->className(), selector))
        return false;
    registry.performOn(*delegate, selector, { Value(result), Value(static_cast<long long>(appType)) });
    return true;
}

const std::vector<std::string>& TLShareHelper::shareChannels()
{
    static const std::vector<std::string> channels { "微信好友", "微信朋友圈", "QQ", "QQ空间", "腾讯好友", "新浪微博",
        "短信", "复制链接" };
    return channels;
}

void TLShareHelper::initWithRootVC(const Ref<UIViewController>& rootVC, const Json& bodyDict)
{
    _rootVC = rootVC;
    // A copy of our own, so later changes on either side stay apart.
    _bodyDict = bodyDict.is_object() ? bodyDict : Json::object();
}

void TLShareHelper::show() { _isShown = true; }

void TLShareHelper::reportResult(bool success, TLShareAppType appType)
{
    auto result = std::make_shared<TLFAuthShareResult>();
    result->isSuccessed = success;
    TLShareHelperDelegate::report(shareDelegate(), result, appType);
}

namespace {

std::string shareBodyText(const Json& body, const char* key)
{
    auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}

void TLShareHelper::shareEvent(long channel)
{
    // Only the WeChat chat is shared without the sheet.
    if (channel != 16)
        return;
    auto content = std::make_shared<TLMShareModel>();
    content->strTitle = shareBodyText(_bodyDict, "goodName");
    content->strPlaceHolder = shareBodyText(_bodyDict, "placeHolder");
    content->strShareUrl = shareBodyText(_bodyDict, "shareUrl");
    auto thumbs = _bodyDict.find("thumbImgUrlSet");
    if (thumbs != _bodyDict.end() && thumbs->is_array() && !thumbs->empty() && thumbs->front().is_string()) {
        auto thumb = thumbs->front().get<std::string>();
        auto scheme = Text::lowercase(thumb.substr(0, 8));
        if (scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0)
            content->aryThumbImgUrlSet.push_back(Value(thumb));
        else if (auto image = UIImage::imageNamed(thumb))
            content->aryThumbImgUrlSet.push_back(Value(image));
    }
    std::weak_ptr<TLShareHelper> weakSelf = self<TLShareHelper>();
    auto report = [weakSelf](bool success) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reportResult(success, TLShareAppType::WeChat);
    };
    TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)
        ->shareWithContent(
            content, 0, 16, [report](TLFAuthShareResult&) { report(true); },
            [report](TLFAuthShareResult&) { report(false); });
}
