#include "src/ShareModule/TLShareHelper.h"

#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(TLFAuthShareResult, TULO_PROPERTY(isSuccessed))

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
            self.setIsCMS(flag && ((flag->is_boolean() && flag->get<bool>())
                                      || (flag->is_number() && flag->get<double>() != 0)));
            return Value();
        }),
    TULO_METHOD("setShareDelegate:",
        [](TLShareHelper& self, const Values& arguments) -> Value {
            self.setShareDelegate(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("show", [](TLShareHelper& self, const Values&) -> Value {
        self.show();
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
