#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

class UIViewController;

// What a store web page asks of the app: its script actions ("jumpDetail", "send") and the page loads that
// stand for a native screen, a login, the cart count or a first-publish reminder. Reached through the web jump
// hooks the application delegate installs. Class operations; main thread.
class TLFJumpOperation final : public NSObject {
    TULO_OBJECT(TLFJumpOperation, NSObject)
public:
    static constexpr const char* firstPublishReminderFormat
        = "您设置过首发提醒的 \"%@\" 还有5分钟就要开始啦！赶快去购买吧！";
    static constexpr long long firstPublishSkipType = 1001;
    static constexpr double firstPublishLeadSeconds = 300;

    // Nothing unless the parameters are a non-empty dictionary.
    static void operationJsAction(const Ref<UIViewController>& screen, const Json& info, const Json& parameters);
    // The product page of the action's "productId" and "skuId".
    static void gotoTheDetailPage(const Json& info, const Ref<UIViewController>& screen);
    // A module home by the action's "functionName".
    static void gotoTheNomalPage(const Json& info, const Ref<UIViewController>& screen, const Json& parameters);
    // The delivery area, the login a page needs, a first-publish reminder and the cart count; false when the
    // request has been handled here and the page must not load it.
    static bool operationJumpAction(
        const Ref<UIViewController>& screen, const Json& info, const std::optional<std::string>& urlString);
    // Store pages that open native screens; false when one did.
    static bool operationWapJumpToAppAction(
        const Ref<UIViewController>& screen, const Json& info, const std::optional<std::string>& urlString);
};
