#include "src/finance/fixedincome/TLFGuShouMineVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/fixedincome/TLRGuShouMineRequest.h"
#include "src/network/TLComUtilURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCGuShouMineCell)
TULO_REGISTER_CLASS(TLFGuShouMineVC)

TLFGuShouMineVC::~TLFGuShouMineVC()
{
    if (reqMainGuShou)
        reqMainGuShou->cancelRequest();
}

void TLFGuShouMineVC::viewDidAppear(bool animated)
{
    FinanceHoldingsVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFGuShouMineVC::tabShown()
{
    if (auto holder = container())
        holder->setEnumSubVC(tabIndex());
    if (!isNoReq) {
        req_URL_GuShouMine();
        isNoReq = true;
    }
    showFilterButton();
}

void TLFGuShouMineVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    if (reqMainGuShou)
        reqMainGuShou->cancelRequest();
    auto request = std::make_shared<TLRGuShouMineRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    reqMainGuShou = request;
    auto current = financeWhileCurrent(self<TLFGuShouMineVC>(), &TLFGuShouMineVC::reqMainGuShou, request);
    request->reqVirtualWithView(
        indicator, 0,
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->reqSucc_GuShouMine(*screen->reqMainGuShou);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->reqFail_URL_GuShouMine(*screen->reqMainGuShou);
        });
}

void TLFGuShouMineVC::reqSucc_GuShouMine(TLRGuShouMineRequest& request)
{
    FinanceHoldingsPage page;
    if (auto reply = request.modelGuShouMine) {
        page.orderList.assign(reply->orderList.begin(), reply->orderList.end());
        page.statList.assign(reply->statList.begin(), reply->statList.end());
        page.totalAmount = reply->totalAmount;
        page.totalAmountUnit = reply->totalAmountUnit;
        page.totalProfit = reply->totalProfit;
        page.totalProfitUnit = reply->totalProfitUnit;
        page.totalPrematurityProfit = reply->totalPrematurityProfit;
        page.totalPrematurityProfitUnit = reply->totalPrematurityProfitUnit;
        page.totalPage = reply->totalPage;
    }
    loadSucceeded(page);
}

void TLFGuShouMineVC::reqFail_URL_GuShouMine(TLRGuShouMineRequest& request) { loadFailed(request.idHandleredResult); }

Ref<FinanceHoldingCell> TLFGuShouMineVC::makeCard() { return std::make_shared<TLCGuShouMineCell>(); }

std::string TLFGuShouMineVC::contractHost() const { return TLComUtilURL::getDefaultGSUrl(); }
