/*
 * Supplies the fixed-income parts of a trade list whose paging, state choice and timer live in the
 * base class. The base asks for a page through `sendPage`, and the reply comes back through the
 * success or failure method, which reports to the base again. Tapped trades leave through the
 * cashier or the order detail. Two methods are also registered by name, so they can be called
 * without knowing the class.
 */
#include "src/finance/fixedincome/TLFGuShouJiaoYiDanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/fixedincome/TLFGuShouJiaoYiDanRequest.h"
#include "src/finance/fixedincome/TLMGSFManager.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGuShouJiaoYiDanCell)
TULO_REGISTER_CLASS(TLFGuShouJiaoYiDanVC,
    TULO_METHOD("reqGuShouJiaoYiDan:",
        [](TLFGuShouJiaoYiDanVC& screen, const Values& arguments) {
            // A call without arguments, or with one that is not JSON, passes a null Json on as the
            // state.
            screen.reqGuShouJiaoYiDan(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("closeGuShouTimer", [](TLFGuShouJiaoYiDanVC& screen, const Values&) {
        screen.closeGuShouTimer();
        return Value();
    }))

TLFGuShouJiaoYiDanVC::~TLFGuShouJiaoYiDanVC()
{
    // The screen owns the request, so a load still under way is cancelled when the screen goes.
    if (reqJiaoYiDan)
        reqJiaoYiDan->cancelRequest();
}

void TLFGuShouJiaoYiDanVC::viewDidAppear(bool animated)
{
    FinanceTradeListVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFGuShouJiaoYiDanVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    if (!reqJiaoYiDan)
        reqJiaoYiDan = std::make_shared<TLFGuShouJiaoYiDanRequest>();
    // The page and state are written into the shared request on every call, so a state chosen
    // earlier does not linger: an empty `orderStat` overwrites it.
    auto& request = *reqJiaoYiDan;
    request.intStartIndex = page;
    request.strOrderStat = orderStat;
    // Logged out, the number of the last member stays: the request object outlives the login.
    if (financeUserLoggedIn())
        request.strUserNo = TLFUserInfo::shared()->profileID;
    request.setNetHUDShowView(indicator);
    request.setHttpReqType(0);
    request.setReqMode(1);
    request.setCanCanCelForHUD(false);
    request.setCanClickNetViewForHUD(true);
    request.setIsMask(true);
    holdPage(request);
    // The callbacks hold the screen weakly. A strong reference would form a cycle, screen to
    // request to callback to screen, and a reply after closing finds nothing to lock and is
    // dropped.
    WeakRef<TLFGuShouJiaoYiDanVC> weakSelf = self<TLFGuShouJiaoYiDanVC>();
    request.reqSuccess(
        [weakSelf](TLBaseDataRequest& sent, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_GuShouJiaoYiDan(static_cast<TLFGuShouJiaoYiDanRequest&>(sent));
        },
        [weakSelf](TLBaseDataRequest& sent, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_GuShouJiaoYiDan(static_cast<TLFGuShouJiaoYiDanRequest&>(sent));
        },
        [](TLBaseDataRequest&) {});
}

void TLFGuShouJiaoYiDanVC::reqSucc_URL_GuShouJiaoYiDan(TLFGuShouJiaoYiDanRequest& request)
{
    loadSucceeded(financeTradePageOf(request.modelReqResult.get()));
}

void TLFGuShouJiaoYiDanVC::reqFail_URL_GuShouJiaoYiDan(TLFGuShouJiaoYiDanRequest&) { loadFailed(); }

void TLFGuShouJiaoYiDanVC::pushCashier(const FinanceTradeInfo& order)
{
    // The amount and package number come from the tapped trade itself, and no `prop27` is handed
    // over from here.
    financePushCashier(*this,
        { .orderNo = order.orderNo,
            .orderType = "37",
            .amount = order.orderAmount,
            .packageID = order.packageNo,
            .prop27 = std::nullopt });
}

void TLFGuShouJiaoYiDanVC::pushOrderDetail(const FinanceTradeInfo& order)
{
    TLMGSFManager::pushGSOrderDetailVCFromNav(navigationController(), order.packageNo, order.orderNo, pageName);
}

Ref<FinanceTradeCell> TLFGuShouJiaoYiDanVC::makeCell() { return std::make_shared<TLFGuShouJiaoYiDanCell>(); }
