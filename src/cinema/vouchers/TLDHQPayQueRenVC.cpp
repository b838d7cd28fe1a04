/*
 * Builds the pay confirmation of a voucher order on top of the seat order's pay screen. showOrder
 * turns detailItem into four cells, and the table methods below rely on the order of those cells,
 * since a section number picks both the row height and the header band. The footer under the rows
 * is shared: showOrder puts the pay limit there and keepRefusal replaces it with the store's
 * words. The hidden time cell holds a timer, which is stopped before the cell is replaced and
 * before the screen is left.
 */
#include "src/cinema/vouchers/TLDHQPayQueRenVC.h"

#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/orders/ChoosePayWayCell.h"
#include "src/cinema/orders/DuiHuanQuanDetailCell.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/XuanZuoDetailCell.h"
#include "src/cinema/orders/XuanZuoTimeCell.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>

// Two members answer to keys spelled differently from their names: orderID is set through
// "orderId" and fromOrdersy through "fromordersy". Renaming a key breaks whoever fills the screen
// by that key.
TULO_REGISTER_CLASS(TLDHQPayQueRenVC, ::RegistrationDetail::property<&Self::orderID>("orderId"),
    TULO_PROPERTY(siteOrderNo), ::RegistrationDetail::property<&Self::fromOrdersy>("fromordersy"),
    TULO_PROPERTY(strLastVPageName))

namespace {

// A line under the rows, in the page's grey.
Ref<UIView> footerLine(const std::string& text)
{
    // The text is inset 15 points on both sides, so a 375 point wide screen leaves it 345 points.
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 40));
    footer->setBackgroundColor(UIColor::clearColor());
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, 0, width - 30, 40));
    label->setTextColor(UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1));
    label->setFont(UIFont::systemFontOfSize(13));
    // The store's words of a refusal may take two lines.
    label->numberOfLines = 2;
    label->setText(text);
    footer->addSubview(label);
    return footer;
}

// The order's pay limit as the store keeps it: the moment it cancels the order unpaid ("yyyy-MM-dd HH:mm:ss", shown to
// the minute). Nothing when the store named none.
Ref<UIView> limitFooter(const std::string& cancelOrderDate)
{
    // "yyyy-MM-dd HH:mm" is 16 characters long, so the cut below drops the seconds. A shorter text
    // has no full minute to show and gives no footer at all.
    if (cancelOrderDate.size() < 16)
        return nullptr;
    return footerLine("请在" + cancelOrderDate.substr(0, 16) + "前付款，未付款订单将被取消");
}

}

// Rebuilds the whole page from detailItem, so it can run again for a reloaded order. The former
// time cell has to be stopped first, because the assignment below drops this screen's only handle
// on its timer.
void TLDHQPayQueRenVC::showOrder()
{
    // Only the first product fills the voucher row and names the product in the tracking call. It
    // may be null, and both uses below allow for that.
    auto product = detailItem->productList.empty() ? nullptr : detailItem->productList.front();
    if (_timeCell)
        _timeCell->stopTimer();
    // The time left is kept but not shown: a voucher order has no countdown on this screen.
    _timeCell = std::make_shared<XuanZuoTimeCell>();
    _timeCell->initWithStyle(UITableViewCellStyle::Default, "", detailItem->daojishi, {}, false);
    _timeCell->setHidden(true);
    auto vouchers = std::make_shared<DuiHuanQuanDetailCell>();
    vouchers->initWithStyle(UITableViewCellStyle::Default, "DuiHuanQuanDetailCell");
    // The voucher row takes a product by reference, so an order without one is shown through this
    // empty item while the phone still appears.
    TLProductitem blank;
    vouchers->senContentyingPiaoInfo(product ? *product : blank, detailItem->mobile);
    auto platforms = std::make_shared<ChoosePayWayCell>();
    platforms->initWithStyle(UITableViewCellStyle::Default, "ChoosePayWayCell");
    platforms->payTypeIndex = zhifustyleSelect;
    auto summary = ZhiFuXinXiCell::summaryCell(detailItem, 1, 0);
    // The position in this list is the section the table methods count on: 0 the hidden time, 1
    // the vouchers, 2 the pay platforms, 3 the summary. Moving a cell means changing the heights
    // and headers below too.
    cellArray = { _timeCell, vouchers, platforms, summary };
    // Setting the footer again also takes away a refusal kept from before, even when the order
    // names no limit and the footer becomes null.
    payTableView->setTableFooterView(limitFooter(detailItem->cancelOrderDate));
    payTableView->reloadData();

    totalLabel->setAttributedText(OrderScreenParts::amountToPay(detailItem->total, "¥"));

    long count = 0;
    // The quantity reported covers all lines, not just the first; a null line adds nothing, so
    // quantities 2, null and 3 report 5.
    for (const auto& line : detailItem->productList)
        count += line ? line->productQuantity : 0;
    TLMovieBCLCode::movieDuiHuanQuanPayQueRenOrder(Json(orderID), product ? product->productID : std::string(),
        Json(detailItem->payTypeName), Json(strLastVPageName), count, Decimal::fromString(detailItem->productTotal));
    // openPaySuccess later hands this name on as the page the user came from.
    strPageName = voucherPageName;
}

// May be called before the table exists, in which case the words are dropped. Otherwise they take
// the footer's place until showOrder runs again.
void TLDHQPayQueRenVC::keepRefusal(const std::string& words)
{
    if (payTableView)
        payTableView->setTableFooterView(footerLine(words));
}

void TLDHQPayQueRenVC::openPaySuccess()
{
    MovieScreens::push(navigationController(), "TLPaySuccessVC",
        { { "paySuccessType", Value(2) }, { "orderId", Value(orderID) }, { "strLastVPageName", Value(strPageName) },
            { "strPaidBy", Value(_paidBy) } });
}

// Leaves at once without asking the user anything. The timer is stopped first so that the hidden
// cell doesn't go on counting for a page that is gone.
void TLDHQPayQueRenVC::btnClickBack(UIControl&)
{
    if (_timeCell)
        _timeCell->stopTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Hiding the time cell doesn't free its space, since the table reserves whatever height is given
// here; the zero closes the gap. Other sections keep the base's heights.
std::optional<CGFloat> TLDHQPayQueRenVC::tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return 0;
    return TLXZPayQueRenVC::tableViewHeightForRowAtIndexPath(table, indexPath);
}

// Only the platforms and the summary have a band above them, 40 and 20 points high. These heights
// must agree with the views returned below, which are null for sections 0 and 1.
std::optional<CGFloat> TLDHQPayQueRenVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 2 ? 40 : section == 3 ? 20 : 0;
}

// Translates this page's section numbers into the base's: 2 asks for the base's header 1, and 3
// for its header 0.
Ref<UIView> TLDHQPayQueRenVC::tableViewViewForHeaderInSection(UITableView& table, long section)
{
    if (section < 2)
        return nullptr;
    // The base's bands: the platform title over its rows, a plain band over the summary.
    return TLXZPayQueRenVC::tableViewViewForHeaderInSection(table, section == 2 ? 1 : 0);
}
