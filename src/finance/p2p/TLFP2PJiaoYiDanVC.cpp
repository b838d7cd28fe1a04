/*
 * Fetches the member's P2P trades page by page for the inherited list and opens the trade that was
 * tapped. The base class starts a load through sendPage, and the answer comes back through one of
 * the two request handlers into loadSucceeded or loadFailed. reqJiaoYiDan holds the latest
 * request, so that the next load or the destructor can cancel it.
 */
#include "src/finance/p2p/TLFP2PJiaoYiDanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanCell.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanRequest.h"
#include "src/finance/p2p/TLMP2PFManager.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFP2PJiaoYiDanVC,
    TULO_METHOD("reqP2PJiaoYiDan:",
        [](TLFP2PJiaoYiDanVC& screen, const Values& arguments) {
            // Called without arguments, this hands a null Json to chooseState instead of reading
            // past the end of an empty list.
            screen.reqP2PJiaoYiDan(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("closeP2PTimer", [](TLFP2PJiaoYiDanVC& screen, const Values&) {
        screen.closeP2PTimer();
        return Value();
    }))

TLFP2PJiaoYiDanVC::~TLFP2PJiaoYiDanVC()
{
    // Null as long as no page has been asked for, so a screen that never loaded has nothing to
    // cancel.
    if (reqJiaoYiDan)
        reqJiaoYiDan->cancelRequest();
}

void TLFP2PJiaoYiDanVC::viewWillAppear(bool animated)
{
    FinanceTradeListVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFP2PJiaoYiDanVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    auto request = std::make_shared<TLFP2PJiaoYiDanRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    // Without a login strUserNo stays empty, and the request is sent all the same.
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    holdPage(*request);
    financeSendLatest(self<TLFP2PJiaoYiDanVC>(), &TLFP2PJiaoYiDanVC::reqJiaoYiDan, request, indicator,
        &TLFP2PJiaoYiDanVC::reqSucc_URL_P2PJiaoYiDan, &TLFP2PJiaoYiDanVC::reqFail_URL_P2PJiaoYiDan);
}

void TLFP2PJiaoYiDanVC::reqSucc_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest& request)
{
    // The page is built from a plain pointer; the request keeps its own reference to the model.
    loadSucceeded(financeTradePageOf(request.modelReqResult.get()));
}

void TLFP2PJiaoYiDanVC::reqFail_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest&) { loadFailed(); }

void TLFP2PJiaoYiDanVC::countFrom(const std::string& serverTime) { financeTradeCountFrom(*timerTrades, serverTime); }

void TLFP2PJiaoYiDanVC::pushCashier(const FinanceTradeInfo& order)
{
    // The amount goes over as the text of the trade, without a unit, and the package number
    // travels as packageID.
    financePushCashier(*this,
        { .orderNo = order.orderNo,
            .orderType = "31",
            .amount = order.orderAmount,
            .packageID = order.packageNo,
            .prop27 = std::string(pageName) });
}

void TLFP2PJiaoYiDanVC::pushOrderDetail(const FinanceTradeInfo& order)
{
    TLMP2PFManager::pushP2POrderDetailVCFromNav(navigationController(), order.packageNo, order.orderNo, pageName);
}

Ref<FinanceTradeCell> TLFP2PJiaoYiDanVC::makeCell() { return std::make_shared<TLFP2PJiaoYiDanCell>(); }
