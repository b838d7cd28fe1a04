/*
 * Shows the member's P2P holdings as a page inside a container and loads them when the page is
 * first shown. The inherited list calls sendPage for each load, and the two handlers pass the
 * outcome back to it. contractAddress decides which contract links may be opened, and contractOf
 * applies it for the list.
 */
#include "src/finance/p2p/TLFP2PMineVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/finance/p2p/TLCP2PMineCell.h"
#include "src/finance/p2p/TLFP2PMineRequest.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFP2PMineVC)

TLFP2PMineVC::~TLFP2PMineVC()
{
    if (reqMainP2P)
        reqMainP2P->cancelRequest();
}

void TLFP2PMineVC::viewWillAppear(bool animated)
{
    FinanceHoldingsVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFP2PMineVC::firstShow()
{
    // The container is told at each showing which page is in front, also when nothing is loaded.
    if (auto holder = container())
        holder->setEnumSubVC(tabIndex());
    // Despite its name, isNoReq turns true once the first load has been started. It is not reset
    // when that load fails, so coming back to the page does not send it again.
    if (!isNoReq) {
        req_URL_P2POrder();
        isNoReq = true;
    }
    showFilterButton();
}

CGRect TLFP2PMineVC::tableFrame()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    // On a screen 568 points high the list is 459 high.
    return CGRect { 0, 0, screen.width, screen.height - 109 };
}

void TLFP2PMineVC::sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator)
{
    auto request = std::make_shared<TLFP2PMineRequest>();
    request->intStartIndex = page;
    request->strOrderStat = orderStat;
    holdPage(*request);
    financeSendLatest(self<TLFP2PMineVC>(), &TLFP2PMineVC::reqMainP2P, request, indicator,
        &TLFP2PMineVC::reqSucc_P2POrder, &TLFP2PMineVC::reqFail_URL_P2POrder);
}

void TLFP2PMineVC::reqSucc_P2POrder(TLFP2PMineRequest& request)
{
    loadSucceeded(financeHoldingsPageOf(request.modelP2PMine.get()));
}

// Unlike the trade list, this passes the handled result on with the failure.
void TLFP2PMineVC::reqFail_URL_P2POrder(TLFP2PMineRequest& request) { loadFailed(request.idHandleredResult); }

Ref<FinanceHoldingCell> TLFP2PMineVC::makeCard() { return std::make_shared<TLCP2PMineCell>(); }

std::string TLFP2PMineVC::contractHost() const
{
    return ServiceHosts::setting("TLComUtil.host.financeMobile.production");
}

std::optional<std::string> TLFP2PMineVC::contractOf(const FinanceHoldingInfo& holding) const
{
    return contractAddress(holding);
}

std::optional<std::string> TLFP2PMineVC::contractAddress(const FinanceHoldingInfo& holding)
{
    // Only contractUrl decides whether there is a contract; a contractUrlWap alone gives nothing.
    if (holding.contractUrl.empty())
        return std::nullopt;
    // The parts are a path on the finance mobile web host: anything that could name another host opens nothing.
    auto path = holding.contractUrlWap + holding.contractUrl;
    // The path is glued straight onto the host text, so it must begin with a slash: ".b/c" would
    // lengthen the host name itself. "/a" with "/b" passes as "/a/b", while an empty first part
    // with "//b/c" is refused. Browsers may read a backslash as a slash, hence the last test.
    if (!path.starts_with("/") || path.starts_with("//") || path.find('\\') != std::string::npos)
        return std::nullopt;
    return ServiceHosts::setting("TLComUtil.host.financeMobile.production") + path;
}

std::vector<std::string> TLFP2PMineVC::couponLines(const FinanceHoldingInfo& holding)
{
    return financeHoldingCouponLines(holding.couponInfo.get());
}
