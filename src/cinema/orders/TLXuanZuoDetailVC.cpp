/*
 * Shows one seat order, loaded from the server by its ID, and lets the user pay for it, cancel it
 * or have its codes sent again. A load reply becomes detailItem, and showOrder rebuilds the bars,
 * views and cells around the one lasting table from it. An unpaid order gets a countdown and a pay
 * button; other orders get a status header, with a resend bar at order status 5. An expired pay
 * time and a confirmed cancellation both end in reportEndAndPop, which stops the countdown, tells
 * the opener and pops the screen. Replies are told apart by request method and alerts by tag or
 * identity, so those members have to be set before a request starts or an alert shows.
 */
#include "src/cinema/orders/TLXuanZuoDetailVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLCancelOrderRequest.h"
#include "src/cinema/api/TLModel.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/orders/OrderMessageCell.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLOrderMessageView.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/XuanZuoDetailCell.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

// Lets a screen that opens this one by class name hand over its order and its listener. An object
// of another type casts to null, which clears the delegate. The callback is copied into a block
// that calls it with no arguments; passing none clears the block, and the delegate is told
// instead.
TULO_REGISTER_CLASS(TLXuanZuoDetailVC, TULO_PROPERTY(orderID),
    TULO_METHOD("setDelegate:",
        [](TLXuanZuoDetailVC& self, const Values& arguments) {
            auto object = arguments.empty() ? nullptr : arguments[0].object();
            self.delegate = std::dynamic_pointer_cast<TLXuanZuoDetailVCdelegate>(object);
            return Value();
        }),
    TULO_METHOD("setCancelOrderBlock:", [](TLXuanZuoDetailVC& self, const Values& arguments) {
        auto* block = arguments.empty() ? nullptr : arguments[0].callback();
        if (block) {
            auto copy = *block;
            self.cancelOrderBlock = [copy] { copy({}); };
        } else {
            self.cancelOrderBlock = nullptr;
        }
        return Value();
    }))

namespace {

CGSize seatOrderDetailScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// Returns the body TLModel extracts from the reply, which is where notifyResult and cancelResult
// are read.
Json seatOrderDetailReplyData(const Json& result)
{
    TLModel model;
    model.initWithJSON(result);
    return model.body;
}

}

// Requests and the countdown report back to this object, so they are stopped before its members
// go.
TLXuanZuoDetailVC::~TLXuanZuoDetailVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    for (const Ref<TLFMovieBaseReq>& request :
        std::initializer_list<Ref<TLFMovieBaseReq>> { detailRequest, smsRequest, cancelRequest })
        if (request)
            request->cancelRequest();
    if (timeView)
        timeView->stopTimer();
}

void TLXuanZuoDetailVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    // The observer blocks capture a weak reference, so they do not keep the screen alive
    // themselves and do nothing once it is gone.
    WeakRef<TLXuanZuoDetailVC> weakSelf = self<TLXuanZuoDetailVC>();
    auto& center = NSNotificationCenter::defaultCenter();
    // The countdown stops in the background and starts again on return. Until an unpaid order is
    // shown there is no timeView, and both handlers do nothing.
    center.addObserver(
        self<TLXuanZuoDetailVC>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stopTimerCell();
        });
    center.addObserver(
        self<TLXuanZuoDetailVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->startCellTimer();
        });
    auto size = seatOrderDetailScreenSize();
    auto self_ = self<TLXuanZuoDetailVC>();
    view()->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self_, &TLXuanZuoDetailVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("取消订单")), TLBControlAction { self_, &TLXuanZuoDetailVC::cancelOrderBtnClick });
    // Hidden until the order has loaded, as showOrder decides whether it can be cancelled.
    if (superNavBarView && superNavBarView->btnRight())
        superNavBarView->btnRight()->setHidden(true);
    detailTableView = std::make_shared<UITableView>();
    // 64 points are left for the navigation bar. showOrder moves the table further down once it
    // knows what stands above it.
    detailTableView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain);
    detailTableView->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    detailTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    detailTableView->setContentInset(UIEdgeInsetsMake(0, 0, 50, 0));
    detailTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self_));
    detailTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self_));
    view()->addSubview(detailTableView);
    initRequest();
}

void TLXuanZuoDetailVC::viewWillAppear(bool animated)
{
    TLBaseMovieVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // The pay time ran out while another screen was in front, so its alert is shown now.
    if (expiryWaiting)
        showExpiredAlert();
}

void TLXuanZuoDetailVC::viewWillDisappear(bool animated)
{
    TLBaseMovieVC::viewWillDisappear(animated);
    dropAlerts();
}

// The delegate is cleared before dismissing, so closing an alert from code cannot come back as a
// button press and pop the screen or send a cancellation.
void TLXuanZuoDetailVC::dropAlerts()
{
    for (auto* alert : { &expiredAlert, &cancelAlert }) {
        if (!*alert)
            continue;
        (*alert)->delegate = {};
        if ((*alert)->isVisible())
            (*alert)->dismissWithClickedButtonIndex(0, false);
        *alert = nullptr;
    }
}

// MARK: - The order

void TLXuanZuoDetailVC::initRequest()
{
    // Replies are matched by method, not by object, so a superseded load has to be cancelled or
    // its late answer would be taken for the new one.
    if (detailRequest)
        detailRequest->cancelRequest();
    detailRequest = std::make_shared<TLOrderDetailRequest>();
    detailRequest->setNetHUDShowView(view());
    detailRequest->orderID = orderID;
    detailRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXuanZuoDetailVC>()));
}

// False while no order is loaded, so callers may read detailItem after a true result without a
// null check of their own.
bool TLXuanZuoDetailVC::isUnpaid() const
{
    return detailItem && detailItem->payStatus == 0 && detailItem->orderStatus == 1;
}

// Needs a non-null detailItem. May run again after a reload: what the previous run added is
// removed first, while the table stays and is resized.
void TLXuanZuoDetailVC::showOrder()
{
    auto size = seatOrderDetailScreenSize();
    auto self_ = self<TLXuanZuoDetailVC>();
    for (const Ref<UIView>& old : std::initializer_list<Ref<UIView>> { timeView, headerView, bottomBar })
        if (old)
            old->removeFromSuperview();
    if (timeView)
        timeView->stopTimer();
    timeView = nullptr;
    headerView = nullptr;
    bottomBar = nullptr;

    // An order with no products passes a null product on to the cell.
    auto product = detailItem->productList.empty() ? nullptr : detailItem->productList.front();
    auto tickets = XuanZuoDetailCell::placedOrderCell(product, detailItem->mobile);
    auto summary = std::make_shared<ZhiFuXinXiCell>();
    summary->initWithStyle(UITableViewCellStyle::Default, "ZhiFuXinXiCell");
    bool unpaid = isUnpaid();
    if (superNavBarView && superNavBarView->btnRight())
        superNavBarView->btnRight()->setHidden(!(unpaid && detailItem->canCancelOrder));

    // The new reply brings its own remaining time, so an earlier time-out is forgotten here; the
    // new countdown sets it again if no time is left.
    _payButton = nullptr;
    _isPayTimeOver = false;
    if (unpaid) {
        // Centred with 115 points on each side: a 320 point wide screen gives a 90 point button.
        // It has to exist before the countdown starts, because alertViewShow disables it.
        _payButton = TLBButton::getTypeB21WithFrame(CGRectMake(115, 7, size.width - 230, 36),
            TLBControlAction { self_, &TLXuanZuoDetailVC::payBtnClick }, "立即支付");
        addBar(_payButton);
        detailTableView->setFrame(CGRectMake(0, 129, size.width, size.height - 129));
        // Stored and added to the view before it is initialised, so a report made during
        // initWithFrame already finds timeView in place for reportEndAndPop to stop.
        timeView = std::make_shared<TLXuanZuoTimeView>();
        view()->addSubview(timeView);
        auto header = std::make_shared<OrderMessageCell>();
        header->initWithStyle(UITableViewCellStyle::Default, "OrderMessageCell");
        header->setContent(*detailItem);
        summary->setDisplayOrderCodelabel(1);
        summary->setContent(detailItem);
        // One cell per section: the section number is the index into cellArray.
        cellArray = { header, tickets, summary };
        detailTableView->reloadData();
        // Last: a countdown with no time left reports at once, and the report may close the screen.
        timeView->initWithFrame(CGRectMake(0, 64, size.width, TLXuanZuoTimeView::height), detailItem->daojishi,
            std::static_pointer_cast<XuanZuoTimeViewdelegate>(self_), true);
        return;
    }
    headerView = std::make_shared<TLOrderMessageView>();
    headerView->initWithFrame(CGRectMake(0, 64, size.width, 90));
    headerView->setContent(*detailItem);
    view()->addSubview(headerView);
    // The table starts where the 90 point header ends, 64 + 90 = 154.
    detailTableView->setFrame(CGRectMake(0, 154, size.width, size.height - 154));
    // The current inset is read and only its bottom changed, because scrollViewDidScroll keeps its
    // own value in the top.
    auto inset = detailTableView->contentInset();
    if (detailItem->orderStatus == 5) {
        addResendBar();
        // Room to scroll the last rows clear of the resend bar; without a bar none is needed.
        inset.bottom = 50;
    } else {
        inset.bottom = 0;
    }
    detailTableView->setContentInset(inset);
    summary->setDisplayOrderPriceLabel(1);
    summary->setDisplayOrderCodelabel(1);
    summary->setContent(detailItem);
    cellArray = { tickets, summary };
    detailTableView->reloadData();
}

// Keeps the bar in bottomBar so that the next showOrder can remove it.
Ref<UIImageView> TLXuanZuoDetailVC::addBar(const Ref<UIView>& button)
{
    bottomBar = OrderScreenParts::bottomBar(seatOrderDetailScreenSize());
    bottomBar->addSubview(button);
    view()->addSubview(bottomBar);
    return bottomBar;
}

void TLXuanZuoDetailVC::addResendBar()
{
    auto width = seatOrderDetailScreenSize().width;
    auto resend = TLBButton::getTypeB20WithFrame(CGRectMake((width - 90) / 2, 7, 90, 36),
        TLBControlAction { self<TLXuanZuoDetailVC>(), &TLXuanZuoDetailVC::reSendDuiHuanMaBtnClick }, "重发兑换码");
    // The server decides whether the codes may be sent again; otherwise the button is visible but
    // disabled.
    resend->setEnabled(detailItem->canSendSMSDeliveryNotify);
    addBar(resend);
}

// The delegate is held weakly, so a listener that has gone is skipped.
void TLXuanZuoDetailVC::tellDelegate()
{
    if (auto listener = delegate.lock())
        listener->xuanZuoCancelOrder(orderID);
}

void TLXuanZuoDetailVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // Reporting the end and popping may release the last outside reference to this screen, so it
    // holds itself until the method returns.
    auto protectedSelf = self<TLXuanZuoDetailVC>();
    request.isLoading = false;
    if (detailRequest && request.method == detailRequest->method) {
        hiddenNoNetView();
        auto model = std::make_shared<TLOrderDetailModel>();
        model->initWithJSON(result);
        detailItem = model->detailItem;
        // A reply without an order leaves the old views standing, but with detailItem null the
        // pay, cancel and resend buttons do nothing.
        if (detailItem)
            showOrder();
        return;
    }
    if (smsRequest && request.method == smsRequest->method) {
        bool sent = JsonField::longLongValue(seatOrderDetailReplyData(result), "notifyResult") == 1;
        TLBUITools::showToastWithView(view(), std::string(sent ? "发送成功" : "发送失败，请重试"), 1);
        return;
    }
    if (cancelRequest && request.method == cancelRequest->method) {
        // Any value but 1, a missing one included, counts as not cancelled and the screen stays
        // open.
        if (JsonField::longLongValue(seatOrderDetailReplyData(result), "cancelResult") == 1)
            reportEndAndPop();
        else
            MovieToast::show("取消订单失败");
    }
}

void TLXuanZuoDetailVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    // The cancellation guard tests this flag; left set, a failed cancellation could not be tried
    // again.
    request.isLoading = false;
    reLoadButtonClicked = false;
}

// MARK: - Table

Ref<UITableViewCell> TLXuanZuoDetailVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return OrderScreenParts::cellOfSection(cellArray, indexPath);
}

std::optional<CGFloat> TLXuanZuoDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Section 0 holds the order message cell while unpaid and the tickets otherwise, so the fixed
    // height applies to the unpaid layout alone.
    if (indexPath.section() == 0 && isUnpaid())
        return 90;
    return OrderScreenParts::heightOfSection(cellArray, indexPath);
}

Ref<UIView> TLXuanZuoDetailVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto width = seatOrderDetailScreenSize().width;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 20));
    header->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    header->addSubview(OrderScreenParts::separatorLine(CGRectMake(0, 19, width, 1)));
    // The first section has no line at its top edge, where nothing precedes it.
    if (section != 0)
        header->addSubview(OrderScreenParts::separatorLine(CGRectMake(0, 0, width, 1)));
    return header;
}

void TLXuanZuoDetailVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLXuanZuoDetailVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != detailTableView.get())
        return;
    double offset = scrollView.contentOffset().y;
    if (offset < 0)
        return;
    auto inset = scrollView.contentInset();
    // Cancels up to 20 points, the header's height, so headers leave with their rows instead of
    // sticking: an offset of 12 gives -12, one of 300 gives -20.
    inset.top = offset <= 20 ? -offset : -20;
    scrollView.setContentInset(inset);
}

// MARK: - Paying, the time out and the end

void TLXuanZuoDetailVC::payBtnClick(UIControl&)
{
    // Checks the time-out itself as well, not relying on the button being disabled.
    if (!detailItem || _isPayTimeOver)
        return;
    // The countdown is left running, so the time can expire while the pay screen is in front;
    // isShownNow then makes the alert wait.
    MovieScreens::push(navigationController(), "TLXZPayQueRenVC",
        { { "fromOrdersy", Value(0LL) }, { "orderID", Value(orderID) },
            { "siteOrderNo", Value(detailItem->siteOrderNo) } });
}

bool TLXuanZuoDetailVC::isShownNow() const
{
    // Despite its name, the call is used here for the controller it returns. The cast matters:
    // with several base classes, the NSObject part is the address to compare.
    auto shown = ClassRegistry::shared().perform("TPTabBarManager", "pushRootVC", {}).object();
    return shown.get() == static_cast<const NSObject*>(this);
}

void TLXuanZuoDetailVC::alertViewShow()
{
    // The button stays off whichever screen is in front; the time-out alert waits for this one.
    _isPayTimeOver = true;
    if (_payButton)
        _payButton->setEnabled(false);
    if (isShownNow())
        showExpiredAlert();
    else
        expiryWaiting = true;
}

void TLXuanZuoDetailVC::showExpiredAlert()
{
    // Cleared first so that the next viewWillAppear does not raise the alert again. An earlier
    // alert loses its delegate, leaving one alert that can end the screen.
    expiryWaiting = false;
    if (expiredAlert)
        expiredAlert->delegate = {};
    expiredAlert = std::make_shared<UIAlertView>();
    expiredAlert->initWithTitle(expiredTitle, "",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLXuanZuoDetailVC>()), std::nullopt, { "确定" });
    expiredAlert->tag = expiredAlertTag;
    expiredAlert->show();
}

void TLXuanZuoDetailVC::reportEndAndPop()
{
    auto protectedSelf = self<TLXuanZuoDetailVC>();
    if (timeView)
        timeView->stopTimer();
    // One listener is told, not both: the block takes precedence over the delegate.
    if (cancelOrderBlock)
        cancelOrderBlock();
    else
        tellDelegate();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLXuanZuoDetailVC::cancelOrderBtnClick(UIControl&)
{
    // Tested again on the tap, as the order may have been reloaded or lost since the button was
    // shown.
    if (!isUnpaid() || !detailItem->canCancelOrder)
        return;
    cancelAlert = std::make_shared<UIAlertView>();
    cancelAlert->initWithTitle("订单还未支付，是否取消订单？", "",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLXuanZuoDetailVC>()), std::string("取消"), { "确定" });
    cancelAlert->show();
}

// Leaving by the back button reports nothing to the opener, since the order has not ended.
void TLXuanZuoDetailVC::btnClickBack(UIControl&)
{
    if (timeView)
        timeView->stopTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLXuanZuoDetailVC::stopTimerCell()
{
    if (timeView)
        timeView->stopTimer();
}

void TLXuanZuoDetailVC::startCellTimer()
{
    if (timeView)
        timeView->startTimer();
}

// MARK: - Sending the codes again

void TLXuanZuoDetailVC::reSendDuiHuanMaBtnClick(UIControl&)
{
    if (!detailItem)
        return;
    phoneAlert = std::make_shared<UIAlertView>();
    phoneAlert->initWithTitle("重新发送兑换码至手机", "",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLXuanZuoDetailVC>()), std::string("取消"), { "确定" });
    phoneAlert->alertViewStyle = UIAlertViewStyle::PlainTextInput;
    phoneAlert->tag = phoneAlertTag;
    if (auto field = phoneAlert->textFieldAtIndex(0)) {
        field->keyboardType = UIKeyboardType::NumberPad;
        // A mobile number of a single space stands for none, so the field starts empty.
        field->setText(detailItem->mobile == " " ? std::string() : detailItem->mobile);
        // Routes typing through textField below, which filters edits; the whole number is checked
        // again on confirmation.
        field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLXuanZuoDetailVC>());
    }
    phoneAlert->show();
}

std::optional<bool> TLXuanZuoDetailVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    return MobileNumberInput::shouldChangeCharacters(field, range, string);
}

void TLXuanZuoDetailVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLXuanZuoDetailVC>();
    // Comes before the button test, so whichever button closes this alert ends the screen.
    if (alert.tag == expiredAlertTag) {
        // Dropped before the pop, so dropAlerts finds nothing to dismiss when the screen
        // disappears. The alert parameter must not be used afterwards, as this may have been its
        // last owner.
        expiredAlert = nullptr;
        reportEndAndPop();
        return;
    }
    if (buttonIndex != alert.firstOtherButtonIndex())
        return;
    if (alert.tag == phoneAlertTag) {
        auto field = alert.textFieldAtIndex(0);
        auto phone = field ? field->text() : std::string();
        if (!TLBCheckRule::tlCheckMobileNumber(phone)) {
            TLBUITools::showToastWithView(view(), std::string("请输入正确的手机号码"), 1);
            return;
        }
        // Created on the first send and reused, so later sends change the phone number alone.
        if (!smsRequest) {
            smsRequest = std::make_shared<TLSendOrderSMSDeliveryNotifyRequest>();
            smsRequest->setNetHUDShowView(view());
            smsRequest->orderID = orderID;
            smsRequest->siteOrderNo = detailItem ? detailItem->siteOrderNo : std::string();
        }
        smsRequest->phone = phone;
        smsRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXuanZuoDetailVC>()));
        return;
    }
    if (&alert == cancelAlert.get()) {
        cancelAlert = nullptr;
        // One cancellation per intent: while one is on its way, a second confirmation sends nothing.
        if (cancelRequest && cancelRequest->isLoading)
            return;
        // The previous attempt has already answered or failed here, so it is replaced by a fresh
        // request.
        if (cancelRequest)
            cancelRequest->cancelRequest();
        cancelRequest = std::make_shared<TLCancelOrderRequest>();
        cancelRequest->setNetHUDShowView(view());
        cancelRequest->orderID = orderID;
        cancelRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXuanZuoDetailVC>()));
    }
}
