/*
 * Loads the member's air-ticket orders and shows them as a table with one section per order. Each
 * appearance or refresh sends a new request; its answer goes to showOrders, which stores the model
 * and then shows either the table or an empty view. The table methods reach an order through
 * orderAt, so the stored model is the one source for counts, heights and cells. From a card, the
 * pay button starts a price check and a tap on the row pushes the detail screen. At most one list
 * request is current, and answers of any other are dropped.
 */
#include "src/airtickets/orders/TLFJPOrderListVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/orders/TLFJPOrderListCell.h"
#include "src/airtickets/orders/TLFJPOrderListModel.h"
#include "src/airtickets/orders/TLFJPOrderListRequest.h"
#include "src/airtickets/orders/TLFJPOrderWillPayCheck.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

// Makes the from-type and the refresh callable by selector name. A missing argument, or one that
// is not JSON, counts as 0 and so lists all orders.
TULO_REGISTER_CLASS(TLFJPOrderListVC, TULO_PROPERTY(listFrome),
    TULO_METHOD("initWithFromeType:",
        [](TLFJPOrderListVC& screen, const Values& arguments) -> Value {
            auto* kind = arguments.empty() ? nullptr : arguments[0].json();
            screen.initWithFromeType(kind ? static_cast<std::int32_t>(JsonDescription::intValue(*kind)) : 0);
            return Value();
        }),
    TULO_METHOD("refreshData", [](TLFJPOrderListVC& screen, const Values&) -> Value {
        screen.refreshData();
        return Value();
    }))

namespace {

// Shared by the header height, the header view's frame and scrollViewDidScroll; the three have to
// stay equal.
constexpr double gapHeight = 15;

Ref<UIColor> gapGrey() { return ControlStyle::rgbColor(242, 242, 242); }

}

TLFJPOrderListVC::~TLFJPOrderListVC()
{
    if (_listRequest)
        _listRequest->cancelRequest();
}

void TLFJPOrderListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("机票订单列表");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPOrderListVC>(), &TLFJPOrderListVC::btnClickBack });
}

void TLFJPOrderListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    req_orderList_URL();
}

void TLFJPOrderListVC::refreshData() { req_orderList_URL(); }

// Both the list request and the price check are called off before the screen is popped. Clearing
// _listRequest also makes a late answer fail the comparison in the callbacks.
void TLFJPOrderListVC::btnClickBack(UIControl&)
{
    if (_listRequest)
        _listRequest->cancelRequest();
    _listRequest = nullptr;
    if (payCheck)
        payCheck->cancelRequest();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Replaces a request still on its way, so that quick repeats, such as a refresh just after
// appearing, leave one current request.
void TLFJPOrderListVC::req_orderList_URL()
{
    if (_listRequest)
        _listRequest->cancelRequest();
    _listRequest = std::make_shared<TLFJPOrderListRequest>();
    auto user = TLFUserInfo::shared();
    // Any from-type other than 1 asks for status 0.
    Json params { { "profileID", user ? user->profileID : std::string() }, { "len", pageLength },
        { "orderStatus", listFrome == 1 ? 1 : 0 } };
    WeakRef<TLFJPOrderListVC> weakSelf = self<TLFJPOrderListVC>();
    // A second reference keeps the request alive through the call below, even if a callback clears
    // _listRequest before it returns.
    auto request = _listRequest;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, TLFJPPublicUnit::getFJPRequestEncryptDict(params, true), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            // Compares by identity: if request A was replaced by B, A's late answer does not match
            // and cannot overwrite B's list or clear _listRequest.
            if (!strongSelf || &answered != strongSelf->_listRequest.get())
                return;
            strongSelf->_listRequest = nullptr;
            strongSelf->showOrders(std::dynamic_pointer_cast<TLFJPOrderListModel>(answered.idResultModel));
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_listRequest.get())
                return;
            strongSelf->_listRequest = nullptr;
            // A reply the service refused has already been told by the request; the list on screen stays.
            if (!answered.idHandleredResult.is_null())
                return;
            // Orders shown stay, told that the list did not come; only an empty page gives way to the network's view.
            auto& shown = strongSelf->orderlistModel;
            if (shown && !shown->orderSummaries.empty()) {
                strongSelf->showReportedFailureToast();
                return;
            }
            strongSelf->showNoNetOnSelfWithReload(&TLFJPOrderListVC::req_orderList_URL);
        });
}

// The model is stored before any reload, since the table methods read it from orderlistModel. A
// null model is treated like a list without orders.
void TLFJPOrderListVC::showOrders(const Ref<TLFJPOrderListModel>& model)
{
    orderlistModel = model;
    if (model && !model->orderSummaries.empty()) {
        hiddenWarningView();
        createOrUpdateDefaultTableView();
        sbTableView->setBackgroundColor(gapGrey());
        sbTableView->reloadData();
        return;
    }
    // The table exists only if a list was shown earlier; reloading it now drops the old cards
    // beneath the empty view.
    if (sbTableView)
        sbTableView->reloadData();
    showEmptyViewWithImg(
        UIImage::imageNamed("MT_Empty_dingdan"), std::string(listFrome == 1 ? "暂无待支付机票订单" : "暂无机票订单"));
    if (superViewWarning)
        superViewWarning->setWarningViewType(1);
}

// Returns null for a section outside the list or when nothing is loaded. The negative test has to
// precede the cast, which would turn -1 into a huge index.
Ref<TLFJPOrderSummariesModel> TLFJPOrderListVC::orderAt(long section) const
{
    if (!orderlistModel || section < 0 || section >= static_cast<long>(orderlistModel->orderSummaries.size()))
        return nullptr;
    return orderlistModel->orderSummaries[static_cast<size_t>(section)];
}

// A new tap calls off the earlier price check, so the latest chosen order is the one being
// checked.
void TLFJPOrderListVC::payAtOnce(const Ref<TLFJPOrderSummariesModel>& order)
{
    if (!order)
        return;
    if (payCheck)
        payCheck->cancelRequest();
    payCheck = std::make_shared<TLFJPOrderWillPayCheck>();
    // The amount is kept as text in the model; text that parses as JSON, such as 350, is handed on
    // as a number, anything else as the text itself.
    payCheck->initWithCurrentVC(self<TLFJPOrderListVC>(),
        { { "orderId", order->orderId },
            { "payTotal", JsonDescription::parse(order->payTotal).value_or(Json(order->payTotal)) } });
    payCheck->checkOrder();
}

// MARK: - The table

std::optional<long> TLFJPOrderListVC::numberOfSectionsInTableView(UITableView&)
{
    return orderlistModel ? static_cast<long>(orderlistModel->orderSummaries.size()) : 0L;
}

long TLFJPOrderListVC::tableViewNumberOfRowsInSection(UITableView&, long section) { return orderAt(section) ? 1 : 0; }

Ref<UITableViewCell> TLFJPOrderListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFJPOrderListCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = std::make_shared<TLFJPOrderListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    }
    cell->setSummariesModel(orderAt(indexPath.section()));
    WeakRef<TLFJPOrderListVC> weakSelf = self<TLFJPOrderListVC>();
    // The block holds the screen weakly: the screen keeps the table, the table its cells and a
    // cell its block, so a strong reference would close a cycle and keep the screen alive.
    cell->setPayAtOnceBlock([weakSelf](const Ref<TLFJPOrderSummariesModel>& order) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->payAtOnce(order);
    });
    return cell;
}

// Without an order the travel type counts as 0, which gives the one-way height of 126.
std::optional<CGFloat> TLFJPOrderListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto order = orderAt(indexPath.section());
    return TLFJPOrderListCell::heightFor(order ? order->travelType : 0);
}

// The gap sits between cards, so three orders have two gaps of 15 and none above the first. A
// grouped UITableView takes a height of 0 as a request for its default, hence 0.01.
std::optional<CGFloat> TLFJPOrderListVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 0.01 : gapHeight;
}

std::optional<CGFloat> TLFJPOrderListVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.01; }

Ref<UIView> TLFJPOrderListVC::tableViewViewForHeaderInSection(UITableView& tableView, long section)
{
    if (section == 0)
        return nullptr;
    auto gap = std::make_shared<UIView>();
    gap->initWithFrame(CGRectMake(0, 0, tableView.frame().size.width, gapHeight));
    gap->setBackgroundColor(gapGrey());
    return gap;
}

Ref<UIView> TLFJPOrderListVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, 0, 0.01));
    footer->setBackgroundColor(UIColor::clearColor());
    return footer;
}

// An order without an id opens nothing, nor does a class name that yields no view controller. The
// id is handed over by selector, as the detail's type is not known here, and before the push,
// because the detail asks for its order when it comes into view.
void TLFJPOrderListVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto order = orderAt(indexPath.section());
    auto navigation = navigationController();
    if (!order || order->orderId.empty() || !navigation)
        return;
    auto detail = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(detailClassName));
    if (!detail)
        return;
    detail->performSelector("setTuloOrderId:", { Value(Json(order->orderId)) });
    navigation->pushViewController(detail, true);
}

void TLFJPOrderListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    TLFJPPublicUnit::scrollGapsAway(scrollView, gapHeight);
}
