/*
 * Shows the showtimes of several dates as pages side by side, each a table that does not scroll
 * itself or a placeholder. setContent either rebuilds the pages or only moves to one and fits the
 * height to it. The cell is data source and delegate for the tables and finds a table's showtimes
 * through its tag, the date's index in paiQiDateArray. Swipes to another page and taps on buying
 * go to the weakly held delegate by index.
 */
#include "src/cinema/cinemas/TLMainScllorViewCell.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/cinemas/TLYngYuanDetailCell.h"
#include "src/cinema/core/TLBaseMovieVC.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLMainScllorViewCell)

namespace {

CGSize pagesScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// Scales with the screen: 200 points at a height of 480, about 237 at 568.
double leastPageHeight() { return pagesScreenSize().height * 200 / 480; }

// The result points into an item owned by the dates list, so it is valid only while that list
// keeps the item. Null means there is no date at the index, which differs from a date with an
// empty list.
const std::vector<Ref<TLPaiQiItem>>* showtimesOf(const std::vector<Ref<TLPaiQiListItem>>& dates, long index)
{
    auto date = objectAtindex::objectAtIndexOverstep(dates, index);
    return date ? &date->foretellList : nullptr;
}

}

void TLMainScllorViewCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<UIColor>& color)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    auto size = pagesScreenSize();
    mainScllorView = std::make_shared<UIScrollView>();
    // This height only lasts until the first setContent, which sets it from the chosen date.
    mainScllorView->initWithFrame(CGRectMake(0, 0, size.width, size.height - 280));
    mainScllorView->setBackgroundColor(color);
    mainScllorView->pagingEnabled = true;
    // The pages and the tables share this delegate, so scroll callbacks have to check which view
    // they come from.
    mainScllorView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLMainScllorViewCell>()));
    contentView()->addSubview(mainScllorView);
}

CGFloat TLMainScllorViewCell::pageHeight(const std::vector<Ref<TLPaiQiListItem>>& dates, long index)
{
    auto showtimes = showtimesOf(dates, index);
    double needed = showtimes ? static_cast<double>(showtimes->size()) * TLYngYuanDetailCell::rowHeight : 0;
    // The tables do not scroll, so a page must be high enough for all its rows. A date with few or
    // no showtimes still gets the least height.
    return std::max(needed, leastPageHeight());
}

void TLMainScllorViewCell::setContent(const std::vector<Ref<TLPaiQiListItem>>& dates, std::int32_t index, bool refresh)
{
    paiQiDateArray = dates;
    double width = mainScllorView->frame().size.width;
    auto chosen = showtimesOf(dates, index);
    bool chosenHasShowtimes = chosen && !chosen->empty();
    // Pages are rebuilt on refresh, or when there is at most one page and the chosen date has
    // showtimes, as on the first fill or after a lone placeholder. Otherwise existing pages are
    // only moved: with three pages 320 wide, index 2 sets the offset to 640 and takes over that
    // date's height. The tables are not reloaded on this path, so a caller with new dates has to
    // pass refresh.
    if (!refresh && !(SubViewArray.size() <= 1 && chosenHasShowtimes)) {
        double height = pageHeight(dates, index);
        mainScllorView->setFrame(CGRectMake(0, 0, pagesScreenSize().width, height));
        mainScllorView->setContentOffset(CGPointMake(index * width, 0));
        // The content gets the same height as the frame, so the pages move sideways only.
        mainScllorView->setContentSize(CGSizeMake(mainScllorView->contentSize().width, height));
        // This path can also run before any page exists, for example with no dates and no refresh.
        if (index >= 0 && static_cast<size_t>(index) < SubViewArray.size()) {
            auto& page = SubViewArray[static_cast<size_t>(index)];
            auto frame = page->frame();
            page->setFrame(CGRectMake(frame.origin.x, frame.origin.y, width, height));
        }
        return;
    }

    for (auto& page : SubViewArray)
        page->removeFromSuperview();
    SubViewArray.clear();
    double least = leastPageHeight();
    // With no dates a single placeholder is shown. It leaves one page in SubViewArray, so the next
    // call whose chosen date has showtimes rebuilds even without refresh.
    if (dates.empty())
        addEmptyPage(CGRectMake(0, 0, width, least));
    // The least height stands unless the loop meets the chosen date, so an index outside the dates
    // keeps it.
    mainScllorView->setFrame(CGRectMake(0, 0, pagesScreenSize().width, least));
    mainScllorView->setContentSize(CGSizeMake(width * static_cast<double>(dates.size()), least));
    for (size_t date = 0; date < dates.size(); ++date) {
        if (static_cast<long>(date) == index)
            mainScllorView->setFrame(CGRectMake(0, 0, pagesScreenSize().width, pageHeight(dates, index)));
        double x = static_cast<double>(date) * width;
        auto showtimes = showtimesOf(dates, static_cast<long>(date));
        // addEmptyViewArray adds the placeholder itself and returns true, so a date without
        // showtimes gets no table.
        if (!showtimes || addEmptyViewArray(*showtimes, CGRectMake(x, 0, width, least)))
            continue;
        auto table = std::make_shared<UITableView>();
        // Each table gets its own date's height, which may exceed the scroll view's current one;
        // setContent adjusts the scroll view when that date is chosen.
        table->initWithFrame(
            CGRectMake(x, 0, width, pageHeight(dates, static_cast<long>(date))), UITableViewStyle::Plain);
        // The callbacks know a table only by this tag, so it is set before the table gets its data
        // source.
        table->tag = static_cast<long long>(date);
        table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLMainScllorViewCell>()));
        table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLMainScllorViewCell>()));
        table->scrollEnabled = false;
        table->setBackgroundColor(UIColor::clearColor());
        table->separatorStyle = UITableViewCellSeparatorStyle::None;
        mainScllorView->addSubview(table);
        SubViewArray.push_back(table);
    }
    mainScllorView->setContentOffset(CGPointMake(index * width, 0));
}

bool TLMainScllorViewCell::addEmptyViewArray(const std::vector<Ref<TLPaiQiItem>>& showtimes, const CGRect& frame)
{
    if (!showtimes.empty())
        return false;
    addEmptyPage(frame);
    return true;
}

void TLMainScllorViewCell::addEmptyPage(const CGRect& frame)
{
    auto empty = std::make_shared<TLMovieEmptyView>();
    empty->initWithFrame(frame, emptyText);
    empty->showfromView(mainScllorView);
    // Placeholders go into the same array as the tables, so that the next rebuild removes them
    // too.
    SubViewArray.push_back(empty);
}

long TLMainScllorViewCell::tableViewNumberOfRowsInSection(UITableView& tableView, long)
{
    auto showtimes = showtimesOf(paiQiDateArray, static_cast<long>(tableView.tag));
    // A tag with no matching date gives no rows.
    return showtimes ? static_cast<long>(showtimes->size()) : 0;
}

std::optional<CGFloat> TLMainScllorViewCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLYngYuanDetailCell::rowHeight;
}

Ref<UITableViewCell> TLMainScllorViewCell::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto identifier = "CellID" + std::to_string(tableView.tag);
    auto cell = std::dynamic_pointer_cast<TLYngYuanDetailCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLYngYuanDetailCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    auto dateIndex = static_cast<std::int32_t>(tableView.tag);
    auto row = static_cast<std::int32_t>(indexPath.row());
    WeakRef<TLMainScllorViewCell> weakSelf = self<TLMainScllorViewCell>();
    // Set on each use, not only for a new cell, so that a reused cell reports its present date and
    // row. The weak reference avoids a cycle, as this cell holds the table, which holds the row,
    // which holds the block.
    cell->selectSeatAndBuy = [weakSelf, dateIndex, row] {
        auto strongSelf = weakSelf.lock();
        auto owner = strongSelf ? strongSelf->delegate.lock() : nullptr;
        if (owner)
            owner->selectSetTabIndex(dateIndex, row);
    };
    auto showtimes = showtimesOf(paiQiDateArray, dateIndex);
    cell->setcontent(showtimes ? objectAtindex::objectAtIndexOverstep(*showtimes, row) : nullptr);
    return cell;
}

void TLMainScllorViewCell::tableViewWillDisplayCell(UITableView&, UITableViewCell& cell, const NSIndexPath&)
{
    // With row and table both clear, the colour given to initWithStyle shows through from the
    // scroll view.
    cell.setBackgroundColor(UIColor::clearColor());
    cell.contentView()->setBackgroundColor(UIColor::clearColor());
}

void TLMainScllorViewCell::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // A tap on the row only clears the selection; buying starts from the row's selectSeatAndBuy.
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLMainScllorViewCell::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    // Follows a swipe that has come to rest. Setting the offset in code does not end in this
    // callback, so setContent does not report back to the delegate.
    if (&scrollView != mainScllorView.get())
        return;
    double width = scrollView.frame().size.width;
    // An offset of 640 at a width of 320 is page 2. A width of zero gives page 0 instead of a
    // division by zero.
    auto page = width > 0 ? static_cast<std::int32_t>(std::floor(scrollView.contentOffset().x / width)) : 0;
    // The delegate may rebuild its list in response and release this cell, so it is kept until the
    // call returns.
    auto protectedSelf = self<TLMainScllorViewCell>();
    if (auto owner = delegate.lock())
        owner->scllorViewScllorToIndex(page);
}
