/*
 * Shows a placed order for payment: loads it, counts down its time, hands the chosen platform to
 * the payment module and opens the success page once the server confirms. A single request type
 * serves both the first load and the check after a payment claim, and _checkingPayment tells
 * requestFinished and requestFail which of the two they answer. _isPayTimeOver is the shared lock
 * on paying, set by the countdown's end or by a refusal and read by the button, the tap and the
 * result handling. Views must exist before an answer arrives, since showOrder fills the table and
 * total that createViews made.
 */
#include "src/cinema/orders/TLXZPayQueRenVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/orders/ChoosePayWayCell.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLCinemaOrderStatus.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/XuanZuoDetailCell.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>

// The strings are the names these members are reached by from outside, so renaming a member
// without keeping its string breaks callers that the compiler can't point out.
TULO_REGISTER_CLASS(TLXZPayQueRenVC, TULO_PROPERTY(orderID), TULO_PROPERTY(siteOrderNo), TULO_PROPERTY(fromOrdersy),
    TULO_PROPERTY(strLastVPageName),
    TULO_METHOD("SetZhiFuStyle:",
        [](TLXZPayQueRenVC& screen, const Values& arguments) -> Value {
            // The index may come as a number or as text: 2 and "2" both choose row 2. No argument,
            // another type or text without leading digits falls back to row 0.
            auto index = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            screen.SetZhiFuStyle(index.is_number() ? JsonNumber::integerOr<long>(index, 0)
                    : index.is_string()            ? std::atol(index.get<std::string>().c_str())
                                                   : 0);
            return {};
        }),
    TULO_METHOD("payResult:", [](TLXZPayQueRenVC& screen, const Values& arguments) -> Value {
        screen.payResult(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return {};
    }))

namespace {

// Indexed by the row of the platform list, the same row that ChoosePayWayCell::payWayTitle takes.
// The codes aren't in numeric order, so reordering them changes both what is sent and how a
// returned payId is named.
constexpr const char* payPlatformCodes[] = { "1", "5", "3", "4", "6" };

CGSize payScreenSize() { return UIScreen::mainScreen()->bounds().size; }

}

TLXZPayQueRenVC::~TLXZPayQueRenVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (orderDetailRequest)
        orderDetailRequest->cancelRequest();
    if (xuanzuoTimerView)
        xuanzuoTimerView->stopTimer();
}

// Builds the order for the payment module. Row 1 gives payId "5"; a row outside 0 to 4 gives an
// empty payId instead of reading past the table. An empty order number leaves orderId out
// altogether.
Json TLXZPayQueRenVC::payOrderDict(long platformIndex, const std::string& siteOrderNo)
{
    Json dict { { "payId", platformIndex >= 0 && platformIndex < 5 ? payPlatformCodes[platformIndex] : "" },
        { "payType", "5" } };
    if (!siteOrderNo.empty())
        dict["orderId"] = siteOrderNo;
    return dict;
}

void TLXZPayQueRenVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    isCashier = true;
    // The observers hold the screen weakly, so a notification that arrives while it is going away
    // finds nothing to call and doesn't prolong its life.
    WeakRef<TLXZPayQueRenVC> weakSelf = self<TLXZPayQueRenVC>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(self<TLXZPayQueRenVC>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->stopTimerCell();
    });
    center.addObserver(self<TLXZPayQueRenVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->startCellTimer();
    });
    // The views come first: the request shows its progress over this screen's view, and its answer
    // is written into the table and label created here.
    createViews();
    initRequest();
}

void TLXZPayQueRenVC::createViews()
{
    auto size = payScreenSize();
    auto self_ = self<TLXZPayQueRenVC>();
    view()->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    createNavBarViewWithTitle("支付确认");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { self_, &TLXZPayQueRenVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("取消")), TLBControlAction { self_, &TLXZPayQueRenVC::cancelBtnClick });
    // Exactly one of the two buttons is visible. With fromOrdersy at 0 it is back, which leaves at
    // once; with any other value it is cancel, which asks first.
    if (superNavBarView) {
        if (auto back = superNavBarView->btnLeft())
            back->setHidden(fromOrdersy != 0);
        if (auto cancel = superNavBarView->btnRight())
            cancel->setHidden(fromOrdersy == 0);
    }
    payTableView = std::make_shared<UITableView>();
    payTableView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain);
    payTableView->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    payTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    // The bottom inset lets the last row scroll clear of the payment bar, which is added later and
    // so lies over the table.
    payTableView->setContentInset(UIEdgeInsetsMake(0, 0, 50, 0));
    payTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self_));
    payTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self_));
    view()->addSubview(payTableView);

    auto bar = OrderScreenParts::bottomBar(size);
    _payButton = TLBButton::getTypeB21WithFrame(
        CGRectMake(size.width - 100, 7, 90, 36), TLBControlAction { self_, &TLXZPayQueRenVC::payBtnClick }, "确认支付");
    bar->addSubview(_payButton);
    totalLabel = std::make_shared<UILabel>();
    totalLabel->initWithFrame(CGRectMake(15, 20, size.width - 125, 15));
    totalLabel->setFont(UIFont::systemFontOfSize(13));
    bar->addSubview(totalLabel);
    view()->addSubview(bar);
}

void TLXZPayQueRenVC::viewWillAppear(bool animated)
{
    TLBaseMovieVC::viewWillAppear(animated);
    // The button's state is derived again from the flag at each appearance, so coming back from
    // another screen can't re-enable paying for an expired or refused order.
    if (_payButton)
        _payButton->setEnabled(!_isPayTimeOver);
    // Set when the time ran out while another screen was in front; the alert held back then is
    // shown now.
    if (daijishiCanGo)
        showTimeOverAlert();
}

void TLXZPayQueRenVC::viewWillDisappear(bool animated)
{
    TLBaseMovieVC::viewWillDisappear(animated);
    // Goes over the addresses of the members, so the assignment at the end of the loop clears the
    // fields themselves and not copies.
    for (auto* alert : { &alertBack, &alertTimeOver }) {
        // The delegate is dropped before the dismissal: otherwise closing the alert from code
        // could reach alertViewClickedButtonAtIndex and pop screens during a transition already
        // under way.
        if (!*alert)
            continue;
        (*alert)->delegate = {};
        if ((*alert)->isVisible())
            (*alert)->dismissWithClickedButtonIndex(0, false);
        *alert = nullptr;
    }
}

// MARK: - The order

void TLXZPayQueRenVC::noNetReflash() { initRequest(); }

void TLXZPayQueRenVC::initRequest()
{
    // Only one order request counts at a time. The earlier one is cancelled, and requestFinished
    // also compares addresses, so an answer from a replaced request is ignored.
    if (orderDetailRequest)
        orderDetailRequest->cancelRequest();
    orderDetailRequest = std::make_shared<TLOrderDetailRequest>();
    orderDetailRequest->setNetHUDShowView(view());
    orderDetailRequest->orderID = orderID;
    orderDetailRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXZPayQueRenVC>()));
}

void TLXZPayQueRenVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // Holds the screen for the whole call, since the handling below may push or replace screens.
    auto protectedSelf = self<TLXZPayQueRenVC>();
    request.isLoading = false;
    if (!orderDetailRequest || &request != orderDetailRequest.get())
        return;
    hiddenNoNetView();
    auto model = std::make_shared<TLOrderDetailModel>();
    model->initWithJSON(result);
    if (_checkingPayment) {
        _checkingPayment = false;
        auto order = model->detailItem;
        // Only the store's paid state is payment: unpaid, expired, cancelled, failed or unknown is not, and the
        // countdown goes on while the order may still be paid.
        if (!order || !cinemaOrderIsPaid(order->payStatus, order->orderStatus)) {
            showPaymentNotConfirmed();
            return;
        }
        // The loaded order is replaced only when paid. On an unconfirmed check the old detailItem,
        // table and countdown stay as they were.
        detailItem = order;
        if (xuanzuoTimerView)
            xuanzuoTimerView->stopTimer();
        openPaySuccess();
        return;
    }
    detailItem = model->detailItem;
    if (detailItem)
        showOrder();
}

// Passes on _paidBy, which payResult sets before it starts the check, and strPageName, which
// showOrder fills.
void TLXZPayQueRenVC::openPaySuccess()
{
    MovieScreens::push(navigationController(), "TLPaySuccessVC",
        { { "paySuccessType", Value(1) }, { "orderId", Value(orderID) }, { "strLastVPageName", Value(strPageName) },
            { "strPaidBy", Value(_paidBy) } });
}

void TLXZPayQueRenVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    request.isLoading = false;
    reLoadButtonClicked = false;
    if (!_checkingPayment)
        return;
    // The check itself failed: the claim stays unconfirmed, and the person may check again.
    _checkingPayment = false;
    showPaymentNotConfirmed();
}

// The flag is set before the request starts, so its answer is judged as a payment check and not
// shown as a fresh load. A load still running is cancelled by initRequest.
void TLXZPayQueRenVC::checkPayment()
{
    _checkingPayment = true;
    initRequest();
}

void TLXZPayQueRenVC::showPaymentNotConfirmed()
{
    // Both choices hold the screen weakly, as the alert may outlive it. The first repeats the
    // check, so an unconfirmed answer leads back here until the order is paid or the person goes
    // to the unpaid orders.
    WeakRef<TLXZPayQueRenVC> weakSelf = self<TLXZPayQueRenVC>();
    TLPayNotConfirmedAlert::showWith(
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->checkPayment();
        },
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openUnpaidOrders();
        });
}

void TLXZPayQueRenVC::openUnpaidOrders()
{
    MovieScreens::push(navigationController(), "TLMovieOrderListVC", { { "orderStatus", Value(1) } });
}

void TLXZPayQueRenVC::showOrder()
{
    auto size = payScreenSize();
    // A repeated load runs this again. The old countdown is stopped and removed first, or two
    // would tick over each other and both report their end.
    if (xuanzuoTimerView) {
        xuanzuoTimerView->stopTimer();
        xuanzuoTimerView->removeFromSuperview();
    }
    xuanzuoTimerView = std::make_shared<TLXuanZuoTimeView>();
    view()->addSubview(xuanzuoTimerView);
    xuanzuoTimerView->initWithFrame(CGRectMake(0, 64, size.width, TLXuanZuoTimeView::height), detailItem->daojishi,
        std::static_pointer_cast<XuanZuoTimeViewdelegate>(self<TLXZPayQueRenVC>()), true);
    // Moves the table below the countdown. The height is the screen's less 129 (64 + 70 - 5), so
    // the table still ends at the bottom edge: on a 667 point screen it is 538 high.
    payTableView->setFrame(CGRectMake(0, 129, size.width, size.height - 64 - 70 + 5));

    // An order without products gives a null product, which is why filmID is guarded further down.
    auto product = detailItem->productList.empty() ? nullptr : detailItem->productList.front();
    auto tickets = XuanZuoDetailCell::placedOrderCell(product, detailItem->mobile);
    auto platforms = std::make_shared<ChoosePayWayCell>();
    platforms->initWithStyle(UITableViewCellStyle::Default, "ChoosePayWayCell");
    // The cells are rebuilt on each load, so the current choice is handed over to keep the
    // selected row.
    platforms->payTypeIndex = zhifustyleSelect;
    auto summary = ZhiFuXinXiCell::summaryCell(detailItem, 1, 0);
    // One cell per section, in display order. The platforms must stay at index 1, because the
    // header methods give section 1 the taller band and its title.
    cellArray = { tickets, platforms, summary };
    payTableView->reloadData();

    totalLabel->setAttributedText(OrderScreenParts::amountToPay(detailItem->total));

    // Adds up quantities, not lines: two lines of 2 and 1 tickets count as 3, and a null line adds
    // nothing.
    long tickets_count = 0;
    for (const auto& line : detailItem->productList)
        tickets_count += line ? line->productQuantity : 0;
    TLMovieBCLCode::movieZuanZuoPayQueRenOrder(Json(orderID), Json(detailItem->payTypeName),
        product ? product->filmID : std::string(), Json(strLastVPageName), tickets_count,
        Decimal::fromString(detailItem->productTotal));
    strPageName = pageName;
}

// MARK: - Table

Ref<UITableViewCell> TLXZPayQueRenVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return OrderScreenParts::cellOfSection(cellArray, indexPath);
}

std::optional<CGFloat> TLXZPayQueRenVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return OrderScreenParts::heightOfSection(cellArray, indexPath);
}

// These heights must match the bands built in tableViewViewForHeaderInSection, 40 for the titled
// section and 20 for the others.
std::optional<CGFloat> TLXZPayQueRenVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 1 ? 40 : 20;
}

Ref<UIView> TLXZPayQueRenVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto width = payScreenSize().width;
    double height = section == 1 ? 40 : 20;
    auto header = OrderScreenParts::sectionBand(width, height);
    if (section == 1) {
        auto title = std::make_shared<UILabel>();
        title->initWithFrame(CGRectMake(15, 15, 290, 20));
        title->setFont(UIFont::systemFontOfSize(15));
        title->setTextColor(UIColor::colorWithWhite(0.6, 1));
        title->setText("选择支付平台");
        header->addSubview(title);
    }
    return header;
}

void TLXZPayQueRenVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

// Lets the section headers scroll away instead of sticking to the top, as they do in a plain
// table. The top inset follows the offset up to one header: offset 12 gives -12, offset 35 gives
// -20. A pull below 0 leaves the inset alone, and the bottom inset is kept throughout.
void TLXZPayQueRenVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != payTableView.get())
        return;
    constexpr double headerHeight = 20;
    double offset = scrollView.contentOffset().y;
    auto inset = scrollView.contentInset();
    if (offset <= headerHeight && offset >= 0)
        inset.top = -offset;
    else if (offset >= headerHeight)
        inset.top = -headerHeight;
    scrollView.setContentInset(inset);
}

// MARK: - Paying

void TLXZPayQueRenVC::SetZhiFuStyle(long index) { zhifustyleSelect = index; }

void TLXZPayQueRenVC::payBtnClick(UIControl&)
{
    // Checked here as well as through the disabled button, so a tap can't start a payment once the
    // flag is set.
    if (_isPayTimeOver)
        return;
    TLBCommonTool::sendMessageToPodManager("TLMMovieManager", "movieGotoPayWithOrderDict:frome:",
        { Value(payOrderDict(zhifustyleSelect, siteOrderNo)), Value(self<TLXZPayQueRenVC>()) });
}

// Takes the payment module's report. Anything but an object brings a plain alert without a
// delegate, so closing it stays on this screen. A resultId other than 1 leaves the order open for
// another try, and 1 only starts the server check.
void TLXZPayQueRenVC::payResult(const Json& result)
{
    if (!result.is_object()) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("提示", "支付出现异常！", {}, std::nullopt, { "确定" });
        alert->show();
        return;
    }
    if (JsonField::longLongValue(result, "resultId") != 1) {
        // The order was cancelled as its time ran out, which the alert up says: the pay app's failure or cancel
        // would stand over it to say less. One alert, the one that is true. A channel's alert comes on a later turn,
        // queued before its report or just after it, so it is taken away on the turn after that.
        if (_isPayTimeOver && alertTimeOver && alertTimeOver->isVisible())
            DispatchQueue::main()->async(
                [] { DispatchQueue::main()->async([] { PayChannelSupport::dismissStaleResultAlerts(); }); });
        return;
    }
    auto payId = JsonField::textOrNumber(result, "payId");
    // The chosen row names the platform unless the report carries a known code, which then wins:
    // payId "3" matches row 2, whatever was selected.
    _paidBy = ChoosePayWayCell::payWayTitle(zhifustyleSelect);
    for (long row = 0; row < 5; ++row)
        if (payId == payPlatformCodes[row])
            _paidBy = ChoosePayWayCell::payWayTitle(row);
    // The kit only says so: the server's order decides, also for a claim that comes after the pay time ran out.
    checkPayment();
}

void TLXZPayQueRenVC::payRefused(const std::string& words)
{
    // The seats' own time-out has said it already.
    if (_isPayTimeOver)
        return;
    // Shares the flag with the time-out, so the button stays off after reappearing, and a second
    // refusal returns above without keeping its words.
    _isPayTimeOver = true;
    if (_payButton)
        _payButton->setEnabled(false);
    if (!words.empty())
        keepRefusal(words);
}

bool TLXZPayQueRenVC::isShownNow() const
{
    auto shown = ClassRegistry::shared().perform("TPTabBarManager", "pushRootVC", {}).object();
    // The cast brings this to the same base type as the returned object, so the two pointers
    // compare as identities. A null answer counts as not shown.
    return shown.get() == static_cast<const NSObject*>(this);
}

void TLXZPayQueRenVC::alertViewShow()
{
    // What can no longer be paid is not offered for payment, whichever screen is in front.
    _isPayTimeOver = true;
    if (_payButton)
        _payButton->setEnabled(false);
    if (isShownNow())
        showTimeOverAlert();
    else
        daijishiCanGo = true;
}

void TLXZPayQueRenVC::showTimeOverAlert()
{
    // An alert already up is left in place, so a second call doesn't stack another one over it.
    if (alertTimeOver && alertTimeOver->isVisible())
        return;
    alertTimeOver = std::make_shared<UIAlertView>();
    alertTimeOver->initWithTitle(expiredTitle, "",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLXZPayQueRenVC>()), std::nullopt, { "确定" });
    alertTimeOver->show();
}

void TLXZPayQueRenVC::cancelBtnClick(UIControl&)
{
    alertBack = std::make_shared<UIAlertView>();
    alertBack->initWithTitle("是否放弃支付订单？", "你可在我的途洛中继续支付",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLXZPayQueRenVC>()), std::string("取消"), { "确定" });
    alertBack->show();
}

void TLXZPayQueRenVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // For the cancel question only 确定 goes on to leave. The time-out alert has no such choice, so
    // closing it leads straight to popVC.
    if (&alert == alertBack.get() && buttonIndex != alert.firstOtherButtonIndex())
        return;
    popVC();
}

// Goes back a single screen, unlike popVC, which looks for the place where the order began.
void TLXZPayQueRenVC::btnClickBack(UIControl&)
{
    if (xuanzuoTimerView)
        xuanzuoTimerView->stopTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Leaves by the first target found: the cinema page, else the showtime list below a seat map, else
// one screen back. With TLXuanZuoOrderVC, TLXuanZuoDetailVC and this screen on the stack, the seat
// map's block runs and the list comes up. With TLYingYuanDetailVC also there, that page wins and
// the block isn't called.
void TLXZPayQueRenVC::popVC()
{
    // Popping may drop the navigation's reference to this screen, so it is held until the method
    // returns.
    auto protectedSelf = self<TLXZPayQueRenVC>();
    if (xuanzuoTimerView)
        xuanzuoTimerView->stopTimer();
    auto navigation = navigationController();
    if (!navigation)
        return;
    auto stack = navigation->viewControllers();
    for (const auto& screen : stack) {
        if (screen && screen->isMemberOfClass("TLYingYuanDetailVC")) {
            navigation->popToViewController(screen, true);
            return;
        }
    }
    for (const auto& screen : stack) {
        if (!screen || !screen->isMemberOfClass("TLXuanZuoDetailVC"))
            continue;
        // The block is called before the pop, while the seat map is still on the stack; the pop to
        // the list then removes it.
        auto block = screen->valueForKey("cancelOrderBlock");
        block.call({});
        for (const auto& list : stack)
            if (list && list->isMemberOfClass("TLXuanZuoOrderVC")) {
                navigation->popToViewController(list, true);
                return;
            }
    }
    navigation->popViewControllerAnimated(true);
}

void TLXZPayQueRenVC::stopTimerCell()
{
    if (xuanzuoTimerView)
        xuanzuoTimerView->stopTimer();
}

// The app can become active before the order has loaded, when there is no countdown yet; hence the
// check.
void TLXZPayQueRenVC::startCellTimer()
{
    if (xuanzuoTimerView)
        xuanzuoTimerView->startTimer();
}
