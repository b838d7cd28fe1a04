/*
 * Shows the result of a paid order as a table, from a summary and page names that have to be set
 * before the view loads. viewDidLoad turns the flights into text lines, creates the table and then
 * asks for an advertisement; the answer adds a fifth row, and the page is usable without it. The
 * row count, the cell contents, the heights and the tap handling all depend on the same row
 * numbers and have to change together. The two buttons lead to the user's orders or back to the
 * root of the navigation stack.
 */
#include "src/airtickets/orders/TLFJPOrderPaySuccessVC.h"

#include "src/airtickets/api/TLFJPAdListRequest.h"
#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/orders/TLFJPOrderSucInfoModel.h"
#include "src/foundation/Date.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLFJPOrderPaySuccessVC, TULO_PROPERTY(strWflx), TULO_PROPERTY(strPageName), TULO_PROPERTY(strLastVPageName))

namespace {

constexpr std::int32_t outbound = 1;
constexpr std::int32_t inbound = 2;
// The advertisement follows the four fixed rows, 0 to 3, so this row exists only while aryAd is
// not empty.
constexpr long adRow = 4;

Ref<UIImageView> successImage(const CGRect& frame, const char* name)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(name));
    return view;
}

Ref<TLBLabel> successLabel(const CGRect& frame, const std::string& text)
{
    return TLBLabel::getWithFrame(frame, text, ControlStyle::darkGrey(), UIFont::systemFontOfSize(14));
}

// Cuts one part out of a flight time: a time ending in 08:30 gives "08:30" for the format "HH:mm".
// A text that getTimeType cannot convert gives an empty string, and the line keeps its other
// parts.
std::string successTime(const std::string& time, const char* format)
{
    return Date::getTimeType(time, format, "yyyy-MM-dd HH:mm").value_or(std::string());
}

std::string flightMark(const TLFJPOrderSucHBInfoModel& flight)
{
    // Both flags together are tested first, because the test of `gx` alone would match too and
    // lose the second mark.
    if (flight.gx && flight.jtcs)
        return "（共享/经停）";
    if (flight.gx)
        return "（共享）";
    return flight.jtcs ? "（经停）" : "";
}

Ref<TLBButton> successButton(const CGRect& frame, const std::string& title, TLBControlAction action)
{
    auto button = TLBButton::getTypeB21WithFrame(frame, std::move(action), title);
    // The image is optional: when it cannot be found the button still has the white background
    // colour set below.
    if (auto image = UIImage::imageNamed("btn_white_up"))
        button->setBackgroundImage(image->stretchableImageWithLeftCapWidth(5, 5), UIControlState::Normal);
    button->setBackgroundColor(UIColor::whiteColor());
    button->setTitleColor(ControlStyle::darkGrey(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    return button;
}

}

TLFJPOrderPaySuccessVC::~TLFJPOrderPaySuccessVC()
{
    // The callbacks hold weak references, so a late answer could not reach the destroyed screen;
    // cancelling ends a request whose answer nobody needs.
    if (_adRequest)
        _adRequest->cancelRequest();
}

void TLFJPOrderPaySuccessVC::viewDidLoad()
{
    // Both flags are set before the base viewDidLoad, so that it already runs with them.
    isPaymentResult = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    TLBUITools::showBottomView(false);
    createNavBarViewWithTitle("支付成功");
    // The lines come before the table, because row 1 reads lab1 to lab4 when its cell is built.
    fillOrderLines();
    createOrUpdateDefaultTableView();
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setBackgroundColor(ControlStyle::listBackground());
    sbTableView->reloadData();
    req_AdList_URL();
    paySuccessMaiMaState();
}

void TLFJPOrderPaySuccessVC::fillOrderLines()
{
    lab1 = "订单号：" + (orderPayInfo ? orderPayInfo->tuloOrderId : std::string());
    // Cleared first, so that a missing order or an unexpected number of flights leaves these lines
    // empty instead of keeping the texts of an earlier call.
    lab2.clear();
    lab3.clear();
    lab4.clear();
    if (!orderPayInfo)
        return;
    const auto& flights = orderPayInfo->tickets;
    // For a single flight lab2 holds the date, airline, number and mark, lab3 the departure and
    // lab4 the arrival. A start at 08:30 from port "A", terminal "T2", gives "08:30出发 AT2".
    if (flights.size() == 1 && flights[0]) {
        const auto& flight = *flights[0];
        lab2 = successTime(flight.startTime, "yyyy-MM-dd") + flight.airline + flight.airlineNo + flightMark(flight);
        lab3 = successTime(flight.startTime, "HH:mm") + "出发 " + flight.startPort + flight.startTerminal;
        lab4 = successTime(flight.arriveTime, "HH:mm") + "到达 " + flight.arrivePort + flight.arriveTerminal;
        return;
    }
    if (flights.size() != 2)
        return;
    // The two flights are told apart by flightType and not by position, so they may come in either
    // order. Their start times are shown whole, date included, since no separate date line is left
    // for them. A flight of another type adds no line.
    for (const auto& flight : flights) {
        if (!flight)
            continue;
        if (flight->flightType == outbound) {
            lab2 = flight->startCity + "-" + flight->arriveCity + "（往返）";
            lab3 = "去程 " + flight->startTime + " " + flight->startPort + flight->startTerminal;
        } else if (flight->flightType == inbound) {
            lab4 = "返程 " + flight->startTime + " " + flight->startPort + flight->startTerminal;
        }
    }
}

void TLFJPOrderPaySuccessVC::req_AdList_URL()
{
    // A new request replaces the one before it. The identity test in both callbacks then drops an
    // answer that belongs to a replaced request.
    if (_adRequest)
        _adRequest->cancelRequest();
    _adRequest = std::make_shared<TLFJPAdListRequest>();
    _adRequest->strCode = "app_gg";
    _adRequest->callFrom = 2;
    WeakRef<TLFJPOrderPaySuccessVC> weakSelf = self<TLFJPOrderPaySuccessVC>();
    // This second reference keeps the request alive through the call below, even if a callback
    // clears _adRequest meanwhile.
    auto request = _adRequest;
    request->reqVirtualWithView(
        view(), 0,
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_adRequest.get())
                return;
            // The list is read through _adRequest, so it has to be taken before the pointer is
            // cleared.
            strongSelf->aryAd = strongSelf->_adRequest->maryAdList;
            strongSelf->_adRequest = nullptr;
            // An empty list leaves the row count at 4, so there is nothing to redraw; with an
            // entry the count becomes 5 and the table has to ask again.
            if (!strongSelf->aryAd.empty() && strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest& answered) {
            // FIXME: without its advertisement the page keeps its four rows; nothing to tell the user.
            auto strongSelf = weakSelf.lock();
            if (strongSelf && &answered == strongSelf->_adRequest.get())
                strongSelf->_adRequest = nullptr;
        });
}

void TLFJPOrderPaySuccessVC::paySuccessMaiMaState()
{
    // The three names are reported as they stand, so the screen that pushes this one has to fill
    // them before the view loads.
    TLFJPBCLCoder::stateFJPOrderPaySuccessPageName(Json(strPageName), Json(strWflx), Json(strLastVPageName));
}

void TLFJPOrderPaySuccessVC::lookOrder(UIControl&)
{
    TLBCommonTool::sendMessageToPodManager(
        "TLMAirTicketManager", "toMyTuloVCWithData:tempData:", { Value(Json()), Value(Json()) });
}

void TLFJPOrderPaySuccessVC::goShopping(UIControl&)
{
    // Popping to the root can drop the last owner of this screen, so a strong reference holds it
    // until the method returns. The navigation controller is fetched before the message too,
    // because the screen may no longer belong to it afterwards.
    auto protectedSelf = self<TLFJPOrderPaySuccessVC>();
    auto navigation = navigationController();
    TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager", "backToFirstNavController", {});
    TLBUITools::showBottomView(true);
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
}

// MARK: - The table

std::optional<long> TLFJPOrderPaySuccessVC::numberOfSectionsInTableView(UITableView&) { return 1L; }

long TLFJPOrderPaySuccessVC::tableViewNumberOfRowsInSection(UITableView&, long) { return aryAd.empty() ? 4 : 5; }

Ref<UITableViewCell> TLFJPOrderPaySuccessVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    double width = ControlStyle::screenWidth();
    // A new cell is built on each call instead of a reused one, so the subviews added below cannot
    // pile up over those of another row.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "paySuccessCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = *cell->contentView();
    switch (indexPath.row()) {
    case 0: {
        content.addSubview(successImage(CGRectMake(20, 18, 32, 32), "pay_success"));
        // The ticketing note is a little wider than the row on a narrow phone: it shrinks to show whole.
        auto note = successLabel(CGRectMake(62, 26, width - 77, 16), "您的订单支付成功，正在出票，请等待…");
        note->adjustsFontSizeToFitWidth = true;
        note->minimumScaleFactor = 0.85;
        content.addSubview(note);
        content.addSubview(successImage(CGRectMake(15, 94.5, width - 30, 0.5), "line"));
        break;
    }
    case 1: {
        // Six lines at a step of 20 start at 18, 38, 58, 78, 98 and 118. The last ends at 134,
        // above the hairline at 145.5 that closes the row of 146. Empty flight lines still take up
        // their place.
        double y = 18;
        // The amount paid under the order's number: a result that leaves out the money tells less than the order.
        auto paid = "实付金额：￥"
            + TLBMoneyCompute::twoPlacesOrUnknown(orderPayInfo ? orderPayInfo->payCount : std::string());
        auto paidBy = "支付方式：" + strPaidBy;
        for (const auto* line : { &lab1, &paid, &paidBy, &lab2, &lab3, &lab4 }) {
            content.addSubview(successLabel(CGRectMake(15, y, width - 30, 16), *line));
            y += 20;
        }
        content.addSubview(successImage(CGRectMake(15, 145.5, width - 30, 0.5), "line"));
        break;
    }
    case 3: {
        cell->setBackgroundColor(ControlStyle::listBackground());
        content.setBackgroundColor(ControlStyle::listBackground());
        // Margins of 10 on both sides and a gap of 20 take 40 points. On a 320-point screen each
        // button is 140 wide, the first at x 10 and the second at 170, ending at 310.
        double buttonWidth = (width - 40) / 2;
        auto self = this->self<TLFJPOrderPaySuccessVC>();
        content.addSubview(successButton(CGRectMake(10, 20, buttonWidth, 44), "查看订单",
            TLBControlAction { self, &TLFJPOrderPaySuccessVC::lookOrder }));
        content.addSubview(successButton(CGRectMake(30 + buttonWidth, 20, buttonWidth, 44), "再逛逛",
            TLBControlAction { self, &TLFJPOrderPaySuccessVC::goShopping }));
        break;
    }
    case adRow: {
        cell->setBackgroundColor(ControlStyle::listBackground());
        content.setBackgroundColor(ControlStyle::listBackground());
        content.addSubview(successImage(CGRectMake(0, 0, width, 1), "line_xuxian_chang"));
        content.addSubview(successImage(CGRectMake(15, 7, 21, 21), "icon_chongzhihuodong"));
        auto label = TLBLabel::getWithFrame(CGRectMake(41, 0, width - 82, 35), aryAd.empty() ? "" : aryAd[0]->name,
            ControlStyle::rgbColor(255, 134, 5), UIFont::systemFontOfSize(14));
        content.addSubview(label);
        content.addSubview(successImage(CGRectMake(width - 36, 7, 21, 21), "icon_jiantou_small"));
        break;
    }
    default:
        break;
    }
    return cell;
}

std::optional<CGFloat> TLFJPOrderPaySuccessVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.row()) {
    case 0:
        return 95;
    case 1:
        return 146;
    case 2:
        // Row 2 has no content of its own, so it is given next to no height.
        return 0.01;
    // The other rows take 95, 146 and 35 points, so all five add up to the screen height less 64:
    // on 568 points this row is 228 high and the total is 504.
    case 3:
        // The buttons' row takes what the amount's and the pay platform's lines added to the order's lines, so the ad
        // below stays in view.
        return ControlStyle::screenHeight() - 340;
    default:
        return 35;
    }
}

std::optional<CGFloat> TLFJPOrderPaySuccessVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.01; }

void TLFJPOrderPaySuccessVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Only the advertisement reacts to a tap, and its entry is checked before it is used.
    if (indexPath.row() != adRow || aryAd.empty() || !aryAd[0])
        return;
    auto ad = aryAd[0];
    // Only a web address opens, and only through the module's web entry with its host checks.
    auto link = TLFJPPublicUnit::webLink(ad->plk);
    if (!link)
        return;
    // The tracking data is fetched first, because it goes along as the last argument of the call
    // that opens the page.
    auto tracking = TLBCommonTool::sendMessageToPodManagerCanBack("TLMAirTicketManager",
        "getCuXiaoListBCL:eVar3:prop27:", { Value(Json(ad->name)), Value(Json("")), Value(Json(strPageName)) });
    TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager", "pushTLWebViewControllerFromNav:URL:title:dicWebBCL:",
        { Value(navigationController()), Value(Json(*link)), Value(Json(ad->name)), Value(tracking.jsonOr(Json())) });
}
