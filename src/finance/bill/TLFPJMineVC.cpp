#include "src/finance/bill/TLFPJMineVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/bill/TLFPJMineRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/network/TLComUtilURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DelayedPerforms.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCPJMineCell)
TULO_REGISTER_CLASS(TLFPJMineVC)

Ref<UIFont> TLCPJMineCell::unitFont() const { return UIFont::systemFontOfSize(12); }

TLFPJMineVC::~TLFPJMineVC()
{
    if (reqMainPiaoJu)
        reqMainPiaoJu->cancelRequest();
}

void TLFPJMineVC::viewDidLoad()
{
    FinanceHoldingsVC::viewDidLoad();
    WeakRef<TLFPJMineVC> weakSelf = self<TLFPJMineVC>();
    DelayedPerforms::shared().performAfterDelay(self<NSObject>(), startDelaySeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_MainPiaoJu_URL();
    });
}

void TLFPJMineVC::viewWillAppear(bool animated)
{
    FinanceHoldingsVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFPJMineVC::tabShown()
{
    if (auto holder = container())
        holder->setEnumSubVC(tabIndex());
    showFilterButton();
}

Ref<UIView> TLFPJMineVC::indicatorView()
{
    auto holder = container();
    auto window = holder && holder->view() ? holder->view()->window() : nullptr;
    return window ? Ref<UIView>(window) : FinanceHoldingsVC::indicatorView();
}

void TLFPJMineVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    if (reqMainPiaoJu)
        reqMainPiaoJu->cancelRequest();
    auto request = std::make_shared<TLFPJMineRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    request->setIsNotShowToastView(true);
    reqMainPiaoJu = request;
    auto current = financeWhileCurrent(self<TLFPJMineVC>(), &TLFPJMineVC::reqMainPiaoJu, request);
    request->reqVirtualWithView(
        indicator, 0,
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->reqSucc_URL_PJMine(*screen->reqMainPiaoJu);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->reqFail_URL_PJMine(*screen->reqMainPiaoJu);
        });
}

void TLFPJMineVC::reqSucc_URL_PJMine(TLFPJMineRequest& request)
{
    FinanceHoldingsPage page;
    if (auto reply = request.modelReqResult) {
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

void TLFPJMineVC::reqFail_URL_PJMine(TLFPJMineRequest& request) { loadFailed(request.idHandleredResult); }

void TLFPJMineVC::reportFailure(const Json& reply)
{
    auto reason = reply.is_object() ? reply.value("resDesc", Json()) : Json();
    showToastWithMessage(reason.is_string() ? reason.get<std::string>() : std::string("网络请求失败,请检查你的网络"));
}

Ref<FinanceHoldingCell> TLFPJMineVC::makeCard() { return std::make_shared<TLCPJMineCell>(); }

std::string TLFPJMineVC::contractHost() const { return TLComUtilURL::getDefaultPJUrl(); }
