/*
 * Shows the feed of shared-order posts, one table section per post, and opens the detail, reply,
 * login and goods screens from its rows. The first page replaces the list and later pages extend
 * it, started by the end row coming into sight or by a tap on it. A failed first page hides the
 * table behind a warning with a retry. The row whose detail was made last is remembered in cell,
 * so that praise and reply counts changed there reach the feed without a new load.
 */
#include "src/discovery/TLFJXDouZaiShaiVC.h"

#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLFJXPDMaiMa.h"
#include "src/discovery/ShareOrderPagingInlines.h"
#include "src/discovery/TLDZSPingJiaVC.h"
#include "src/discovery/TLMJXDouZaiShaiFrame.h"
#include "src/discovery/TLRJXDouZaiShai.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJXDouZaiShaiVC)

namespace {

constexpr unsigned long feedStateTracking = 0;
constexpr const char* feedEndIdentifier = "loadMoreCell";
constexpr double feedThinHeader = 0.01;
constexpr double feedPostGap = 10;

}

// Calls off a page still on its way. The callbacks hold the screen weakly and do nothing once it
// is gone.
TLFJXDouZaiShaiVC::~TLFJXDouZaiShaiVC()
{
    if (reqDouZaiShaiInfo)
        reqDouZaiShaiInfo->cancelRequest();
}

void TLFJXDouZaiShaiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLFJXDouZaiShaiVC>();
    double width = ControlStyle::screenWidth();
    // The view starts 64 points down and ends at the screen's bottom edge: 603 points high on a
    // screen of 667. The table then fills it in the view's own coordinates.
    view()->setFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64));
    auto bounds = view()->bounds();
    createTableViewWithFrame(CGRectMake(0, 0, bounds.size.width, bounds.size.height));
    // The table reaches the bottom edge, so this blank footer lets the last row scroll clear of
    // the bottom bar.
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, tabBarRoom));
    sbTableView->setTableFooterView(footer);
    sbTableView->setHidden(true);
    addPullHeader(width);
    view()->sendSubviewToBack(sbTableView);
    req_URL_DouZaiShai(false);
}

void TLFJXDouZaiShaiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // The detail screen hides the bottom bar when it appears, so it has to be brought back on each
    // return to the feed.
    TLBUITools::showBottomView(true);
}

// Starts again at page one and cancels any earlier request, whose late answer could otherwise
// replace the newer list. The quietly flag only decides whether the request is given this screen's
// view, and a pull-down passes true.
void TLFJXDouZaiShaiVC::req_URL_DouZaiShai(bool quietly)
{
    isUpdateTable = false;
    intPageIndex = 1;
    isLoading = true;
    if (reqDouZaiShaiInfo) {
        reqDouZaiShaiInfo->cancelRequest();
        reqDouZaiShaiInfo.reset();
    }
    auto request = std::make_shared<TLRJXDouZaiShai>();
    request->setIsNotShowToastView(true);
    request->intPageIndex = 1;
    reqDouZaiShaiInfo = request;
    request->holdUntilEnded(pageGuard);
    WeakRef<TLFJXDouZaiShaiVC> weakSelf = self<TLFJXDouZaiShaiVC>();
    request->reqWithView(
        quietly ? nullptr : view(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            auto* page = dynamic_cast<TLRJXDouZaiShai*>(&finished);
            if (!strongSelf || !page)
                return;
            // Undoes what an earlier failure put up. The warning goes here and the table is shown
            // again below, once the new list is in place.
            strongSelf->hiddenWarningView();
            // A page without a list becomes an empty feed, which shows the single "暂无数据" row.
            strongSelf->maryModelFrame = page->maryModelFrame.value_or(std::vector<Ref<TLMJXDouZaiShaiFrame>> {});
            ShareOrderPaging::firstPageArrived(*strongSelf, page->intTotalPage);
            strongSelf->doneLoadingData();
            strongSelf->sbTableView->setHidden(false);
            strongSelf->sbTableView->reloadData();
            TLFJXPDMaiMa::JingXiDZSMaiMaClickType(feedStateTracking);
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Applies to a failed pull-down too: the posts loaded before stay in the list but
            // remain hidden until a first page succeeds.
            strongSelf->sbTableView->setHidden(true);
            strongSelf->showNoNetOnSelfWithFrame(
                CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), [weakSelf](long) {
                    // The retry is a loud load, like the one at opening. It locks the screen anew
                    // because the tap can come long after this callback has ended.
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->req_URL_DouZaiShai(false);
                });
        });
}

void TLFJXDouZaiShaiVC::req_URL_DouZaiShai_More()
{
    // The feed needs no more than the page itself, so no view and no extra set-up are passed,
    // unlike the detail screen, which adds a share id.
    ShareOrderPaging::loadNextPage(self<TLFJXDouZaiShaiVC>(), &TLFJXDouZaiShaiVC::reqDouZaiShaiInfo,
        &TLFJXDouZaiShaiVC::maryModelFrame, nullptr, {});
}

void TLFJXDouZaiShaiVC::loadMore() { req_URL_DouZaiShai_More(); }

void TLFJXDouZaiShaiVC::refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&)
{
    reloadDataSource();
    req_URL_DouZaiShai(true);
}

// An empty feed also has an end row, which serves as its placeholder, so the table always has at
// least one section.
bool TLFJXDouZaiShaiVC::hasEndRow() const
{
    return maryModelFrame.empty() || ShareOrderPaging::hasEndRow(*this, maryModelFrame.size());
}

// Posts are sections, not rows, so that section headers can form the gaps between them. With 20
// posts and an end row there are 21 sections of one row each.
std::optional<long> TLFJXDouZaiShaiVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryModelFrame.size()) + (hasEndRow() ? 1 : 0);
}

long TLFJXDouZaiShaiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFJXDouZaiShaiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryModelFrame.size()) {
        auto row = reusableCell<TLFJXDouZaiShaiCell>(tableView, TLFJXDouZaiShaiCell::reuseIdentifier);
        // Set on every pass, since the row may be a fresh one or one reused from another post.
        row->delegateCell = std::static_pointer_cast<TLDDouZaiShaiCellDelegate>(self<TLFJXDouZaiShaiVC>());
        row->viewPics->delegateImgvClick
            = std::static_pointer_cast<TLDJXDZSPicsViewDelegate>(self<TLFJXDouZaiShaiVC>());
        row->setModelFrame(maryModelFrame[section]);
        row->setIsDivider(false);
        return row;
    }
    auto end = reusableCell<TLLoadMoreCell>(tableView, feedEndIdentifier);
    end->delegate = std::static_pointer_cast<LoadMoreCellDelegate>(self<TLFJXDouZaiShaiVC>());
    // The blank text during a load keeps "暂无数据" from showing before the answer is known.
    if (maryModelFrame.empty()) {
        end->setCellState(TLLoadMoreCell::stateNone);
        end->textLabel()->setText(isLoading ? "" : "暂无数据");
    } else if (isShowIndicator) {
        // More pages remain: the row shows as loading, or asks for a tap if the last attempt
        // failed.
        end->setCellState(isLoadMoreFailed ? TLLoadMoreCell::stateTapToLoad : TLLoadMoreCell::stateLoading);
    } else {
        end->setCellState(TLLoadMoreCell::stateNoMore);
        end->textLabel()->setText("无更多数据");
    }
    return end;
}

std::optional<CGFloat> TLFJXDouZaiShaiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    return section < maryModelFrame.size() ? maryModelFrame[section]->fltCellH : endRowHeight;
}

std::optional<CGFloat> TLFJXDouZaiShaiVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The gap lies only between posts. With 3 posts, sections 1 and 2 get 10 points, while section
    // 0 and the end section 3 get the thin header.
    return section == 0 || static_cast<size_t>(section) >= maryModelFrame.size() ? feedThinHeader : feedPostGap;
}

void TLFJXDouZaiShaiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Selection only fades out again. The detail opens through tldOpDZSViewTaped, which the row
    // sends itself.
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLFJXDouZaiShaiVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // Only the end section below real posts goes on to load, and the placeholder of an empty feed
    // does not.
    if (static_cast<size_t>(indexPath.section()) < maryModelFrame.size() || maryModelFrame.empty())
        return;
    // A failed page waits for a tap, or scrolling back to the end row would send the request again
    // each time.
    if (isShowIndicator && !isLoading && !isLoadMoreFailed)
        req_URL_DouZaiShai_More();
}

// Prepares a detail screen without showing it, so it can be pushed at once or handed to a reply
// screen. It gets the row's own frame object, and this feed becomes its delegate for the counts.
Ref<TLFJXDouZaiShaiDetailVC> TLFJXDouZaiShaiVC::makeDetail(TLFJXDouZaiShaiCell& row)
{
    cell = row.self<TLFJXDouZaiShaiCell>();
    auto detail = std::make_shared<TLFJXDouZaiShaiDetailVC>();
    detail->modelFrame = row.modelFrame();
    detail->delegateDetailVC = std::static_pointer_cast<TLDDouZaiShaiDetailDelegate>(self<TLFJXDouZaiShaiVC>());
    return detail;
}

void TLFJXDouZaiShaiVC::pushScreen(const Ref<UIViewController>& screen)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

void TLFJXDouZaiShaiVC::tldOpDZSViewTaped(TLFJXDouZaiShaiCell& row) { pushScreen(makeDetail(row)); }

// The reply screen is pushed and the detail only travels along in vcDetail. The detail's back
// button goes to the root, so the user does not pass the reply screen again.
void TLFJXDouZaiShaiVC::tldOpDZSBtnReplyClick(
    TLFJXDouZaiShaiCell& row, const std::string& shareId, const std::string& productId)
{
    auto detail = makeDetail(row);
    auto reply = std::make_shared<TLDZSPingJiaVC>();
    reply->strShareId = shareId;
    reply->strProductId = productId;
    reply->vcDetail = detail;
    pushScreen(reply);
}

void TLFJXDouZaiShaiVC::tldOpDZSJumpLoginVC(TLFJXDouZaiShaiCell&)
{
    TLFLoginTool::toLoginVCWithCurrentVC(self<TLFJXDouZaiShaiVC>(), nullptr, Json(), nullptr);
}

void TLFJXDouZaiShaiVC::tldOPDZSBtnBuyClick(
    TLFJXDouZaiShaiCell&, const std::string& skuId, const std::string& productId)
{
    // When no goods page can be made, nothing is pushed and the feed stays.
    if (auto goods = GoodsPage::make({ .goodsNo = productId, .skuId = skuId }))
        pushScreen(goods);
}

void TLFJXDouZaiShaiVC::tldOpJXDZSClickImgv(TLFJXDZSPicsView&, const Ref<TLCBigPhotoLookView>& viewer)
{
    // As the viewer's delegate, the feed has to take it down itself, in tldBigPhotoLookViewHidden.
    viewer->delegate = std::static_pointer_cast<TLDBigPhotoLookViewDelegate>(self<TLFJXDouZaiShaiVC>());
    auto parent = parentViewController();
    (parent ? parent->view() : view())->addSubview(viewer);
}

void TLFJXDouZaiShaiVC::tldBigPhotoLookViewHidden(TLCBigPhotoLookView& viewer)
{
    TLBUITools::showBottomView(true);
    // Comes last, because the parent view may hold the last reference to the viewer.
    viewer.removeFromSuperview();
}

// Call it once per change, not to refresh: setIntZanNum also turns the row's praise state over. No
// row is remembered before the first detail is made, hence the test.
void TLFJXDouZaiShaiVC::tldOpDZSDetailZanNum(TLFJXDouZaiShaiDetailVC&, long long count)
{
    if (cell)
        cell->setIntZanNum(count);
}

// Carries the raised reply count back to the row, also for a reply begun from the feed, since its
// detail comes from makeDetail and has this delegate.
void TLFJXDouZaiShaiVC::tldOpDZSDetailReplyNum(TLFJXDouZaiShaiDetailVC&, long long count)
{
    if (cell)
        cell->setIntReplyNum(count);
}
