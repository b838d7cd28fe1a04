/*
 * Supplies the QianHe side of a paged trade list whose paging, state choice and countdown run in
 * FinanceTradeListVC. A container picks the order state through reqQianHeJiaoYiDan, sendPage
 * builds the request for a page, and the answer goes back to the base through loadSucceeded or
 * loadFailed. The remaining overrides say what a row looks like and which screens its order opens.
 */
#include "src/finance/qianhe/TLFQHJiaoYiDanListVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/finance/qianhe/TLCQHJiaoYiDanListCell.h"
#include "src/finance/qianhe/TLMQHFManager.h"
#include "src/finance/qianhe/TLRQHJiaoYiDanRequest.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// These entries let the screen be driven by method name with loosely typed values. A missing
// argument becomes a null delegate or an empty state, so arguments[0] is never read from an empty
// list.
TULO_REGISTER_CLASS(TLFQHJiaoYiDanListVC,
    TULO_METHOD("setDelegete:",
        [](TLFQHJiaoYiDanListVC& screen, const Values& arguments) {
            screen.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("reqQianHeJiaoYiDan:",
        [](TLFQHJiaoYiDanListVC& screen, const Values& arguments) {
            screen.reqQianHeJiaoYiDan(arguments.empty() ? Value() : arguments[0]);
            return Value();
        }),
    TULO_METHOD("closeQianHeTimer", [](TLFQHJiaoYiDanListVC& screen, const Values&) {
        screen.closeQianHeTimer();
        return Value();
    }))

TLFQHJiaoYiDanListVC::~TLFQHJiaoYiDanListVC()
{
    if (reqJiaoYiDan)
        reqJiaoYiDan->cancelRequest();
}

void TLFQHJiaoYiDanListVC::viewDidAppear(bool animated)
{
    FinanceTradeListVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

// A non-null parent leaves the timer alone; only removal stops it.
void TLFQHJiaoYiDanListVC::willMoveToParentViewController(const Ref<UIViewController>& parent)
{
    FinanceTradeListVC::willMoveToParentViewController(parent);
    // Taken off its container: nothing is left to count down for.
    if (!parent)
        closeQianHeTimer();
}

void TLFQHJiaoYiDanListVC::reqQianHeJiaoYiDan(const Value& state)
{
    // The state may come as a model or as JSON. A model is reduced to an object with the single
    // key "stat", JSON goes on as it is, and anything else becomes a null Json, so chooseState
    // deals with one type.
    if (auto model = state.objectAs<TLMQianHeJiaoYiDanStateModel>())
        chooseState(Json { { "stat", model->stat } });
    else
        chooseState(state.jsonOr(Json()));
}

void TLFQHJiaoYiDanListVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    // Each page gets a request of its own, so no settings carry over from the page before.
    auto request = std::make_shared<TLRQHJiaoYiDanRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    // Without a login strUserNo keeps the value the request was created with.
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    request->setCanCanCelForHUD(false);
    request->setCanClickNetViewForHUD(true);
    request->setIsMask(true);
    // Done before the send, so the hold is already in place if the request ends at once.
    holdPage(*request);
    // reqJiaoYiDan is handed over as the member for this request, and the destructor cancels what
    // that member holds.
    financeSendLatest(self<TLFQHJiaoYiDanListVC>(), &TLFQHJiaoYiDanListVC::reqJiaoYiDan, request, indicator,
        &TLFQHJiaoYiDanListVC::reqSucc_URLQHJiaoYiDan, &TLFQHJiaoYiDanListVC::reqFail_URL_QHJiaoYiDan);
}

void TLFQHJiaoYiDanListVC::reqSucc_URLQHJiaoYiDan(TLRQHJiaoYiDanRequest& request)
{
    // The QianHe reply is converted to the common trade page here, so the base never handles the
    // QianHe model.
    loadSucceeded(financeTradePageOf(request.modelReqResult.get()));
}

void TLFQHJiaoYiDanListVC::reqFail_URL_QHJiaoYiDan(TLRQHJiaoYiDanRequest&) { loadFailed(); }

// timerTrades is dereferenced directly, so the timer has to exist before a server time is passed
// in.
void TLFQHJiaoYiDanListVC::countFrom(const std::string& serverTime) { financeTradeCountFrom(*timerTrades, serverTime); }

// Order type "38" is the same one the order-filling screen gives the cashier for a new QianHe
// order, so paying from this list takes the same route.
void TLFQHJiaoYiDanListVC::pushCashier(const FinanceTradeInfo& order)
{
    // The cashier reads the amount from its own order reply.
    financePushCashier(*this,
        { .orderNo = order.orderNo,
            .orderType = "38",
            .amount = std::nullopt,
            .packageID = order.packageNo,
            .prop27 = std::string(pageName) });
}

void TLFQHJiaoYiDanListVC::pushOrderDetail(const FinanceTradeInfo& order)
{
    TLMQHFManager::pushQHOrderDetailVCFromNav(navigationController(), order.orderNo, pageName);
}

// Called for a new cell, not a reused one; the base sees it only as a FinanceTradeCell, so
// anything particular to QianHe rows belongs in the concrete class.
Ref<FinanceTradeCell> TLFQHJiaoYiDanListVC::makeCell() { return std::make_shared<TLCQHJiaoYiDanListCell>(); }
