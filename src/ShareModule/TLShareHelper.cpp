#include "src/ShareModule/TLShareHelper.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLMShareModel.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <optional>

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
    static const std::vector<std::string> channels { "微信好友", "朋友圈", "QQ", "QQ空间", "腾讯朋友", "新浪微博",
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

std::optional<std::string> shareBodyText(const Json& body, const char* key)
{
    auto found = body.find(key);
    if (found == body.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::string removeFirst(const std::string& text, const std::string& part)
{
    auto at = part.empty() ? std::string::npos : text.find(part);
    return at == std::string::npos ? text : text.substr(0, at) + text.substr(at + part.size());
}

// The channel code of a scene: 1 QQ, 2 WeChat, 6 Alipay; 0 for a scene no channel takes.
long channelOfScene(long scene)
{
    switch (scene) {
    case 0:
    case 1:
        return TLAuthShareEngine::typeQQ;
    case 16:
    case 17:
    case 18:
        return TLAuthShareEngine::typeWeChat;
    case 128:
        return TLAuthShareEngine::typeAlipay;
    default:
        return 0;
    }
}

}

std::string TLShareHelper::deletShareUrl(const std::string& text) const
{
    return removeFirst(text, shareBodyText(_bodyDict, "shareUrl").value_or(""));
}

std::string TLShareHelper::deletShareAT(const std::string& text) { return removeFirst(text, "@"); }

std::string TLShareHelper::addDownLoad(const std::string& text)
{
    return text + "\r\n下载途洛在线iPhone客户端:" + TLComUtilReqURL::wapDefaultUrl();
}

bool TLShareHelper::checkDedaultParam()
{
    auto name = shareBodyText(_bodyDict, "goodName");
    if (!name || name->empty())
        _bodyDict["goodName"] = "途洛在线";
    if (!_bodyDict.contains("placeHolder"))
        _bodyDict["placeHolder"] = "我在 @途洛在线 发现这东东不错哦~,快来看看吧!";
    if (!_bodyDict.contains("shareUrl"))
        _bodyDict["shareUrl"] = TLComUtilReqURL::wapDefaultUrl();
    auto pictures = _bodyDict.find("thumbImgUrlSet");
    bool hasPictures = pictures != _bodyDict.end() && pictures->is_array() && !pictures->empty();
    if (!hasPictures)
        _bodyDict["thumbImgUrlSet"] = Json::array({ TLAuthShareEngine::defaultShareLogoURL() });
    if (!_bodyDict.contains("title"))
        _bodyDict["title"] = "途洛在线";
    return true;
}

std::string TLShareHelper::shareTextForScene(long scene) const
{
    auto text = shareBodyText(_bodyDict, "placeHolder").value_or("");
    if (!_isCMS)
        return text;
    if (scene == 17 || scene == 18)
        return deletShareAT(text);
    return deletShareAT(deletShareUrl(text));
}

void TLShareHelper::shareEvent(long scene)
{
    long type = channelOfScene(scene);
    if (type == 0) {
        TLBUITools::showToastWithMessage(std::string("暂时不支持"));
        return;
    }
    auto content = std::make_shared<TLMShareModel>();
    content->strTitle = shareBodyText(_bodyDict, "goodName").value_or("");
    content->strPlaceHolder = shareTextForScene(scene);
    content->strShareUrl = shareBodyText(_bodyDict, "shareUrl").value_or("");
    // A picture is an address, or the name of a bundle picture (the gift pages send theirs so).
    if (auto pictures = _bodyDict.find("thumbImgUrlSet");
        pictures != _bodyDict.end() && pictures->is_array() && !pictures->empty()) {
        for (auto& picture : *pictures) {
            auto text = picture.is_string() ? picture.get<std::string>() : std::string();
            auto scheme = Text::lowercase(text.substr(0, 8));
            bool isAddress = scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
            auto image = isAddress || text.empty() ? nullptr : UIImage::imageNamed(text);
            content->aryThumbImgUrlSet.push_back(image ? Value(image) : Value(picture));
        }
    }
    std::weak_ptr<TLShareHelper> weakSelf = self<TLShareHelper>();
    auto report = [weakSelf, type](TLFAuthShareResult& result) {
        auto reason = result.isSuccessed
            ? std::string("分享成功")
            : (result.strFailReason.empty() ? std::string("分享失败") : result.strFailReason);
        TLBUITools::showToastWithMessage(reason);
        if (auto strongSelf = weakSelf.lock())
            TLShareHelperDelegate::report(strongSelf->shareDelegate(),
                std::static_pointer_cast<TLFAuthShareResult>(result.self()), static_cast<TLShareAppType>(type));
    };
    TLAuthShareEngine::authShareEngine(type)->shareWithContent(content, 0, scene, report, report);
}
