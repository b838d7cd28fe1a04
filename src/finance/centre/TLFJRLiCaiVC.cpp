/*
 * Runs two loads per cycle, the promotion content and the product list, and collects both answers
 * on one shared Cycle object. When that cycle is complete, cycleEnded fills maryLC, sets isWarning
 * and reloads the table. The table methods read just these two members, with the section number as
 * the index into maryLC, so both must be up to date before a reload. Row taps open the detail
 * page, while the buy action may first go through a login or a buy check that can replace a
 * product in place.
 */
#include "src/finance/centre/TLFJRLiCaiVC.h"

#include "src/account/TLFLoginTool.h"
#include "src/finance/centre/TLCJRAdView.h"
#include "src/finance/centre/TLMJRAdDB.h"
#include "src/finance/centre/TLMJRHomeEntranceDB.h"
#include "src/finance/centre/TLMJRPackageDB.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/finance/centre/TLMLiCaiListInf.h"
#include "src/finance/centre/TLRJRLiCaiList.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

// Lets the message views reach the screen by selector name. The message is identified by the tag
// of the sending view; a call without a view as its first argument does nothing.
TULO_REGISTER_CLASS(
    TLFJRLiCaiVC, TULO_METHOD("btnMessageLoopClick:", [](TLFJRLiCaiVC& screen, const Values& arguments) {
        auto sender = arguments.empty() ? nullptr : arguments[0].objectAs<UIView>();
        if (sender)
            screen.btnMessageLoopClick(static_cast<long>(sender->tag));
        return Value();
    }))

void TLFJRLiCaiVC::initVariable()
{
    intCountInf = 0;
    modJumpDB = std::make_shared<TLMJRHomeEntranceDB>();
    modJumpDB->initWithVCSuper(self<SBViewController>(), strPageName);
    modCheckDB = std::make_shared<TLMJRPackageDB>();
    modCheckDB->initWithVC(self<SBViewController>());
    modCheckDB->strPageName = "";
    maryLC.clear();
}

void TLFJRLiCaiVC::initMainViews()
{
    setStrNavTitle("理财");
    auto screen = UIScreen::mainScreen()->bounds().size;
    // The table leaves 64 points free above and 49 below, so a screen 568 high gives it 455.
    createTableViewWithFrame(
        CGRect { 0, 64, screen.width, screen.height - 64 - 49 }, UITableViewStyle::Grouped, true, false, false);
}

void TLFJRLiCaiVC::viewDidLoad()
{
    TLFJRHomeBaseVC::viewDidLoad();
    reqListAndCMS(true);
}

void TLFJRLiCaiVC::viewDidAppear(bool animated)
{
    TLFJRHomeBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJRLiCaiVC::btnClickBack(UIControl&) { popToLastVC(""); }

// MARK: - Loading

void TLFJRLiCaiVC::reqListAndCMS(bool showProgress)
{
    // Each call starts a fresh cycle and makes it the current one. loadAnswered passes _cycle
    // along with every answer, so an answer that belongs to a replaced cycle can be told apart.
    auto cycle = std::make_shared<Cycle>();
    cycle->showProgress = showProgress;
    _cycle = cycle;
    intCountInf = 0;
    if (showProgress)
        tuloShowHUD(true, false, "");

    hiddenWarningView();
    // The requests can outlive the screen, so their blocks hold it weakly and an answer that comes
    // after its end is dropped. The cycle itself is held strongly, which keeps its counts alive
    // until the blocks are gone.
    WeakRef<TLFJRLiCaiVC> weakSelf = self<TLFJRLiCaiVC>();
    auto answered = [weakSelf, cycle](bool failed) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loadAnswered(cycle, failed);
    };
    // A newer cycle cancels this content load, whose answer then never comes: the newer cycle ends in its place.
    financeLoadContent(modAdDB, TLMJRAdDB::WealthList, answered);

    reqLC = std::make_shared<TLRJRLiCaiList>();
    reqLC->setReqMode(1);
    reqLC->intStartIndex = 1;
    cycle->list = reqLC;
    reqLC->reqSuccess([answered](TLBaseDataRequest&, long long) { answered(false); },
        [answered](TLBaseDataRequest& done, long long) {
            // A failed list shows no products.
            static_cast<TLRJRLiCaiList&>(done).modLiCaiList = nullptr;
            // The failure is still reported as an answer, because the cycle waits for both loads
            // and would otherwise not end.
            answered(true);
        },
        nullptr);
}

void TLFJRLiCaiVC::loadAnswered(const std::shared_ptr<Cycle>& cycle, bool failed)
{
    // Both loads come through here, and the screen is touched only when answeredFor returns true.
    if (cycle->answeredFor(failed, _cycle.get(), intCountInf))
        cycleEnded(*cycle);
}

void TLFJRLiCaiVC::cycleEnded(const Cycle& cycle)
{
    tuloShowHUD(false);
    // One failure out of two still shows what the other load brought: with a failed list the
    // content appears above the warning row. With two failures this branch is skipped, so the
    // earlier rows, content and isWarning stay as they were.
    if (cycle.failures <= 1) {
        applyContent();
        maryLC.clear();
        auto list = cycle.list.lock();
        if (list && list->modLiCaiList)
            for (auto& product : list->modLiCaiList->packageList)
                if (product)
                    maryLC.push_back(product);
        // This has to be set before reloadData, since the section count, the cell kind and the row
        // height all depend on it.
        isWarning = maryLC.empty();
        if (sbTableView)
            sbTableView->reloadData();
    } else if (cycle.showProgress) {
        // Only a cycle started with the indicator replaces the page with the no-network view. A
        // quiet pull-down that fails twice leaves the products on screen.
        showNoNetOnSelfWithReload(&TLFJRLiCaiVC::reqListAndCMS, true);
    }
    // Reached after success and failure alike, so the table's loading state ends in both cases.
    didLoadFinishTableView();
}

void TLFJRLiCaiVC::applyContent()
{
    WeakRef<TLFJRLiCaiVC> weakSelf = self<TLFJRLiCaiVC>();
    financeShowPromotionBlock(viewAd, modAdDB, *this, std::nullopt, [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->bannerClicked(index);
    });
}

void TLFJRLiCaiVC::didBeginLoadData(PullRefreshView& view)
{
    // Pulls in any other direction are ignored; the page has no further list pages to fetch here.
    if (view.pullType() != PullRefreshView::pullDown)
        return;
    intCountInf = 0;
    // With the warning row showing, the reload runs with the indicator and may end in the
    // no-network view. With products showing, it runs quietly.
    reqListAndCMS(isWarning);
}

// MARK: - Taps

void TLFJRLiCaiVC::bannerClicked(long index)
{
    financeOpenBanner(modAdDB, index, self<UIViewController>(), strPageName);
}

void TLFJRLiCaiVC::btnMessageLoopClick(long tag)
{
    financeOpenMessage(modAdDB, tag, self<UIViewController>(), strPageName);
}

void TLFJRLiCaiVC::tldReSelectedItem(long index)
{
    financeOpenEntrance(modAdDB, index, self<TLFJRHomeBaseVC>(), modJumpDB);
}

void TLFJRLiCaiVC::btnJRPackageBuy(const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    // The section comes from a cell and is checked against the current list, which a reload may
    // have shortened since. The warning row has no product to buy.
    if (isWarning || section < 0 || section >= static_cast<long>(maryLC.size()))
        return;
    auto product = maryLC[static_cast<size_t>(section)];
    if (!product)
        return;
    numIndexCheck = product->packageNo;
    if (!financeUserLoggedIn()) {
        // The purchase is not resumed after this login.
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
        return;
    }
    // Only the states "05" and "A1" go on to the buy check; a product in any other state opens its
    // detail page instead.
    if (product->packageStat != "05" && product->packageStat != "A1") {
        modCheckDB->jumpToPackageDetailPageWithInf(product, self<UIViewController>());
        return;
    }
    // The block holds the screen weakly: the buy check it owns keeps the block while the check runs.
    WeakRef<TLFJRLiCaiVC> weakSelf = self<TLFJRLiCaiVC>();
    modCheckDB->reqCheckBuy(product, [weakSelf](const Ref<TLMJRPackageInf>& refused) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !refused)
            return;
        strongSelf->numIndexCheck.reset();
        auto& rows = strongSelf->maryLC;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The product is looked up again by its number and not by the tapped section, because
            // a reload during the check may have moved or removed it. The first match is replaced
            // and the search stops; without a match the table stays unchanged.
            if (!rows[i] || rows[i]->packageNo != refused->packageNo)
                continue;
            rows[i] = refused;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadRowsAtIndexPaths(
                    { NSIndexPath::indexPathForRow(0, static_cast<long>(i)) }, UITableViewRowAnimation::Automatic);
            return;
        }
    });
}

// MARK: - Table

std::optional<long> TLFJRLiCaiVC::numberOfSectionsInTableView(UITableView&)
{
    // Each product is a section of its own with a single row, which lets the header height of 10
    // separate the products.
    return isWarning ? 1 : static_cast<long>(maryLC.size());
}

long TLFJRLiCaiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFJRLiCaiVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (isWarning) {
        auto cell = std::dynamic_pointer_cast<TLBTableViewCell>(tableView.dequeueReusableCellWithIdentifier("warning"));
        if (!cell) {
            cell = std::make_shared<TLBTableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "warning");
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
            cell->contentView()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
            // The frame and the empty view are set up only when the cell is created, so a reused
            // cell does not collect a second empty view.
            auto frame = cell->frame();
            frame.size.height = warningRowHeight;
            cell->setFrame(frame);
            showEmptyViewWithImg(nullptr, std::string("暂无符合条件的理财产品"), cell->contentView());
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLCJRLiCaiInfCell>(
        tableView.dequeueReusableCellWithIdentifier("TLJinRongLiCaiIden"));
    if (!cell) {
        cell = std::make_shared<TLCJRLiCaiInfCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLJinRongLiCaiIden", self<SBViewController>());
    }
    auto section = indexPath.section();
    // Set on every pass, since a reused cell may have served another section and btnJRPackageBuy
    // finds the product by the section of this path.
    cell->setIndexPath(indexPath);
    // A section outside the list hands the cell a null product instead of reading past the end of
    // the vector.
    cell->setModPackage(
        section >= 0 && section < static_cast<long>(maryLC.size()) ? maryLC[static_cast<size_t>(section)] : nullptr);
    return cell;
}

std::optional<CGFloat> TLFJRLiCaiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return isWarning ? warningRowHeight : productRowHeight;
}

std::optional<CGFloat> TLFJRLiCaiVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void TLFJRLiCaiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (!isWarning && section >= 0 && section < static_cast<long>(maryLC.size()))
        modCheckDB->jumpToPackageDetailPageWithInf(maryLC[static_cast<size_t>(section)], self<UIViewController>());
}
