/*
 * Builds the showtime sheet as a title bar over a table of two one-row sections, the date strip
 * and the showtimes. selectPaiQi ties them together: the row height, the header and the page shown
 * are derived from it when the table reloads. A date chosen in the strip arrives at
 * paiqiDateIndex, which stores it and reloads; a swipe between pages arrives at
 * scllorViewScllorToIndex, which moves the strip. Showtime taps and the close button go on to the
 * delegate, which may be gone by then.
 */
#include "src/cinema/seats/TLCinimaChangCiView.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/foundation/Date.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLCinimaChangCiView)

namespace {

constexpr const char* dateCellID = "XuanZuoDateCell";
constexpr const char* showtimeCellID = "XuanZuoTimeCell";

double switcherScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

}

// The dates and the chosen index are stored before the table gets its data source, because the
// table's questions are answered from them.
void TLCinimaChangCiView::initWithFrame(
    const CGRect& frame, const std::vector<Ref<TLPaiQiListItem>>& dates, std::int32_t selected)
{
    UIView::initWithFrame(frame);
    paiQiListArray = dates;
    selectPaiQi = selected;
    double width = frame.size.width;
    setBackgroundColor(UIColor::whiteColor());

    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRectMake(0, 0, width, titleHeight));
    title->setText("更改场次");
    title->setFont(UIFont::boldSystemFontOfSize(16));
    title->setTextAlignment(NSTextAlignment::Center);
    addSubview(title);
    auto close = UIButton::buttonWithType(UIButtonType::Custom);
    close->setFrame(CGRectMake(width - 31, 13, 23, 23));
    close->setImage(UIImage::imageNamed("address4_guanbi.png"), UIControlState::Normal);
    close->addTarget(self<TLCinimaChangCiView>(), &TLCinimaChangCiView::CloseCurrentView, UIControlEvents::TouchUpInside);
    addSubview(close);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, titleHeight - 0.5, width, 0.5));
    line->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    addSubview(line);

    paiTableView = std::make_shared<UITableView>();
    // The table takes what the title leaves of 0.6 of the screen: 430 points on a screen 800 high.
    paiTableView->initWithFrame(
        CGRectMake(0, titleHeight, width, 0.6 * switcherScreenHeight() - titleHeight), UITableViewStyle::Plain);
    paiTableView->setBackgroundColor(UIColor::colorWithWhite(242 / 255.0, 1));
    paiTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    paiTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLCinimaChangCiView>()));
    paiTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLCinimaChangCiView>()));
    addSubview(paiTableView);
}

// A short day still gets a row that nearly fills the table. On a screen 800 high the least is 380:
// eight showtimes need 368 and get 380, nine need 414 and get 414.
double TLCinimaChangCiView::showtimeRowHeight(size_t showtimes, double screenHeight)
{
    double least = 0.6 * screenHeight - 100;
    double needed = static_cast<double>(showtimes) * showtimeHeight;
    return needed > least ? needed : least;
}

// A null day counts as no showtimes, which leaves the row at its least height and removes the
// header.
size_t TLCinimaChangCiView::selectedShowtimeCount() const
{
    auto day = objectAtindex::objectAtIndexOverstep(paiQiListArray, selectPaiQi);
    return day ? day->foretellList.size() : 0;
}

Ref<UITableViewCell> TLCinimaChangCiView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    double width = frame().size.width;
    // A reused date cell goes back untouched, so the strip keeps its marked tab through a reload.
    // Its titles are read from paiQiListArray when the cell is made, not on later passes.
    if (indexPath.section() == 0) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(dateCellID);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, dateCellID);
            cell->setBackgroundColor(UIColor::clearColor());
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            dateScllor = std::make_shared<TLDateScllorVIew>();
            dateScllor->initWithFrame(CGRectMake(0, 0, width, dateRowHeight));
            dateScllor->setBackgroundColor(UIColor::clearColor());
            std::vector<std::string> titles;
            // A null day still adds an empty title, so that a tab's index remains the day's index
            // in paiQiListArray.
            for (const auto& day : paiQiListArray)
                titles.push_back(day ? Date::dayNameNow(day->showDate, day->showDateName) : std::string());
            dateScllor->setTitleArrayContent(titles);
            // The chosen date is marked before the strip reports to the panel: the table is being filled now.
            dateScllor->setScllorIndex(selectPaiQi);
            dateScllor->delegate = std::static_pointer_cast<TLDateScllorVIewDelegate>(self<TLCinimaChangCiView>());
            cell->contentView()->addSubview(dateScllor);
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLMainScllorViewCell>(tableView.dequeueReusableCellWithIdentifier(showtimeCellID));
    if (!cell) {
        cell = std::make_shared<TLMainScllorViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, showtimeCellID, UIColor::clearColor());
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->delegate = std::static_pointer_cast<TLMainScllorViewCellDelegate>(self<TLCinimaChangCiView>());
    }
    // Reused cells are filled again too, since this is how a reload after a date change brings in
    // the new date's showtimes.
    cell->setContent(paiQiListArray, selectPaiQi, false);
    return cell;
}

std::optional<CGFloat> TLCinimaChangCiView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return dateRowHeight;
    return showtimeRowHeight(selectedShowtimeCount(), switcherScreenHeight());
}

// The condition must stay the same as in tableViewViewForHeaderInSection, and the 25 must match
// the height of the header made there.
std::optional<CGFloat> TLCinimaChangCiView::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 1 && selectedShowtimeCount() > 0 ? 25 : 0;
}

Ref<UIView> TLCinimaChangCiView::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section != 1 || selectedShowtimeCount() == 0)
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, frame().size.width, 25));
    header->setBackgroundColor(ControlStyle::rgbColor(251, 219, 220));
    auto note = std::make_shared<UILabel>();
    note->initWithFrame(CGRectMake(15, 5, 250, 15));
    note->setText("提示：带“降”图标为途洛活动价");
    note->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    note->setFont(UIFont::systemFontOfSize(12));
    note->setBackgroundColor(UIColor::clearColor());
    header->addSubview(note);
    return header;
}

void TLCinimaChangCiView::paiqiDateIndex(std::int32_t index)
{
    // Stored before the reload, because the row height, the header and the cell are worked out
    // from it.
    selectPaiQi = index;
    if (paiTableView)
        paiTableView->reloadData();
}

// selectPaiQi is left alone here; paiqiDateIndex is where a new date is stored. The strip is null
// until the table has asked for the date cell.
void TLCinimaChangCiView::scllorViewScllorToIndex(std::int32_t index)
{
    if (dateScllor)
        dateScllor->setScllorIndex(index);
}

// A null day, a null showtime or a lost delegate ends the tap without a report.
void TLCinimaChangCiView::selectSetTabIndex(std::int32_t dateIndex, std::int32_t row)
{
    auto day = objectAtindex::objectAtIndexOverstep(paiQiListArray, dateIndex);
    auto showtime = day ? objectAtindex::objectAtIndexOverstep(day->foretellList, row) : nullptr;
    auto listener = delegate.lock();
    if (!showtime || !listener)
        return;
    // Keeps the panel alive through the call, since the delegate may drop it in response.
    auto protectedSelf = self<TLCinimaChangCiView>();
    listener->reflashZuoWeiView(showtime->foretellID, day->showDateName, selectPaiQi);
}

void TLCinimaChangCiView::CloseCurrentView(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->closeCurrentView();
}
