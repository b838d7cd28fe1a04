/*
 * Shows the recycled orders in a table and sends the user's restore and delete choices. Appearing
 * or pulling leads to a page request, whose reply ends in pageArrived or pageFailed; both work on
 * models and intCurrentPage, from which the table is drawn. The closures put on each cell carry
 * the order and group ids back to this screen, directly for a restore and through a confirming
 * alert for a deletion. A successful operation edits models in place instead of reading the list
 * again.
 */
#include "src/orders/list/TLHouShouZhanVC.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLBaoGuoView.h"
#include "src/orders/list/TLDSHViewCell.h"
#include "src/orders/list/TLDZFCell.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLHSZRequest)
TULO_REGISTER_CLASS(TLHouShouZhanVC)

namespace {

constexpr const char* binHint = "提示：如果需要对订单进行操作,请先还原订单.";
// Row heights: a one-package card, and per package of a multi-package card plus its header.
constexpr double binSingleRowHeight = 257;
constexpr double binPackageRowHeight = 245;
constexpr double binPackagesExtraHeight = 154.5;

std::string binURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

// The last group's id, or "" for an order without groups.
std::string binLastGroupId(const TLHSZOrderListModel& order)
{
    // A null last group also gives "", which orderOperateWithType then leaves out of its
    // parameters.
    return order.shipGroups.empty() || !order.shipGroups.back() ? std::string()
                                                                : order.shipGroups.back()->shippingGroupId;
}

}

void TLHouShouZhanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLHouShouZhanVC>();
    createNavBarViewWithTitle("订单回收站");
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLHouShouZhanVC::btnClickBack });
    createTableViewWithFrame(screenFrameBelowBar(), UITableViewStyle::Plain, false, true, false);
    if (sbTableView) {
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->setBackgroundColor(ControlStyle::lightGrey());
    }
    // The page request adds one before sending, so starting at 0 makes the first request ask for
    // page 1. An index of 0 means the hint line has not been shown yet.
    intCurrentPage = 0;
    index = 0;
    models.clear();
}

void TLHouShouZhanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    req_HSZOrderList_URLShowToast(true);
}

void TLHouShouZhanVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Cancels the running request and stores the new one in HSZRequest_. The reply callbacks compare
// themselves with that member, so a late reply of a replaced request is dropped.
Ref<TLHSZRequest> TLHouShouZhanVC::startRequest()
{
    if (HSZRequest_)
        HSZRequest_->cancelRequest();
    HSZRequest_ = std::make_shared<TLHSZRequest>();
    return HSZRequest_;
}

void TLHouShouZhanVC::req_HSZOrderList_URLShowToast(bool)
{
    auto request = startRequest();
    // Page requests alone hold this guard; operations do not, so a pull-up during an operation
    // still goes through.
    request->holdUntilEnded(_pageGuard);
    // Counted before the reply is known; pageFailed takes it back. With two pages loaded this asks
    // for page 3, and after a failure the counter is 2 again, so the next try asks for page 3 too.
    ++intCurrentPage;
    // Weak references keep the callbacks from holding the screen or the request alive.
    WeakRef<TLHouShouZhanVC> weakSelf = self<TLHouShouZhanVC>();
    WeakRef<TLHSZRequest> weakRequest = request;
    request->reqWithViewParamsUrlTimeOutSeconds(
        view(), Json { { "currentPage", intCurrentPage }, { "pageSize", pageSize } },
        binURL("/profile/order/recycleOrderList.jsp"), pageTimeOutSeconds,
        [weakSelf, weakRequest](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            // The null test matters: an expired weakRequest locks to null, and two nulls would
            // compare equal.
            if (strongSelf && strongSelf->HSZRequest_ && strongSelf->HSZRequest_ == weakRequest.lock())
                strongSelf->pageArrived(sent.idHandleredResult);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->HSZRequest_ && strongSelf->HSZRequest_ == weakRequest.lock())
                strongSelf->pageFailed();
        });
}

// Turns the reply into models, then settles the empty view, the pull-up, the table and the hint in
// that order.
void TLHouShouZhanVC::pageArrived(const Json& reply)
{
    auto protectedSelf = self<TLHouShouZhanVC>();
    std::vector<Ref<TLHSZOrderListModel>> page;
    // A reply that is no object, or has no array under this key, counts as an empty page and not
    // as a failure.
    auto list = reply.is_object() ? reply.find("recycleOrderList") : reply.end();
    if (reply.is_object() && list != reply.end() && list->is_array()) {
        for (auto& element : *list) {
            if (!element.is_object())
                continue;
            auto order = std::make_shared<TLHSZOrderListModel>();
            order->toSelf(element);
            page.push_back(order);
        }
    }
    // Page 1 replaces what is shown; later pages are appended.
    if (intCurrentPage == 1)
        models.clear();
    models.insert(models.end(), page.begin(), page.end());
    // Tests all the orders and not just this page: an empty page 3 after 30 orders must not cover
    // them with the empty view.
    if (!models.empty()) {
        hiddenWarningView();
    } else {
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("您还没有相关订单"));
        if (superViewWarning)
            superViewWarning->setWarningViewType(1);
    }
    // Only an empty page marks the end. A short one, say 7 of 15, leaves the pull-up on, and one
    // more request finds nothing.
    if (page.empty() && sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(false);
    if (sbTableView)
        sbTableView->reloadData();
    // The hint appears once per loaded view, with the first page that has orders; index then stays
    // 1 until viewDidLoad resets it.
    if (!models.empty() && index == 0 && intCurrentPage == 1) {
        showTips();
        index = 1;
    }
    didLoadFinishTableView();
}

void TLHouShouZhanVC::pageFailed()
{
    // Gives back the number taken by the failed request, never going below 0.
    if (intCurrentPage > 0)
        --intCurrentPage;
    didLoadFinishTableView();
    // A first page that got nothing says why and offers the read again; a later one keeps the orders shown.
    if (models.empty() && intCurrentPage == 0)
        showLoadDataFailedOnSelfAndReload(
            reloadWhileAlive(self<TLHouShouZhanVC>(), &TLHouShouZhanVC::req_HSZOrderList_URLShowToast, true));
    else
        showReportedFailureToast();
}

void TLHouShouZhanVC::showTips()
{
    auto hint = std::make_shared<UILabel>();
    hint->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), 45));
    hint->setText(binHint);
    hint->setBackgroundColor(ControlStyle::rgbColor(254, 255, 211));
    hint->setFont(UIFont::systemFontOfSize(13));
    hint->setTextColor(UIColor::orangeColor());
    hint->setTextAlignment(NSTextAlignment::Center);
    view()->addSubview(hint);
    // The delayed block must not keep the label alive; if it is gone before the time is up,
    // nothing happens.
    WeakRef<UILabel> weakHint = hint;
    DispatchQueue::main()->after(hintSeconds, [weakHint] {
        if (auto strongHint = weakHint.lock())
            strongHint->removeFromSuperview();
    });
}

void TLHouShouZhanVC::didBeginLoadData(PullRefreshView& pull)
{
    // The guard is asked only for a pull-up, which ends at once while a page is loading. Another
    // kind of pull goes on and cancels the running request.
    if (pull.pullType() == PullRefreshView::pullUp && pull.finishIfHeld(_pageGuard))
        return;
    req_HSZOrderList_URLShowToast(true);
}

// Sends one restore or delete. The ids are captured by value, so the success callback works on
// what was sent even if orderId and shipId have since been set for another alert.
void TLHouShouZhanVC::orderOperateWithType(
    long long type, const std::string& sentOrderId, const std::string& shippingId)
{
    Json params { { "operateType", type } };
    // A missing id is left out.
    if (!sentOrderId.empty())
        params["orderId"] = sentOrderId;
    if (!shippingId.empty())
        params["shippingId"] = shippingId;
    auto request = startRequest();
    WeakRef<TLHouShouZhanVC> weakSelf = self<TLHouShouZhanVC>();
    WeakRef<TLHSZRequest> weakRequest = request;
    request->reqWithViewParamsUrl(
        view(), params, binURL("/profile/order/orderOperate.jsp"),
        [weakSelf, weakRequest, type, sentOrderId, shippingId](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->HSZRequest_ && strongSelf->HSZRequest_ == weakRequest.lock())
                strongSelf->operationSucceeded(type, sentOrderId, shippingId);
        },
        [](TLBaseDataRequest&) {});
}

// Applies a confirmed operation to the local list; restoring and deleting both take the package
// out of the bin, so they share this path.
void TLHouShouZhanVC::operationSucceeded(long long type, const std::string& sentOrderId, const std::string& sentShipId)
{
    auto protectedSelf = self<TLHouShouZhanVC>();
    auto found
        = std::find_if(models.begin(), models.end(), [&](const auto& order) { return order->orderId == sentOrderId; });
    if (found != models.end()) {
        auto& groups = (*found)->shipGroups;
        // With several groups only the named one goes: three become two, and two become one, after
        // which the row is drawn as a single card. An order with one group or none leaves the list
        // whole.
        if (groups.size() > 1) {
            auto group = std::find_if(groups.begin(), groups.end(),
                [&](const auto& each) { return each && each->shippingGroupId == sentShipId; });
            if (group != groups.end())
                groups.erase(group);
        } else {
            models.erase(found);
        }
    }
    // Row count, heights and the ids captured in the cells' closures all depend on models, so the
    // table is rebuilt after the change.
    if (sbTableView)
        sbTableView->reloadData();
    if (type == restore) {
        auto toast = std::make_shared<TLToast>();
        toast->initWithView(view(), "还原成功!您可以在“我的订单”中查看被还原的订单", restoreToastSeconds);
        toast->show();
    }
}

// Keeps the chosen ids in members because the alert's answer brings only a button index.
void TLHouShouZhanVC::askDeleteForever(const std::string& chosenOrderId, const std::string& chosenShipId)
{
    orderId = chosenOrderId;
    shipId = chosenShipId;
    alertDeleteForever = std::make_shared<TLCusomAlertView>();
    alertDeleteForever->initWithContentView(nullptr, std::string("您确写要永久删除该订单吗？"),
        std::string("永久删除订单后，订单将无法恢复，也无法申请售后服务，请谨慎操作！"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLHouShouZhanVC>()), std::string("取消"), { "确定" });
    alertDeleteForever->show();
}

void TLHouShouZhanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Index 0 sends nothing; any other index deletes the order and group last stored by
    // askDeleteForever.
    if (buttonIndex != 0)
        orderOperateWithType(deleteForever, orderId, shipId);
}

long TLHouShouZhanVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(models.size()); }

std::optional<CGFloat> TLHouShouZhanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<std::size_t>(indexPath.row());
    if (row >= models.size())
        return 0;
    // The limit of two groups must be the same here, in the cell choice and in the row selection,
    // or a card would get the wrong height or taps.
    auto groups = models[row]->shipGroups.size();
    if (groups < 2)
        return binSingleRowHeight;
    // Two groups give 245 * 2 + 154.5 = 644.5, three give 889.5.
    return binPackageRowHeight * static_cast<double>(groups) + binPackagesExtraHeight;
}

Ref<UITableViewCell> TLHouShouZhanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = static_cast<std::size_t>(indexPath.row());
    if (row >= models.size())
        return std::make_shared<UITableViewCell>();
    auto order = models[row];
    WeakRef<TLHouShouZhanVC> weakSelf = self<TLHouShouZhanVC>();
    // The closures carry ids and not the row number, since rows move when an order is removed.
    auto chosenOrderId = order->orderId;
    if (order->shipGroups.size() < 2) {
        // Each card class has its own reuse identifier, so a dequeued cell is of the class asked
        // for.
        auto cell = reusableCell<TLDZFCell>(tableView, "hsz1");
        cell->setModelTrash(order);
        auto groupId = binLastGroupId(*order);
        cell->menu->deleteForeverBlock = [weakSelf, chosenOrderId, groupId] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->askDeleteForever(chosenOrderId, groupId);
        };
        cell->menu->huanYuanBlock = [weakSelf, chosenOrderId, groupId] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->orderOperateWithType(restore, chosenOrderId, groupId);
        };
        return cell;
    }
    auto cell = reusableCell<TLDSHViewCell>(tableView, "hsz2");
    cell->setModelTrash(order);
    // Runs over the cell's blocks and not the groups, so each block gets closures for this order;
    // a block past the last group gets an empty id.
    for (std::size_t position = 0; position < cell->marrBaoGuo.size(); ++position) {
        auto group = position < order->shipGroups.size() ? order->shipGroups[position] : nullptr;
        auto groupId = group ? group->shippingGroupId : std::string();
        auto& block = cell->marrBaoGuo[position];
        block->goodsDetialBlock = [weakSelf, chosenOrderId, groupId] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openDetail(chosenOrderId, groupId);
        };
        block->bottomView->deleteForeverBlock = [weakSelf, chosenOrderId, groupId] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->askDeleteForever(chosenOrderId, groupId);
        };
        // An empty groupId can also come from a real group without an id, so the presence of a
        // group is kept separately; restore does nothing without one.
        bool hasGroup = group != nullptr;
        block->bottomView->huanYuanBlock = [weakSelf, chosenOrderId, groupId, hasGroup] {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && hasGroup)
                strongSelf->orderOperateWithType(restore, chosenOrderId, groupId);
        };
    }
    return cell;
}

void TLHouShouZhanVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<std::size_t>(indexPath.row());
    // Rows with several packages ignore the tap, because each package block opens its own detail.
    if (row >= models.size() || models[row]->shipGroups.size() >= 2)
        return;
    openDetail(models[row]->orderId, binLastGroupId(*models[row]));
}

void TLHouShouZhanVC::openDetail(const std::string& detailOrderId, const std::string& detailShipId)
{
    // The detail screen is made by its class name; if the registry yields no view controller, or
    // there is no navigation controller, nothing opens.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFDingDanXiangQingVC"));
    auto navigation = navigationController();
    if (!screen || !navigation)
        return;
    // The values are set by property name before the push, so the screen has them when it comes
    // up.
    OrderListByName::set(*screen, "strOrderId", Value(detailOrderId));
    OrderListByName::set(*screen, "strShippingGroupId", Value(detailShipId));
    OrderListByName::set(*screen, "intDuration", Value(1LL));
    navigation->pushViewController(screen, true);
}
