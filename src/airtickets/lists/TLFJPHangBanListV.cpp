/*
 * Shows the held store's rows in one table, telling cabin rows from flight rows by the store's
 * cwrange. A tap on a flight goes through relistHBAndCWList, which changes the rows in the store,
 * so a reload has to follow. The header is built from dayPrice, dicLowB_E and strJP_todayInf when
 * the table asks for it, so the owner sets these before a reload. Cabin buttons, day taps and
 * scrolling are passed on to the weakly held delegate.
 */
#include "src/airtickets/lists/TLFJPHangBanListV.h"

#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFJPHangBanListV)

namespace {

// A low price as the reply gave it, a number or its text.
std::optional<double> priceNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        char* end = nullptr;
        auto text = value.get<std::string>();
        double number = std::strtod(text.c_str(), &end);
        // The whole text has to be a finite number: "480" gives 480, while "480x" and "inf" give
        // nothing. The test for an empty text is needed because strtod stops at its terminator and
        // would let it pass as 0.
        if (!text.empty() && end && *end == '\0' && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

}

void TLFJPHangBanListV::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // Between this line and the creation of the store the table may already ask for rows; the null
    // test in tableViewNumberOfRowsInSection answers 0 then.
    tabvTicketList = TLBTableView::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height), self());
    addSubview(tabvTicketList);
    modHBlistDB = std::make_shared<TLFJPSearchDB>();
    modHBlistDB->hb.clear();
}

void TLFJPHangBanListV::setModHBlistDB(const Ref<TLFJPSearchDB>& store)
{
    modHBlistDB = store;
    // The screen sorts and reads modHBlistDB without a null test, so nothing is turned into an
    // empty store.
    if (!modHBlistDB) {
        modHBlistDB = std::make_shared<TLFJPSearchDB>();
        modHBlistDB->hb.clear();
    }
    reloadTable();
}

void TLFJPHangBanListV::reloadTable() { tabvTicketList->reloadData(); }

long TLFJPHangBanListV::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return modHBlistDB ? static_cast<long>(modHBlistDB->viewListArray.size()) : 0;
}

Ref<TLFJPCangWeiMod> TLFJPHangBanListV::cabinAtRow(long row) const
{
    // Both ends of cwrange are cabin rows: with 3 and 5, rows 3, 4 and 5 can give a cabin and row
    // 2 is the flight they belong to. The size test guards against a range that reaches past the
    // rows.
    if (!modHBlistDB || !modHBlistDB->cwrange || row < modHBlistDB->cwrange->first || row > modHBlistDB->cwrange->second
        || row >= static_cast<long>(modHBlistDB->viewListArray.size()))
        return nullptr;
    return std::dynamic_pointer_cast<TLFJPCangWeiMod>(modHBlistDB->viewListArray[static_cast<size_t>(row)]);
}

Ref<TLFJPHangBanMod> TLFJPHangBanListV::openFlight() const
{
    if (!modHBlistDB || !modHBlistDB->cwrange)
        return nullptr;
    // A range that starts at row 0 gives -1 here, which counts as no open flight.
    long row = modHBlistDB->cwrange->first - 1;
    if (row < 0 || row >= static_cast<long>(modHBlistDB->viewListArray.size()))
        return nullptr;
    return std::dynamic_pointer_cast<TLFJPHangBanMod>(modHBlistDB->viewListArray[static_cast<size_t>(row)]);
}

Ref<UITableViewCell> TLFJPHangBanListV::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    long row = indexPath.row();
    // Cabin and flight cells have their own reuse identifiers, so a recycled cell comes back as
    // the class its branch casts to. The delegate is set again on recycled cells too.
    if (auto cabin = cabinAtRow(row)) {
        auto cell = std::dynamic_pointer_cast<TLFJPCangWeiCell>(table.dequeueReusableCellWithIdentifier("CWIdentify"));
        if (!cell) {
            cell = std::make_shared<TLFJPCangWeiCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "CWIdentify");
        }
        cell->delegate = std::static_pointer_cast<TLCangWeiCellDelegate>(self<TLFJPHangBanListV>());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setCangWeiAllInf(cabin);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLJFPHangBanCell>(
        table.dequeueReusableCellWithIdentifier(TLJFPHangBanCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLJFPHangBanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLJFPHangBanCell::reuseIdentifier);
    }
    cell->delegate = std::static_pointer_cast<TLJFPHangBanCellDelegate>(self<TLFJPHangBanListV>());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    Ref<TLFJPHangBanMod> flight;
    if (modHBlistDB && row >= 0 && row < static_cast<long>(modHBlistDB->viewListArray.size()))
        flight = std::dynamic_pointer_cast<TLFJPHangBanMod>(modHBlistDB->viewListArray[static_cast<size_t>(row)]);
    if (flight)
        cell->setHangBanAllInf(flight, modHBlistDB);
    return cell;
}

std::optional<CGFloat> TLFJPHangBanListV::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Uses the same test as the cell method, so that a row's height and its kind of cell agree. An
    // unfolded or folded flight therefore needs a reload to correct the heights below it.
    return cabinAtRow(indexPath.row()) ? cabinRowHeight : TLJFPHangBanCell::rowHeight;
}

std::optional<CGFloat> TLFJPHangBanListV::tableViewHeightForHeaderInSection(UITableView&, long)
{
    // The height comes from a virtual method, so a derived list can reserve more than the 50
    // points given here.
    return sectionHeaderHeight();
}

Ref<UIView> TLFJPHangBanListV::tableViewViewForHeaderInSection(UITableView&, long)
{
    // A new header is made for each request of the table, so texts written straight into an old
    // one are lost on reload; lasting values belong in the fields that writeValueToHeadView reads.
    headView = std::make_shared<TLFJPHangBanHeadV>();
    headView->initWithFrame(CGRectMake(0, 0, frame().size.width, headerViewHeight));
    headView->delegate = std::static_pointer_cast<LastAndNextButtonDelegate>(self<TLFJPHangBanListV>());
    writeValueToHeadView(*headView);
    return headView;
}

void TLFJPHangBanListV::writeValueToHeadView(TLFJPHangBanHeadV& header)
{
    // Has to come first: it clears the texts and switches off both day taps, so it would undo
    // whatever is written or allowed before it.
    header.emptyAllValue();
    auto lastday = JsonField::text(dicLowB_E, "lastday");
    auto tomorrow = JsonField::text(dicLowB_E, "tomorrow");
    if (!lastday.empty() && dayPrice.contains(lastday))
        header.labYesterdayPrice->setText("￥" + TLBMoneyCompute::readableAmount(dayPrice, lastday));
    if (!tomorrow.empty() && dayPrice.contains(tomorrow))
        header.labTomorrowPrice->setText("￥" + TLBMoneyCompute::readableAmount(dayPrice, tomorrow));
    // Dates of one fixed pattern compare as their texts; before the first low prices both taps are allowed.
    auto begin = JsonField::text(dicLowB_E, "begin");
    // With prices from the 10th to the 40th day, listing day 10 leaves the previous tap off, as
    // day 9 lies before the begin, and listing day 40 leaves the next tap off. An empty end needs
    // its own test, because an empty text sorts before any date.
    auto end = JsonField::text(dicLowB_E, "end");
    if (begin <= lastday)
        header.allowLastButton();
    if (end.empty() || end >= tomorrow)
        header.allowNextButton();
    header.labDeptdate->setText(strJP_todayInf);
    // The contains test comes before the brackets because reading a missing key of a mutable Json
    // object would insert it. A price that is no number leaves the label empty.
    if (auto today = dayPrice.contains("today") ? priceNumber(dayPrice["today"]) : std::nullopt) {
        header.labNowPrice->setText("￥" + TLBMoneyCompute::fixedPlaces(Decimal::fromDouble(*today), 0));
    }
}

std::optional<long> TLFJPHangBanListV::rowOfCell(const UITableViewCell& cell) const
{
    // Row numbers shift whenever cabins unfold, so the row is looked up from the cell at the
    // moment of the tap; a cell the table doesn't know gives nothing.
    auto indexPath = tabvTicketList->indexPathForCell(cell);
    return indexPath ? std::optional<long>(indexPath->row()) : std::nullopt;
}

void TLFJPHangBanListV::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Selecting a cabin row does nothing; cabins act through their cell's own callbacks.
    if (cabinAtRow(indexPath.row()))
        return;
    relistHBAndCWList(indexPath.row());
    reloadTable();
}

void TLFJPHangBanListV::currentCell(TLJFPHangBanCell& cell)
{
    auto row = rowOfCell(cell);
    if (!row)
        return;
    relistHBAndCWList(*row);
    reloadTable();
}

void TLFJPHangBanListV::relistHBAndCWList(long row)
{
    if (!modHBlistDB)
        return;
    if (auto range = modHBlistDB->cwrange) {
        // A tap on the open flight folds it and stops there.
        if (row == range->first - 1) {
            modHBlistDB->removeCWListFromHBList();
            return;
        }
        // The row was counted with the cabins still listed, so a row below them moves up by their
        // number. With cabins in rows 3 to 5, a tap on row 7 becomes 7 - 3 = 4 before they are
        // removed. Rows above the open flight keep their number.
        if (row > range->second)
            row -= range->second - range->first + 1;
        modHBlistDB->removeCWListFromHBList();
    }
    modHBlistDB->addCWListToHBListToIndex(row);
}

void TLFJPHangBanListV::tuiQianCW(TLFJPCangWeiCell& cell)
{
    auto row = rowOfCell(cell);
    // The cell may have left the table since the tap, so a missing row also ends as no cabin.
    auto cabin = row ? cabinAtRow(*row) : nullptr;
    auto flight = openFlight();
    // Rules belong to a cabin of the open flight; without both nothing is asked.
    if (!cabin || !flight)
        return;
    Json rules { { "cabinCode", cabin->zc }, { "flightNo", flight->hbh }, { "specialPolicyId", cabin->gyh },
        { "beginAirPort", flight->qfjc }, { "endAirPort", flight->ddjc } };
    if (auto listener = delegate.lock())
        listener->tuiQianClick(rules);
}

void TLFJPHangBanListV::yuDingCWToBuy(TLFJPCangWeiCell& cell)
{
    if (auto listener = delegate.lock())
        listener->yuDingClick(cell);
}

void TLFJPHangBanListV::lastDayPriceButtonClick()
{
    if (auto listener = delegate.lock())
        listener->lastDayButtonClick();
}

void TLFJPHangBanListV::nextDayPriceButtonClick()
{
    if (auto listener = delegate.lock())
        listener->nextDayButtonClick();
}

void TLFJPHangBanListV::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    // Scrolling is measured from the start of the drag, not from the last scroll event, so slow
    // movements add up.
    _dragStartOffset = scrollView.contentOffset().y;
}

void TLFJPHangBanListV::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The cast drops the fraction toward zero, so the bar hides from 21 points of upward drag and
    // returns from 41 points the other way; 20.9 counts as 20 and changes nothing. The gap between
    // the two limits keeps the bar from flickering.
    auto moved = static_cast<long>(scrollView.contentOffset().y - _dragStartOffset);
    auto listener = delegate.lock();
    if (!listener)
        return;
    if (moved > 20)
        listener->hiddenBottomButtonView();
    else if (moved < -40)
        listener->showBottomButtonView();
}
