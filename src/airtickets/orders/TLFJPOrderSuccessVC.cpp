/*
 * Takes an order from its pay summary to the success page. viewDidLoad requests the summary, and
 * showPayInfo builds the table, the pay bar and the countdown from it. payBtnClick hands the order
 * to the payment module, and payResult takes the outcome; a positive one is not believed yet but
 * starts a request for the order's state, which ends in openPaySuccess or in an alert that can
 * repeat the check. The back button and the end of the countdown lead through alerts to back(),
 * where _fromPay decides which screen to return to.
 */
#include "src/airtickets/orders/TLFJPOrderSuccessVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/airtickets/orders/TLFJPOrderDetailRequest.h"
#include "src/airtickets/orders/TLFJPOrderListVC.h"
#include "src/airtickets/orders/TLFJPOrderPayInfoCell.h"
#include "src/airtickets/orders/TLFJPOrderPaySuccessVC.h"
#include "src/airtickets/orders/TLFJPOrderSucInfoModel.h"
#include "src/airtickets/orders/TLFJPOrderSuccessRequest.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderSuccessVC, TULO_PROPERTY(orderID), TULO_PROPERTY(strLastPageName),
    TULO_METHOD("initWithFromePay:",
        [](TLFJPOrderSuccessVC& screen, const Values& arguments) -> Value {
            // Without an argument, or with one that holds no JSON, the source is 0, the value for
            // which back() looks for the order list after a timeout.
            auto* fromPay = arguments.empty() ? nullptr : arguments[0].json();
            screen.initWithFromePay(fromPay ? static_cast<std::int32_t>(JsonDescription::intValue(*fromPay)) : 0);
            return Value();
        }),
    TULO_METHOD("setOrderID:",
        [](TLFJPOrderSuccessVC& screen, const Values& arguments) -> Value {
            screen.setOrderID(NamedSetters::firstText(arguments));
            return Value();
        }),
    TULO_METHOD("setStrLastPageName:", [](TLFJPOrderSuccessVC& screen, const Values& arguments) -> Value {
        screen.setStrLastPageName(NamedSetters::firstText(arguments));
        return Value();
    }))

namespace {

// Both alerts report to alertViewClickedButtonAtIndex, which tells them apart by these tags, so
// the two values have to differ.
constexpr long leaveAlertTag = 1;
constexpr long timeoutAlertTag = 2;
// The states of a paid order: being ticketed, ticketed, ticketing failed (paid, to be refunded) and done.
bool isPaidState(std::int32_t orderStatus)
{
    return orderStatus == 2 || orderStatus == 3 || orderStatus == 4 || orderStatus == 6;
}
constexpr double navigationBottom = 64;
// The 65 points between navigationBottom and this are left free for the countdown band.
constexpr double tableTop = 129;
constexpr double bottomBarHeight = 50;
constexpr double platformRowHeight = 45;

Ref<UIColor> grey666() { return ControlStyle::rgbColor(102, 102, 102); }

Ref<UIImageView> payImage(const CGRect& frame, const char* name)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(name));
    return view;
}

// The colon-separated part at `index` of a page name; empty beyond its end.
std::string pagePart(const std::string& pageName, size_t index)
{
    // Each pass moves `start` behind one more colon. For "a:b:c" and index 1 it becomes 2, the
    // next colon is at 3, and the part is "b".
    size_t start = 0;
    for (size_t part = 0; part < index; ++part) {
        start = pageName.find(':', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    // For the last part find gives npos; substr then limits the oversized count to the rest of the
    // text, so "a:b:c" with index 2 gives "c".
    return pageName.substr(start, pageName.find(':', start) - start);
}

}

// This one list supplies the row names and the payId values. Its order is the order of the rows,
// which is why payTypeIndex can be used as an index into it.
const std::vector<TLFJPOrderSuccessVC::PayPlatform>& TLFJPOrderSuccessVC::payPlatforms()
{
    static const std::vector<PayPlatform> platforms { { "支付宝钱包支付", "1" }, { "微信支付", "5" },
        { "银联在线支付", "3" } };
    return platforms;
}

TLFJPOrderSuccessVC::~TLFJPOrderSuccessVC()
{
    // Ends the two registrations made in viewDidLoad. Their callbacks lock a weak reference first,
    // so they do nothing once the screen is gone.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (_payInfoRequest)
        _payInfoRequest->cancelRequest();
    if (_paidCheckRequest)
        _paidCheckRequest->cancelRequest();
}

void TLFJPOrderSuccessVC::viewDidLoad()
{
    isCashier = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    WeakRef<TLFJPOrderSuccessVC> weakSelf = self<TLFJPOrderSuccessVC>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(
        self<TLFJPOrderSuccessVC>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->applicationDidEnterBackground();
        });
    center.addObserver(
        self<TLFJPOrderSuccessVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->applicationDidBecomeActive();
        });
    payTypeIndex = 0;
    createNavBarViewWithTitle("支付确认");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPOrderSuccessVC>(), &TLFJPOrderSuccessVC::backUpVc });
    // The names are copied in list order, so row n of the table and entry n of payPlatforms() are
    // the same platform.
    payTypeList.clear();
    for (const auto& platform : payPlatforms())
        payTypeList.push_back(platform.name);
    req_orders_sdetail_URL();
}

void TLFJPOrderSuccessVC::req_orders_sdetail_URL()
{
    // The reload offered after a failure comes through here again. Cancelling the old request and
    // replacing the pointer lets the identity test in the callbacks drop its late answer.
    if (_payInfoRequest)
        _payInfoRequest->cancelRequest();
    _payInfoRequest = std::make_shared<TLFJPOrderSuccessRequest>();
    auto user = TLFUserInfo::shared();
    Json params { { "profileID", user ? user->profileID : std::string() }, { "tuloOrderId", orderID } };
    WeakRef<TLFJPOrderSuccessVC> weakSelf = self<TLFJPOrderSuccessVC>();
    auto request = _payInfoRequest;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, TLFJPPublicUnit::getFJPRequestEncryptDict(params, true), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_payInfoRequest.get())
                return;
            strongSelf->_payInfoRequest = nullptr;
            auto model = std::dynamic_pointer_cast<TLFJPOrderSucInfoModel>(answered.idResultModel);
            if (!model)
                return;
            // TLFJPOrderSuccessRequest sets the model and this wrapper together, so the whole
            // reply is found under the key whenever there is a model.
            auto reply = answered.idHandleredResult.value("handleredResult", Json());
            // Pay information that names no order cannot be paid: the screen offers to load it again.
            if (!ReplyId::idOf(TLFJPPublicUnit::dataOfReply(reply), "tuloOrderId")) {
                strongSelf->showNoNetOnSelfWithReload(&TLFJPOrderSuccessVC::req_orders_sdetail_URL);
                return;
            }
            strongSelf->showPayInfo(model, reply);
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_payInfoRequest.get())
                return;
            strongSelf->_payInfoRequest = nullptr;
            // A reply the service refused has already been told by the request.
            if (!answered.idHandleredResult.is_null())
                return;
            strongSelf->showNoNetOnSelfWithReload(&TLFJPOrderSuccessVC::req_orders_sdetail_URL);
        });
}

void TLFJPOrderSuccessVC::showPayInfo(const Ref<TLFJPOrderSucInfoModel>& model, const Json& reply)
{
    // Set before the table loads, because numberOfSectionsInTableView gives 0 sections without it,
    // and before createTimeView, which reads restTime from it.
    orderPayInfo = model;
    hiddenWarningView();
    double width = ControlStyle::screenWidth();
    createTableViewWithFrame(
        CGRectMake(0, tableTop, width, ControlStyle::screenHeight() - tableTop), UITableViewStyle::Plain);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setBackgroundColor(ControlStyle::listBackground());
    sbTableView->reloadData();
    createBottomView();
    // The bar has to exist before the band. A restTime of 999 gives 0 whole seconds, so the band
    // reports the end while it is being made, and alertViewShow can disable payButton only if it
    // is already there.
    createTimeView();
    auto data = TLFJPPublicUnit::dataOfReply(reply);
    // The names are taken from the tickets of the raw reply. They have to be ready before the
    // report below, and openPaySuccess builds on them later.
    pageNameGetFrom(data.is_object() ? data.value("tickets", Json()) : Json());
    TLFJPBCLCoder::stateFJPOrderSuccessPageName(Json(strPageName), Json(strWflx), Json(strLastPageName));
    // createBottomView makes this label with an empty text, so the amount can be written only
    // after that call.
    labPayCount->setText("￥" + TLBMoneyCompute::twoPlacesOrUnknown(orderPayInfo->payCount));
}

void TLFJPOrderSuccessVC::createBottomView()
{
    // The summary can be shown more than once, so an earlier bar is taken away before a new one is
    // added over the same place.
    if (bottomView)
        bottomView->removeFromSuperview();
    double width = ControlStyle::screenWidth();
    bottomView = std::make_shared<UIImageView>();
    bottomView->initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - bottomBarHeight, width, bottomBarHeight));
    if (auto image = UIImage::imageNamed("goodsDetail_bottom"))
        bottomView->setImage(image->stretchableImageWithLeftCapWidth(5, 5));
    // As in UIKit, an image view ignores touches unless told otherwise, and its subviews get none
    // either; without this the pay button would not react.
    bottomView->userInteractionEnabled = true;
    bottomView->addSubview(payImage(CGRectMake(0, 0, width, 0.5), "movie_tableViewImageLine"));
    labPayCount = TLBLabel::getWithFrame(CGRectMake(15, 0, width - 130, bottomBarHeight), std::string(),
        ControlStyle::red(), UIFont::boldSystemFontOfSize(20));
    bottomView->addSubview(labPayCount);
    payButton = TLBButton::getTypeB21WithFrame(CGRectMake(width - 100, (bottomBarHeight - 36) / 2, 90, 36),
        TLBControlAction { self<TLFJPOrderSuccessVC>(), &TLFJPOrderSuccessVC::payBtnClick }, "确认支付");
    bottomView->addSubview(payButton);
    view()->addSubview(bottomView);
}

void TLFJPOrderSuccessVC::createTimeView()
{
    // The old band is stopped before it is removed, so that it does not go on counting next to the
    // new one.
    if (timeView) {
        timeView->stopTimer();
        timeView->removeFromSuperview();
    }
    double width = ControlStyle::screenWidth();
    timeView = std::make_shared<TLXuanZuoTimeView>();
    // Whole seconds: a window under a second counts as over, and the band says so while it is being made.
    auto seconds = orderPayInfo->restTime / 1000;
    auto delegate = std::static_pointer_cast<XuanZuoTimeViewdelegate>(self<TLFJPOrderSuccessVC>());
    timeView->initWithFrame(CGRectMake(0, navigationBottom, width, TLXuanZuoTimeView::height), seconds, delegate, true);
    timeView->hintLabel->setText("为保证出票成功，请尽快付款");
    for (auto& label : { timeView->hintLabel, timeView->timeLabel })
        label->setTextColor(grey666());
    timeView->setLeftImageViewHidden(true);
    view()->addSubview(timeView);
}

// The colons of the name matter: openPaySuccess cuts it with pagePart and takes part 3, the
// cities, and part 4, the flight or flights. A part added or dropped here has to be matched there.
// Any number of tickets other than one or two leaves both names empty.
void TLFJPOrderSuccessVC::pageNameGetFrom(const Json& tickets)
{
    strPageName.clear();
    strWflx.clear();
    if (!tickets.is_array())
        return;
    if (tickets.size() == 1) {
        const auto& go = tickets[0];
        strWflx = "单程";
        strPageName = "机票购物流程:订单成功页:" + strWflx + ":" + JsonField::textOrNumber(go, "startCity") + "-"
            + JsonField::textOrNumber(go, "arriveCity") + ":" + JsonField::textOrNumber(go, "airline")
            + JsonField::textOrNumber(go, "airlineNo");
    } else if (tickets.size() == 2) {
        // The first ticket is taken as the outbound flight and the second as the return, by
        // position alone.
        const auto& go = tickets[0];
        const auto& back = tickets[1];
        strWflx = "往返";
        strPageName = "机票购物流程:订单成功页:" + strWflx + ":" + JsonField::textOrNumber(go, "startCity") + "-"
            + JsonField::textOrNumber(go, "arriveCity") + ":" + JsonField::textOrNumber(go, "airline")
            + JsonField::textOrNumber(go, "airlineNo") + "(去程)" + JsonField::textOrNumber(back, "airline")
            + JsonField::textOrNumber(back, "airlineNo") + "(返程)";
    }
}

// MARK: - Paying

void TLFJPOrderSuccessVC::payBtnClick(UIControl&)
{
    if (!orderPayInfo)
        return;
    // Clamping keeps the index inside the list: with three platforms -1 becomes 0 and 7 becomes 2.
    auto index = static_cast<size_t>(std::clamp(payTypeIndex, 0L, static_cast<long>(payPlatforms().size()) - 1));
    Json orderDict { { "payId", payPlatforms()[index].payId }, { "payType", "6" },
        { "orderId", orderPayInfo->tuloOrderId } };
    TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager",
        "airTicketGotoPayWithOrderDict:frome:", { Value(orderDict), Value(self<TLFJPOrderSuccessVC>()) });
}

void TLFJPOrderSuccessVC::payResult(const Json& result)
{
    if (!result.is_object()) {
        showAlertWithMessage("支付出现异常！");
        return;
    }
    auto code = result.value("resultId", Json());
    // Only the code 1 leads on to the check of the order. A missing code or another number ends
    // here without a message, and the screen stays as it was.
    if (code.is_null() || JsonDescription::intValue(code) != 1)
        return;
    // The payment that answered names its platform: the row chosen since may be another's.
    auto payId = JsonField::textOrNumber(result, "payId");
    // The selected row is the fallback, kept when the result carries no payId or an unlisted one.
    // With row 0 selected and payId "3" in the result, the loop below changes the name to
    // "银联在线支付".
    auto index = static_cast<size_t>(std::clamp(payTypeIndex, 0L, static_cast<long>(payPlatforms().size()) - 1));
    _paidBy = payPlatforms()[index].name;
    for (const auto& platform : payPlatforms())
        if (payId == platform.payId)
            _paidBy = platform.name;
    req_orders_detail_URL();
}

void TLFJPOrderSuccessVC::req_orders_detail_URL()
{
    if (_paidCheckRequest)
        _paidCheckRequest->cancelRequest();
    _paidCheckRequest = std::make_shared<TLFJPOrderDetailRequest>();
    // orderID, the number the summary was requested with, stands in while no summary is held.
    _paidCheckRequest->tuloOrderId = orderPayInfo ? orderPayInfo->tuloOrderId : orderID;
    WeakRef<TLFJPOrderSuccessVC> weakSelf = self<TLFJPOrderSuccessVC>();
    auto request = _paidCheckRequest;
    request->reqVirtualWithView(
        view(), 0,
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_paidCheckRequest.get())
                return;
            strongSelf->_paidCheckRequest = nullptr;
            auto order = std::dynamic_pointer_cast<TLFJPOrderDetailModel>(answered.idResultModel);
            // Only the store's paid states are payment: the pay app's word is not, and an order still unpaid,
            // cancelled or in a state not known here stays unconfirmed.
            if (order && isPaidState(order->orderStatus))
                strongSelf->openPaySuccess();
            else
                strongSelf->showPaymentNotConfirmed();
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_paidCheckRequest.get())
                return;
            strongSelf->_paidCheckRequest = nullptr;
            // A failed check says nothing about the money, so it is treated like an unpaid state:
            // the user is told that the payment is not confirmed.
            strongSelf->showPaymentNotConfirmed();
        });
}

void TLFJPOrderSuccessVC::showPaymentNotConfirmed()
{
    WeakRef<TLFJPOrderSuccessVC> weakSelf = self<TLFJPOrderSuccessVC>();
    // The alert's action runs the same check again, so check and alert can take turns until a paid
    // state arrives. The weak reference keeps an open alert from holding the screen alive.
    TLPayNotConfirmedAlert::showWith([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_orders_detail_URL();
    });
}

void TLFJPOrderSuccessVC::openPaySuccess()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    // Everything is filled in before the push, because the new screen reads these fields when its
    // view loads, for its text lines and for its page report.
    auto success = std::make_shared<TLFJPOrderPaySuccessVC>();
    success->orderPayInfo = orderPayInfo;
    success->strPaidBy = _paidBy;
    success->strWflx = strWflx;
    success->strLastVPageName = strPageName;
    // From a name ending in "单程:A-B:XY12" the parts are "A-B" and "XY12", so the new name ends the
    // same way. If strPageName is empty both parts are empty and just the colons remain.
    success->strPageName
        = "机票支付流程:支付成功页:" + strWflx + ":" + pagePart(strPageName, 3) + ":" + pagePart(strPageName, 4);
    navigation->pushViewController(success, true);
}

// MARK: - The countdown

void TLFJPOrderSuccessVC::alertViewShow()
{
    // The button is disabled before the window test, so it is off after the time has run out even
    // when the screen is not on display and no alert appears.
    if (payButton)
        payButton->setEnabled(false);
    if (!view()->window())
        return;
    showAlertWithTitle(expiredTitle, std::string(),
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJPOrderSuccessVC>()), timeoutAlertTag,
        std::string("确定"), std::nullopt);
    // Remembered for back(), which refreshes the order list on the way out when _fromPay is 0.
    daoJiShiChaoShi = true;
}

void TLFJPOrderSuccessVC::applicationDidEnterBackground() { stopTimerCell(); }

void TLFJPOrderSuccessVC::applicationDidBecomeActive() { startCellTimer(); }

void TLFJPOrderSuccessVC::stopTimerCell()
{
    // The app can change its state before the summary has arrived, when there is no band yet;
    // stopping and starting are then skipped.
    if (timeView)
        timeView->stopTimer();
}

void TLFJPOrderSuccessVC::startCellTimer()
{
    if (timeView)
        timeView->startTimer();
}

// MARK: - Leaving

void TLFJPOrderSuccessVC::backUpVc(UIControl&)
{
    showAlertWithTitle("是否放弃支付订单？", "你可在我的途洛中继续支付",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJPOrderSuccessVC>()), leaveAlertTag, std::string("取消"),
        std::string("确定"));
}

void TLFJPOrderSuccessVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // The timeout alert has a single button, so a click on it leaves. In the other alert index 0
    // is "取消" and stays on the screen, while index 1 is "确定" and leaves.
    if (alert.tag == timeoutAlertTag || (alert.tag == leaveAlertTag && buttonIndex == 1))
        back();
}

void TLFJPOrderSuccessVC::back()
{
    // The pops below can drop the last owner of this screen, and this reference keeps it alive
    // until the method has returned.
    auto protectedSelf = self<TLFJPOrderSuccessVC>();
    stopTimerCell();
    if (_payInfoRequest)
        _payInfoRequest->cancelRequest();
    // With the pointer cleared, the identity test in the callbacks turns away a summary that still
    // arrives.
    _payInfoRequest = nullptr;
    auto navigation = navigationController();
    if (!navigation)
        return;
    auto stack = navigation->viewControllers();
    if (_fromPay == 1) {
        // The search starts at the bottom of the stack and pops to the first home screen it meets,
        // passing over the screens in between.
        for (auto& screen : stack) {
            if (screen->isKindOfClass("TLFJPHomeVC")) {
                navigation->popToViewController(screen, true);
                return;
            }
        }
        return;
    }
    // After a timeout the list may show an outdated state for this order, so it is refreshed
    // before the pop. Without a timeout, source 0 takes the plain single pop at the end, as do
    // sources other than 0 and 1.
    if (_fromPay == 0 && daoJiShiChaoShi) {
        for (auto& screen : stack) {
            if (auto list = std::dynamic_pointer_cast<TLFJPOrderListVC>(screen)) {
                list->refreshData();
                navigation->popToViewController(list, true);
                return;
            }
        }
        return;
    }
    navigation->popViewControllerAnimated(true);
}

// MARK: - The table

std::optional<long> TLFJPOrderSuccessVC::numberOfSectionsInTableView(UITableView&) { return orderPayInfo ? 2L : 0L; }

long TLFJPOrderSuccessVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? static_cast<long>(payTypeList.size()) : 1;
}

Ref<UITableViewCell> TLFJPOrderSuccessVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 1) {
        // This cell can be reused, because setPayInfo rewrites all its values. The platform rows
        // below are built anew on each call, since their mark, name and hairline are added as
        // subviews every time.
        auto cell = std::dynamic_pointer_cast<TLFJPOrderPayInfoCell>(
            tableView.dequeueReusableCellWithIdentifier("TLFJPOrderPayInfoCell"));
        if (!cell) {
            cell = std::make_shared<TLFJPOrderPayInfoCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLFJPOrderPayInfoCell");
        }
        cell->setPayInfo(orderPayInfo);
        return cell;
    }
    double width = ControlStyle::screenWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "payTypeCell");
    long row = indexPath.row();
    // (45 - 15) / 2 puts the 15-point mark at y 15, the middle of the row. The red image goes to
    // the one row that equals payTypeIndex.
    cell->contentView()->addSubview(payImage(
        CGRectMake(15, (platformRowHeight - 15) / 2, 15, 15), row == payTypeIndex ? "red_round" : "white_round"));
    auto name = row < static_cast<long>(payTypeList.size()) ? payTypeList[static_cast<size_t>(row)] : std::string();
    cell->contentView()->addSubview(TLBLabel::getWithFrame(CGRectMake(40, 0, width - 55, platformRowHeight), name,
        ControlStyle::darkGrey(), UIFont::boldSystemFontOfSize(14)));
    // The hairline parts two platforms, so the last row has none; the header of section 1 draws a
    // line along its own top edge there.
    if (row + 1 < static_cast<long>(payTypeList.size()))
        cell->contentView()->addSubview(payImage(CGRectMake(40, platformRowHeight - 0.5, width - 40, 0.5), "line"));
    return cell;
}

std::optional<CGFloat> TLFJPOrderSuccessVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 0 ? platformRowHeight : TLFJPOrderPayInfoCell::height;
}

std::optional<CGFloat> TLFJPOrderSuccessVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // tableViewViewForHeaderInSection repeats the values 30 and 15 for its frame. The two places
    // have to agree, or the lower hairline no longer lies on the header's edge.
    return section == 0 ? 30 : 15;
}

Ref<UIView> TLFJPOrderSuccessVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    double width = ControlStyle::screenWidth();
    double height = section == 0 ? 30 : 15;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, height));
    header->setBackgroundColor(ControlStyle::listBackground());
    // The lambda captures `header` and `width` by reference, which holds because it is called only
    // before this method returns.
    auto hairline = [&](double y) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(0, y, width, 0.5));
        line->setBackgroundColor(ControlStyle::lightGrey());
        header->addSubview(line);
    };
    if (section == 0) {
        header->addSubview(TLBLabel::getWithFrame(
            CGRectMake(15, 0, width - 30, height), "请选择支付平台", grey666(), UIFont::systemFontOfSize(15)));
    } else {
        hairline(0);
    }
    hairline(height - 0.5);
    return header;
}

void TLFJPOrderSuccessVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Taps on the summary or on the platform already chosen change nothing, so the table is not
    // reloaded for them.
    if (indexPath.section() != 0 || indexPath.row() == payTypeIndex)
        return;
    payTypeIndex = indexPath.row();
    // Two rows change with a new choice, the old one losing its red mark and the new one gaining
    // it, and the reload redraws both.
    tableView.reloadData();
}

void TLFJPOrderSuccessVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    TLFJPPublicUnit::scrollGapsAway(scrollView, 15);
}
