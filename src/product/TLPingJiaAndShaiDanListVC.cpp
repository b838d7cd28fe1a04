#include "src/product/TLPingJiaAndShaiDanListVC.h"

#include "src/ShareModule/MWPhoto.h"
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

Ref<UIView> shaiDanClearView(double height)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), height));
    view->setBackgroundColor(UIColor::clearColor());
    return view;
}

}

TLPingJiaAndShaiDanListVC::~TLPingJiaAndShaiDanListVC()
{
    if (reqList)
        reqList->cancelRequest();
}

void TLPingJiaAndShaiDanListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("商品晒单"));
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLPingJiaAndShaiDanListVC>(), &TLPingJiaAndShaiDanListVC::btnClickBack });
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
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLPingJiaAndShaiDanListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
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
    auto model = std::make_shared<TLPingJIaAndShaiDanModel>();
    model->initWithJSON(reply);
    auto found = reply.is_object() ? reply.find("appraiseArray") : reply.end();
    bool isList = found != reply.end() && found->is_array();
    showIndicator = isList && found->size() >= static_cast<size_t>(pageSize);
    if (isList) {
        if (!found->empty()) {
            if (isGetMoreData)
                pingJiaListArray.insert(pingJiaListArray.end(), model->listArray.begin(), model->listArray.end());
            else
                pingJiaListArray = model->listArray;
        } else if (!isGetMoreData) {
            pingJiaListArray.clear();
        }
    }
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
    if (isReviewSection(indexPath.section()))
        pingJiaListArray[static_cast<size_t>(indexPath.section())]->isOpen = true;
    sbTableView->reloadRowsAtIndexPaths(
        { NSIndexPath::indexPathForRow(2, indexPath.section()) }, UITableViewRowAnimation::None);
}

void TLPingJiaAndShaiDanListVC::closeCell(const NSIndexPath& indexPath)
{
    if (isReviewSection(indexPath.section()))
        pingJiaListArray[static_cast<size_t>(indexPath.section())]->isOpen = false;
    sbTableView->reloadRowsAtIndexPaths(
        { NSIndexPath::indexPathForRow(2, indexPath.section()) }, UITableViewRowAnimation::None);
    sbTableView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(0, indexPath.section()), UITableViewScrollPosition::None, false);
}

void TLPingJiaAndShaiDanListVC::showBigImage(const Ref<TLPingJiaAndShaiDanItem>& item, long long currentIndex)
{
    if (!item)
        return;
    showBigImageUrlArray = item->imageUrlArray;
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(self<TLPingJiaAndShaiDanListVC>()));
    browser->setDisplayActionButton(false);
    browser->setInitialPageIndex(static_cast<unsigned long>(std::max(0LL, currentIndex)));
    if (auto navigation = navigationController())
        navigation->pushViewController(browser, true);
}

unsigned long TLPingJiaAndShaiDanListVC::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&)
{
    return showBigImageUrlArray.size();
}

Ref<MWPhoto> TLPingJiaAndShaiDanListVC::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    return index < showBigImageUrlArray.size() ? MWPhoto::photoWithURL(showBigImageUrlArray[index]) : nullptr;
}

bool TLPingJiaAndShaiDanListVC::isReviewSection(long section) const
{
    return section >= 0 && static_cast<size_t>(section) < pingJiaListArray.size();
}

std::optional<long> TLPingJiaAndShaiDanListVC::numberOfSectionsInTableView(UITableView&)
{
    if (pingJiaListArray.empty())
        return isFristGetData ? 0 : 1;
    return static_cast<long>(pingJiaListArray.size()) + (showIndicator ? 1 : 0);
}

long TLPingJiaAndShaiDanListVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (isReviewSection(section))
        return TLPingJiaAndShaiDanRowPlan::rowCount(*pingJiaListArray[static_cast<size_t>(section)]);
    return 1;
}

Ref<UITableViewCell> TLPingJiaAndShaiDanListVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (pingJiaListArray.empty())
        return TLPingJiaAndShaiDanRowPlan::emptyCell(table, "还没有人晒照片哦~");
    if (!isReviewSection(indexPath.section()))
        return TLPingJiaAndShaiDanRowPlan::loadMoreCell(table, shaiDanMoreLabelWidth);
    auto item = pingJiaListArray[static_cast<size_t>(indexPath.section())];
    auto weakSelf = this->weakSelf<TLPingJiaAndShaiDanListVC>();
    WeakRef<TLPingJiaAndShaiDanItem> weakItem = item;
    return TLPingJiaAndShaiDanRowPlan::cellForRow(table, item, indexPath,
        WeakRef<TLPingJiaAndShaiDanFootViewCellDelegate>(self<TLPingJiaAndShaiDanListVC>()),
        [weakSelf, weakItem](long long index) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showBigImage(weakItem.lock(), index);
        });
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
    return TLPingJiaAndShaiDanRowPlan::rowHeight(
        *pingJiaListArray[static_cast<size_t>(indexPath.section())], indexPath.row());
}

std::optional<CGFloat> TLPingJiaAndShaiDanListVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return pingJiaListArray.empty() ? 0.0 : shaiDanSectionGap;
}

std::optional<CGFloat> TLPingJiaAndShaiDanListVC::tableViewHeightForFooterInSection(UITableView& table, long section)
{
    return section == table.numberOfSections() - 1 ? shaiDanSectionGap : 0.0;
}

Ref<UIView> TLPingJiaAndShaiDanListVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    return shaiDanClearView(pingJiaListArray.empty() ? 0 : shaiDanSectionGap);
}

Ref<UIView> TLPingJiaAndShaiDanListVC::tableViewViewForFooterInSection(UITableView& table, long section)
{
    return section == table.numberOfSections() - 1 ? shaiDanClearView(shaiDanSectionGap) : nullptr;
}

void TLPingJiaAndShaiDanListVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    bool lastReview
        = !pingJiaListArray.empty() && indexPath.section() == static_cast<long>(pingJiaListArray.size()) - 1;
    if (lastReview && showIndicator && !loading) {
        isGetMoreData = true;
        post_goodsAppraise_URL();
    }
}
