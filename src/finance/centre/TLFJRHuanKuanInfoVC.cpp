/*
 * Shows the repayment entries of one order as a table with one section per entry. viewDidLoad
 * builds the table before it sends the request, because a successful answer reloads that table.
 * The table methods keep no copy of the entries: they read maryHKMX from the request object held
 * in reqHKMX. The order and package numbers must be set before the view loads, as they are copied
 * into the request at that point.
 */
#include "src/finance/centre/TLFJRHuanKuanInfoVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRHuanKuanInfoCell.h"
#include "src/finance/centre/TLMJRHuanKuanInfoModel.h"
#include "src/finance/centre/TLRJRHuanKuanInfoRequest.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// The listed properties can be filled by name, so code that creates the page from its class name
// can still pass in the numbers.
TULO_REGISTER_CLASS(TLFJRHuanKuanInfoVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strOrderNo))

void TLFJRHuanKuanInfoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("还款明细");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJRHuanKuanInfoVC>(), &TLFJRHuanKuanInfoVC::backClicked });
    createOrUpdateDefaultTableView();
    req_URL_OrderHKDetail();
}

void TLFJRHuanKuanInfoVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJRHuanKuanInfoVC::backClicked(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFJRHuanKuanInfoVC::req_URL_OrderHKDetail()
{
    // The request object is created once and kept, because the table reads its rows from it. A
    // repeated call only copies the numbers again and resends.
    if (!reqHKMX) {
        reqHKMX = std::make_shared<TLRJRHuanKuanInfoRequest>();
        reqHKMX->setReqMode(1);
        reqHKMX->setNetHUDShowView(view());
    }
    reqHKMX->strPackageNo = strPackageNo;
    reqHKMX->strOrderNo = strOrderNo;
    hiddenWarningView();
    // The page owns the request that receives these blocks, so they hold the page weakly; a strong
    // capture could keep both alive after the page is closed.
    WeakRef<TLFJRHuanKuanInfoVC> weakSelf = self<TLFJRHuanKuanInfoVC>();
    reqHKMX->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->updateDefaultTableView();
            // An empty list is still a success: the table is reloaded with no sections, then the
            // notice is shown.
            if (strongSelf->reqHKMX->maryHKMX.empty())
                strongSelf->showEmptyViewWithImg(nullptr, std::string("暂无还款明细"));
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Without a reply (a transport failure) the pipeline has said what went wrong; an empty toast would
            // only cover it.
            if (auto resDesc = financeResDesc(request.idHandleredResult))
                strongSelf->showToastWithMessage(resDesc);
        },
        nullptr);
}

std::optional<long> TLFJRHuanKuanInfoVC::numberOfSectionsInTableView(UITableView&)
{
    // The table may ask before the request exists, which counts as no sections.
    return reqHKMX ? static_cast<long>(reqHKMX->maryHKMX.size()) : 0;
}

long TLFJRHuanKuanInfoVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFJRHuanKuanInfoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLCJRHuanKuanInfoCell::cardHeight;
}

std::optional<CGFloat> TLFJRHuanKuanInfoVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The first card sits practically at the top; each later one gets a 10-point gap above it.
    return section == 0 ? 0.0001 : 10;
}

Ref<UITableViewCell> TLFJRHuanKuanInfoVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCJRHuanKuanInfoCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCJRHuanKuanInfoCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLCJRHuanKuanInfoCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCJRHuanKuanInfoCell::reuseIdentifier);
    }
    cell->setIndexPath(indexPath);
    auto section = static_cast<size_t>(indexPath.section());
    // The section picks the entry, since each section has a single row. Setting null for an index
    // past the list also clears what a reused cell showed before.
    cell->setModHKInf(reqHKMX && section < reqHKMX->maryHKMX.size() ? reqHKMX->maryHKMX[section] : nullptr);
    return cell;
}
