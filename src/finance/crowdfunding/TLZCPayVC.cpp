/*
 * Takes a support order through payment. The chosen row sets the pay method, a tap on the button
 * fetches a trade id for it, and that id goes to the pod manager, which opens the checkout. The
 * answer comes back through payResult, but only a paid state found in the service's order list
 * leads to the success screen. A refusal of the order closes the page for payment: _closedWords
 * then holds the reason and changes the rows, their heights and the button.
 */
#include "src/finance/crowdfunding/TLZCPayVC.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLMyZCSupportRequest.h"
#include "src/finance/crowdfunding/TLZCPayRequest.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/RequestFailure.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLZCPayInfCell)
TULO_REGISTER_CLASS(TLCPayMethodsCell)
TULO_REGISTER_CLASS(TLZCPayVC, TULO_PROPERTY(prop27), TULO_PROPERTY_CLASS(dicOrder, "NSDictionary"),
    TULO_METHOD("payResult:",
        [](TLZCPayVC& screen, const Values& arguments) {
            // A call without an argument becomes a null value, which payResult answers with its
            // alert.
            screen.payResult(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("SetZhiFuStyle:", [](TLZCPayVC& screen, const Values& arguments) {
        // A call without an argument selects the first row.
        screen.SetZhiFuStyle(arguments.empty() ? 0 : JsonDescription::intValue(arguments[0].jsonOr(Json())));
        return Value();
    }))
TULO_REGISTER_CLASS(TLZCPayResultVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPayType), TULO_PROPERTY(strPaidAmount),
    TULO_PROPERTY(strPaidBy))

namespace {

// A support order the service has been paid for.
constexpr const char* paidOrderStat = "020";

// The count, the names and the ids belong together: a row number indexes both arrays. The 135
// height of the methods row in TLZCPayVC is fixed and does not follow this count.
constexpr long payMethodCount = 3;
constexpr const char* payMethodNames[payMethodCount] = { "支付宝钱包支付", "微信支付", "银联在线支付" };
// The ids do not follow the row order: row 1 has id 5 and row 2 has id 3. Never send a row number
// where an id is expected.
constexpr long payMethodIds[payMethodCount] = { 1, 5, 3 };

// The label has no size yet; setDicOrder measures and places it once its text is known.
Ref<UILabel> payLabel(UIView& parent, const Ref<UIColor>& color)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    label->setFont(UIFont::boldSystemFontOfSize(14));
    label->setTextColor(color);
    parent.addSubview(label);
    return label;
}

}

// MARK: - Order summary

void TLZCPayInfCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto red = ControlStyle::rgbColor(239, 48, 48);
    // The titles are kept as members because setDicOrder lines the values up behind them and
    // setIsClosed hides one.
    _labOrderTitle = payLabel(*contentView(), dark);
    _labOrderTitle->setText("您的订单号 ：");
    labOrderID = payLabel(*contentView(), red);
    _labPriceTitle = payLabel(*contentView(), dark);
    _labPriceTitle->setText("应付金额 ：");
    labOrderPrice = payLabel(*contentView(), red);
}

void TLZCPayInfCell::setDicOrder(const Json& order)
{
    dicOrder = order;
    auto number = JsonField::description(order, "orderNo");
    // Only the last 17 characters of a long number are shown: one of 20 loses its first 3. The
    // length counts UTF-16 units, so the cut is converted to a byte offset before substr. dicOrder
    // keeps the full number.
    auto length = Text::utf16Length(number);
    if (length > 17)
        number = number.substr(Text::utf16OffsetToByteOffset(number, length - 17));
    labOrderID->setText(number);
    labOrderPrice->setText("￥" + TLBMoneyCompute::twoPlacesOrUnknown(JsonField::description(order, "orderPrice")));
    // Fits a title to its text at x 20 and starts the value where the title ends. Both texts must
    // be set before, since the sizes come from them.
    auto place = [](UILabel& title, UILabel& value, double y) {
        title.sizeToFit();
        title.setFrame(CGRect { 20, y, title.frame().size.width, title.frame().size.height });
        value.sizeToFit();
        value.setFrame(CGRect { CGRectGetMaxX(title.frame()), y, value.frame().size.width, value.frame().size.height });
    };
    place(*_labOrderTitle, *labOrderID, 13);
    // The second line takes its top from the first title's frame, so the order number has to be
    // placed first.
    place(*_labPriceTitle, *labOrderPrice, CGRectGetMaxY(_labOrderTitle->frame()) + 5);
}

void TLZCPayInfCell::setIsClosed(bool isClosed)
{
    // Nothing is due on a trade the store no longer takes a payment for.
    _labPriceTitle->setHidden(isClosed);
    // Set in both directions, so a reused cell shows the price again when the order is open.
    labOrderPrice->setHidden(isClosed);
}

// MARK: - Pay methods

void TLCPayMethodsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The cell hands itself to the inner table and answers for its rows below.
    tableMethods = TLBTableView::getWithFrame(
        CGRect { 0, 0, ControlStyle::screenWidth(), 179 }, self<NSObject>(), UITableViewStyle::Plain);
    // This table sits inside a row of the pay screen's own table, so it does not scroll by itself.
    tableMethods->scrollEnabled = false;
    contentView()->addSubview(tableMethods);
}

Ref<UITableViewCell> TLCPayMethodsCell::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("cellID");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellID");
        // The line is added only when a cell is created; adding it on reuse would pile up one more
        // each time.
        auto line = std::make_shared<UIImageView>();
        line->initWithFrame(CGRect { 45, 43, ControlStyle::screenWidth() - 45, 1 });
        line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
        cell->contentView()->addSubview(line);
    }
    auto row = indexPath.row();
    // A row outside the arrays gets an empty text instead of reading past their end.
    cell->textLabel()->setText(row >= 0 && row < payMethodCount ? payMethodNames[row] : "");
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->setBackgroundColor(UIColor::clearColor());
    // The mark is drawn from intPayType alone, so a change of choice shows only after a reload.
    cell->imageView()->setImage(UIImage::imageNamed(row == intPayType ? "red_round" : "white_round"));
    return cell;
}

void TLCPayMethodsCell::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Tapping the chosen row again neither reloads the table nor tells the screen.
    if (indexPath.row() == intPayType)
        return;
    // The cell's intPayType draws the marks, while the screen's enumPaySelected decides what is
    // paid. The message sent below keeps the two equal.
    intPayType = indexPath.row();
    tableMethods->reloadData();
    // The screen that holds the cell hears of the change.
    for (auto responder = nextResponder(); responder; responder = responder->nextResponder()) {
        // Views on the way up are skipped. The first view controller ends the search, whether or
        // not it responds to the selector.
        auto screen = std::dynamic_pointer_cast<UIViewController>(responder);
        if (!screen)
            continue;
        if (screen->respondsToSelector("SetZhiFuStyle:"))
            screen->performSelector("SetZhiFuStyle:", { Value(static_cast<long long>(intPayType)) });
        break;
    }
}

// MARK: - Pay screen

long TLZCPayVC::getPayDescriptionWithZFPay(long index)
{
    // An index outside 0 to 2 falls back to the first method: 1 gives id 5, while 7 gives id 1.
    return index >= 0 && index < payMethodCount ? payMethodIds[index] : payMethodIds[0];
}

std::string TLZCPayVC::getPayStringWithZFPay(long index)
{
    // Uses the same fallback as the id lookup, so the name and the id for an index belong to the
    // same method.
    return index >= 0 && index < payMethodCount ? payMethodNames[index] : payMethodNames[0];
}

TLZCPayVC::~TLZCPayVC()
{
    // Neither the trade id request nor the paid check is left running for a screen that is gone.
    if (reqPayTradid)
        reqPayTradid->cancelRequest();
    if (reqPaidCheck)
        reqPaidCheck->cancelRequest();
}

void TLZCPayVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isCashier = true;
    createNavBarViewWithTitle("支付确认");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLZCPayVC>(), &TLZCPayVC::btnClickBack });
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    // The table fills the space between the 64 high navigation bar and the 50 high pay bar. On a
    // screen 667 high it runs from 64 to 617, where the bar begins.
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - 50 }, UITableViewStyle::Plain);
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRect { 0, height - 50, width, 50 });
    bar->setImage(UIImage::imageNamed("buttonsBg"));
    // An image view takes no touches by default, and the pay button inside it would then get none.
    bar->userInteractionEnabled = true;
    view()->addSubview(bar);
    butPay = TLBButton::getWithFrame(CGRect { (width - 200) / 2, (50 - 35) / 2.0, 200, 35 },
        TLBControlAction { self<TLZCPayVC>(), &TLZCPayVC::payButtonClick });
    butPay->setTitle("去支付", UIControlState::Normal);
    butPay->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    butPay->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    butPay->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    butPay->layer()->cornerRadius = 5;
    bar->addSubview(butPay);
    // Reads dicOrder and prop27 once, while the view loads, so both have to be set before the
    // screen is shown.
    TLZCMaiMa::ZCOlderSuccessMaiMa(Json(JsonField::description(dicOrder, "packageNm")), Json(prop27),
        Json(JsonField::description(dicOrder, "gradeNo")), Json(JsonField::description(dicOrder, "orderNo")));
}

void TLZCPayVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Repeated on each appearance, since another screen may have brought the bottom view back in
    // the meantime.
    TLBUITools::showBottomView(false);
}

Ref<UITableViewCell> TLZCPayVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Row 0 is the order summary. The row after it holds either the pay methods or, once the order
    // is refused, the reason.
    if (indexPath.row() == 0) {
        auto cell = std::dynamic_pointer_cast<TLZCPayInfCell>(tableView.dequeueReusableCellWithIdentifier("orderinf"));
        if (!cell) {
            cell = std::make_shared<TLZCPayInfCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "orderinf");
        }
        cell->tableViewCell(tableView, indexPath, false);
        cell->setDicOrder(dicOrder);
        // Passed on every time, because the summary cell may have been drawn before the order was
        // refused.
        cell->setIsClosed(!_closedWords.empty());
        return cell;
    }
    if (!_closedWords.empty()) {
        // The reason gets a plain cell, made anew at each reload and not taken from the reuse
        // queue.
        auto closed = std::make_shared<UITableViewCell>();
        closed->initWithStyle(UITableViewCellStyle::Default, "closed");
        closed->selectionStyle = UITableViewCellSelectionStyle::None;
        closed->textLabel()->setText(_closedWords);
        closed->textLabel()->setFont(UIFont::systemFontOfSize(15));
        closed->textLabel()->setTextColor(ControlStyle::rgbColor(239, 48, 48));
        return closed;
    }
    auto cell = std::dynamic_pointer_cast<TLCPayMethodsCell>(tableView.dequeueReusableCellWithIdentifier("payinf"));
    if (!cell) {
        cell = std::make_shared<TLCPayMethodsCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "payinf");
    }
    return cell;
}

std::optional<CGFloat> TLZCPayVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // These heights must follow the same test as the cells above: 70 for the summary, then 135 for
    // the methods or 45 for the reason.
    return indexPath.row() == 0 ? 70 : _closedWords.empty() ? 135 : 45;
}

void TLZCPayVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

// The index is stored unchecked; the id and name lookups replace one out of range by the first
// method.
void TLZCPayVC::SetZhiFuStyle(long index) { enumPaySelected = index; }

void TLZCPayVC::payButtonClick(UIControl&)
{
    // A refused order takes no further payment, even if a tap still reaches this handler.
    if (!_closedWords.empty())
        return;
    // While the trade id is on its way a tap would only replace what the service may already have made.
    if (reqPayTradid && !reqPayTradid->strPayTraidid && butPay && !butPay->isEnabled())
        return;
    // A tap after a finished request fetches a new trade id, even if the last one succeeded,
    // because the method may have been changed since.
    req_getPayTradid();
}

void TLZCPayVC::req_getPayTradid()
{
    if (reqPayTradid) {
        // Only one trade id request is kept, so an older one is cancelled before it is replaced.
        reqPayTradid->cancelRequest();
        reqPayTradid = nullptr;
    }
    auto request = std::make_shared<TLZCPayRequest>();
    // The callbacks below show their own messages, so the request is told not to show one.
    request->setIsNotShowToastView(true);
    request->orderNo = JsonField::description(dicOrder, "orderNo");
    // The method is fixed at this moment. A row chosen while the request runs does not change what
    // it asks for.
    request->payType = std::to_string(getPayDescriptionWithZFPay(enumPaySelected));
    reqPayTradid = request;
    // Stays off until an answer comes; payButtonClick reads this state to tell a request still
    // under way from one that has failed.
    butPay->setEnabled(false);
    // Both callbacks reach the screen through current() and stop when it gives null. After that
    // they use reqPayTradid without a check of their own, so this test must stay first.
    auto current = financeWhileCurrent(self<TLZCPayVC>(), &TLZCPayVC::reqPayTradid, request);
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // Switched on before the trade id is checked, so the user can try again when the reply
            // has none.
            screen->butPay->setEnabled(true);
            // A trade id is what the dispatcher pays: without one nothing is handed over.
            if (!screen->reqPayTradid->strPayTraidid || screen->reqPayTradid->strPayTraidid->empty()) {
                screen->showToastWithMessage(RequestFailure::unreadable().message());
                return;
            }
            screen->payZCOrder();
        },
        [current](TLBaseDataRequest& sent) {
            auto screen = current();
            if (!screen)
                return;
            screen->butPay->setEnabled(true);
            // Only a refusal closes the page. After any other failure the message is shown and the
            // button stays ready for another try.
            auto failure = RequestFailure::ofAnswer(sent.idHandleredResult, "resDesc");
            screen->showToastWithMessage(failure.message());
            // The service refused the order in its words: nothing on the page pays it any more.
            if (failure.kind == RequestFailure::Kind::Refused)
                screen->payRefused(failure.reason);
        });
}

void TLZCPayVC::payZCOrder()
{
    // "payId" comes from the request, not from the row chosen now, so it matches the method the
    // trade id was made for: row 1 was sent as "5" and goes on as "5". "orderId" carries the trade
    // id, not the order number.
    Json order { { "payId", reqPayTradid->payType }, { "payType", "7" },
        { "orderId", reqPayTradid->strPayTraidid.value_or("") } };
    // The screen passes itself along as the first argument; the result comes back later through
    // the registered "payResult:".
    TLBCommonTool::sendMessageToPodManager(
        "TLFJRPodManager", "pushCheckOutVCFromNav:dicParams:", { Value(self<UIViewController>()), Value(order) });
}

void TLZCPayVC::payRefused(const std::string& words)
{
    // Empty words mean an open order everywhere in this screen, so a refusal without a reason
    // can't close the page.
    if (words.empty())
        return;
    // Must be set before the reload, which picks the second row and its height by this text.
    _closedWords = words;
    if (butPay)
        butPay->setHidden(true);
    if (sbTableView)
        sbTableView->reloadData();
}

void TLZCPayVC::payResult(const Json& result)
{
    // Must come before the lookups below: value() on something that is not a JSON object throws.
    if (!result.is_object()) {
        showAlertWithMessage("支付出现异常！");
        return;
    }
    // Any result other than 1 ends here without a message, and the page stays as it was, ready for
    // another attempt.
    if (JsonDescription::intValue(result.value("resultId", Json())) != 1)
        return;
    // The payment that answered names its way: the row chosen since may be another's.
    auto payId = JsonField::longLongValue(result, "payId");
    // The chosen row is only the fallback. An id of 3 finds row 2, while an id that is not in the
    // list keeps the chosen row.
    _paidWay = enumPaySelected;
    for (long row = 0; row < payMethodCount; ++row)
        if (payMethodIds[row] == payId)
            _paidWay = row;
    // A pay app's answer is a claim, not a payment: the service's orders say whether this one was paid.
    checkPaid(1);
}

// Looks for the order page by page, with a new request for each page. It stops at the order
// itself, after the last page, or at the first failure, and only a paid order ends in success.
void TLZCPayVC::checkPaid(long page)
{
    // A check started again from the alert replaces the one before it, so two searches don't run
    // side by side.
    if (reqPaidCheck)
        reqPaidCheck->cancelRequest();
    auto request = std::make_shared<TLMyZCSupportRequest>();
    request->setIsNotShowToastView(true);
    request->intPageIndex = page;
    reqPaidCheck = request;
    auto current = financeWhileCurrent(self<TLZCPayVC>(), &TLZCPayVC::reqPaidCheck, request);
    request->reqVirtualWithView(
        view(), 0,
        [current, page](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            auto reply = screen->reqPaidCheck->modelDate;
            // The full number is compared, not the shortened one that the summary shows.
            auto orderNo = JsonField::description(screen->dicOrder, "orderNo");
            if (reply)
                for (auto& order : reply->orderList)
                    if (order && order->orderNo == orderNo) {
                        // Only the paid state is payment: awaiting payment, cancelled or a state not known here
                        // leaves the claim unconfirmed, and the user free to check again or pay.
                        if (order->orderStat == paidOrderStat)
                            screen->showPaySuccess();
                        else
                            screen->showPaymentNotConfirmed();
                        return;
                    }
            // With a total of "3", pages 1 and 2 lead on to the next and page 3 ends the search.
            // Without a reply there is no total to go by, and the payment counts as unconfirmed.
            if (reply && page < JsonDescription::intValue(Json(reply->totalPageCount))) {
                screen->checkPaid(page + 1);
                return;
            }
            screen->showPaymentNotConfirmed();
        },
        [current](TLBaseDataRequest&) {
            // A failed check says nothing about the payment, so it ends like an order that wasn't
            // found: unconfirmed, not unpaid.
            if (auto screen = current())
                screen->showPaymentNotConfirmed();
        });
}

void TLZCPayVC::showPaymentNotConfirmed()
{
    // The weak reference keeps the alert from holding the screen alive; once the screen is gone,
    // the action does nothing. Otherwise the search starts over at page 1.
    WeakRef<TLZCPayVC> weakSelf = self<TLZCPayVC>();
    TLPayNotConfirmedAlert::showWith([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->checkPaid(1);
    });
}

void TLZCPayVC::showPaySuccess()
{
    auto success = std::make_shared<TLZCPayResultVC>();
    // All four texts are set before the push, because the result screen reads them while its view
    // loads.
    success->prop27 = "购物流程:众筹:订单成功页";
    // Names the method that paid, from _paidWay, and not the row that is marked now.
    success->strPayType = "在线支付:" + getPayStringWithZFPay(_paidWay);
    success->strPaidBy = getPayStringWithZFPay(_paidWay);
    // The amount is the order's price as this screen was given it; the pay result is not asked for
    // one.
    success->strPaidAmount = TLBMoneyCompute::twoPlacesOrUnknown(JsonField::description(dicOrder, "orderPrice"));
    if (auto nav = navigationController())
        nav->pushViewController(success, true);
}

void TLZCPayVC::btnClickBack(UIControl&)
{
    auto nav = navigationController();
    if (!nav)
        return;
    // The list is changed here and handed back through setViewControllers below.
    auto stack = nav->viewControllers();
    // The submitted fill order below is left out on the way back.
    if (stack.size() > 1 && stack.back().get() == this) {
        // Only the screen directly below is looked at, and only while this one is on top.
        auto below = stack[stack.size() - 2];
        if (below && std::string(below->className()) == "TLZCFillOrderVC") {
            // Home, TLZCFillOrderVC, pay becomes home, pay, so the pop at the end lands on home.
            // Without this step, going back would reopen a form whose order is already made.
            stack.erase(stack.end() - 2);
            // Not animated, so the user sees only the pop that follows.
            nav->setViewControllers(stack, false);
        }
    }
    nav->popViewControllerAnimated(true);
}

// MARK: - Success

void TLZCPayResultVC::viewDidLoad()
{
    // Both flags are set before the base class loads the view, so they already hold while it does.
    isPaymentResult = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("支付成功");
    auto target = self<TLZCPayResultVC>();
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLZCPayResultVC::btnClickBack });
    auto width = ControlStyle::screenWidth();
    auto thanks = std::make_shared<UILabel>();
    thanks->initWithFrame(CGRectZero);
    thanks->setFont(UIFont::boldSystemFontOfSize(16));
    thanks->setTextColor(ControlStyle::rgbColor(178, 178, 178));
    thanks->setText("感谢您对本项目的支持。");
    // The text has to be measured before it can be centred: on a width of 375, a label 175 wide
    // starts at 100.
    thanks->sizeToFit();
    thanks->setFrame(CGRect {
        (width - thanks->frame().size.width) / 2, 115, thanks->frame().size.width, thanks->frame().size.height });
    view()->addSubview(thanks);
    // The amount paid and the pay method that paid, under the thanks: a result that leaves out the money tells less
    // than the order holds.
    auto centredLine = [&](const std::string& text, double top) {
        // Makes one centred line and returns it, so that the next item can be placed under its
        // bottom edge.
        auto line = std::make_shared<UILabel>();
        line->initWithFrame(CGRectZero);
        line->setFont(UIFont::systemFontOfSize(14));
        line->setTextColor(ControlStyle::rgbColor(51, 51, 51));
        line->setText(text);
        line->sizeToFit();
        line->setFrame(CGRect {
            (width - line->frame().size.width) / 2, top, line->frame().size.width, line->frame().size.height });
        view()->addSubview(line);
        return line;
    };
    // Each item takes its top from the one before: the thanks, the amount, the method, then the
    // buttons. A taller line pushes the rest down.
    auto paid = centredLine("实付金额：￥" + strPaidAmount, CGRectGetMaxY(thanks->frame()) + 12);
    auto paidBy = centredLine("支付方式：" + strPaidBy, CGRectGetMaxY(paid->frame()) + 8);
    auto done = std::make_shared<UILabel>();
    done->initWithFrame(CGRectZero);
    done->setFont(UIFont::boldSystemFontOfSize(18));
    done->setTextColor(UIColor::blackColor());
    done->setText("付款成功");
    done->sizeToFit();
    // Made after the thanks but shown above it: it shares the left edge of the thanks and starts
    // 35 higher.
    done->setFrame(CGRect {
        thanks->frame().origin.x, thanks->frame().origin.y - 35, done->frame().size.width, done->frame().size.height });
    view()->addSubview(done);
    auto tick = std::make_shared<UIImageView>();
    // The tick is 32 wide and ends 20 before the title: with the title at 100 it covers 48 to 80.
    tick->initWithFrame(CGRect { done->frame().origin.x - 20 - 32, done->frame().origin.y - 6, 32, 32 });
    tick->setImage(UIImage::imageNamed("pay_success"));
    view()->addSubview(tick);
    // Leaves 20 at each side and between the buttons: on a width of 375 each is 157.5 wide, and
    // they start at 20 and 197.5.
    auto buttonWidth = (width - 60) / 2;
    auto y = CGRectGetMaxY(paidBy->frame()) + 30;
    auto mine = TLBButton::getTypeB40WithFrame(CGRect { 20, y, buttonWidth, 35 },
        TLBControlAction { target, &TLZCPayResultVC::supportButtonClick }, "我的金融");
    view()->addSubview(mine);
    // This button shares its handler with the back button, so both lead to the same place.
    auto more = TLBButton::getTypeB40WithFrame(CGRect { 20 + buttonWidth + 20, y, buttonWidth, 35 },
        TLBControlAction { target, &TLZCPayResultVC::btnClickBack }, "更多理财产品");
    view()->addSubview(more);
    // Reports strPayType, which has the "在线支付:" prefix; the line on the screen uses the bare name
    // in strPaidBy.
    TLZCMaiMa::ZCPaySuccessMaiMaWithPayTepy(Json(strPayType));
}

void TLZCPayResultVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLZCPayResultVC::supportButtonClick(UIControl&)
{
    // The selector takes two arguments, so two empty values are passed.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager", "pushToMyTulosJingRong:prop27:", { Value(), Value() });
}

void TLZCPayResultVC::btnClickBack(UIControl&)
{
    // Going back does not pop to the pay screen, whose order is already paid; the pod manager is
    // asked to open another page instead.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager", "pushMyTuloHomeToZhongChouVCWithEnum:", { Value(1LL) });
}
