/*
 * Supplies the voucher order card and two list screens, by overriding the hooks of
 * TLXuanZuoOrderVC for query, cell, height, detail and payment. The voucher list asks for order
 * type 3 and builds its own cells, while the mixed list asks for type 0 and picks the seat or the
 * voucher version by each order's orderType. Row heights are worked out without a cell, from the
 * same texts the card shows, so a change to the card's lines has to be made in both setContent and
 * heightForOrder.
 */
#include "src/cinema/orders/TLDuiHuanQuanOrderVC.h"

#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/Date.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <cmath>

TULO_REGISTER_CLASS(TLDuiHuanQuanOrderCell)
TULO_REGISTER_CLASS(TLDuiHuanQuanOrderVC)
TULO_REGISTER_CLASS(TLMovieOrderListVC, TULO_PROPERTY(orderStatus), TULO_PROPERTY(prop27))

namespace {

double cardWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// A card describes just the first product line of its order. The result is null when there are no
// lines, so callers put in empty texts.
Ref<TLProductitem> firstVoucher(const TLOrderListItem& order)
{
    return order.productList.empty() ? nullptr : order.productList.front();
}

}

// MARK: - The card

void TLDuiHuanQuanOrderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLXuanZuoOrderCell::initWithStyle(style, reuseIdentifier);
    double width = cardWidth();
    // On a screen 375 wide the label runs from 260 to 360, which leaves a margin of 15 on the
    // right.
    paymentStateLabel->setFrame(CGRectMake(width - 115, 20, 100, 15));
    movieDetailLabel->setHidden(true);
}

std::string TLDuiHuanQuanOrderCell::validityText(const std::string& expires)
{
    // When getTimeType gives no result, the server's text follows the prefix unchanged.
    return "有效期：至" + Date::getTimeType(expires, "yyyy.MM.dd").value_or(expires);
}

double TLDuiHuanQuanOrderCell::heightForOrder(const TLOrderListItem& order)
{
    auto line = firstVoucher(order);
    std::string name = line ? line->productName : std::string();
    std::string cinema = line ? line->cinemaName : std::string();
    std::string validity = validityText(line ? line->ticketExpiresDate : std::string());
    // The fixed parts add up to 97 (17 + 5 + 5 + 5 + 45 + 20). With wrapped texts of 20, 17 and 17
    // the row is 151 high. The sum is rounded up so that a fraction never cuts the row short.
    float height = static_cast<float>(wrappedHeight(name, 17, 250)) + 17 + 5
        + static_cast<float>(wrappedHeight(cinema, 14, 290)) + 5 + static_cast<float>(wrappedHeight(validity, 14, 290))
        + 5 + 45 + 20;
    return std::ceil(height);
}

void TLDuiHuanQuanOrderCell::setContent(const Ref<TLOrderListItem>& order)
{
    double width = cardWidth();
    auto line = order ? firstVoucher(*order) : nullptr;
    // Stands in for a missing order or product line. It is declared at function level because the
    // reference below may bind to it and is used until the end.
    TLProductitem blank;
    const TLProductitem& voucher = line ? *line : blank;
    movieTitleLabel->setText(voucher.productName);
    movieAddressLabel->setText(voucher.cinemaName);
    movieDateLabel->setText(validityText(voucher.ticketExpiresDate));
    movieDetailLabel->setHidden(true);
    // The amount belongs to the whole order, the count to its first product line.
    orderPriceLabel->setText("¥" + TLBMoneyCompute::twoPlacesOrUnknown(order ? order->productTotal : std::string())
        + "（" + std::to_string(voucher.productQuantity) + "张）");
    paymentStateLabel->setText(order ? order->payStateStr : std::string());
    // Set in both directions on each fill, as a reused cell still has the state of the order it
    // showed before.
    payButton->setHidden(!order || !order->canBePaid());
    // On a screen 375 wide the title and the validity get 245, the cinema 345.
    layOutLines({ { movieTitleLabel, width - 130 }, { movieAddressLabel, width - 30 }, { movieDateLabel, width - 130 } });
}

// MARK: - The voucher orders

void TLDuiHuanQuanOrderVC::fillQuery(TLOrderListParam& query) const { query.orderType = 3; }

Ref<UITableViewCell> TLDuiHuanQuanOrderVC::cellForOrder(UITableView& tableView, const Ref<TLOrderListItem>& order)
{
    // The cast gives null both when no cell is waiting and when the waiting one is of another
    // class; either way a new card is built.
    auto cell = std::dynamic_pointer_cast<TLDuiHuanQuanOrderCell>(tableView.dequeueReusableCellWithIdentifier("TLCouponOrderCell"));
    if (!cell) {
        cell = std::make_shared<TLDuiHuanQuanOrderCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLCouponOrderCell");
        // Needed only at creation: cells are reused within this table, so their delegate stays the
        // same controller.
        cell->setDelegate(std::static_pointer_cast<TLXuanZuoOrderDelegate>(self<TLDuiHuanQuanOrderVC>()));
    }
    cell->setContent(order);
    return cell;
}

void TLDuiHuanQuanOrderVC::openDetail(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath)
{
    auto detail = std::make_shared<TLDHQOrderDetailVC>();
    detail->orderID = order->orderID;
    // The block is made for this very order and row, so that a cancellation in the detail screen
    // can be carried back to the list. The order must not be null here.
    detail->cancelOrderBlock = cancelBlockFor(order, indexPath);
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}

void TLDuiHuanQuanOrderVC::openPay(const TLOrderListItem& order)
{
    // The screen and its properties are named by strings, so the compiler does not notice if one
    // of them is renamed.
    MovieScreens::push(navigationController(), "TLDHQPayQueRenVC",
        { { "orderId", Value(order.orderID) }, { "siteOrderNo", Value(order.siteOrderNo) },
            { "fromordersy", Value(0LL) } });
}

// MARK: - All cinema orders

void TLMovieOrderListVC::viewDidLoad()
{
    TLDuiHuanQuanOrderVC::viewDidLoad();
    // The three values follow the order of the selector's parts. The test for status 1 is the same
    // as in fillQuery, and the two have to stay in step.
    TLBCommonTool::sendMessageToPodManager("TLMMovieManager", "sendMaiMaOrderQueryTwoWithProp27:orderStatus:orderType:",
        { Value(prop27), Value(orderStatus == 1 ? "待支付订单" : "全部订单"), Value("电影票订单") });
}

void TLMovieOrderListVC::viewWillAppear(bool animated)
{
    TLDuiHuanQuanOrderVC::viewWillAppear(animated);
    // Done on each appearance and not just at load, so it also applies on return from a pushed
    // screen.
    TLBUITools::showBottomView(false);
}

void TLMovieOrderListVC::fillQuery(TLOrderListParam& query) const
{
    query.orderType = 0;
    // Anything other than 1 is sent as 0: an orderStatus of 5 asks for the same list as 0.
    query.orderStatus = orderStatus == 1 ? 1 : 0;
}

Ref<UITableViewCell> TLMovieOrderListVC::cellForOrder(UITableView& tableView, const Ref<TLOrderListItem>& order)
{
    // The class-qualified calls skip virtual dispatch. A plain cellForOrder call would land in
    // this override again and never end.
    if (order && order->orderType == 2)
        return TLXuanZuoOrderVC::cellForOrder(tableView, order);
    if (order && order->orderType == 3)
        return TLDuiHuanQuanOrderVC::cellForOrder(tableView, order);
    // A kind of order this list does not know: a blank row that opens nothing.
    auto blank = tableView.dequeueReusableCellWithIdentifier("TLOtherOrderCell");
    // The blank row has a reuse identifier of its own, so it is never mixed up with the cards.
    if (!blank) {
        blank = std::make_shared<UITableViewCell>();
        blank->initWithStyle(UITableViewCellStyle::Default, "TLOtherOrderCell");
        blank->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    return blank;
}

double TLMovieOrderListVC::heightOf(const TLOrderListItem& order) const
{
    if (order.orderType == 2)
        return TLXuanZuoOrderCell::heightForOrder(order);
    if (order.orderType == 3)
        return TLDuiHuanQuanOrderCell::heightForOrder(order);
    // Other kinds are measured like a voucher without its validity line: fixed parts of 92, so
    // texts of 20 and 17 give 129.
    auto line = firstVoucher(order);
    float height = static_cast<float>(TLXuanZuoOrderCell::wrappedHeight(line ? line->productName : "", 17, 250)) + 17
        + 5 + static_cast<float>(TLXuanZuoOrderCell::wrappedHeight(line ? line->cinemaName : "", 14, 290)) + 5 + 45
        + 20;
    return std::ceil(height);
}

void TLMovieOrderListVC::openDetail(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath)
{
    if (order->orderType == 2)
        TLXuanZuoOrderVC::openDetail(order, indexPath);
    else if (order->orderType == 3)
        TLDuiHuanQuanOrderVC::openDetail(order, indexPath);
}

// The order's own type picks the pay screen; for types other than 2 and 3 nothing happens.
void TLMovieOrderListVC::openPay(const TLOrderListItem& order)
{
    if (order.orderType == 2)
        TLXuanZuoOrderVC::openPay(order);
    else if (order.orderType == 3)
        TLDuiHuanQuanOrderVC::openPay(order);
}
