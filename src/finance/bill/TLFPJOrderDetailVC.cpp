/*
 * Loads one bill order and shows it as a table with a header, a footer and a pay bar. viewDidLoad
 * prepares the row titles and sends the request; a successful reply stores the model first and
 * then builds the views, which all read from it, while a failure offers a retry that runs the same
 * request method again. The table methods answer from modelOrderDetail and aryOrderData, whose
 * order has to match the rows of TLCPJOrderDetailCell. Taps in the bar and in the coupon row come
 * back here to open the cashier or the pop-over.
 */
#include "src/finance/bill/TLFPJOrderDetailVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/bill/TLFPJOrderDetailRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJOrderDetailVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strOrderNo))

TLFPJOrderDetailVC::~TLFPJOrderDetailVC()
{
    if (reqOrderDetail)
        reqOrderDetail->cancelRequest();
}

void TLFPJOrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The titles must be in place before the table asks for rows, because the row count is capped
    // by their number.
    initVariable();
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFPJOrderDetailVC>(), &TLFPJOrderDetailVC::btnClickBack });
    req_OrderDetail_URL();
}

void TLFPJOrderDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFPJOrderDetailVC::initVariable()
{
    // The position is the row number that rowValue switches on: entry 8, the total, belongs to row
    // 8, and entry 10, the coupon title, to row 10. Moving a title without moving its case puts it
    // beside the wrong value.
    aryOrderData = { "交易号:", "订单状态:", "下单时间:", "预期年化收益率:", "理财期限:", "到期日期:", "票据承兑银行:",
        "订单金额:", "本息合计:", "支付渠道:", "优惠加息" };
}

void TLFPJOrderDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFPJOrderDetailVC::req_OrderDetail_URL()
{
    auto request = std::make_shared<TLFPJOrderDetailRequest>();
    request->strPackageNo = strPackageNo;
    request->strOrderNo = strOrderNo;
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    // Both continuations hold the screen weakly: a reply after the user has left builds and tracks nothing.
    financeSendLatest(self<TLFPJOrderDetailVC>(), &TLFPJOrderDetailVC::reqOrderDetail, request, view(),
        &TLFPJOrderDetailVC::reqSucc_OrderDetail_URL, &TLFPJOrderDetailVC::reqFail_OrderDetail_URL);
}

void TLFPJOrderDetailVC::reqSucc_OrderDetail_URL(TLFPJOrderDetailRequest& request)
{
    // Runs for each successful reply and not for a failed one, so the page is tracked only with an
    // order loaded.
    TLFPJMaiMa::statOrderDetailPageMaiMa(Json(prop27), Json("票据"));
    // Has to precede initTableView, which returns at once without a model.
    setModelOrderDetail(request.modelOrderDetail);
    hiddenWarningView();
    initTableView();
}

void TLFPJOrderDetailVC::reqFail_OrderDetail_URL(TLFPJOrderDetailRequest&)
{
    // The retry enters at the request method, so it reads the login state and the order numbers
    // afresh.
    financeShowNoNet(self<TLFPJOrderDetailVC>(), &TLFPJOrderDetailVC::req_OrderDetail_URL);
}

void TLFPJOrderDetailVC::initTableView()
{
    if (!modelOrderDetail)
        return;
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    auto payable = TLCPJOrderDetailPayView::isPayable(*modelOrderDetail);
    // 64 is the space above the table and 117 adds the bar's 53. On a screen 667 high a payable
    // order's table is 550 high and ends at 614, just where the bar begins (667 - 53).
    createTableViewWithFrame(CGRect { 0, 64, width, height - (payable ? 117 : 64) }, UITableViewStyle::Plain);

    // The order of calls matters: initHeaderView makes the label that setHeaderViewContent fills,
    // and without the label the name would be dropped silently.
    viewHeader = std::make_shared<TLCPJOrderDetailHeaderView>();
    viewHeader->initWithFrame(CGRect { 0, 0, width, 44 });
    viewHeader->initHeaderView();
    viewHeader->setHeaderViewContent(modelOrderDetail);
    sbTableView->setTableHeaderView(viewHeader);

    viewFooter = std::make_shared<TLCPJOrderDetailFooterView>();
    viewFooter->initWithFrame(CGRect { 0, 0, width, 100 });
    viewFooter->initFooterView();
    viewFooter->setFooterViewContent(modelOrderDetail);
    sbTableView->setTableFooterView(viewFooter);

    // One bar, also after a retry.
    if (viewPay)
        viewPay->removeFromSuperview();
    viewPay = std::make_shared<TLCPJOrderDetailPayView>();
    viewPay->initWithFrame(CGRect { 0, height - 53, width, 53 });
    viewPay->initView();
    // The bar keeps the screen weakly, so the screen owning the bar and the bar calling the screen
    // form no ownership cycle.
    viewPay->delegate = std::static_pointer_cast<TLDPJOrderDetailDelegate>(self<TLFPJOrderDetailVC>());
    // Adds the amount and the button only for a payable order; otherwise the bar stays without
    // content.
    viewPay->setPayOrderDetailViewModel(modelOrderDetail);
    view()->addSubview(viewPay);
}

bool TLFPJOrderDetailVC::hasCouponRow() const
{
    return modelOrderDetail && financeOrderHasCouponInfo(modelOrderDetail->couponInfo.get());
}

long TLFPJOrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    if (!modelOrderDetail)
        return 0;
    // The coupon row is the last one, so leaving it out shifts no other row. The cap keeps the
    // count within the titles.
    return std::min<long>(hasCouponRow() ? 11 : 10, static_cast<long>(aryOrderData.size()));
}

Ref<UITableViewCell> TLFPJOrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCPJOrderDetailCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCPJOrderDetailCell::reuseIdentifier));
    // Fixed parts are built once for each cell; everything that depends on the row is set below,
    // also for a reused cell.
    if (!cell) {
        cell = std::make_shared<TLCPJOrderDetailCell>();
        cell->initWithStyle(
            UITableViewCellStyle::Default, TLCPJOrderDetailCell::reuseIdentifier, self<TLFPJOrderDetailVC>());
        cell->tableViewCell(tableView, indexPath, false);
        cell->setIsDivider(false);
    }
    // Must come before the content call, which picks the value by the cell's own index path and
    // does nothing without one.
    cell->setIndexPath(indexPath);
    auto row = static_cast<size_t>(indexPath.row());
    cell->setOrderDetailWithModel(modelOrderDetail, row < aryOrderData.size() ? aryOrderData[row] : std::string());
    return cell;
}

std::optional<CGFloat> TLFPJOrderDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 40;
}

void TLFPJOrderDetailVC::tldOpOrderDetailDelegate(UIControl&)
{
    if (!modelOrderDetail)
        return;
    // The order number and amount come from the loaded reply, the amount as bare text without its
    // unit. The package number is the screen's own, as the model has none.
    financePushCashier(*this,
        { .orderNo = modelOrderDetail->orderNo,
            .orderType = "26",
            .amount = modelOrderDetail->orderAmount,
            .packageID = strPackageNo,
            .prop27 = std::string(payPageName) });
}

void TLFPJOrderDetailVC::orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender)
{
    if (!sbTableView || !modelOrderDetail)
        return;
    // The row's index path and the tapped button tell the pop-over where to appear; the lines are
    // made from the model at the moment of the tap.
    financeShowOrderCouponPopOver(
        *sbTableView, indexPath, sender, financeOrderCouponLines(modelOrderDetail->couponInfo.get()), view());
}
