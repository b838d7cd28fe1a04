// Where the cashier sends the user when its caller gave no block: the order's result page or an account page.

#include "src/payment/TLFCashierVC.h"

#include "src/analytics/tables/TLFCashierMaiMa.h"
#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLFCashierUtils.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierModel.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLSYTSongLiWuPaySucVC.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <utility>

std::string TLFCashierVC::currentPageName() const
{
    return maimaCashier ? maimaCashier->currentPageName() : std::string();
}

void TLFCashierVC::pushToMyTulo(long long code, const std::string& fromType)
{
    CashierCellSupport::pushToMyTulo(code, currentPageName(), fromType);
}

// Hands this cashier's page name to the page as prop27 before the push, where the page is an
// SBViewController; another kind of page is pushed without it. A null page ends here, so callers
// may pass on a failed create or cast unchecked.
void TLFCashierVC::pushResultPage(const Ref<UIViewController>& page)
{
    if (!page)
        return;
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(page))
        screen->prop27 = currentPageName();
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
}

// Source "1" leads to a code chosen by order type, source "2" steps back one page, and another
// source, or no model, leaves the cashier where it is. With source "1" and order type "9" the call
// is pushToMyTulo(506).
void TLFCashierVC::close2Jump()
{
    auto source = modelCashier ? modelCashier->source() : std::string();
    auto orderType = headerField(&TLMCashierHeaderModel::orderType);
    if (source == "1") {
        if (orderType == "6")
            pushToMyTulo(501, "SYTSongLiWuPaySuc");
        else if (orderType == "8" || orderType == "9")
            pushToMyTulo(506);
        else
            pushToMyTulo(201);
    } else if (source == "2") {
        popViewController();
    }
}

// The order type is tested first and each match returns, so an activity in the result counts just
// for types other than "6", "8", "9" and "11". A null result is accepted: the way out then rests
// on the header and the order id.
void TLFCashierVC::success2Jump(const Ref<TLMCashierResultModel>& result)
{
    auto orderType = headerField(&TLMCashierHeaderModel::orderType);
    auto orderId = modelCashier ? modelCashier->orderId : std::string();
    auto& registry = ClassRegistry::shared();
    if (orderType == "6") {
        if (orderId.empty()) {
            CashierCellSupport::toHomeTab();
            return;
        }
        auto page = registry.create("TLSYTSongLiWuPaySucVC");
        // The page is made by class name, so its initialiser is called by selector, and that has
        // to happen before the push. The order id is not empty at this point.
        if (page)
            registry.performOn(*page, "initWithOrderId:", { Value(orderId) });
        // The pay app whose payment answered: the row chosen since may be another's.
        if (auto gift = std::dynamic_pointer_cast<TLSYTSongLiWuPaySucVC>(page); gift && result && result->modelPay)
            gift->strPaidBy = TLFCashierUtils::getBankName(result->modelPay->bankCode, result->modelPay->payMode);
        pushResultPage(std::dynamic_pointer_cast<UIViewController>(page));
        return;
    }
    if (orderType == "8" || orderType == "9") {
        pushToMyTulo(507);
        return;
    }
    if (orderType == "11") {
        auto page = registry.create("TLSYTPayActivityVC");
        if (page) {
            registry.performOn(*page, "initWithURL:title:", { Value(std::string()), Value(std::string("拼团成功")) });
            pushResultPage(std::dynamic_pointer_cast<UIViewController>(page));
            // Runs after the push, on the page already initialised. If the page could not be
            // created, type "11" ends without a jump.
            registry.performOn(*page, "reqPinTuanSuccessPay:", { Value(orderId) });
        }
        return;
    }
    // Type "4" with payStatus "2" gives 205; other orders that get this far give 202. With an
    // activity address the code travels to the activity page as closeVcType, otherwise it goes to
    // pushToMyTulo.
    long long code = orderType == "4" && headerField(&TLMCashierHeaderModel::payStatus) == "2" ? 205 : 202;
    auto activity = result ? result->activityInfo : nullptr;
    if (activity && !activity->address.empty()) {
        auto page = registry.perform("TLSYTPayActivityVC", "cashierActivityVCWithUrl:title:closeVcType:",
            { Value(activity->address), Value(activity->activityAsk), Value(code) });
        pushResultPage(page.objectAs<UIViewController>());
        return;
    }
    pushToMyTulo(code);
}

void TLFCashierVC::popViewController()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFCashierVC::btnCheckClick(UIControl&)
{
    auto orderType = headerField(&TLMCashierHeaderModel::orderType);
    // For other types a pickup address on the desk model chooses 205; without the address, or
    // without a desk model, it is 202.
    if (orderType == "8" || orderType == "9")
        pushToMyTulo(507);
    else
        pushToMyTulo(modelCashierDesk && modelCashierDesk->pickupAddress ? 205 : 202);
}

void TLFCashierVC::btnGuangGuangClick(UIControl&) { CashierCellSupport::toHomeTab(); }

void TLFCashierVC::btnClosedOrderClick(UIControl&)
{
    // A second tap while the cashier leaves (its pop animates) lands nowhere a second time.
    if (std::exchange(_hasLeftClosedOrder, true))
        return;
    auto source = modelCashier ? modelCashier->source() : std::string();
    // A block given by the caller, or source "2", leaves the exit to jump2Other, and the order
    // type plays no part here.
    if (blockCloseCashier || source == "2") {
        jump2Other();
        return;
    }
    // From a fill order: the list that holds the order whatever became of it (a cancelled one is not awaiting
    // payment any more).
    auto orderType = headerField(&TLMCashierHeaderModel::orderType);
    if (orderType == "6")
        pushToMyTulo(501);
    else if (orderType == "8" || orderType == "9")
        pushToMyTulo(507);
    else
        pushToMyTulo(205);
}
