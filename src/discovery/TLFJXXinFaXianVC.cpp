/*
 * Fills a table with the blocks of one server reply and keeps a single request current.
 * req_URL_XFX stores the new request in reqXFX, and its two blocks act only while reqXFX still
 * points to that same request, so a replaced load leaves the page alone. A reply with rows
 * replaces maryData as a whole before the table reloads. The row methods read maryData by index
 * and answer an index beyond it with a null model, height 0 or no action. viewDidLoad must build
 * tabV before the first request, since the blocks use it without a null test.
 */
#include "src/discovery/TLFJXXinFaXianVC.h"

#include "src/analytics/tables/TLXFXBCL.h"
#include "src/discovery/TLXFXBaseCell.h"
#include "src/discovery/TLXFXChaoDianCell.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLFJXXinFaXianVC)

TLFJXXinFaXianVC::~TLFJXXinFaXianVC()
{
    // The blocks hold the page weakly and don't keep it alive, so a load still running is called
    // off here.
    if (reqXFX)
        reqXFX->cancelRequest();
}

void TLFJXXinFaXianVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
    req_URL_XFX(false);
}

void TLFJXXinFaXianVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(true);
}

void TLFJXXinFaXianVC::initVariable() { maryData.clear(); }

void TLFJXXinFaXianVC::initViews() { initMainViews(); }

void TLFJXXinFaXianVC::initMainViews()
{
    tabV = TLBTableView::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        self<TLFJXXinFaXianVC>(), UITableViewStyle::Plain);
    tabV->setFuncIsPullDownValid(true, false);
    // The last row clears the tab bar.
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 49));
    tabV->setTableFooterView(footer);
    view()->addSubview(tabV);
}

void TLFJXXinFaXianVC::req_URL_XFX(bool isRefresh)
{
    // A finished request stays in reqXFX too, so this may also cancel one that has already
    // answered.
    if (reqXFX) {
        reqXFX->cancelRequest();
        reqXFX.reset();
    }
    auto request = std::make_shared<TLXFXRequest>();
    // Stored before the start: the blocks compare themselves with reqXFX, so even an answer given
    // during reqWithView would pass their test.
    reqXFX = request;
    WeakRef<TLFJXXinFaXianVC> weakSelf = self<TLFJXXinFaXianVC>();
    // The request keeps its blocks: they hold it weakly.
    WeakRef<TLXFXRequest> weakRequest = request;
    request->reqWithView(
        isRefresh ? nullptr : view(),
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto request = weakRequest.lock();
            // After a pull-down during the first load, the first request's answer finds another
            // pointer in reqXFX and is dropped here.
            if (!strongSelf || !request || strongSelf->reqXFX != request)
                return;
            // Comes before the test for rows, so that an empty reply ends the table's loading
            // state as well.
            strongSelf->tabV->didLoadFinish();
            if (request->mary.empty())
                return;
            strongSelf->maryData = request->mary;
            strongSelf->tabV->reloadData();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto request = weakRequest.lock();
            if (!strongSelf || !request || strongSelf->reqXFX != request)
                return;
            strongSelf->tabV->didLoadFinish();
            // A refresh that failed keeps the posts shown and says so.
            if (!strongSelf->maryData.empty()) {
                strongSelf->showReportedFailureToast();
                return;
            }
            // The retry runs later, on a tap, and must not keep the page alive until then. It
            // loads with false, as the first load does.
            WeakRef<TLFJXXinFaXianVC> weakPage = strongSelf;
            strongSelf->showNoNetOnSelfWithFrame(
                CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), [weakPage](long) {
                    if (auto page = weakPage.lock())
                        page->req_URL_XFX(false);
                });
        });
}

long TLFJXXinFaXianVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(maryData.size()); }

Ref<UITableViewCell> TLFJXXinFaXianVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // A negative row becomes a huge size_t, so this one test covers both ends of the range.
    auto model = row < maryData.size() ? maryData[row] : nullptr;
    auto cell = TLXFXBaseCell::creatTableViewCellWithModel(model, vcRoot(), tableView);
    // A table view must be given a cell, so a model for which no cell is made gets an empty one.
    if (!cell) {
        auto blank = std::make_shared<UITableViewCell>();
        blank->initWithStyle(UITableViewCellStyle::Default, "TLXFXBlank");
        return blank;
    }
    cell->setModel(model);
    return cell;
}

std::optional<CGFloat> TLFJXXinFaXianVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    return row < maryData.size() ? TLXFXBaseCell::getCellHeightWithSBModel(maryData[row]) : 0;
}

std::optional<CGFloat> TLFJXXinFaXianVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.001; }

Ref<UIView> TLFJXXinFaXianVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 1));
    strip->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return strip;
}

void TLFJXXinFaXianVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // The cast picks out the one kind of row that reacts here; a tap on a row with another model
    // ends below without a record or a new screen.
    auto record = row < maryData.size() ? std::dynamic_pointer_cast<TLXFXChaoDianModel>(maryData[row]) : nullptr;
    if (!record)
        return;
    TLXFXBCL::xinFaXianActionBCL(record->name, "1");
    TLXFXChaoDianCell::openFeed(self<TLFJXXinFaXianVC>());
}

void TLFJXXinFaXianVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown)
        req_URL_XFX(true);
}
