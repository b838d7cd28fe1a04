/*
 * Ties the shared holdings list to the bill service. The base list's loading arrives in sendPage,
 * which builds one request for the asked page and status, and the reply returns through a success
 * or a failure continuation that passes a page or the failed reply back to the base. The first
 * load is started by a delayed call set up in viewDidLoad. reqMainPiaoJu is the slot for the
 * latest request, so that a newer load or the end of the screen can cancel it.
 */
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
    // The slot is still null when the screen goes away before its delayed first load.
    if (reqMainPiaoJu)
        reqMainPiaoJu->cancelRequest();
}

void TLFPJMineVC::viewDidLoad()
{
    FinanceHoldingsVC::viewDidLoad();
    WeakRef<TLFPJMineVC> weakSelf = self<TLFPJMineVC>();
    // The closure holds the screen weakly, so a pending delay is no reason of its own to keep it
    // alive; when the screen is gone, lock() gives null and nothing is sent.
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
    // The holder may lack a view, or its view may not be in a window yet, since the first load
    // does not wait for the tab; the base's choice then applies.
    auto window = holder && holder->view() ? holder->view()->window() : nullptr;
    return window ? Ref<UIView>(window) : FinanceHoldingsVC::indicatorView();
}

void TLFPJMineVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    auto request = std::make_shared<TLFPJMineRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    // Without a login strUserNo stays empty and the request is sent all the same.
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    request->setIsNotShowToastView(true);
    holdPage(*request);
    financeSendLatest(self<TLFPJMineVC>(), &TLFPJMineVC::reqMainPiaoJu, request, indicator,
        &TLFPJMineVC::reqSucc_URL_PJMine, &TLFPJMineVC::reqFail_URL_PJMine);
}

void TLFPJMineVC::reqSucc_URL_PJMine(TLFPJMineRequest& request)
{
    loadSucceeded(financeHoldingsPageOf(request.modelReqResult.get()));
}

void TLFPJMineVC::reqFail_URL_PJMine(TLFPJMineRequest& request) { loadFailed(request.idHandleredResult); }

void TLFPJMineVC::reportFailure(const Json& reply) { showToastWithMessage(financeFailureText(reply)); }

Ref<FinanceHoldingCell> TLFPJMineVC::makeCard() { return std::make_shared<TLCPJMineCell>(); }

std::string TLFPJMineVC::contractHost() const { return TLComUtilURL::getDefaultPJUrl(); }
