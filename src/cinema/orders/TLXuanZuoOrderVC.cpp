/*
 * Loads orders page by page into orderArray, from which the table's cells, heights, taps and
 * payments are all served. startPage sends a request; requestFinished appends the reply or, when
 * _replacesRowsOnReply is set, puts it in place of the rows, then reloads the table and arms the
 * lapse timer. That timer and the app's return to the foreground both lead to
 * readAgainWhenPayable, which closes lapsed rows and asks for page 1 again. An order's new state
 * is written to the order first and to its card second, so a row built later agrees with it.
 */
#include "src/cinema/orders/TLXuanZuoOrderVC.h"

#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLCinemaOrderStatus.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/Date.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

TULO_REGISTER_CLASS(TLXuanZuoOrderCell)
TULO_REGISTER_CLASS(TLXuanZuoOrderVC)

namespace {

constexpr std::int32_t voucherOrderType = 3; // "orderType" of a voucher order; 2 is seat tickets.

CGSize listScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UILabel> cardLabel(const CGRect& frame, double size, const Ref<UIColor>& color)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(size));
    label->setTextColor(color);
    label->setBackgroundColor(UIColor::clearColor());
    // 0 lets the text wrap over as many lines as it needs; labels that must stay on one line set 1
    // afterwards.
    label->numberOfLines = 0;
    return label;
}

}

// The height limit of 100000 leaves only the width to constrain the text, so the result is the
// full wrapped height.
double TLXuanZuoOrderCell::wrappedHeight(const std::string& text, double size, double width)
{
    if (text.empty())
        return 0;
    return TextMetrics::sizeWithFont(
        text, UIFont::systemFontOfSize(size), CGSizeMake(width, 100000), NSLineBreakMode::ByWordWrapping)
        .height;
}

namespace {

// Null when the order has no product lines; callers put a blank TLProductitem in its place, so
// they can read its fields without further checks.
Ref<TLProductitem> firstLine(const TLOrderListItem& order)
{
    return order.productList.empty() ? nullptr : order.productList.front();
}

// A hall name that is empty or a single space counts as none, which avoids a trailing dash: the
// cinema name then stands alone.
std::string placeOf(const TLProductitem& line)
{
    bool noHall = line.hallName.empty() || line.hallName == " ";
    return noHall ? line.cinemaName : line.cinemaName + "-" + line.hallName;
}

}

// MARK: - The card

void TLXuanZuoOrderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::Gray;
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    double width = listScreenSize().width;
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto red = ControlStyle::rgbColor(239, 48, 48);
    backGroundView = std::make_shared<UIView>();
    backGroundView->initWithFrame(CGRectMake(0, 0, width, 150));
    backGroundView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(backGroundView);
    movieTitleLabel = cardLabel(CGRectMake(15, 17, width - 100, 20), 17, dark);
    movieAddressLabel = cardLabel(CGRectMake(15, 40, width - 30, 15), 14, dark);
    movieDateLabel = cardLabel(CGRectMake(15, 60, width - 30, 15), 14, dark);
    movieDetailLabel = cardLabel(CGRectMake(15, 80, width - 30, 15), 14, dark);
    paymentStateLabel = cardLabel(CGRectMake(width - 85, 20, 70, 15), 14, red);
    paymentStateLabel->numberOfLines = 1;
    paymentStateLabel->setTextAlignment(NSTextAlignment::Right);
    _priceCaption = cardLabel(CGRectMake(15, 120, 80, 15), 14, dark);
    _priceCaption->setText("订单金额 ：");
    orderPriceLabel = cardLabel(CGRectMake(85, 120, 80, 15), 14, red);
    orderPriceLabel->numberOfLines = 1;
    _dashes = cardLabel(CGRectMake(0, 100, width, 2), 12, ControlStyle::rgbColor(153, 153, 153));
    _dashes->numberOfLines = 1;
    _dashes->setLineBreakMode(NSLineBreakMode::ByClipping);
    // One dash for every 3 points of width, plus one: at 320 points that is 106 + 1 = 107 dashes.
    // ByClipping cuts a surplus at the label's edge instead of ending the row in an ellipsis.
    _dashes->setText(std::string(static_cast<size_t>(width / 3) + 1, '-'));
    payButton = TLBButton::getTypeB21WithFrame(CGRectMake(width - 75, 117, 65, 28),
        TLBControlAction { self<TLXuanZuoOrderCell>(), &TLXuanZuoOrderCell::payButtonClicked }, "去支付");
    for (const Ref<UIView>& part : std::initializer_list<Ref<UIView>> { movieTitleLabel, movieAddressLabel,
             movieDateLabel, movieDetailLabel, paymentStateLabel, _priceCaption, orderPriceLabel, _dashes, payButton })
        backGroundView->addSubview(part);
    _cardLine = OrderScreenParts::separatorLine(CGRectMake(0, 149, width, 1));
    backGroundView->addSubview(_cardLine);
    // Belongs to the content view, not to the white card: layOutLines puts it at the bottom of the
    // cell, below the 20-point gap that follows the card, while _cardLine closes the card itself.
    _footLine = OrderScreenParts::separatorLine(CGRectMake(0, 149, width, 1));
    _footLine->tag = 1000;
    contentView()->addSubview(_footLine);
}

// Adds four measured texts to 102 points of fixed margins and rows (17 + 5 + 5 + 5 + 5 + 45 + 20),
// then rounds up to a whole point. Texts totalling 71.5 points give 173.5, so 174. It is static
// and needs no cell, because the table asks for heights by order.
double TLXuanZuoOrderCell::heightForOrder(const TLOrderListItem& order)
{
    auto line = firstLine(order);
    TLProductitem blank;
    const TLProductitem& product = line ? *line : blank;
    float height = static_cast<float>(wrappedHeight(product.productName, 17, 250)) + 17 + 5
        + static_cast<float>(wrappedHeight(product.cinemaName + "-" + product.hallName, 14, 290)) + 5
        + static_cast<float>(wrappedHeight(product.foretellShowDate, 14, 290)) + 5
        + static_cast<float>(wrappedHeight(
            std::to_string(product.productQuantity) + "张(" + product.seatName + ")", 14, 290))
        + 5 + 45 + 20;
    return std::ceil(height);
}

// Fills a new or a reused card, so it must set everything that an earlier order may have changed,
// the pay button's visibility included: showEnded hides that button and nothing else brings it
// back. A null order, passed for a row outside the list, gives a card with blank texts and no
// button.
void TLXuanZuoOrderCell::setContent(const Ref<TLOrderListItem>& order)
{
    double width = listScreenSize().width;
    auto line = order ? firstLine(*order) : nullptr;
    TLProductitem blank;
    const TLProductitem& product = line ? *line : blank;
    movieTitleLabel->setText(product.productName);
    movieAddressLabel->setText(placeOf(product));
    movieDetailLabel->setHidden(false);
    // When getTimeType yields no value, the showtime is displayed just as it was received.
    movieDateLabel->setText(
        Date::getTimeType(product.foretellShowDate, "yyyy年MM月dd日 HH:mm").value_or(product.foretellShowDate));
    movieDetailLabel->setText(std::to_string(product.productQuantity) + "张（" + product.seatName + "）");
    orderPriceLabel->setText("¥" + TLBMoneyCompute::twoPlacesOrUnknown(order ? order->productTotal : std::string())
        + "（" + std::to_string(product.productQuantity) + "张）");
    paymentStateLabel->setText(order ? order->payStateStr : std::string());
    payButton->setHidden(!order || !order->canBePaid());

    // Must come after the texts are set, since the layout measures what the labels hold at that
    // moment.
    layOutLines({ { movieTitleLabel, width - 100 }, { movieAddressLabel, width - 100 }, { movieDateLabel, width - 30 },
        { movieDetailLabel, width - 30 } });
}

// Stacks the lines from 17 points down and hangs everything else from the bottom of the last one.
// With heights 20, 17, 17 and 17 the tops are 17, 42, 64 and 86; the last line ends at 103, the
// dashes sit at 113, the card is 158 high and the cell 178. A line with no text takes no height
// but still adds its 5-point gap.
void TLXuanZuoOrderCell::layOutLines(const std::vector<std::pair<Ref<UILabel>, double>>& lines)
{
    double width = listScreenSize().width;
    double top = 17;
    for (size_t index = 0; index < lines.size(); ++index) {
        const auto& [label, labelWidth] = lines[index];
        // The first line is measured at size 17 and the others at 14. These must match the fonts
        // given to the labels in initWithStyle, or the text is cut or leaves a gap.
        double height = wrappedHeight(label->text(), index == 0 ? 17 : 14, labelWidth);
        label->setFrame(CGRectMake(15, top, labelWidth, height));
        top += height + 5;
    }
    double dashesTop = lines.empty() ? 17 : CGRectGetMaxY(lines.back().first->frame()) + 10;
    _dashes->setFrame(CGRectMake(0, dashesTop, width, 2));
    _priceCaption->setFrame(CGRectMake(15, dashesTop + 2, 80, 45));
    orderPriceLabel->setFrame(CGRectMake(85, dashesTop + 2, width - 165, 45));
    payButton->setFrame(CGRectMake(width - 75, dashesTop + 6, 65, 32));
    double cardHeight = std::ceil(dashesTop + 45);
    backGroundView->setFrame(CGRectMake(0, 0, width, cardHeight));
    _cardLine->setFrame(CGRectMake(0, cardHeight - 1, width, 1));
    auto frame = this->frame();
    frame.size.height = cardHeight + 20;
    setFrame(frame);
    _footLine->setFrame(CGRectMake(0, frame.size.height - 1, width, 1));
}

void TLXuanZuoOrderCell::setFootLineHidden(bool hidden) { _footLine->setHidden(hidden); }

void TLXuanZuoOrderCell::showEnded(const TLOrderListItem& order)
{
    paymentStateLabel->setText(order.payStateStr);
    payButton->setHidden(true);
}

// Sends the row, not the order, so indexPath has to be set again each time the card is reused;
// tableViewCellForRowAtIndexPath does that. If the listener is gone the tap does nothing.
void TLXuanZuoOrderCell::payButtonClicked(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->clickPayButton(static_cast<std::int32_t>(indexPath.row()));
}

// MARK: - The list

TLXuanZuoOrderVC::~TLXuanZuoOrderVC()
{
    // The observer, the timer and the request can all call back later, so each is ended along with
    // the screen.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (lapseTimer)
        lapseTimer->invalidate();
    if (orderListRequest)
        orderListRequest->cancelRequest();
}

void TLXuanZuoOrderVC::readAgainWhenPayable()
{
    // isViewLoaded is asked first so that view() is not touched before there is one. A view
    // without a window is not on display, for example under a pushed detail, and then nothing is
    // read.
    if (!isViewLoaded() || !view()->window())
        return;
    // Tests whether a remaining time exists, not whether it is above zero: a value of 0 or less
    // counts too, so an order that has just lapsed can still bring about the read.
    bool holdsPayable = std::any_of(orderArray.begin(), orderArray.end(),
        [](const Ref<TLOrderListItem>& order) { return order && order->secondsLeftToPay(); });
    if (!holdsPayable)
        return;
    // What lapsed closes at once; the rows shown stay until the store's list replaces them.
    closeLapsedRows();
    // Set before the request starts and used up by the first matching reply, which then clears the
    // old rows instead of adding page 1 below them.
    _replacesRowsOnReply = true;
    startPage(1, false);
}

void TLXuanZuoOrderVC::closeLapsedRows()
{
    for (size_t row = 0; row < orderArray.size(); ++row) {
        auto& shown = *orderArray[row];
        // Only orders still marked as waiting but no longer payable are closed; paid, cancelled or
        // already closed ones keep their state.
        if (shown.orderStatus != static_cast<std::int32_t>(TLCinemaOrderStatus::WaitingForPayment) || shown.canBePaid())
            continue;
        shown.setOrderStatus(static_cast<std::int32_t>(TLCinemaOrderStatus::ClosedOnExpiry));
        // The cast gives null when the table has no card for the row, as for one scrolled out of
        // sight. The order itself is already changed, so its card comes out right when it is next
        // built.
        if (auto card = std::dynamic_pointer_cast<TLXuanZuoOrderCell>(
                xuanZuoTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(static_cast<long>(row), 0))))
            card->showEnded(shown);
    }
}

// Arms one timer for the order that lapses soonest. With 300, 45 and -2 seconds left, -2 is passed
// over, 45 is taken and the timer fires after 46. It does not repeat: the next successful reply
// calls this again, and the old timer is dropped first because its time belonged to the earlier
// list.
void TLXuanZuoOrderVC::scheduleLapseRead()
{
    if (lapseTimer)
        lapseTimer->invalidate();
    lapseTimer = nullptr;
    std::optional<double> first;
    for (auto& order : orderArray) {
        auto left = order ? order->secondsLeftToPay() : std::nullopt;
        if (left && *left > 0 && (!first || *left < *first))
            first = left;
    }
    if (!first)
        return;
    // Held weakly so that a pending timer does not keep a closed screen alive.
    WeakRef<TLXuanZuoOrderVC> weakSelf = self<TLXuanZuoOrderVC>();
    lapseTimer = NSTimer::scheduledTimerWithTimeInterval(*first + 1, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->readAgainWhenPayable();
    });
}

// 0 orders held give page 1, 20 give page 3, and 25 give page 4: pages 1 and 2 were full, and page
// 3 brought the last 5. The 10 here must stay equal to the pageSize set in startPage.
long long TLXuanZuoOrderVC::nextPageIndex(size_t held)
{
    auto count = static_cast<long long>(held);
    return count / 10 + (count % 10 == 0 ? 1 : 2);
}

void TLXuanZuoOrderVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    auto size = listScreenSize();
    createNavBarViewWithTitle(screenTitle());
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLXuanZuoOrderVC>(), &TLXuanZuoOrderVC::btnClickBack });
    xuanZuoTableView = TLBTableView::getWithFrame(
        CGRectMake(0, 64, size.width, size.height - 64), self<TLXuanZuoOrderVC>(), UITableViewStyle::Plain);
    xuanZuoTableView->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    xuanZuoTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    xuanZuoTableView->setFuncIsPullDownValid(false, true);
    view()->addSubview(xuanZuoTableView);
    WeakRef<TLXuanZuoOrderVC> weakSelf = self<TLXuanZuoOrderVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLXuanZuoOrderVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->readAgainWhenPayable();
        });
    // Comes last because requestFinished and requestFail use xuanZuoTableView without a null
    // check.
    initRequest();
}

void TLXuanZuoOrderVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Cancels the request before it, so the screen waits for one page at a time. Without withIndicator
// no view is given for the progress display, which suits reads made while rows are on show.
void TLXuanZuoOrderVC::startPage(long long pageIndex, bool withIndicator)
{
    if (orderListRequest)
        orderListRequest->cancelRequest();
    orderListRequest = std::make_shared<TLOrderListRequest>();
    if (withIndicator)
        orderListRequest->setNetHUDShowView(view());
    orderListRequest->param->pageIndex = pageIndex;
    orderListRequest->param->pageSize = 10;
    // Runs after the page fields are filled, so an override of fillQuery adds to a finished query
    // and could also change the page or its size.
    fillQuery(*orderListRequest->param);
    orderListRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXuanZuoOrderVC>()));
}

// Empties the array at once, so the reply needs no replacing and the flag is cleared; the reply is
// simply added to an empty list.
void TLXuanZuoOrderVC::initRequest()
{
    _replacesRowsOnReply = false;
    orderArray.clear();
    startPage(1, true);
}

void TLXuanZuoOrderVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() != PullRefreshView::pullUp)
        return;
    startPage(nextPageIndex(orderArray.size()), false);
}

void TLXuanZuoOrderVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // Keeps the screen alive until the method ends, even if something called on the way releases
    // the last other reference.
    auto protectedSelf = self<TLXuanZuoOrderVC>();
    request.isLoading = false;
    hiddenNoNetView();
    // A reply counts only if its method is that of the current list request; for others just the
    // loading flag and the no-network view are reset.
    if (!orderListRequest || request.method != orderListRequest->method)
        return;
    auto model = std::make_shared<TLOrderListModel>();
    model->initWithJSON(result);
    // exchange reads the flag and clears it in one step, so one reply replaces the rows and the
    // pages after it are appended.
    if (std::exchange(_replacesRowsOnReply, false))
        orderArray.clear();
    orderArray.insert(orderArray.end(), model->itemArray.begin(), model->itemArray.end());
    if (xuanZuoTableView->pullUpView)
        xuanZuoTableView->pullUpView->setHasMore(model->hasMore);
    xuanZuoTableView->reloadData();
    xuanZuoTableView->didLoadFinish();
    scheduleLapseRead();
    auto size = listScreenSize();
    // Judged by all the orders held, not by this page: an empty later page leaves the rows on
    // show.
    if (orderArray.empty())
        showEmptyViewForText(emptyMessage(), CGRectMake(0, 64, size.width, size.height - 64));
    else
        hiddenEmptyView();
}

// The orders already held stay as they are; ending the table's loading state lets the user pull
// again.
void TLXuanZuoOrderVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    request.isLoading = false;
    xuanZuoTableView->didLoadFinish();
    reLoadButtonClicked = false;
}

void TLXuanZuoOrderVC::fillQuery(TLOrderListParam& query) const { query.orderType = 2; }

Ref<UITableViewCell> TLXuanZuoOrderVC::cellForOrder(UITableView& tableView, const Ref<TLOrderListItem>& order)
{
    auto cell = std::dynamic_pointer_cast<TLXuanZuoOrderCell>(tableView.dequeueReusableCellWithIdentifier("TLXuanZuoOrderCell"));
    if (!cell) {
        cell = std::make_shared<TLXuanZuoOrderCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLXuanZuoOrderCell");
        // The listener is set just once, when the card is made, because reused cards come from
        // this screen's own table. The content is set on every use.
        cell->setDelegate(std::static_pointer_cast<TLXuanZuoOrderDelegate>(self<TLXuanZuoOrderVC>()));
    }
    cell->setContent(order);
    return cell;
}

double TLXuanZuoOrderVC::heightOf(const TLOrderListItem& order) const { return TLXuanZuoOrderCell::heightForOrder(order); }

Ref<UITableViewCell> TLXuanZuoOrderVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // initRequest empties orderArray without reloading the table, so a row can be asked for that
    // is no longer held. It gets a card for a null order, and a height of 0.
    auto cell = cellForOrder(tableView, row < orderArray.size() ? orderArray[row] : nullptr);
    if (auto card = std::dynamic_pointer_cast<TLXuanZuoOrderCell>(cell)) {
        card->setIndexPath(indexPath);
        // The last row goes without the foot line, as no card follows it.
        card->setFootLineHidden(row + 1 == orderArray.size());
    }
    return cell;
}

std::optional<CGFloat> TLXuanZuoOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    return row < orderArray.size() ? heightOf(*orderArray[row]) : 0;
}

void TLXuanZuoOrderVC::markCancelled(const Ref<UITableView>& table, const NSIndexPath& indexPath, TLOrderListItem& order)
{
    // The state too, not its text alone: a row built again for the order (scrolled back into sight) offers no payment.
    order.setOrderStatus(static_cast<std::int32_t>(TLCinemaOrderStatus::Cancelled));
    order.payStatus = 9;
    // The table may be gone by the time a cancel block runs; the order has been updated by then
    // and only the card is left out.
    if (!table)
        return;
    if (auto card = std::dynamic_pointer_cast<TLXuanZuoOrderCell>(table->cellForRowAtIndexPath(indexPath)))
        card->showEnded(order);
}

void TLXuanZuoOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= orderArray.size())
        return;
    openDetail(orderArray[row], indexPath);
}

// The block owns the order but holds the table weakly. It can therefore mark the order even after
// orderArray was refilled, without keeping the table alive. The index path is the one from when
// the detail was opened.
std::function<void()> TLXuanZuoOrderVC::cancelBlockFor(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath) const
{
    WeakRef<UITableView> weakTable = xuanZuoTableView;
    return [weakTable, indexPath, order] { markCancelled(weakTable.lock(), indexPath, *order); };
}

void TLXuanZuoOrderVC::openDetail(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath)
{
    auto detail = std::make_shared<TLXuanZuoDetailVC>();
    detail->orderID = order->orderID;
    // Set before the push, so the detail has it from the start. No delegate is set here, so the
    // end of this order comes back through the block and not through xuanZuoCancelOrder.
    detail->cancelOrderBlock = cancelBlockFor(order, indexPath);
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}

void TLXuanZuoOrderVC::openPay(const TLOrderListItem& order)
{
    // The screen and its parameters are named by strings, so the compiler does not catch a renamed
    // class or key.
    MovieScreens::push(navigationController(), "TLXZPayQueRenVC",
        { { "orderID", Value(order.orderID) }, { "siteOrderNo", Value(order.siteOrderNo) },
            { "fromOrdersy", Value(0LL) } });
}

void TLXuanZuoOrderVC::clickPayButton(std::int32_t row)
{
    // The row comes from a card's stored index path, which can be older than the list, hence the
    // check at both ends.
    if (row < 0 || static_cast<size_t>(row) >= orderArray.size())
        return;
    auto& order = *orderArray[static_cast<size_t>(row)];
    // The list is the store's word of when it was read: an order whose time to pay ran out since is closed, and no
    // cashier opens for it.
    if (!order.canBePaid()) {
        // Every order of the list whose time ran out is closed with it: the toast says so of the list's orders, and
        // none of them may go on offering 去支付.
        closeLapsedRows();
        // closeLapsedRows passes over an order that cannot be paid yet is not marked as waiting
        // for payment; this takes the button off its card too. Items are compared by pointer, so
        // another row with the same order id is not touched.
        for (size_t other = 0; other < orderArray.size(); ++other) {
            if (orderArray[other].get() != &order)
                continue;
            if (auto card = std::dynamic_pointer_cast<TLXuanZuoOrderCell>(xuanZuoTableView->cellForRowAtIndexPath(
                    NSIndexPath::indexPathForRow(static_cast<long>(other), 0))))
                card->showEnded(order);
        }
        // A voucher order is closed without a toast; the other kinds show the text that the detail
        // screen uses for an expired order.
        if (order.orderType != voucherOrderType)
            MovieToast::show(TLXuanZuoDetailVC::expiredTitle);
        return;
    }
    openPay(order);
}

// Finds the order by its id, marks the first match and stops; an unknown id changes nothing.
void TLXuanZuoOrderVC::markEnded(const std::string& orderID, bool setPayStatus)
{
    for (size_t row = 0; row < orderArray.size(); ++row) {
        auto& order = *orderArray[row];
        if (order.orderID != orderID)
            continue;
        // Kept because markCancelled overwrites payStatus with 9. With setPayStatus false a
        // payStatus of 1 becomes 9 and is then put back to 1, while the order's state and its card
        // stay cancelled.
        auto payStatus = order.payStatus;
        order.setOrderStatus(9);
        markCancelled(xuanZuoTableView, NSIndexPath::indexPathForRow(static_cast<long>(row), 0), order);
        if (!setPayStatus)
            order.payStatus = payStatus;
        return;
    }
}

void TLXuanZuoOrderVC::xuanZuoCancelOrder(const std::string& orderID) { markEnded(orderID, true); }
