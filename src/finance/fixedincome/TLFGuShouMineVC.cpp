/*
 * Loads the member's holdings page by page and hands each result to the base class, which shows
 * them. The first showing of the tab starts the first load. Every load replaces the request in
 * `reqMainGuShou`, whose reply then ends in `loadSucceeded` or `loadFailed`.
 */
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
    // The flag is set once the load has been started, not when it succeeds, so a failed first load
    // is not repeated by coming back to the tab.
    if (!isNoReq) {
        req_URL_GuShouMine();
        isNoReq = true;
    }
    showFilterButton();
}

void TLFGuShouMineVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    // A fresh request carries its own page and state, so a later load cannot change the values of
    // an earlier one.
    auto request = std::make_shared<TLRGuShouMineRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    holdPage(*request);
    financeSendLatest(self<TLFGuShouMineVC>(), &TLFGuShouMineVC::reqMainGuShou, request, indicator,
        &TLFGuShouMineVC::reqSucc_GuShouMine, &TLFGuShouMineVC::reqFail_URL_GuShouMine);
}

void TLFGuShouMineVC::reqSucc_GuShouMine(TLRGuShouMineRequest& request)
{
    loadSucceeded(financeHoldingsPageOf(request.modelGuShouMine.get()));
}

void TLFGuShouMineVC::reqFail_URL_GuShouMine(TLRGuShouMineRequest& request) { loadFailed(request.idHandleredResult); }

Ref<FinanceHoldingCell> TLFGuShouMineVC::makeCard() { return std::make_shared<TLCGuShouMineCell>(); }

std::string TLFGuShouMineVC::contractHost() const { return TLComUtilURL::getDefaultGSUrl(); }
