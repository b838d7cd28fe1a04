/*
 * Loads one order and shows it as a table of five fixed sections, with a one-button bar below it
 * in some states. The request is sent as soon as the view has loaded, but the table and the bar
 * are built only when the first reply succeeds, because the order's state decides the layout. The
 * reply stays inside the request object and order() reads it from there, so the table methods, the
 * button and the phone call share one model and must cope with null. Row counts, cells and heights
 * come from separate methods that have to agree on what each section and row number means.
 */
#include "src/finance/qianhe/TLFQHOrderDetailVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLCQHOrderDetailAddressCell.h"
#include "src/finance/qianhe/TLCQHOrderDetailBottomView.h"
#include "src/finance/qianhe/TLCQHOrderDetailCustomCell.h"
#include "src/finance/qianhe/TLCQHOrderDetailGoodsCell.h"
#include "src/finance/qianhe/TLCQHOrderDetailTitleCell.h"
#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/finance/qianhe/TLRQHOrderDetailRequest.h"
#include "src/foundation/TelephoneURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFQHOrderDetailVC, TULO_PROPERTY(strProOrderID), TULO_PROPERTY(prop27))

namespace {

// Codes are compared as whole strings, so an empty state matches none of them. An order without a
// state therefore counts as having both the bottom bar and the investment section.
bool orderDetailIsOneOf(const std::string& state, std::initializer_list<const char*> codes)
{
    for (auto* code : codes)
        if (state == code)
            return true;
    return false;
}

// The states whose order has no bottom bar.
bool orderDetailHasNoBar(const std::string& state) { return orderDetailIsOneOf(state, { "020", "050", "060" }); }

}

TLFQHOrderDetailVC::~TLFQHOrderDetailVC()
{
    // The callbacks hold the screen only weakly, so this stops a load whose result nobody would
    // receive.
    if (reqOrderDetail)
        reqOrderDetail->cancelRequest();
}

void TLFQHOrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFQHOrderDetailVC>(), &TLFQHOrderDetailVC::btnClickBack });
    req_URL_QH_OrderDetail_Request();
}

void TLFQHOrderDetailVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

Ref<TLMQHOrderDetailModel> TLFQHOrderDetailVC::order() const
{
    return reqOrderDetail ? reqOrderDetail->modleOrderDetail : nullptr;
}

bool TLFQHOrderDetailVC::showsInvestment() const
{
    auto state = order() ? order()->orderStatus : std::string();
    // This list has "010" on top of the codes in orderDetailHasNoBar: an order in "010" hides the
    // investment but keeps its bar, one in "020" has neither, and one in a code outside both lists
    // has both.
    return !orderDetailIsOneOf(state, { "010", "020", "050", "060" });
}

void TLFQHOrderDetailVC::req_URL_QH_OrderDetail_Request()
{
    // One request object serves the first load and later tries, so its fixed settings are made
    // once, while the user and order numbers below are set again before each send.
    if (!reqOrderDetail) {
        reqOrderDetail = std::make_shared<TLRQHOrderDetailRequest>();
        reqOrderDetail->setNetHUDShowView(view());
        reqOrderDetail->setHttpReqType(0);
        reqOrderDetail->setReqMode(1);
    }
    // A load still running is dropped first, so that two sends of the same object do not overlap.
    reqOrderDetail->cancelRequest();
    // Without a login the request still goes out, with strUserNo left as it is.
    if (financeUserLoggedIn())
        reqOrderDetail->strUserNo = TLFUserInfo::shared()->profileID;
    reqOrderDetail->strProOrderId = strProOrderID;
    // The screen owns the request and the request is given these callbacks. A strong reference
    // here could form a cycle, and then the destructor that cancels the load would not run.
    WeakRef<TLFQHOrderDetailVC> weakSelf = self<TLFQHOrderDetailVC>();
    reqOrderDetail->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_QH_OrderDetail_Request(static_cast<TLRQHOrderDetailRequest&>(request));
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_QH_OrderDetail_Request(static_cast<TLRQHOrderDetailRequest&>(request));
        },
        nullptr);
}

void TLFQHOrderDetailVC::reqSucc_URL_QH_OrderDetail_Request(TLRQHOrderDetailRequest&)
{
    TLFPJMaiMa::statOrderDetailPageMaiMa(Json(prop27), Json("千合"));
    // This must come before the reload, since the first success creates the table here. On a later
    // success it returns at once and the reload alone brings in the new order.
    initMainViews();
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFQHOrderDetailVC::reqFail_URL_QH_OrderDetail_Request(TLRQHOrderDetailRequest&)
{
    // The load method is passed along so that the same request can be started again from there.
    financeShowNoNet(self<TLFQHOrderDetailVC>(), &TLFQHOrderDetailVC::req_URL_QH_OrderDetail_Request);
}

void TLFQHOrderDetailVC::initMainViews()
{
    // The table doubles as the mark that the views are built, so the choice between bar and no bar
    // is made once, from the first successful reply.
    if (sbTableView)
        return;
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    auto state = order() ? order()->orderStatus : std::string();
    if (orderDetailHasNoBar(state)) {
        createTableViewWithFrame(CGRect { 0, 64, width, height - 64 }, UITableViewStyle::Plain, false, false, false);
        return;
    }
    // The top 64 points are left to the navigation bar and the last 49 to the button. On a screen
    // 667 high the table is 554 high and ends at 618, where the bar begins; without a bar it is
    // 603 high.
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - 49 }, UITableViewStyle::Plain, false, false, false);
    viewBottom = std::make_shared<TLCQHOrderDetailBottomView>();
    viewBottom->initWithFrame(CGRect { 0, height - 49, width, 49 });
    viewBottom->addBtnWithModel(order());
    viewBottom->btnBottom->addTarget(
        self<TLFQHOrderDetailVC>(), &TLFQHOrderDetailVC::btnBottomClickAction, UIControlEvents::TouchUpInside);
    view()->addSubview(viewBottom);
}

void TLFQHOrderDetailVC::btnBottomClickAction(UIControl&)
{
    auto detail = order();
    auto nav = navigationController();
    if (!detail || !nav || !viewBottom)
        return;
    // The action is chosen by the text on the button, so these titles must match the ones the bar
    // sets, character for character. A title that matches neither leaves next null and the tap
    // does nothing.
    auto title = viewBottom->btnBottom->currentTitle();
    Ref<UIViewController> next;
    // The tracking screen is created by class name and its properties are set by name, which
    // avoids including its header. An enumTraceType of 0 makes it load the QianHe history instead
    // of the draw one.
    if (title == "订单跟踪")
        next = financeScreen(
            "TLFQHOrederTrackVC", { { "enumTraceType", Value(Json(0)) }, { "strOrderNo", Value(detail->proOrderId) } });
    else if (title == "立即支付") {
        // The cashier helper is given this screen and does its own navigation, hence the return
        // before the push below. Its packageID field is filled with the product name, proNm.
        financePushCashier(*this,
            { .orderNo = detail->proOrderId,
                .orderType = "38",
                .amount = detail->buyMoney,
                .packageID = detail->proNm,
                .prop27 = std::string("途洛金融:购物流程:千合理财:订单详情") });
        return;
    }
    if (next)
        nav->pushViewController(next, true);
}

void TLFQHOrderDetailVC::callServer(UIControl&)
{
    auto number = order() ? order()->serviceTel : std::string();
    // The number comes from the reply: only text that can be nothing but a number becomes a URL.
    auto URL = TelephoneURL::urlWithScheme("telprompt", number);
    // A number that yields no URL, which includes the empty one used when there is no order, ends
    // in the same toast as a device that cannot dial.
    auto application = UIApplication::sharedApplication();
    if (URL && application->canOpenURL(*URL))
        application->openURL(*URL);
    else
        showToastWithMessage(std::string("此设备不支持拨打电话"));
}

void TLFQHOrderDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// MARK: - Table

std::optional<long> TLFQHOrderDetailVC::numberOfSectionsInTableView(UITableView&) { return 5; }

// The sections are 0 address, 1 goods, 2 investment, 3 order facts and 4 invoice. A hidden section
// keeps its number and reports no rows, so the cell and height methods need no renumbering. In
// sections 2 to 4 the count includes the title row.
long TLFQHOrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    switch (section) {
    case 0:
    case 1:
        return 1;
    case 2:
        return showsInvestment() ? 9 : 0;
    case 3:
        return 5;
    case 4:
        return order() && order()->isInvoice == "010" ? 4 : 0;
    default:
        return 0;
    }
}

Ref<UITableViewCell> TLFQHOrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The null pointer argument only tells the compiler which Cell to use and is never read. The
    // index path is set before any content because the title and custom cells are not told their
    // section or row in any other way.
    auto reuse = [&]<class Cell>(const char* identifier, Cell*) {
        auto cell = qianHeReusedCell<Cell>(tableView, identifier);
        cell->setIndexPath(indexPath);
        cell->setIsDivider(false);
        return cell;
    };
    if (indexPath.section() == 0) {
        auto cell = reuse("QianHeOrderDetailAddressCell", static_cast<TLCQHOrderDetailAddressCell*>(nullptr));
        cell->updateContentViewWithModel(order());
        return cell;
    }
    if (indexPath.section() == 1) {
        auto cell = reuse("QianHeOrderDetailGoodsCell", static_cast<TLCQHOrderDetailGoodsCell*>(nullptr));
        cell->assignmentToSubviewWithModel(order());
        // A reused cell may still carry this target from its last use. Removing it first keeps one
        // tap from starting several calls.
        cell->btnKeFuPhone->removeTarget(this, UIControlEvents::TouchUpInside);
        cell->btnKeFuPhone->addTarget(
            self<TLFQHOrderDetailVC>(), &TLFQHOrderDetailVC::callServer, UIControlEvents::TouchUpInside);
        return cell;
    }
    if (indexPath.row() == 0) {
        auto cell = reuse("QianHeOrderDetailInfovCell", static_cast<TLCQHOrderDetailTitleCell*>(nullptr));
        cell->changeTitle();
        return cell;
    }
    auto cell = reuse("QianHeOrderDetailCustomCell", static_cast<TLCQHOrderDetailCustomCell*>(nullptr));
    cell->assignmentToSubviewWithModel(order());
    return cell;
}

std::optional<CGFloat> TLFQHOrderDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto detail = order();
    auto section = indexPath.section();
    auto row = indexPath.row();
    if (section == 0)
        return (detail ? detail->fltAddress : 0) + 85;
    if (section == 1)
        return 191;
    // Title rows and last rows are settled before the measured ones. In section 2 with nine rows,
    // rows 0 and 8 are 40 high, rows 1, 2 and 7 follow their text, and rows 3 to 6 are 20.
    if (row == 0)
        return 40;
    // The last row of a section leaves room under its line.
    if (row == tableViewNumberOfRowsInSection(tableView, section) - 1)
        return 40;
    auto text = [&](double height) { return TLCQHOrderDetailCustomCell::heightForValueHeight(height); };
    // The measured heights below are read from the model, so without one each remaining row gets
    // the plain height.
    if (!detail)
        return 20;
    if (section == 2 && row == 1)
        return text(detail->fltPackageNm);
    if (section == 2 && row == 2)
        return text(detail->fltOrderID);
    if (section == 2 && row == 7)
        return text(detail->fltDate);
    if (section == 3 && row == 1)
        return text(detail->fltQHOrderID);
    if (section == 4 && row == 2)
        return text(detail->fltHead);
    return 20;
}

std::optional<CGFloat> TLFQHOrderDetailVC::tableViewHeightForHeaderInSection(UITableView& tableView, long section)
{
    if (section == 0)
        return financeNoHeight;
    // The table still asks for the header of a section without rows, so a hidden investment or
    // invoice section must give up its gap here, or two gaps would stand together.
    if (section == 2 || section == 4)
        return tableViewNumberOfRowsInSection(tableView, section) > 0 ? 10 : financeNoHeight;
    return 10;
}

Ref<UIView> TLFQHOrderDetailVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), 10 });
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}
