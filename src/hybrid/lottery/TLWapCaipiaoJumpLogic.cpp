#include "src/hybrid/lottery/TLWapCaipiaoJumpLogic.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/ReplyId.h"
#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/hybrid/lottery/TLCaipiaoOrderSuccessVC.h"
#include "src/hybrid/lottery/TLCaipiaoReLoad.h"
#include "src/hybrid/lottery/TLCaipiaoVC.h"
#include "src/network/TLCsessionManager.h"

#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <optional>

bool TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(
    const std::string& URL, const Json& parameters, const Ref<TLCaipiaoVC>& screen)
{
    if (!screen)
        return true;
    if (URL.find(TLCaipiaoReLoad::getCaipiaoDaTing()) != std::string::npos)
        screen->setNavTitle("彩票大厅");
    if (parameters.is_object() && parameters.contains("AppTitle") && parameters.at("AppTitle").is_string())
        screen->setNavTitle(LotteryPageSupport::decoded(parameters.at("AppTitle").get<std::string>()));

    bool isLoginReload = !screen->loginReloadURL.empty() && screen->loginReloadURL == URL;
    screen->loginReloadURL.clear();
    // The fresh load after a confirmed session goes through: when the cookie jar had no login cookies to hand
    // over, asking again would reload the page for ever.
    if (JsonField::longLongValue(parameters, "nlg") == 1 && !LotteryPageSupport::hasLoginCookie(URL)
        && !isLoginReload) {
        if (TLFBaseUserInfo::shared()->isLogined) {
            if (TLCsessionManager::sharedManager()->isNotExpired()) {
                screen->loginReloadURL = URL;
                screen->wapLoadWithUrl(URL);
            }
        } else {
            LotteryPageSupport::presentLoginSheet(screen);
        }
        return false;
    }

    if (JsonField::text(parameters, "act") == "pick" && !LotteryPageSupport::has(parameters, "pt")) {
        screen->startAcceleration();
        screen->showMenuButton(true);
    } else {
        screen->stopAcceleration();
        screen->showMenuButton(false);
    }
    return true;
}

bool TLWapCaipiaoJumpLogic::wapCaipiaoToClientWithUrl(
    const std::string&, const Json& parameters, const Ref<TLCaipiaoVC>& screen)
{
    Json order = parameters.is_object() ? parameters : Json::object();
    if (order.contains("ReturnURL") && order.at("ReturnURL").is_string()) {
        // A link that arrives percent-encoded as a query value becomes a usable URL again.
        order["ReturnURL"]
            = LotteryPageSupport::escapedForURL(LotteryPageSupport::decoded(order.at("ReturnURL").get<std::string>()));
    }
    std::optional<int> mode;
    auto gopay = JsonField::longLongValue(order, "gopay");
    auto pfrom = JsonField::longLongValue(order, "pfrom");
    if (gopay == 1 && pfrom == 1)
        mode = 0;
    else if (gopay == 1 && pfrom == 2)
        mode = 1;
    else if (gopay == 2)
        mode = 2;
    // A link that names no order opens nothing: its page could only ask to pay, or show as paid, order "".
    if (!mode || !screen || !ReplyId::idOf(order, "orderId"))
        return false;
    auto page = std::make_shared<TLCaipiaoOrderSuccessVC>();
    page->initWithWhere(*mode);
    page->dataDict = order;
    page->prop27 = screen->prop27;
    if (auto navigation = screen->navigationController())
        navigation->pushViewController(page, true);
    return false;
}
