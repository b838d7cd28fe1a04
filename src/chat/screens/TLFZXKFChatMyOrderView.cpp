/*
 * Loads orders page by page into one growing list and shows them in a table. Setup, pull-down and
 * pull-up all go through requestPage, which makes a fresh request; its answer reaches pageArrived
 * or pageFailed only while that request is still the current one. page names the page last asked
 * for and steps back when it fails. An empty list still gives the table one row, which carries the
 * notice that there are no orders.
 */
#include "src/chat/screens/TLFZXKFChatMyOrderView.h"

#include "src/chat/core/TLMZXKFChatMyOrder.h"
#include "src/chat/core/TLRZXKFChatMyOrder.h"
#include "src/chat/screens/TLFZXKFChatMyOrderDetailCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFChatMyOrderView)

TLFZXKFChatMyOrderView::~TLFZXKFChatMyOrderView()
{
    if (request)
        request->cancelRequest();
}

void TLFZXKFChatMyOrderView::initWithFrameContentWidth(const CGRect& frame, double contentWidth)
{
    TLFBZXKFRightVertorView::initWithFrameContentWidth(frame, contentWidth);
    // The state and the table have to be ready before requestPage, whose answer writes to both.
    page = 1;
    maryData.clear();
    addTitleBar("我的订单");
    tabvOrderList = TLBTableView::getWithFrame(CGRectMake(0, 64, contentWidth, bounds().size.height - 64),
        self<TLFZXKFChatMyOrderView>(), UITableViewStyle::Plain);
    tabvOrderList->setBackgroundColor(UIColor::whiteColor());
    tabvOrderList->setFuncIsPullDownValid(true, true);
    addSubVIewInBg(tabvOrderList);
    requestPage(1);
}

void TLFZXKFChatMyOrderView::showHUD(bool show)
{
    // When no SBViewController is found for the view, nothing is shown or hidden.
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(ViewController::viewController(*this)))
        screen->tuloShowHUD(show);
}

void TLFZXKFChatMyOrderView::requestPage(long number)
{
    // The old request is cancelled and replaced before anything else changes; the callbacks
    // compare against this member, so a late answer from the old one is ignored.
    if (request)
        request->cancelRequest();
    request = std::make_shared<TLRZXKFChatMyOrder>();
    // A refresh starts from an empty list. Until the answer comes, the table's methods see no
    // orders and answer with the single notice row.
    if (number == 1)
        maryData.clear();
    page = number;
    request->dicParams = Json { { "currentPage", number }, { "pageSize", "10" } };
    showHUD(true);
    request->setHttpReqType(0);
    // The guard stays held until this request has ended; didBeginLoadData tests it on a pull-up.
    request->holdUntilEnded(_pageGuard);
    WeakRef<TLFZXKFChatMyOrderView> weakSelf = self<TLFZXKFChatMyOrderView>();
    // The request keeps its blocks: they know it weakly, or it would keep itself.
    WeakRef<TLRZXKFChatMyOrder> weakSent = request;
    request->reqSuccess(
        [weakSelf, weakSent](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakSent.lock();
            if (strongSelf && sent && strongSelf->request == sent)
                strongSelf->pageArrived(*sent);
        },
        [weakSelf, weakSent](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakSent.lock();
            if (strongSelf && sent && strongSelf->request == sent)
                strongSelf->pageFailed();
        },
        [](TLBaseDataRequest&) {});
}

void TLFZXKFChatMyOrderView::pageArrived(TLRZXKFChatMyOrder& reply)
{
    // Keeps the view alive to the end of the method, whatever the calls below release.
    auto protectedSelf = self<TLFZXKFChatMyOrderView>();
    showHUD(false);
    bool hasMore = false;
    if (!reply.maryData.empty()) {
        // With 3 pages, pages 1 and 2 leave more to load and page 3 does not. A reply without
        // orders also ends the paging, whatever its page count.
        hasMore = page < reply.intPageCount;
        if (page == 1)
            maryData.clear();
        maryData.insert(maryData.end(), reply.maryData.begin(), reply.maryData.end());
    }
    if (auto footer = tabvOrderList->pullUpView) {
        footer->setHidden(!hasMore);
        footer->setHasMore(hasMore);
    }
    // A notice left by an earlier failure would cover the rows that have now arrived.
    if (warningView) {
        warningView->removeFromSuperview();
        warningView = nullptr;
    }
    tabvOrderList->reloadData();
    tabvOrderList->didLoadFinish();
}

void TLFZXKFChatMyOrderView::pageFailed()
{
    auto protectedSelf = self<TLFZXKFChatMyOrderView>();
    showHUD(false);
    // The notice covers the table, so it appears only when there are no rows to keep visible, and
    // only once however many attempts fail.
    if (maryData.empty() && !warningView) {
        warningView = std::make_shared<TLCWarningView>();
        warningView->initWarningViewWithIcon(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), tabvOrderList, nullptr);
        warningView->setFrame(tabvOrderList->frame());
        addSubVIewInBg(warningView);
    }
    // Makes the next pull-up ask for the same page again: when page 3 fails, page returns to 2 and
    // 2 + 1 is 3. When page 1 fails it becomes 0, and a pull-up asks for page 1.
    page -= 1;
    tabvOrderList->didLoadFinish();
    tabvOrderList->reloadData();
}

void TLFZXKFChatMyOrderView::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        // A refresh need not wait for the guard, because requestPage cancels whatever is still on
        // its way.
        requestPage(1);
    } else if (view.pullType() == PullRefreshView::pullUp) {
        if (view.finishIfHeld(_pageGuard))
            return;
        requestPage(page + 1);
    }
}

long TLFZXKFChatMyOrderView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return maryData.empty() ? 1 : static_cast<long>(maryData.size());
}

std::optional<CGFloat> TLFZXKFChatMyOrderView::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath&)
{
    // The notice row is as high as the table, so it fills the panel.
    return maryData.empty() ? tableView.frame().size.height : TLFZXKFChatMyOrderDetailCell::rowHeight;
}

Ref<UITableViewCell> TLFZXKFChatMyOrderView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (maryData.empty()) {
        return emptyCell(tableView, "您近三个月没有订单哦！", 16, UIColor::colorWithWhite(0.8, 1));
    }
    auto cell = std::dynamic_pointer_cast<TLFZXKFChatMyOrderDetailCell>(
        tableView.dequeueReusableCellWithIdentifier("cellId"));
    // The layout depends on the panel's width and is made once per cell; a reused cell gets only
    // new contents and a new block.
    if (!cell) {
        cell = std::make_shared<TLFZXKFChatMyOrderDetailCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellId",
            CGSizeMake(fltBgViewWhith, TLFZXKFChatMyOrderDetailCell::rowHeight));
        cell->tableViewCell(tableView, indexPath, true);
    }
    cell->setContentModel(maryData.at(static_cast<size_t>(indexPath.row())));
    WeakRef<TLFZXKFChatMyOrderView> weakSelf = self<TLFZXKFChatMyOrderView>();
    // The table holds the cell and the view holds the table, so the block knows the view weakly.
    // An order without a delivery number sends nothing.
    cell->setBlockSendOrderId([weakSelf](const std::string& shipId) {
        if (auto strongSelf = weakSelf.lock(); strongSelf && !shipId.empty())
            strongSelf->sendTextToOwningScreen(shipId);
    });
    return cell;
}
