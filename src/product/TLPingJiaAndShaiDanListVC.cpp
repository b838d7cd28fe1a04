#include "src/product/TLPingJiaAndShaiDanListVC.h"

#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLPingJIaAndShaiDanModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLPingJiaAndShaiDanListVC, TULO_PROPERTY(goodsId))

namespace {

constexpr double shaiDanListTop = 64; // Points.
constexpr double shaiDanMoreRowHeight = 45;
constexpr double shaiDanSectionGap = 10;
// The load-more text is centred within the design width on every screen.
constexpr double shaiDanMoreLabelWidth = 320;
}

TLPingJiaAndShaiDanListVC::~TLPingJiaAndShaiDanListVC()
{
    if (reqList)
        reqList->cancelRequest();
}

void TLPingJiaAndShaiDanListVC::viewDidLoad()
{
    ReviewCardsScreen::viewDidLoad();
    createNavBarViewWithTitle(std::string("商品晒单"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<ReviewCardsScreen>(), &ReviewCardsScreen::btnClickBack });
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    createTableViewWithFrame(CGRectMake(0, shaiDanListTop, width, height - shaiDanListTop), UITableViewStyle::Plain);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setBackgroundColor(UIColor::clearColor());
    isFristGetData = true;
    isGetMoreData = false;
    post_goodsAppraise_URL();
}

void TLPingJiaAndShaiDanListVC::viewWillAppear(bool animated)
{
    ReviewCardsScreen::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLPingJiaAndShaiDanListVC::post_goodsAppraise_URL()
{
    if (reqList)
        reqList->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqList = request;
    loading = true;
    if (isGetMoreData) {
        ++pageIndex;
    } else {
        pageIndex = 1;
        request->setNetHUDShowView(view());
    }
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/product/goodsAppraise.jsp");
    request->setReqParams(
        { { "goodsNo", goodsId }, { "appraiseType", 4 }, { "currentPage", pageIndex }, { "pageSize", pageSize } });
    auto weakSelf = this->weakSelf<TLPingJiaAndShaiDanListVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqList.get() == &finished)
                strongSelf->requestFinished(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqList.get() == &finished)
                strongSelf->requestFailed();
        },
        [](TLBaseDataRequest&) {});
}

void TLPingJiaAndShaiDanListVC::requestFinished(const Json& reply)
{
    auto protectedSelf = self<TLPingJiaAndShaiDanListVC>();
    auto found = reply.is_object() ? reply.find("appraiseArray") : reply.end();
    showIndicator = found != reply.end() && found->is_array() && found->size() >= static_cast<size_t>(pageSize);
    takeReviews(reply);
    loading = false;
    isFristGetData = false;
    updateTable();
}

void TLPingJiaAndShaiDanListVC::requestFailed()
{
    loading = false;
    // The same page is asked for again when the last review shows again.
    if (isGetMoreData && pageIndex >= 2)
        --pageIndex;
}

void TLPingJiaAndShaiDanListVC::updateTable() { sbTableView->reloadData(); }

void TLPingJiaAndShaiDanListVC::openCell(const NSIndexPath& indexPath)
{
    setOpen(indexPath, true);
    sbTableView->reloadRowsAtIndexPaths(
        { NSIndexPath::indexPathForRow(2, indexPath.section()) }, UITableViewRowAnimation::None);
}

void TLPingJiaAndShaiDanListVC::closeCell(const NSIndexPath& indexPath)
{
    setOpen(indexPath, false);
    sbTableView->reloadRowsAtIndexPaths(
        { NSIndexPath::indexPathForRow(2, indexPath.section()) }, UITableViewRowAnimation::None);
    sbTableView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(0, indexPath.section()), UITableViewScrollPosition::None, false);
}

std::optional<long> TLPingJiaAndShaiDanListVC::numberOfSectionsInTableView(UITableView&)
{
    if (pingJiaListArray.empty())
        return isFristGetData ? 0 : 1;
    return static_cast<long>(pingJiaListArray.size()) + (showIndicator ? 1 : 0);
}

Ref<UITableViewCell> TLPingJiaAndShaiDanListVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (pingJiaListArray.empty())
        return TLPingJiaAndShaiDanRowPlan::emptyCell(table, "还没有人晒照片哦~");
    if (!isReviewSection(indexPath.section()))
        return TLPingJiaAndShaiDanRowPlan::loadMoreCell(table, shaiDanMoreLabelWidth);
    return reviewCell(table, indexPath);
}

std::optional<CGFloat> TLPingJiaAndShaiDanListVC::tableViewHeightForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (pingJiaListArray.empty()) {
        // The empty state fills the screen below the bar and does not scroll.
        table.scrollEnabled = false;
        return std::trunc(ControlStyle::screenHeight() - shaiDanListTop);
    }
    if (!isReviewSection(indexPath.section()))
        return shaiDanMoreRowHeight;
    table.scrollEnabled = true;
    return reviewRowHeight(indexPath);
}

std::optional<CGFloat> TLPingJiaAndShaiDanListVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return pingJiaListArray.empty() ? 0.0 : shaiDanSectionGap;
}

Ref<UIView> TLPingJiaAndShaiDanListVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    return clearView(pingJiaListArray.empty() ? 0 : shaiDanSectionGap);
}
