/*
 * Shows one order as a three-section table, with orderID and isHistory set before the view loads.
 * viewDidLoad compares the stored cancelled number and sends the order request; takeOrder stores
 * the model before it builds the table, because the rows read from it. Cancelling runs as a chain:
 * cancelOrderClicked takes the guard and asks, the alert's answer calls startCancel, a "Y" from
 * the check calls sendCancel, and takeCancel records the outcome. isOrderCanceled makes the pay
 * and cancel buttons answer with an alert, while _isCancelledHere is what changes the status row.
 */
#include "src/checkout/vouchers/TLZheKouQuanOrderDetailVC.h"

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/vouchers/TLMainOrderModel.h"
#include "src/checkout/vouchers/TLZKQGoodsInfoView.h"
#include "src/checkout/vouchers/TLZKQOrderInfoView.h"
#include "src/checkout/vouchers/TLZKQOrderSuccessVC.h"
#include "src/checkout/vouchers/TLZKQTopView.h"
#include "src/checkout/vouchers/ZheKouQuanRequests.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZheKouQuanOrderDetailVC, TULO_PROPERTY(orderID), TULO_PROPERTY(isHistory))

namespace {

constexpr const char* cancelledOrderKey = "cancelOrderId";
constexpr const char* waitingCancelText = "您已提交过取消申请,订单正在等待取消";

// y is in the coordinates of the view that receives the line. The line is half a point high, so
// one drawn at the foot of a 70-point row starts at 69.5.
Ref<UIView> detailHairline(double y)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, y, ControlStyle::screenWidth(), 0.5));
    line->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    return line;
}

Ref<TLBLabel> detailLabel(const CGRect& frame, const std::string& text, const Ref<UIColor>& colour, double size)
{
    return TLBLabel::getWithFrame(frame, text, colour, UIFont::systemFontOfSize(size));
}

}

TLZheKouQuanOrderDetailVC::~TLZheKouQuanOrderDetailVC()
{
    // Each pointer stays null until its request is first made, so a screen closed before any
    // cancellation has only the order request to stop.
    for (auto* request : { &reqMainOrder, &reqCheckDelete, &reqDelete })
        if (*request)
            (*request)->cancelRequest();
}

void TLZheKouQuanOrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto stored = TLBTool::getNSUserDefaultsValueForKey(cancelledOrderKey);
    // The type test comes before get, which throws on a value that is not a string. An empty
    // orderID is ruled out first so that it cannot match an empty stored value.
    if (!orderID.empty() && stored.is_string() && stored.get<std::string>() == orderID)
        isOrderCanceled = true;
    createNavBarViewWithTitle(std::string("订单详情"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLZheKouQuanOrderDetailVC>(), &TLZheKouQuanOrderDetailVC::btnClickBack });
    requestOrder();
}

void TLZheKouQuanOrderDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLZheKouQuanOrderDetailVC::btnClickBack(UIControl&)
{
    // Popping may drop the navigation stack's reference to this screen, so a local one keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLZheKouQuanOrderDetailVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLZheKouQuanOrderDetailVC::requestOrder()
{
    auto request = std::make_shared<SBRequest>();
    // The callbacks hold current rather than the screen itself, and go on only when it yields a
    // screen.
    auto current = keepAsLatestRequest(
        self<TLZheKouQuanOrderDetailVC>(), &TLZheKouQuanOrderDetailVC::reqMainOrder, Ref<SBRequest>(request));
    request->reqWithViewParamsUrl(
        view(), Json { { "orderID", orderID }, { "isHistory", isHistory ? "Y" : "N" } },
        CheckoutRequests::mobileURL(ZheKouQuanSupport::orderDetailPath),
        [current](TLBaseDataRequest& sent) {
            // The table is built only from here, so until the order arrives the screen has just
            // its navigation bar.
            if (auto screen = current())
                screen->takeOrder(sent.idHandleredResult);
        },
        [current](TLBaseDataRequest& sent) {
            auto screen = current();
            auto reason = ZheKouQuanSupport::failReason(sent.idHandleredResult);
            if (screen && !reason.empty())
                screen->showToastWithMessage(reason);
        });
}

void TLZheKouQuanOrderDetailVC::takeOrder(const Json& reply)
{
    // The model must be in place before the table is created and reloaded: the row count, the
    // heights and the cells are all taken from it.
    model = TLMainOrderModel::modelOfReply(reply);
    auto protectedSelf = self<TLZheKouQuanOrderDetailVC>();
    // Both conditions are needed: an order marked "Y" that no longer awaits payment gets no cancel
    // button, and neither does an unpaid one without the mark.
    if (model->cancelAble == "Y" && model->isAwaitingPayment())
        createNavRightBtnWithItem(
            std::string("取消订单"), { protectedSelf, &TLZheKouQuanOrderDetailVC::cancelOrderClicked });
    auto header = std::make_shared<TLZKQTopView>();
    header->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), TLZKQTopView::height),
        Json { { "keyArray", { "订单编号：", "订单金额：", "下单时间：" } },
            { "valueArray", { orderID, "¥" + model->orderPrice, model->orderSubmitTime } } });
    view()->addSubview(header);
    // The height is what remains below tableTop, so on a screen 568 points high the table takes
    // 568 - 142 = 426.
    createTableViewWithFrame(
        CGRectMake(0, tableTop, ControlStyle::screenWidth(), ControlStyle::screenHeight() - tableTop),
        UITableViewStyle::Plain, false, false, false);
    sbTableView->setBackgroundColor(UIColor::clearColor());
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->reloadData();
}

long TLZheKouQuanOrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Section 0 has two fixed rows, the status and a blank spacer, followed by one row per trace:
    // three traces give five rows, and trace i sits at row i + 2. The height and cell methods rely
    // on the same offset of 2.
    if (section == 0)
        return static_cast<long>(model ? model->traces.size() : 0) + 2;
    return 2;
}

std::optional<CGFloat> TLZheKouQuanOrderDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The tests run from general to particular: row 0 is a 45-point title in each section, row 1
    // of the other sections is 70 points, and what is left belongs to section 0, with its 18-point
    // spacer and then the traces.
    auto row = indexPath.row();
    if (row == 0)
        return 45.0;
    if (indexPath.section() != 0)
        return 70.0;
    if (row == 1)
        return 18.0;
    auto index = static_cast<size_t>(row - 2);
    // This also covers a missing model, for which there is no trace to measure.
    if (!model || index >= model->traces.size())
        return 0.0;
    auto height = TLZKQOrderInfoView::getOrderHeight(JsonField::textOrNumber(model->traces[index], "dealValue"));
    // The last trace gets 8 extra points as space above the closing hairline: a text measured at
    // 40 makes a 48-point row there and a 40-point row elsewhere.
    return index + 1 == model->traces.size() ? height + 8 : height;
}

Ref<UIView> TLZheKouQuanOrderDetailVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 15));
    header->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return header;
}

std::optional<bool> TLZheKouQuanOrderDetailVC::tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return false;
}

// Builds the common base of the three title rows. The caller adds its own controls to contentView,
// and the text starts 14 points in, like the payment lines.
Ref<UITableViewCell> TLZheKouQuanOrderDetailVC::titleCell(const std::string& title)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, std::string());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->contentView()->addSubview(
        detailLabel(CGRectMake(14, 0, 200, 45), title, ControlStyle::rgbColor(51, 51, 51), 15));
    return cell;
}

// Needs a model, which tableViewCellForRowAtIndexPath checks before calling. Cells are not reused,
// so zhiFuLabel and zhiFuButton are replaced when the row is rebuilt and point at the newest
// views, the ones takeCancel has to change.
Ref<UITableViewCell> TLZheKouQuanOrderDetailVC::statusCell()
{
    auto cell = titleCell("订单状态：");
    auto content = cell->contentView();
    content->addSubview(detailHairline(44));
    // A cancellation made on this screen holds when the row is built again.
    zhiFuLabel = detailLabel(CGRectMake(85, 0, 140, 45), _isCancelledHere ? "已取消" : model->orderStatusDes,
        ControlStyle::rgbColor(239, 48, 48), 14);
    content->addSubview(zhiFuLabel);
    if (model->onlinePayAble == "Y" && model->isAwaitingPayment()) {
        zhiFuButton = TLBButton::getTypeB21WithFrame(CGRectMake(ControlStyle::screenWidth() - 92, 8, 80, 28),
            { self<TLZheKouQuanOrderDetailVC>(), &TLZheKouQuanOrderDetailVC::payClicked }, "立即支付");
        // The model still holds the status from before the cancellation, so the condition above
        // can still be true; hiding the button here keeps it from coming back when the row is
        // rebuilt.
        zhiFuButton->setHidden(_isCancelledHere);
        content->addSubview(zhiFuButton);
    }
    return cell;
}

Ref<UITableViewCell> TLZheKouQuanOrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    Ref<UITableViewCell> cell;
    // Without a model the branches below would dereference null, so a plain empty cell is
    // returned.
    if (!model) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, std::string());
        return cell;
    }
    auto width = ControlStyle::screenWidth();
    // The title rows are chosen first. The general branch then serves the spacer, which stays
    // empty, the traces, the goods row and the payment row.
    if (section == 0 && row == 0) {
        cell = statusCell();
    } else if (section == 1 && row == 0) {
        cell = titleCell("商品信息");
        auto range = TLBButton::getWithFrame(CGRectMake(width - 92, 0, 80, 45),
            { self<TLZheKouQuanOrderDetailVC>(), &TLZheKouQuanOrderDetailVC::rangeClicked });
        range->setTitle("使用范围", UIControlState::Normal);
        range->setTitleColor(ControlStyle::rgbColor(25, 126, 231), UIControlState::Normal);
        range->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        range->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
        cell->contentView()->addSubview(range);
    } else if (section == 2 && row == 0) {
        cell = titleCell("付款信息");
    } else {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, std::string());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto content = cell->contentView();
        // The height comes from the same method the table asks, so the trace view fills its row
        // exactly, including the extra space of the last one.
        auto height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
        if (section == 0 && row >= 2) {
            auto trace = std::make_shared<TLZKQOrderInfoView>();
            // The row is at least 2 here, so the index cannot go below zero; row 2 shows
            // traces[0].
            trace->initWithFrame(CGRectMake(0, 0, width, height), model->traces[static_cast<size_t>(row - 2)]);
            content->addSubview(trace);
        } else if (section == 1) {
            auto goods = std::make_shared<TLZKQGoodsInfoView>();
            // Only the first goods entry is shown. An order without goods passes an empty object,
            // because front on an empty list is undefined.
            goods->initWithFrame(CGRectMake(0, 0, width, 70),
                model->shopGoodsList.empty() ? Json::object() : model->shopGoodsList.front());
            content->addSubview(goods);
        } else if (section == 2) {
            auto grey = ControlStyle::rgbColor(153, 153, 153);
            content->addSubview(
                detailLabel(CGRectMake(14, 15, width - 28, 20), "支付方式：" + model->payModeName, grey, 14));
            std::string label = "应付金额：";
            std::string amount = "¥" + TLBMoneyCompute::twoPlacesOrUnknown(model->orderPayPrice);
            // The label and the amount share one text, and only the amount is turned red through a
            // range.
            auto due = detailLabel(CGRectMake(14, 35, width - 28, 20), label + amount, grey, 14);
            // The range counts UTF-16 units, not the bytes of the UTF-8 strings: "应付金额：" is 15
            // bytes but 5 units, so with "¥50.00" the range starts at 5 and has length 6. Byte
            // lengths would run past the end of the text.
            due->setTextColor(ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14),
                NSRange { Text::utf16Length(label), Text::utf16Length(amount) });
            content->addSubview(due);
        }
    }
    cell->setBackgroundColor(UIColor::whiteColor());
    if (row == 0)
        cell->contentView()->addSubview(detailHairline(0));
    // Asking for the row count again lets the line follow whichever row is last. With no traces
    // that is the spacer, whose line is drawn at 18 - 0.5 = 17.5.
    if (row + 1 == tableViewNumberOfRowsInSection(tableView, section)) {
        auto height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
        cell->contentView()->addSubview(detailHairline(height - 0.5));
    }
    return cell;
}

void TLZheKouQuanOrderDetailVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // A plain table pins its section headers to the top of the visible area. Moving the top inset
    // up with the scroll, by at most the 15-point header height, lets them scroll away with their
    // rows: an offset of 10 gives -10, and an offset of 200 gives -15. Change this limit together
    // with the header height.
    double y = scrollView.contentOffset().y;
    if (y < 0)
        return;
    auto inset = scrollView.contentInset();
    inset.top = y < 15 ? -y : -15;
    scrollView.setContentInset(inset);
}

void TLZheKouQuanOrderDetailVC::rangeClicked(UIControl&)
{
    // Without a scheme id there is no page to name, so the tap does nothing.
    if (!model || model->discountSolutionId.empty())
        return;
    auto page = std::make_shared<TLWebViewController>();
    page->initWithURL(ZheKouQuanSupport::usageRangeAddress(JumpSupport::mobileWebHost(), model->discountSolutionId),
        "星酷券使用范围");
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
}

void TLZheKouQuanOrderDetailVC::payClicked(UIControl&)
{
    // A cancellation already sent comes before payment. This also holds for an order reopened
    // later, whose pay button may still be visible because _isCancelledHere starts false on a new
    // screen.
    if (isOrderCanceled) {
        showUntitledAlert(waitingCancelText);
        return;
    }
    if (!model)
        return;
    auto payment = std::make_shared<TLZKQOrderSuccessVC>();
    payment->title = "在线支付";
    // These are the keys purchaseSummary produces for a fresh purchase, apart from "subPayType".
    payment->dataDict = Json { { "orderId", orderID }, { "payAmount", model->orderPayPrice },
        { "paymentMethodDesc", model->payModeName } };
    if (auto navigation = navigationController())
        navigation->pushViewController(payment, true);
}

void TLZheKouQuanOrderDetailVC::cancelOrderClicked(UIControl&)
{
    // This test precedes the guard, so the notice leaves the guard untouched and can be shown
    // again on the next tap.
    if (isOrderCanceled) {
        showUntitledAlert(waitingCancelText);
        return;
    }
    // From here the guard is held while the question is open, so each way out of the alert must
    // release it or pass it on to a request.
    if (!cancelGuard.take())
        return;
    showUntitledAlert("您真的要取消此订单吗？", cancelAlertTag, "确定");
}

void TLZheKouQuanOrderDetailVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // The tag tells the confirmation from other alerts; without this test an unrelated answer
    // could start a cancellation or free the guard.
    if (alert.tag != cancelAlertTag)
        return;
    // Button 0 is "取消", which declines, and button 1 is the action "确定". Declining sends no
    // request that could release the guard, so it is released here.
    if (buttonIndex == 1)
        startCancel();
    else
        cancelGuard.release();
}

void TLZheKouQuanOrderDetailVC::startCancel()
{
    if (isOrderCanceled) {
        // No request follows on this path, so the guard has to be released by hand.
        cancelGuard.release();
        showUntitledAlert("已提交过取消申请，5分钟之内请勿重复提交");
        return;
    }
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(
        self<TLZheKouQuanOrderDetailVC>(), &TLZheKouQuanOrderDetailVC::reqCheckDelete, Ref<SBRequest>(request));
    // The cancel sent on the check's answer holds the guard afresh, so this release does not free it.
    request->releaseWhenEnded(cancelGuard);
    // The screen is a parameter and not a capture, so the copies stored in both callbacks hold no
    // reference to it. A "result" other than "Y" and a failed request end in the same message.
    auto refuse = [](TLZheKouQuanOrderDetailVC& screen) { screen.showAlertWithTitle("抱歉", "订单不能取消"); };
    request->reqWithViewParamsUrl(
        view(), Json { { "orderId", orderID } }, CheckoutRequests::mobileURL(ZheKouQuanSupport::checkCancelPath),
        [current, refuse](TLBaseDataRequest& sent) {
            auto screen = current();
            if (!screen)
                return;
            if (JsonField::textOrNumber(sent.idHandleredResult, "result") == "Y")
                screen->sendCancel();
            else
                refuse(*screen);
        },
        [current, refuse](TLBaseDataRequest&) {
            if (auto screen = current())
                refuse(*screen);
        });
}

void TLZheKouQuanOrderDetailVC::sendCancel()
{
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(
        self<TLZheKouQuanOrderDetailVC>(), &TLZheKouQuanOrderDetailVC::reqDelete, Ref<SBRequest>(request));
    // Called from within the check's success callback, so the guard is taken over before the check
    // has finished and there is no gap in which a second tap could get through.
    request->holdUntilEnded(cancelGuard);
    request->reqWithViewParamsUrl(
        view(), Json { { "orderId", orderID } }, CheckoutRequests::mobileURL(ZheKouQuanSupport::cancelPath),
        [current](TLBaseDataRequest& sent) {
            // Only "Y" counts as cancelled; a missing "flag" is treated like a failed request.
            if (auto screen = current())
                screen->takeCancel(JsonField::textOrNumber(sent.idHandleredResult, "flag") == "Y");
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->takeCancel(false);
        });
}

void TLZheKouQuanOrderDetailVC::takeCancel(bool isCancelled)
{
    // A failure changes no state, so the buttons stay visible and the user can try again.
    if (!isCancelled) {
        showToastWithMessage(std::string("取消订单失败"));
        return;
    }
    // The key holds one number, so this replaces the previous one: after cancelling A and then B,
    // only B is recognised when reopened.
    TLBTool::setNSUserDefaultsValue(orderID, cancelledOrderKey);
    isOrderCanceled = true;
    _isCancelledHere = true;
    showToastWithMessage(std::string("您的订单已取消"));
    // The views on show are changed directly, without reloading the table. The button is null when
    // the order could not be paid online, and the label is null until the status row has been
    // built.
    if (zhiFuButton)
        zhiFuButton->setHidden(true);
    if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr)
        right->setHidden(true);
    if (zhiFuLabel)
        zhiFuLabel->setText("已取消");
}

void TLZheKouQuanOrderDetailVC::showUntitledAlert(const std::string& message, long tag, const std::string& action)
{
    // The receiving parameter is a weak reference, so an open alert does not keep the screen
    // alive.
    ZheKouQuanSupport::showUntitledAlert(
        message, std::static_pointer_cast<UIAlertViewDelegate>(self<TLZheKouQuanOrderDetailVC>()), tag, action);
}
