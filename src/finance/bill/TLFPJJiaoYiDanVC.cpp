/*
 * Supplies the bill-specific parts of a shared trade list: the request for a page, the cell and
 * the two places a trade can lead to. The base class asks for a page through sendPage, and the
 * reply returns to it through loadSucceeded or loadFailed. Two methods are also registered by
 * name, so they can be called without knowing the class.
 */
#include "src/finance/bill/TLFPJJiaoYiDanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/bill/TLFPJJiaoYiDanRequest.h"
#include "src/finance/bill/TLMPJFManager.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCPJJiaoYiDanCell)
TULO_REGISTER_CLASS(TLFPJJiaoYiDanVC,
    TULO_METHOD("reqPJJiaoYiDan:",
        [](TLFPJJiaoYiDanVC& screen, const Values& arguments) {
            // A call without arguments passes a null Json as the state.
            screen.reqPJJiaoYiDan(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("closePJTimer", [](TLFPJJiaoYiDanVC& screen, const Values&) {
        screen.closePJTimer();
        return Value();
    }))

TLFPJJiaoYiDanVC::~TLFPJJiaoYiDanVC()
{
    // Cancels a load still under way when the screen goes.
    if (reqJiaoYiDan)
        reqJiaoYiDan->cancelRequest();
}

void TLFPJJiaoYiDanVC::viewWillAppear(bool animated)
{
    FinanceTradeListVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFPJJiaoYiDanVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    auto request = std::make_shared<TLFPJJiaoYiDanRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    // Without a login the user number stays empty, yet the request is still sent.
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    holdPage(*request);
    // The member pointer tells the helper where the current request is kept, so that a newer load
    // can replace it.
    financeSendLatest(self<TLFPJJiaoYiDanVC>(), &TLFPJJiaoYiDanVC::reqJiaoYiDan, request, indicator,
        &TLFPJJiaoYiDanVC::reqSucc_URL_PJJiaoYiDan, &TLFPJJiaoYiDanVC::reqFail_URL_PJJiaoYiDan);
}

void TLFPJJiaoYiDanVC::reqSucc_URL_PJJiaoYiDan(TLFPJJiaoYiDanRequest& request)
{
    // Converts the bill model into the page form shared by the trade lists.
    loadSucceeded(financeTradePageOf(request.modelReqResult.get()));
}

void TLFPJJiaoYiDanVC::reqFail_URL_PJJiaoYiDan(TLFPJJiaoYiDanRequest&) { loadFailed(); }

// The amount is left unset on purpose, since the cashier looks it up from the order.
void TLFPJJiaoYiDanVC::pushCashier(const FinanceTradeInfo& order)
{
    financePushCashier(*this,
        { .orderNo = order.orderNo,
            .orderType = "26",
            .amount = std::nullopt,
            .packageID = order.packageNo,
            .prop27 = std::string(pageName) });
}

void TLFPJJiaoYiDanVC::pushOrderDetail(const FinanceTradeInfo& order)
{
    TLMPJFManager::pushPJOrderDetailVCFromNav(navigationController(), order.packageNo, order.orderNo, pageName);
}

Ref<FinanceTradeCell> TLFPJJiaoYiDanVC::makeCell() { return std::make_shared<TLCPJJiaoYiDanCell>(); }
