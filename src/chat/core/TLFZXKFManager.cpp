/*
 * Forwards the chat module's navigation requests to podManager, naming each action by a selector
 * string and boxing the arguments in order. Nearly all of these calls are one-way; only the query
 * for the current navigation index reads a reply. Word counting is the exception, handed to a text
 * helper without any message. A single shared instance serves all callers.
 */
#include "src/chat/core/TLFZXKFManager.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionString.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace {

// A missing controller is sent as an explicit null marker, so the arguments after it keep their
// positions.
Value navValue(const Ref<UINavigationController>& nav) { return nav ? Value(nav) : Value(NullMarker {}); }

}

TULO_REGISTER_CLASS(TLFZXKFManager, TULO_SHARED(&TLFZXKFManager::shareInstance),
    TULO_METHOD("calcStrWordCount:", [](TLFZXKFManager& self, const Values& arguments) {
        // Callers by name may pass anything: a missing or non-text argument is counted as empty
        // text.
        auto* text = arguments.empty() ? nullptr : arguments[0].json();
        return Value(static_cast<long long>(
            self.calcStrWordCount(text && text->is_string() ? text->get<std::string>() : std::string())));
    }))

Ref<TLFZXKFManager> TLFZXKFManager::shareInstance()
{
    static std::once_flag once;
    static Ref<TLFZXKFManager> instance;
    // Concurrent first calls still create one instance, and the others wait until it exists.
    std::call_once(once, [] { instance = std::make_shared<TLFZXKFManager>(); });
    return instance;
}

long long TLFZXKFManager::getCurNavControllerIndex()
{
    auto reply = TLBCommonTool::sendMessageToPodManagerCanBack(podManager, "getCurNavControllerIndex", {});
    auto* number = reply.json();
    // A reply without a number gives 0, which callers cannot tell from a real index of 0.
    return number ? JsonNumber::integerOr<long long>(*number, 0) : 0;
}

void TLFZXKFManager::popCurVC_AllSubVCAndViews()
{
    TLBCommonTool::sendMessageToPodManager(podManager, "popCurVC_AllSubVCAndViews", {});
}

void TLFZXKFManager::toLoginVCWithCurrentVC(
    const Ref<NSObject>& screen, const Ref<NSObject>& delegate, std::function<void()> completion)
{
    Value block;
    // The callback is wrapped to fit the message's value type and ignores whatever arguments it is
    // given. Without a completion the block stays an empty Value, not the null marker used for the
    // screen and the delegate.
    if (completion)
        block = Value::Callback([completion](const Values&) {
            completion();
            return Value();
        });
    TLBCommonTool::sendMessageToPodManager(podManager, "toLoginVCWithCurrentVC:withDelegate:completion:",
        { screen ? Value(screen) : Value(NullMarker {}), delegate ? Value(delegate) : Value(NullMarker {}), block });
}

void TLFZXKFManager::toHomeVCWithType(long long type)
{
    TLBCommonTool::sendMessageToPodManager(podManager, "toHomeVCWithType:", { Value(type) });
}

void TLFZXKFManager::jumpToDPHomeVCWithShopId(const std::string& shopId, const Ref<UINavigationController>& nav)
{
    TLBCommonTool::sendMessageToPodManager(
        podManager, "jumpToDPHomeVCWithShopId:nav:", { Value(shopId), navValue(nav) });
}

void TLFZXKFManager::jumpToAppPage(
    unsigned long kind, const Ref<UINavigationController>& nav, const std::string& goodsId, const std::string& skuId)
{
    // The four values must follow the order of the selector's parts: kind, nav, goodsId, skuId.
    TLBCommonTool::sendMessageToPodManager(podManager, "jumpToAppPage:nav:goodsId:skuId:",
        { Value(static_cast<long long>(kind)), navValue(nav), Value(goodsId), Value(skuId) });
}

int TLFZXKFManager::calcStrWordCount(std::string_view text) const { return TLBExtension::tlWordCountWithLinks(text); }
