/*
 * Shows rows in a scroll view while keeping cells only for those in view. Counts and then heights
 * are read into _rowCounts and _sections; setters just mark them stale, and a later query or
 * layout pass reads them again. Layout compares the wanted rows with the shown ones, queues cells
 * that left and asks the data source for the missing ones. Batches carry cells and selection over
 * to their new rows, or reload everything when the counts do not fit. Delegate and data source
 * calls may change the table while it works, so state is checked again after many of them.
 */
#include "platform/ui/UITableView.h"

#include "platform/core/CachedCast.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/SubviewSlot.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// Points a touch may move before it counts as a drag and selects nothing.
constexpr CGFloat tableTouchSlop = 10;
// The delete button's width at the row's right end (points).
constexpr CGFloat tableDeleteConfirmationWidth = 74;
// Points: the default header and footer heights of each style, and the inset of a title header's text.
constexpr CGFloat plainSupplementHeight = 22;
// loadGeometry also compares against this value to tell whether a grouped table's header or footer
// height was left at its default.
constexpr CGFloat groupedSupplementHeight = 10;
// A grouped table's titled header or footer whose height nobody gave: high enough for its title's line.
constexpr CGFloat groupedTitledSupplementHeight = 38;
constexpr CGFloat titleInset = 15;

// Heights come from the app's delegate: anything that is not a finite, non-negative number counts as 0.
CGFloat sanitisedHeight(std::optional<CGFloat> height, CGFloat fallback)
{
    // NaN and infinity fail isfinite, and -5 fails the comparison, so all give 0. One such height
    // added to the running y would misplace every row below it.
    CGFloat value = height.value_or(fallback);
    return std::isfinite(value) && value > 0 ? value : 0;
}

// A negative count would become a huge number once cast to size_t, so it is logged and taken as 0.
long sanitisedTableCount(long count, const char* what)
{
    if (count >= 0)
        return count;
    Log::error(std::string("UITableView: the data source answered a negative number of ") + what);
    return 0;
}

Ref<UIView> makeTitleView(const std::string& title, CGFloat width, CGFloat height)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, width, height));
    auto label = std::make_shared<UILabel>();
    // A view 320 points wide leaves 290 for the label. One narrower than 30 gives a width of 0
    // instead of a negative one.
    label->initWithFrame(CGRectMake(titleInset, 0, std::max<CGFloat>(0, width - 2 * titleInset), height));
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(UIColor::colorWithWhite(0.43, 1));
    label->setText(title);
    label->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    view->addSubview(label);
    return view;
}

bool intersectsVertically(CGFloat top, CGFloat height, const CGRect& visible)
{
    // Edges that merely touch do not overlap: a row from 56 to 100 is out of view when the visible
    // part starts at 100. Something of zero height is never in view.
    return height > 0 && top < CGRectGetMaxY(visible) && top + height > CGRectGetMinY(visible);
}

}

// The changes of one batch, as the caller named them.
struct UITableView::Batch {
    // Deleted and reloaded entries are named by their places before the batch, inserted ones by
    // their places after it. applyBatch checks the first against the old counts and the second
    // against the new.
    std::vector<long> deletedSections;
    std::vector<long> insertedSections;
    std::vector<long> reloadedSections;
    std::vector<NSIndexPath> deletedRows;
    std::vector<NSIndexPath> insertedRows;
    std::vector<NSIndexPath> reloadedRows;
};

TULO_REGISTER_CLASS(UITableView)

UITableView::UITableView() { alwaysBounceVertical = true; }

// Defined here, where Batch is a complete type, as destroying the pointer that owns one needs it.
UITableView::~UITableView() = default;

void UITableView::initWithFrame(const CGRect& frame) { initWithFrame(frame, UITableViewStyle::Plain); }

void UITableView::initWithFrame(const CGRect& frame, UITableViewStyle style)
{
    _style = style;
    CGFloat supplementHeight = style == UITableViewStyle::Grouped ? groupedSupplementHeight : plainSupplementHeight;
    _sectionHeaderHeight = supplementHeight;
    _sectionFooterHeight = supplementHeight;
    UIScrollView::initWithFrame(frame);
    // The check keeps a second initialisation from adding another recognizer.
    if (!_swipeToDelete) {
        _swipeToDelete = std::make_shared<UISwipeGestureRecognizer>();
        _swipeToDelete->direction = UISwipeGestureRecognizerDirectionLeft;
        _swipeToDelete->addTarget(self<UITableView>(), &UITableView::handleSwipeToDelete);
        // As the recognizer's delegate, the table decides in gestureRecognizerShouldBegin whether
        // a swipe may start.
        _swipeToDelete->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(self<UITableView>());
        addGestureRecognizer(_swipeToDelete);
    }
}

void UITableView::setDataSource(const WeakRef<UITableViewDataSource>& dataSource)
{
    _dataSource = dataSource;
    // Cells and selection belong to the old source's rows and go at once. The new source is not
    // asked anything here; its counts are read at the next query or layout pass.
    dropAllVisibleViews();
    _selectedIndexPath.reset();
    _needsData = true;
    setNeedsLayout();
}

Ref<UITableViewDelegate> UITableView::delegate() const
{
    // The base class holds the one delegate for both scrolling and rows. The table keeps no
    // pointer of its own and casts that one back when it needs it.
    return cachedDynamicPointerCast<UITableViewDelegate>(UIScrollView::delegate());
}

void UITableView::setDelegate(const WeakRef<UITableViewDelegate>& delegate)
{
    UIScrollView::setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(delegate.lock()));
    // Heights come from the delegate, so a new one makes them stale. The row counts come from the
    // data source and stay.
    _needsGeometry = true;
    setNeedsLayout();
}

void UITableView::setRowHeight(CGFloat height)
{
    // This is the fallback for rows whose height the delegate does not give. No count depends on
    // it, so only the geometry is marked stale.
    _rowHeight = height;
    _needsGeometry = true;
    setNeedsLayout();
}

void UITableView::setSectionHeaderHeight(CGFloat height)
{
    _sectionHeaderHeight = height;
    _needsGeometry = true;
    setNeedsLayout();
}

void UITableView::setSectionFooterHeight(CGFloat height)
{
    _sectionFooterHeight = height;
    _needsGeometry = true;
    setNeedsLayout();
}

void UITableView::setTableHeaderView(const Ref<UIView>& view)
{
    // The same header again at the height the rows were placed under moves no row.
    bool movesRows = !view || view != _tableHeaderView || view->frame().size.height != _headerHeightOfGeometry;
    // movesRows is worked out before this call because it compares the new view with the one still
    // in the slot.
    replaceSubviewInSlot(*this, _tableHeaderView, view);
    if (movesRows)
        _needsGeometry = true;
    setNeedsLayout();
}

void UITableView::setTableFooterView(const Ref<UIView>& view)
{
    replaceSubviewInSlot(*this, _tableFooterView, view);
    // The footer lies below the rows and moves none of them, but its height is part of the content
    // size that loadGeometry sets.
    _needsGeometry = true;
    setNeedsLayout();
}

// Data.

void UITableView::reloadData()
{
    if (_isUpdatingVisibleViews) {
        // A reload from inside a cell request takes effect at the next layout pass.
        _needsData = true;
        setNeedsLayout();
        return;
    }
    // Data source and delegate calls may drop the last outside reference to the table. This one
    // keeps it alive until the method returns, and the protectedSelf in other methods does the
    // same.
    auto protectedSelf = self<UITableView>();
    hideDeleteConfirmation();
    // The cells are queued along with the rows they showed, so that takeQueuedCell can give a row
    // its own cell back after the reload.
    dropAllVisibleViews();
    _selectedIndexPath.reset();
    // Cleared before the data source is asked. Its callbacks may query the table, and ensureData
    // would otherwise start the reload again from inside itself.
    _needsData = false;
    loadCounts();
    loadGeometry();
    setNeedsLayout();
}

void UITableView::ensureData()
{
    if (_needsData)
        reloadData();
}

void UITableView::ensureGeometry()
{
    // Counts come first, since loadGeometry builds one entry of _sections for each entry of
    // _rowCounts. A reload started here reads the geometry as well, and the check below then finds
    // nothing to do.
    ensureData();
    if (_needsGeometry)
        loadGeometry();
}

// The first keptSections counts stay, and only the sections after them are asked. With three
// counts held, keptSections at 3 and a data source that answers 5, sections 3 and 4 are asked. A
// data source that does not answer has one section; no data source means no sections.
void UITableView::loadCounts(size_t keptSections)
{
    auto dataSource = this->dataSource();
    if (!dataSource) {
        _rowCounts.clear();
        return;
    }
    long sections = sanitisedTableCount(dataSource->numberOfSectionsInTableView(*this).value_or(1), "sections");
    // The smallest of the three wins, so a data source with fewer sections than were to be kept
    // also shortens the list.
    _rowCounts.resize(std::min({ keptSections, _rowCounts.size(), static_cast<size_t>(sections) }));
    for (auto section = static_cast<long>(_rowCounts.size()); section < sections; ++section)
        _rowCounts.push_back(sanitisedTableCount(dataSource->tableViewNumberOfRowsInSection(*this, section), "rows"));
}

// Places everything from top to bottom in content coordinates: the table header, then for each
// section its header, rows and footer, then the table footer. The first keptSections entries stay
// as they are. Under a table header of 44, a section with a header of 22, two rows of 44 and no
// footer has its top at 44, its rows at 66 and 110 and its bottom at 154.
void UITableView::loadGeometry(size_t keptSections)
{
    // Cleared before the delegate is asked, so that a height callback which queries the table does
    // not start this method again.
    _needsGeometry = false;
    auto protectedSelf = self<UITableView>();
    auto dataSource = this->dataSource();
    auto delegate = this->delegate();
    bool isGrouped = _style == UITableViewStyle::Grouped;

    _sectionIndexTitles.clear();
    if (dataSource) {
        if (auto titles = dataSource->sectionIndexTitlesForTableView(*this))
            _sectionIndexTitles = std::move(*titles);
    }

    CGFloat y = _tableHeaderView ? std::max<CGFloat>(0, _tableHeaderView->frame().size.height) : 0;
    // Stored without the clamp to 0, as setTableHeaderView compares it with the height of the
    // view's frame as it stands.
    _headerHeightOfGeometry = _tableHeaderView ? _tableHeaderView->frame().size.height : 0;
    keptSections = std::min({ keptSections, _sections.size(), _rowCounts.size() });
    // The bottom of the last kept section already includes the table header, so it replaces y and
    // is not added to it.
    if (keptSections > 0)
        y = _sections[keptSections - 1].bottom;
    // Sections asked again keep their rows' storage: a page reloaded after each of its replies asks for the same
    // rows each time.
    _sections.resize(_rowCounts.size());
    for (size_t index = keptSections; index < _rowCounts.size(); ++index) {
        long section = static_cast<long>(index);
        auto& geometry = _sections[index];
        geometry.rows.clear();
        geometry.headerTitle = dataSource ? dataSource->tableViewTitleForHeaderInSection(*this, section) : std::nullopt;
        geometry.footerTitle = dataSource ? dataSource->tableViewTitleForFooterInSection(*this, section) : std::nullopt;
        std::optional<CGFloat> header
            = delegate ? delegate->tableViewHeightForHeaderInSection(*this, section) : std::nullopt;
        std::optional<CGFloat> footer
            = delegate ? delegate->tableViewHeightForFooterInSection(*this, section) : std::nullopt;
        bool hasHeaderTitle = geometry.headerTitle && !geometry.headerTitle->empty();
        bool hasFooterTitle = geometry.footerTitle && !geometry.footerTitle->empty();
        // The style's own height does not hold a grouped table's title: the title's height stands in for it.
        auto fallback = [&](bool hasTitle, CGFloat height) {
            // These are fallbacks for a delegate that gives no height. A plain section without a
            // title gets 0 and a grouped one its 10 points; a grouped one with a title gets 38. A
            // height set to some other value, such as 30, is used as it is.
            if (hasTitle && isGrouped && height == groupedSupplementHeight)
                return groupedTitledSupplementHeight;
            return isGrouped || hasTitle ? height : 0;
        };
        // The delegate's answer goes before the fallback, even an answer of 0, which hides a
        // title.
        geometry.headerHeight = sanitisedHeight(header, fallback(hasHeaderTitle, _sectionHeaderHeight));
        geometry.footerHeight = sanitisedHeight(footer, fallback(hasFooterTitle, _sectionFooterHeight));

        geometry.top = y;
        y += geometry.headerHeight;
        // A reload asks for every row again: each section's rows are held in one block.
        auto rows = static_cast<size_t>(std::max<long>(0, _rowCounts[index]));
        geometry.rows.reserve(rows);
        for (long row = 0; row < _rowCounts[index]; ++row) {
            std::optional<CGFloat> height
                = delegate ? delegate->tableViewHeightForRowAtIndexPath(*this, { section, row }) : std::nullopt;
            CGFloat rowHeight = sanitisedHeight(height, _rowHeight);
            geometry.rows.push_back({ y, rowHeight });
            y += rowHeight;
        }
        y += geometry.footerHeight;
        geometry.bottom = y;
    }
    if (_tableFooterView)
        y += std::max<CGFloat>(0, _tableFooterView->frame().size.height);
    // The content is as wide as the table, which leaves nothing to scroll sideways.
    setContentSize(CGSizeMake(bounds().size.width, y));
}

long UITableView::numberOfSections()
{
    ensureData();
    return static_cast<long>(_rowCounts.size());
}

long UITableView::numberOfRowsInSection(long section)
{
    ensureData();
    // An unknown section counts as one without rows and is not reported as an error.
    if (section < 0 || section >= static_cast<long>(_rowCounts.size()))
        return 0;
    return _rowCounts[static_cast<size_t>(section)];
}

const std::vector<std::string>& UITableView::sectionIndexTitles()
{
    // The titles are read together with the geometry. The caller gets a reference to the member,
    // so a later geometry load changes what it refers to.
    ensureGeometry();
    return _sectionIndexTitles;
}

bool UITableView::rowExists(const NSIndexPath& indexPath) const
{
    // Judged by the counts as they stand; being const, the method does not refresh stale ones. The
    // section is checked before it is used as an index.
    return indexPath.section() >= 0 && indexPath.section() < static_cast<long>(_rowCounts.size())
        && indexPath.row() >= 0 && indexPath.row() < _rowCounts[static_cast<size_t>(indexPath.section())];
}

// Cells.

void UITableView::registerClass(std::string_view className, const std::string& identifier)
{
    // The factory outlives this call, while the characters behind a string_view may not, so it
    // captures a string of its own.
    std::string name(className);
    registerCellFactory(identifier, [name] {
        auto cell = dynamicCast<UITableViewCell>(ClassRegistry::shared().create(name));
        // The name is looked up when a cell is made and not when it is registered, so a wrong one
        // comes to light at the first dequeue that needs a new cell.
        if (!cell)
            Log::error("UITableView: " + name + " is not a registered cell class");
        return cell;
    });
}

void UITableView::registerCellFactory(const std::string& identifier, CellFactory factory)
{
    // Registering an empty factory takes an earlier registration back.
    if (factory)
        _cellFactories[identifier] = std::move(factory);
    else
        _cellFactories.erase(identifier);
}

Ref<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier)
{
    auto queue = _reuseQueues.find(identifier);
    if (queue != _reuseQueues.end() && !queue->second.empty()) {
        auto cell = takeQueuedCell(queue->second);
        // A cell from the queue is cleared of its last row's state here. One fresh from a factory
        // goes through initWithStyle instead.
        cell->prepareForReuse();
        return cell;
    }
    auto factory = _cellFactories.find(identifier);
    // Null without a log entry: it tells the data source to make a cell itself. The overload that
    // takes an index path treats the same case as an error.
    if (factory == _cellFactories.end())
        return nullptr;
    auto cell = factory->second();
    if (cell)
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    return cell;
}

// The queue must not be empty, as the last resort takes its final entry. After a reload, a cell
// with a text input is noted with its row in _rowsOfQueuedCells. Handing such a cell to another
// row would carry the field the user is typing in away from its place.
Ref<UITableViewCell> UITableView::takeQueuedCell(std::vector<Ref<UITableViewCell>>& queue)
{
    auto owns = [&](const Ref<UITableViewCell>& cell, const NSIndexPath& row) {
        auto found = _rowsOfQueuedCells.find(cell.get());
        return found != _rowsOfQueuedCells.end() && found->second == row;
    };
    auto holdsTheFocus = [](const Ref<UITableViewCell>& cell) {
        auto responder = dynamicCast<UIView>(UIResponder::currentFirstResponder());
        return responder && responder->isDescendantOfView(cell);
    };
    // The row's own cell first; else the last queued that no reloaded row is waiting for and that holds no focus.
    auto chosen = queue.end();
    if (_rowBeingShown)
        chosen = std::find_if(queue.begin(), queue.end(), [&](const auto& cell) { return owns(cell, *_rowBeingShown); });
    for (auto it = queue.rbegin(); chosen == queue.end() && it != queue.rend(); ++it) {
        // base() of a reverse iterator points one past its element, hence the prev. Setting chosen
        // also ends the loop, so the cell queued last among those that fit is taken.
        if (!_rowsOfQueuedCells.contains(it->get()) && !holdsTheFocus(*it))
            chosen = std::prev(it.base());
    }
    for (auto it = queue.rbegin(); chosen == queue.end() && it != queue.rend(); ++it) {
        // No free cell was found, so one noted for another row is given up before a cell that
        // holds the focus.
        if (!holdsTheFocus(*it))
            chosen = std::prev(it.base());
    }
    if (chosen == queue.end())
        chosen = std::prev(queue.end());
    // Copied out first, as erasing drops the queue's reference and makes the iterator invalid.
    auto cell = *chosen;
    queue.erase(chosen);
    // The note is keyed by the cell's address. Left behind, it would tie a row to a cell that is
    // already in use elsewhere.
    _rowsOfQueuedCells.erase(cell.get());
    return cell;
}

Ref<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(
    const std::string& identifier, const NSIndexPath& indexPath)
{
    // takeQueuedCell learns the row through this member. The earlier value is put back afterwards
    // and not just cleared, since showCell may have set it around this call.
    auto asked = std::exchange(_rowBeingShown, indexPath);
    auto cell = dequeueReusableCellWithIdentifier(identifier);
    _rowBeingShown = asked;
    if (!cell) {
        Log::error("UITableView: no cell class is registered for \"" + identifier + "\"");
        return nullptr;
    }
    auto rect = rectForRowAtIndexPath(indexPath);
    // The cell has its row's size before the data source fills it. An unknown row or one of no
    // height gives an empty rect, and the cell then keeps the frame it has.
    if (!CGRectIsEmpty(rect))
        cell->setFrame(rect);
    return cell;
}

std::vector<Ref<UITableViewCell>> UITableView::visibleCells()
{
    // Pending changes are laid out first, so that the answer fits the current data. The map is
    // ordered by index path, which gives the cells in the order of the rows.
    layoutIfNeeded();
    std::vector<Ref<UITableViewCell>> cells;
    for (auto& [path, cell] : _visibleCells)
        cells.push_back(cell);
    return cells;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows()
{
    layoutIfNeeded();
    std::vector<NSIndexPath> paths;
    for (auto& [path, cell] : _visibleCells)
        paths.push_back(path);
    return paths;
}

Ref<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath)
{
    // A row out of view gives null; no cell is made for the sake of the question.
    layoutIfNeeded();
    auto found = _visibleCells.find(indexPath);
    return found == _visibleCells.end() ? nullptr : found->second;
}

std::optional<NSIndexPath> UITableView::indexPathForCell(const UITableViewCell& cell)
{
    layoutIfNeeded();
    // Compared by address among the shown cells. A cell waiting in a queue stands for no row and
    // gives nothing.
    for (auto& [path, visible] : _visibleCells) {
        if (visible.get() == &cell)
            return path;
    }
    return std::nullopt;
}

std::optional<NSIndexPath> UITableView::indexPathForRowAtPoint(CGPoint point)
{
    ensureGeometry();
    if (point.x < 0 || point.x >= bounds().size.width)
        return std::nullopt;
    for (size_t index = 0; index < _sections.size(); ++index) {
        auto& geometry = _sections[index];
        if (point.y < geometry.top || point.y >= geometry.bottom)
            continue;
        for (size_t row = 0; row < geometry.rows.size(); ++row) {
            // A row includes its top and excludes its bottom: with rows from 66 to 110 and from
            // 110 to 154, y = 110 finds the second. A point on a section's header or footer passes
            // the section check but matches no row.
            if (point.y >= geometry.rows[row].top && point.y < geometry.rows[row].top + geometry.rows[row].height)
                return NSIndexPath(static_cast<long>(index), static_cast<long>(row));
        }
    }
    return std::nullopt;
}

std::vector<NSIndexPath> UITableView::indexPathsForRowsInRect(const CGRect& rect)
{
    ensureGeometry();
    std::vector<NSIndexPath> paths;
    if (CGRectIsEmpty(rect) || CGRectGetMaxX(rect) <= 0 || CGRectGetMinX(rect) >= bounds().size.width)
        return paths;
    for (size_t index = 0; index < _sections.size(); ++index) {
        auto& geometry = _sections[index];
        for (size_t row = 0; row < geometry.rows.size(); ++row) {
            CGFloat top = geometry.rows[row].top;
            CGFloat bottom = top + geometry.rows[row].height;
            // Rows that only touch an edge of the rect are left out. All rows are walked, in view
            // or not, so the rect may lie anywhere in the content.
            if (bottom > CGRectGetMinY(rect) && top < CGRectGetMaxY(rect))
                paths.emplace_back(static_cast<long>(index), static_cast<long>(row));
        }
    }
    return paths;
}

std::optional<long> UITableView::touchSectionIndexTitle(long index)
{
    // A copy, as the data source call below may lead to a geometry load that replaces the member.
    auto titles = sectionIndexTitles();
    if (index < 0 || index >= static_cast<long>(titles.size()))
        return std::nullopt;
    auto protectedSelf = self<UITableView>();
    // When the data source gives no section for a title, title n stands for section n.
    long section = index;
    if (auto source = dataSource())
        section = source->tableViewSectionForSectionIndexTitle(*this, titles[static_cast<size_t>(index)], index)
                      .value_or(index);
    // Brought up to date again, since the data source may have changed rows or heights while it
    // was asked.
    ensureGeometry();
    if (section < 0 || section >= static_cast<long>(_sections.size()))
        return std::nullopt;
    auto visible = bounds();
    // The section's top is to land just below the top inset: a section at 1000 under an inset of
    // 64 asks for offset 936. Clamping matters for the last sections, which may have too little
    // content below them to reach the top.
    auto target = clampedOffset(
        CGPointMake(visible.origin.x, _sections[static_cast<size_t>(section)].top - contentInset().top));
    setContentOffset(CGPointMake(visible.origin.x, target.y), false);
    return section;
}

CGRect UITableView::rectForRowAtIndexPath(const NSIndexPath& indexPath)
{
    ensureGeometry();
    // Callers take an empty rect to mean that there is no such row to place; a row of zero height
    // looks the same to them.
    if (!rowExists(indexPath))
        return CGRectZero;
    auto& geometry = _sections[static_cast<size_t>(indexPath.section())];
    auto row = static_cast<size_t>(indexPath.row());
    return CGRectMake(0, geometry.rows[row].top, bounds().size.width, geometry.rows[row].height);
}

void UITableView::scrollToRowAtIndexPath(
    const NSIndexPath& indexPath, UITableViewScrollPosition position, bool animated)
{
    ensureGeometry();
    if (!rowExists(indexPath)) {
        Log::warning("UITableView: no row " + indexPath.description() + " to scroll to");
        return;
    }
    auto rect = rectForRowAtIndexPath(indexPath);
    auto visible = bounds();
    auto inset = contentInset();
    // Only the part between the insets counts as visible. A table 480 points high with a top inset
    // of 64 and no bottom inset shows 416 points of rows, starting 64 below its offset.
    CGFloat visibleTop = visible.origin.y + inset.top;
    CGFloat visibleHeight = visible.size.height - inset.top - inset.bottom;
    // None asks for the least movement: a row cut off at the top is aligned there, one cut off at
    // the bottom is aligned at the bottom, and one wholly in view does not scroll. The top is
    // tested first, so a row cut off at both ends goes to the top.
    if (position == UITableViewScrollPosition::None) {
        if (CGRectGetMinY(rect) < visibleTop)
            position = UITableViewScrollPosition::Top;
        else if (CGRectGetMaxY(rect) > visibleTop + visibleHeight)
            position = UITableViewScrollPosition::Bottom;
        else
            return;
    }
    CGFloat top = 0;
    switch (position) {
    case UITableViewScrollPosition::Top:
        top = CGRectGetMinY(rect);
        break;
    case UITableViewScrollPosition::Middle:
        top = CGRectGetMidY(rect) - visibleHeight / 2;
        break;
    // None was turned into Top or Bottom above, so it does not arrive here itself. For a row that
    // ends at 1000 and 416 visible points, top is 584; less an inset of 64, the offset becomes
    // 520.
    case UITableViewScrollPosition::Bottom:
    case UITableViewScrollPosition::None:
        top = CGRectGetMaxY(rect) - visibleHeight;
        break;
    }
    auto target = clampedOffset(CGPointMake(visible.origin.x, top - inset.top));
    setContentOffset(CGPointMake(visible.origin.x, target.y), animated);
}

// Visible rows.

void UITableView::layoutSubviews()
{
    UIScrollView::layoutSubviews();
    auto protectedSelf = self<UITableView>();
    // Geometry has to be current before anything is placed, as every frame below is taken from
    // _sections.
    ensureGeometry();
    auto size = bounds().size;
    // A new width only stretches the content. The delegate is not asked for the heights again
    // because of it.
    if (contentSize().width != size.width)
        setContentSize(CGSizeMake(size.width, contentSize().height));
    // The background view the owner set lies behind the rows, as large as the table and still while they scroll.
    if (backgroundView != _shownBackgroundView) {
        // The old view is removed only while it still lies in this table, as its owner may have
        // put it elsewhere.
        if (_shownBackgroundView && _shownBackgroundView->superview().get() == this)
            _shownBackgroundView->removeFromSuperview();
        _shownBackgroundView = backgroundView;
        if (backgroundView)
            insertSubview(backgroundView, 0);
    }
    // bounds() starts at the scroll offset, so a frame equal to it moves along with the scrolling
    // and the view seems to stand still.
    if (backgroundView)
        backgroundView->setFrame(bounds());
    if (_tableHeaderView)
        _tableHeaderView->setFrame(CGRectMake(0, 0, size.width, _tableHeaderView->frame().size.height));
    if (_tableFooterView) {
        // Without sections there is no last bottom to go by, and the footer follows the table
        // header directly.
        CGFloat top = _sections.empty() ? (_tableHeaderView ? _tableHeaderView->frame().size.height : 0)
                                        : _sections.back().bottom;
        _tableFooterView->setFrame(CGRectMake(0, top, size.width, _tableFooterView->frame().size.height));
    }
    updateVisibleViews();
}

// Answers a range of section indexes, with the end not included. Halving works because tops and
// bottoms never decrease from one section to the next, and that holds since sanitisedHeight lets
// no negative height through.
std::pair<size_t, size_t> UITableView::sectionsAcross(const CGRect& visible) const
{
    // Sections lie top to bottom: the first whose bottom reaches into the visible part, to the first that starts
    // below it.
    auto first = std::partition_point(_sections.begin(), _sections.end(),
        [&](const SectionGeometry& geometry) { return geometry.bottom <= CGRectGetMinY(visible); });
    auto end = std::partition_point(
        first, _sections.end(), [&](const SectionGeometry& geometry) { return geometry.top < CGRectGetMaxY(visible); });
    return { static_cast<size_t>(first - _sections.begin()), static_cast<size_t>(end - _sections.begin()) };
}

void UITableView::updateVisibleViews()
{
    if (_isUpdatingVisibleViews)
        return;
    // While this is set, reloadData and applyBatch put their work off to the next layout pass.
    // Called from a cell request, they would otherwise empty the maps that are being walked here.
    _isUpdatingVisibleViews = true;
    auto visible = bounds();

    // Filled by section and then by row, which gives the sorted order that binary_search needs
    // below.
    std::vector<NSIndexPath> wanted;
    auto [first, end] = sectionsAcross(visible);
    for (size_t index = first; index < end; ++index) {
        auto& geometry = _sections[index];
        if (!intersectsVertically(geometry.top, geometry.bottom - geometry.top, visible))
            continue;
        // Rows lie top to bottom: halving finds the first that reaches into the visible part.
        size_t row = 0;
        for (size_t high = geometry.rows.size(); row < high;) {
            size_t middle = row + (high - row) / 2;
            // With rows of 44 from 0 and a visible part that starts at 100, rows 0 and 1 end at 44
            // and 88, so the search settles on row 2.
            if (geometry.rows[middle].top + geometry.rows[middle].height <= CGRectGetMinY(visible))
                row = middle + 1;
            else
                high = middle;
        }
        for (; row < geometry.rows.size() && geometry.rows[row].top < CGRectGetMaxY(visible); ++row) {
            // Rows of zero height can lie inside the range but get no cell.
            if (intersectsVertically(geometry.rows[row].top, geometry.rows[row].height, visible))
                wanted.emplace_back(static_cast<long>(index), static_cast<long>(row));
        }
    }
    // Rows that left go to the reuse queue first, so that the rows coming in can have their cells.
    for (auto it = _visibleCells.begin(); it != _visibleCells.end();) {
        if (std::binary_search(wanted.begin(), wanted.end(), it->first)) {
            auto& geometry = _sections[static_cast<size_t>(it->first.section())];
            auto row = static_cast<size_t>(it->first.row());
            // A cell that stays is still placed anew, because a batch, new heights or a new width
            // may have moved its row.
            it->second->setFrame(CGRectMake(0, geometry.rows[row].top, visible.size.width, geometry.rows[row].height));
            ++it;
            continue;
        }
        // Held here, as erasing the entry drops the map's reference to the cell.
        auto cell = it->second;
        it = _visibleCells.erase(it);
        enqueueCell(cell);
    }
    for (auto& path : wanted) {
        // A row that already has a cell is not asked for again, so scrolling costs only the rows
        // that come in.
        if (!_visibleCells.contains(path))
            showCell(path);
    }
    updateSupplements(Supplement::Header, visible);
    updateSupplements(Supplement::Footer, visible);
    orderManagedSubviews();
    _isUpdatingVisibleViews = false;
}

void UITableView::orderManagedSubviews()
{
    // Top to bottom at the back of the subviews, so that the view tree reads in the order of the rows.
    std::vector<Ref<UIView>> views;
    // A view that its owner has moved to another parent is left out, as inserting it below would
    // pull it back.
    auto add = [&](const Ref<UIView>& view) {
        if (view && view->superview().get() == this)
            views.push_back(view);
    };
    add(_tableHeaderView);
    for (auto& [path, cell] : _visibleCells)
        add(cell);
    for (auto& [section, view] : _visibleHeaders)
        add(view);
    for (auto& [section, view] : _visibleFooters)
        add(view);
    add(_tableFooterView);
    // The sort is stable, so views with the same y keep the order of the calls above and do not
    // change places from one layout to the next.
    std::stable_sort(views.begin(), views.end(),
        [](const Ref<UIView>& a, const Ref<UIView>& b) { return a->frame().origin.y < b->frame().origin.y; });
    // The background view lies behind them all.
    if (_shownBackgroundView && _shownBackgroundView->superview().get() == this)
        views.insert(views.begin(), _shownBackgroundView);
    // A view already in its place stays: moving it again costs a walk of the ancestors and of the layers.
    size_t index = 0;
    for (auto& view : views) {
        // Each round settles the place at index, so the places before it are final. Other subviews
        // are pushed behind the managed ones in the list and are therefore drawn in front of them.
        if (index >= subviews().size() || subviews()[index] != view)
            insertSubview(view, static_cast<long>(index));
        ++index;
    }
}

void UITableView::showCell(const NSIndexPath& indexPath)
{
    auto dataSource = this->dataSource();
    if (!dataSource)
        return;
    // Set around the request so that a dequeue without an index path, made by the data source, can
    // still find the cell that showed this row before a reload.
    auto asked = std::exchange(_rowBeingShown, indexPath);
    auto cell = dataSource->tableViewCellForRowAtIndexPath(*this, indexPath);
    _rowBeingShown = asked;
    if (!cell) {
        Log::error("UITableView: the data source gave no cell for row " + indexPath.description());
        return;
    }
    // The data source may have changed the rows while making the cell.
    if (_needsData || !rowExists(indexPath))
        return;
    // A cell handed out for two rows leaves the first.
    std::erase_if(_visibleCells, [&](const auto& entry) { return entry.second == cell; });
    // Looked up after the data source call, since that call may have rebuilt _sections.
    auto& geometry = _sections[static_cast<size_t>(indexPath.section())];
    auto row = static_cast<size_t>(indexPath.row());
    cell->setFrame(CGRectMake(0, geometry.rows[row].top, bounds().size.width, geometry.rows[row].height));
    // The cell may come from a row shown in the other mode. It is told only of a difference, which
    // spares it needless changes.
    if (cell->isEditing() != _editing)
        cell->setEditing(_editing, false);
    // The table remembers the selection, not the cell, so a selected row that scrolls back in is
    // shown selected again. With no selection the comparison is false.
    bool selected = _selectedIndexPath == indexPath;
    if (cell->isSelected() != selected)
        cell->setSelected(selected, false);
    if (cell->superview().get() != this)
        insertSubview(cell, 0);
    // Entered before the delegate is told, so that a delegate which looks the row up finds its
    // cell.
    _visibleCells[indexPath] = cell;
    if (auto delegate = this->delegate())
        delegate->tableViewWillDisplayCell(*this, *cell, indexPath);
}

namespace {

// Looks through the view and everything below it, depth first, and stops at the first text input.
bool holdsATextInput(const UIView& view)
{
    if (dynamic_cast<const TextInput*>(&view))
        return true;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
        [](const Ref<UIView>& subview) { return holdsATextInput(*subview); });
}

}

void UITableView::enqueueCell(const Ref<UITableViewCell>& cell, std::optional<NSIndexPath> shownRow)
{
    // The delete button belongs to the row. Left in place, it would travel with the cell into
    // whatever row gets it next.
    if (_deleteConfirmation && _deleteConfirmation->superview() == cell)
        hideDeleteConfirmation();
    if (cell->superview().get() == this)
        cell->removeFromSuperview();
    // Without an identifier no dequeue could ask for the cell, so it is not kept for reuse.
    if (cell->reuseIdentifier().empty())
        return;
    _reuseQueues[cell->reuseIdentifier()].push_back(cell);
    // dropAllVisibleViews passes the row; scrolling and batches do not. A cell they queue is free
    // for any row, and an older note about it is dropped.
    if (shownRow && holdsATextInput(*cell))
        _rowsOfQueuedCells[cell.get()] = *shownRow;
    else
        _rowsOfQueuedCells.erase(cell.get());
}

// Works by moving views: one still wanted goes from shown to kept, whatever remains in shown has
// left the visible part and is removed, and kept then becomes the new map. The delegate is thus
// asked when a section's header or footer comes into view and not at each layout.
void UITableView::updateSupplements(Supplement kind, const CGRect& visible)
{
    auto& shown = kind == Supplement::Header ? _visibleHeaders : _visibleFooters;
    std::map<long, Ref<UIView>> kept;
    auto [first, end] = sectionsAcross(visible);
    // The range was worked out before any delegate call, so the size is checked again in each
    // round. Stale data ends the loop, as the sections no longer describe what the data source
    // has.
    for (size_t index = first; index < end && index < _sections.size() && !_needsData; ++index) {
        {
            auto& geometry = _sections[index];
            CGFloat height = kind == Supplement::Header ? geometry.headerHeight : geometry.footerHeight;
            // A footer hangs from the section's bottom: with a bottom of 154 and a height of 22 it
            // starts at 132.
            CGFloat top = kind == Supplement::Header ? geometry.top : geometry.bottom - geometry.footerHeight;
            if (!intersectsVertically(top, height, visible))
                continue;
        }
        // A copy of a shown section's: the delegate asked for a view may make the table read its geometry again.
        auto geometry = _sections[index];
        CGFloat height = kind == Supplement::Header ? geometry.headerHeight : geometry.footerHeight;
        CGFloat top = kind == Supplement::Header ? geometry.top : geometry.bottom - geometry.footerHeight;
        long section = static_cast<long>(index);
        Ref<UIView> view;
        if (auto found = shown.find(section); found != shown.end()) {
            view = found->second;
            // Taken out of shown so that the clean-up after the loop does not remove a view that
            // stays.
            shown.erase(found);
        } else {
            view = makeSupplement(kind, section, geometry);
        }
        if (!view)
            continue;
        view->setFrame(CGRectMake(0, top, visible.size.width, height));
        if (view->superview().get() != this)
            addSubview(view);
        kept[section] = view;
    }
    for (auto& [section, view] : shown) {
        if (view->superview().get() == this)
            view->removeFromSuperview();
    }
    shown = std::move(kept);
}

Ref<UIView> UITableView::makeSupplement(Supplement kind, long section, const SectionGeometry& geometry)
{
    // A view from the delegate goes before the title. A section with neither gets no view, though
    // its height still takes up space, as in a grouped table without titles.
    if (auto delegate = this->delegate()) {
        auto view = kind == Supplement::Header ? delegate->tableViewViewForHeaderInSection(*this, section)
                                               : delegate->tableViewViewForFooterInSection(*this, section);
        if (view)
            return view;
    }
    auto& title = kind == Supplement::Header ? geometry.headerTitle : geometry.footerTitle;
    if (!title || title->empty())
        return nullptr;
    CGFloat height = kind == Supplement::Header ? geometry.headerHeight : geometry.footerHeight;
    return makeTitleView(*title, bounds().size.width, height);
}

void UITableView::dropAllVisibleViews()
{
    // The map is emptied before the cells are queued, so that no cell counts as shown and as
    // waiting for reuse at once.
    auto cells = std::move(_visibleCells);
    _visibleCells.clear();
    for (auto& [path, cell] : cells)
        enqueueCell(cell, path);
    dropVisibleSupplements();
}

void UITableView::dropVisibleSupplements()
{
    for (auto* shown : { &_visibleHeaders, &_visibleFooters }) {
        auto views = std::move(*shown);
        shown->clear();
        for (auto& [section, view] : views) {
            // A header or footer that its owner has placed in another view by this time is left
            // there.
            if (view->superview().get() == this)
                view->removeFromSuperview();
        }
    }
}

// Batch changes.

UITableView::Batch& UITableView::openBatch()
{
    // A change made on its own opens a batch that closeBatch applies at once. Between beginUpdates
    // and endUpdates the open batch stays and collects the changes.
    if (!_batch)
        _batch = std::make_unique<Batch>();
    return *_batch;
}

void UITableView::closeBatch()
{
    if (_updateDepth > 0)
        return;
    // Taken out of the member before it is applied, so that a change made from a callback
    // meanwhile starts a batch of its own.
    auto batch = std::move(_batch);
    if (batch)
        applyBatch(*batch);
}

void UITableView::beginUpdates()
{
    ++_updateDepth;
    // The batch is opened even if no change follows. An empty pair of calls thus reaches
    // applyBatch, which reads counts and heights again but keeps the shown cells.
    openBatch();
}

void UITableView::endUpdates()
{
    if (_updateDepth == 0) {
        Log::warning("UITableView: endUpdates without beginUpdates");
        return;
    }
    // With nested pairs, only the outermost endUpdates brings the depth to 0 and lets closeBatch
    // apply the changes.
    --_updateDepth;
    closeBatch();
}

void UITableView::insertRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths, UITableViewRowAnimation)
{
    auto& batch = openBatch();
    batch.insertedRows.insert(batch.insertedRows.end(), indexPaths.begin(), indexPaths.end());
    closeBatch();
}

void UITableView::deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths, UITableViewRowAnimation)
{
    auto& batch = openBatch();
    batch.deletedRows.insert(batch.deletedRows.end(), indexPaths.begin(), indexPaths.end());
    closeBatch();
}

void UITableView::reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths, UITableViewRowAnimation)
{
    auto& batch = openBatch();
    batch.reloadedRows.insert(batch.reloadedRows.end(), indexPaths.begin(), indexPaths.end());
    closeBatch();
}

void UITableView::insertSections(const std::vector<long>& sections, UITableViewRowAnimation)
{
    auto& batch = openBatch();
    batch.insertedSections.insert(batch.insertedSections.end(), sections.begin(), sections.end());
    closeBatch();
}

void UITableView::deleteSections(const std::vector<long>& sections, UITableViewRowAnimation)
{
    auto& batch = openBatch();
    batch.deletedSections.insert(batch.deletedSections.end(), sections.begin(), sections.end());
    closeBatch();
}

void UITableView::reloadSections(const std::vector<long>& sections, UITableViewRowAnimation)
{
    auto& batch = openBatch();
    batch.reloadedSections.insert(batch.reloadedSections.end(), sections.begin(), sections.end());
    closeBatch();
}

// Carries what is shown from the old numbering to the new. It reads the new counts, checks the
// batch against old and new, maps old rows to new ones and lets the shown cells and the selection
// follow that map; then the heights are read again. The data source must already hold the changed
// data when this runs. A mismatch ends in a full reload.
void UITableView::applyBatch(Batch& batch)
{
    auto protectedSelf = self<UITableView>();
    // The row being confirmed is kept as an index path, which could name another row once the
    // batch has been applied.
    hideDeleteConfirmation();
    if (_isUpdatingVisibleViews) {
        // A change from inside a cell request: read everything again at the next layout pass.
        _needsData = true;
        setNeedsLayout();
        return;
    }
    if (_needsData) {
        // Nothing was shown from the old data: reading the new data is all there is to do.
        reloadData();
        return;
    }
    long oldSectionCount = static_cast<long>(_rowCounts.size());
    // Sections added after the last, and nothing else: the rows above keep their counts, places, heights, cells and
    // selection, so a list that grows by pages asks only the new sections (an empty batch still asks every height
    // again).
    bool isAppendOnly = !_needsGeometry && _sections.size() == _rowCounts.size() && !batch.insertedSections.empty()
        && batch.deletedSections.empty() && batch.reloadedSections.empty() && batch.insertedRows.empty()
        && batch.deletedRows.empty() && batch.reloadedRows.empty()
        && std::all_of(batch.insertedSections.begin(), batch.insertedSections.end(),
            [&](long section) { return section >= oldSectionCount; });
    if (isAppendOnly)
        return appendSections(batch.insertedSections);
    // Copied before loadCounts overwrites the member, as the checks and the mapping below need
    // both lists.
    auto oldCounts = _rowCounts;
    loadCounts();
    auto& newCounts = _rowCounts;
    long newSectionCount = static_cast<long>(newCounts.size());

    // The sets drop repeats, so a section or row named twice counts once in the sums below.
    std::set<long> deletedSections(batch.deletedSections.begin(), batch.deletedSections.end());
    std::set<long> insertedSections(batch.insertedSections.begin(), batch.insertedSections.end());
    std::set<long> reloadedSections(batch.reloadedSections.begin(), batch.reloadedSections.end());
    std::set<NSIndexPath> deletedRows(batch.deletedRows.begin(), batch.deletedRows.end());
    std::set<NSIndexPath> insertedRows(batch.insertedRows.begin(), batch.insertedRows.end());
    std::set<NSIndexPath> reloadedRows(batch.reloadedRows.begin(), batch.reloadedRows.end());

    // Nothing is carried over once the numbers disagree, as any mapping would be a guess. Its
    // callers return straight away, since the reload has done all the work.
    auto inconsistent = [&](const std::string& why) {
        Log::error("UITableView: the batch does not match the data source (" + why + "); reloading all rows");
        _needsData = true;
        reloadData();
    };
    auto inRange = [](long value, long count) { return value >= 0 && value < count; };
    for (long section : deletedSections) {
        // Deleting and reloading the same section in one batch contradict each other, and count as
        // a mismatch.
        if (!inRange(section, oldSectionCount) || reloadedSections.contains(section))
            return inconsistent("deleted section " + std::to_string(section));
    }
    for (long section : reloadedSections) {
        if (!inRange(section, oldSectionCount))
            return inconsistent("reloaded section " + std::to_string(section));
    }
    for (long section : insertedSections) {
        if (!inRange(section, newSectionCount))
            return inconsistent("inserted section " + std::to_string(section));
    }
    // Five old sections with two deleted and one inserted must give four.
    if (newSectionCount
        != oldSectionCount - static_cast<long>(deletedSections.size()) + static_cast<long>(insertedSections.size()))
        return inconsistent("number of sections");

    // Where each old section goes: the survivors keep their order in the slots the insertions leave.
    std::vector<long> newSectionOf(static_cast<size_t>(oldSectionCount), -1);
    // An entry left at -1 marks an inserted section, which has no old one behind it.
    std::vector<long> oldSectionAt(static_cast<size_t>(newSectionCount), -1);
    long nextOld = 0;
    for (long section = 0; section < newSectionCount; ++section) {
        // With three old sections, 1 deleted and a new one inserted at 0, new section 0 is passed
        // over, old 0 goes to 1 and old 2 goes to 2.
        if (insertedSections.contains(section))
            continue;
        // The sum checked above leaves one surviving old section for each slot that is not an
        // insertion, so nextOld stays within range.
        while (deletedSections.contains(nextOld))
            ++nextOld;
        newSectionOf[static_cast<size_t>(nextOld)] = section;
        oldSectionAt[static_cast<size_t>(section)] = nextOld;
        ++nextOld;
    }

    // Where each old row of a section that shows a cell or holds the selection goes (the other rows have nothing to
    // carry over); reloaded rows keep a place but not their cell or selection.
    std::map<NSIndexPath, NSIndexPath> moved;
    std::set<long> carriedSections;
    for (auto& [path, cell] : _visibleCells)
        carriedSections.insert(path.section());
    // The selected row may be out of view, and its section would then be missed by the loop over
    // the cells.
    if (_selectedIndexPath)
        carriedSections.insert(_selectedIndexPath->section());
    for (auto& path : deletedRows) {
        if (!inRange(path.section(), oldSectionCount)
            || !inRange(path.row(), oldCounts[static_cast<size_t>(path.section())]))
            return inconsistent("deleted row " + path.description());
    }
    for (auto& path : reloadedRows) {
        // A row cannot be reloaded and deleted in the same batch. Like a deletion, a reload is
        // named by its old place.
        if (!inRange(path.section(), oldSectionCount)
            || !inRange(path.row(), oldCounts[static_cast<size_t>(path.section())]) || deletedRows.contains(path))
            return inconsistent("reloaded row " + path.description());
    }
    for (auto& path : insertedRows) {
        if (!inRange(path.section(), newSectionCount)
            || !inRange(path.row(), newCounts[static_cast<size_t>(path.section())]))
            return inconsistent("inserted row " + path.description());
    }
    for (long section = 0; section < newSectionCount; ++section) {
        long oldSection = oldSectionAt[static_cast<size_t>(section)];
        // Inserted and reloaded sections need no sum, as all their rows are asked for anew. Cells
        // from a reloaded section find no entry in moved and go to the queue.
        if (oldSection < 0 || reloadedSections.contains(oldSection))
            continue;
        long oldRows = oldCounts[static_cast<size_t>(oldSection)];
        long deleted = static_cast<long>(std::count_if(deletedRows.begin(), deletedRows.end(),
            [&](const NSIndexPath& path) { return path.section() == oldSection; }));
        long inserted = static_cast<long>(std::count_if(insertedRows.begin(), insertedRows.end(),
            [&](const NSIndexPath& path) { return path.section() == section; }));
        long newRows = newCounts[static_cast<size_t>(section)];
        // Ten old rows less two deleted plus one inserted must give nine. This is checked for
        // sections out of view as well, ahead of the shortcut below.
        if (newRows != oldRows - deleted + inserted)
            return inconsistent("number of rows in section " + std::to_string(section));
        if (!carriedSections.contains(oldSection))
            continue;
        long nextOldRow = 0;
        for (long row = 0; row < newRows; ++row) {
            // The same walk as for the sections. With three old rows, row 1 deleted and a new row
            // 0 inserted, old row 0 goes to 1 and old row 2 goes to 2.
            if (insertedRows.contains({ section, row }))
                continue;
            while (deletedRows.contains({ oldSection, nextOldRow }))
                ++nextOldRow;
            NSIndexPath oldPath(oldSection, nextOldRow);
            // A reloaded row uses up its place in the count but gets no entry, so its cell is
            // queued and the data source is asked for the row again.
            if (!reloadedRows.contains(oldPath))
                moved[oldPath] = NSIndexPath(section, row);
            ++nextOldRow;
        }
    }

    // Cells with an entry keep their content without a new request. They get their new frames at
    // the next layout pass.
    auto oldCells = std::move(_visibleCells);
    _visibleCells.clear();
    for (auto& [path, cell] : oldCells) {
        if (auto found = moved.find(path); found != moved.end())
            _visibleCells[found->second] = cell;
        else
            enqueueCell(cell);
    }
    // Headers and footers are asked again as they come into view.
    dropVisibleSupplements();
    if (_selectedIndexPath) {
        auto found = moved.find(*_selectedIndexPath);
        // A selected row that was deleted or reloaded loses the selection; the delegate is not
        // told.
        if (found == moved.end())
            _selectedIndexPath.reset();
        else
            _selectedIndexPath = found->second;
    }
    loadGeometry();
    setNeedsLayout();
}

void UITableView::appendSections(const std::vector<long>& sections)
{
    auto oldSectionCount = _rowCounts.size();
    // Passing the old number of sections keeps every count already held, so only the new sections
    // are asked.
    loadCounts(oldSectionCount);
    // Every section past the old last, each named once, and no other.
    std::set<long> inserted(sections.begin(), sections.end());
    // applyBatch has made sure that the list is not empty and that each index is at least the old
    // count. If the number of distinct ones fits and the largest is in range, they are exactly the
    // new sections: growing from 3 to 5 needs 3 and 4.
    if (_rowCounts.size() != oldSectionCount + inserted.size()
        || *inserted.rbegin() >= static_cast<long>(_rowCounts.size())) {
        Log::error("UITableView: the batch does not match the data source (number of sections); reloading all rows");
        _needsData = true;
        reloadData();
        return;
    }
    // Headers and footers are asked again as they come into view, as after any batch.
    dropVisibleSupplements();
    // The kept sections' heights are not asked again; the new ones are placed from the bottom of
    // the last kept section.
    loadGeometry(oldSectionCount);
    setNeedsLayout();
}

// Selection and editing.

void UITableView::selectRowAtIndexPath(
    const std::optional<NSIndexPath>& indexPath, bool, UITableViewScrollPosition position)
{
    // A selection by program neither asks nor tells the delegate. No index path clears the
    // selection, while an unknown row leaves it as it was.
    ensureGeometry();
    if (indexPath && !rowExists(*indexPath)) {
        Log::warning("UITableView: no row " + indexPath->description() + " to select");
        return;
    }
    auto old = _selectedIndexPath;
    _selectedIndexPath = indexPath;
    // Selecting the same row again skips this, so its cell is not switched off and on.
    if (old && old != indexPath) {
        if (auto found = _visibleCells.find(*old); found != _visibleCells.end())
            found->second->setSelected(false, false);
    }
    if (indexPath) {
        if (auto found = _visibleCells.find(*indexPath); found != _visibleCells.end() && !found->second->isSelected())
            found->second->setSelected(true, false);
        if (position != UITableViewScrollPosition::None)
            scrollToRowAtIndexPath(*indexPath, position, false);
    }
}

void UITableView::deselectRowAtIndexPath(const NSIndexPath& indexPath, bool)
{
    // At most one row is selected, so naming any other one changes nothing.
    if (_selectedIndexPath != indexPath)
        return;
    _selectedIndexPath.reset();
    if (auto found = _visibleCells.find(indexPath); found != _visibleCells.end())
        found->second->setSelected(false, false);
}

bool UITableView::canSelectByTouch() const { return _editing ? allowsSelectionDuringEditing : allowsSelection; }

bool UITableView::handleTapOnRow(const NSIndexPath& indexPath)
{
    // Selects a row as a touch would, with the same questions to the delegate, but without
    // highlighting the cell.
    auto protectedSelf = self<UITableView>();
    ensureGeometry();
    if (!canSelectByTouch() || !rowExists(indexPath))
        return false;
    if (auto delegate = this->delegate()) {
        if (!delegate->tableViewShouldHighlightRowAtIndexPath(*this, indexPath).value_or(true))
            return false;
    }
    return commitUserSelection(indexPath);
}

bool UITableView::commitUserSelection(const NSIndexPath& indexPath)
{
    // The delegate is asked first and may refuse or name another row. Then the old row is
    // deselected and reported, and after that the new one is selected and reported. A tap on the
    // row already selected skips the middle step but is reported as a selection all the same.
    auto protectedSelf = self<UITableView>();
    std::optional<NSIndexPath> target = indexPath;
    if (auto delegate = this->delegate())
        target = delegate->tableViewWillSelectRowAtIndexPath(*this, indexPath);
    // The row the delegate names in place of the tapped one is checked as well, as it can be any
    // index path.
    if (!target || !rowExists(*target))
        return false;
    if (_selectedIndexPath && *_selectedIndexPath != *target) {
        auto old = *_selectedIndexPath;
        // Cleared before the delegate hears of it, so that during the call the old row no longer
        // counts as selected. If the rows change there, the method stops with the old row
        // deselected.
        _selectedIndexPath.reset();
        if (auto found = _visibleCells.find(old); found != _visibleCells.end())
            found->second->setSelected(false, false);
        if (auto delegate = this->delegate())
            delegate->tableViewDidDeselectRowAtIndexPath(*this, old);
        // The delegate may have changed the rows meanwhile.
        if (_needsData || !rowExists(*target))
            return false;
    }
    _selectedIndexPath = *target;
    if (auto found = _visibleCells.find(*target); found != _visibleCells.end() && !found->second->isSelected())
        found->second->setSelected(true, false);
    if (auto delegate = this->delegate())
        delegate->tableViewDidSelectRowAtIndexPath(*this, *target);
    return true;
}

void UITableView::setEditing(bool editing, bool animated)
{
    // Cells that come into view later take the mode from this member in showCell.
    _editing = editing;
    for (auto& [path, cell] : _visibleCells) {
        if (cell->isEditing() != editing)
            cell->setEditing(editing, animated);
    }
}

// Touches: a touch that lands on a row and lifts without moving selects it.

void UITableView::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    // Takes the highlight off a row left over from an earlier touch before a new one is
    // considered.
    clearTouch();
    if (touches.empty() || isDragging())
        return;
    auto protectedSelf = self<UITableView>();
    _touchStart = touches.front()->locationInView(protectedSelf);
    // A touch elsewhere while a delete button shows only takes the button away.
    if (_deleteConfirmation) {
        hideDeleteConfirmation();
        return;
    }
    if (!canSelectByTouch())
        return;
    auto row = indexPathForRowAtPoint(_touchStart);
    if (!row)
        return;
    if (auto delegate = this->delegate()) {
        if (!delegate->tableViewShouldHighlightRowAtIndexPath(*this, *row).value_or(true))
            return;
    }
    // Set only once every check has passed. Without it, touchesMoved and touchesEnded do nothing,
    // so this one member decides whether the lift selects.
    _touchedRow = row;
    if (auto found = _visibleCells.find(*row); found != _visibleCells.end())
        found->second->setHighlighted(true, false);
}

void UITableView::touchesMoved(const UITouchSet& touches, const UIEvent*)
{
    if (!_touchedRow || touches.empty())
        return;
    auto location = touches.front()->locationInView(self<UIView>());
    // Six points across and eight down make ten, which is still a tap. Anything beyond clears the
    // row, and the lift then selects nothing.
    if (std::hypot(location.x - _touchStart.x, location.y - _touchStart.y) > tableTouchSlop)
        clearTouch();
}

void UITableView::touchesEnded(const UITouchSet&, const UIEvent*)
{
    // Copied first, as clearTouch resets the member. The highlight is taken off before the
    // selection is set.
    auto row = _touchedRow;
    clearTouch();
    if (row)
        commitUserSelection(*row);
}

void UITableView::touchesCancelled(const UITouchSet&, const UIEvent*) { clearTouch(); }

Ref<UIView> UITableView::hitTest(CGPoint point, const UIEvent* event)
{
    auto hit = UIScrollView::hitTest(point, event);
    // The base result stands unless a delete button shows. A hit on the button or inside it also
    // stands, so that the button can be pressed.
    if (!_deleteConfirmation || !hit || hit == _deleteConfirmation || hit->isDescendantOfView(_deleteConfirmation))
        return hit;
    // The row under the finger (or the table between rows) takes the touch in place of its controls.
    for (auto each = hit; each && each.get() != this; each = each->superview()) {
        if (each->isKindOfClass("UITableViewCell"))
            return each;
    }
    // No cell lies between the hit view and the table, as with a section header, so the table
    // takes the touch itself.
    return self<UIView>();
}

std::optional<bool> UITableView::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer)
{
    // Other recognizers that ask the table are left to the scroll view's rules.
    if (&recognizer != _swipeToDelete.get())
        return UIScrollView::gestureRecognizerShouldBegin(recognizer);
    // The swipe takes the touches only over a row it can delete: elsewhere a pager around the table has them.
    auto row = indexPathForRowAtPoint(recognizer.locationInView(self<UIView>()));
    return row && canSwipeToDeleteRowAtIndexPath(*row);
}

void UITableView::handleSwipeToDelete(UISwipeGestureRecognizer& swipe)
{
    // Acts on the recognised swipe alone, whichever other states are reported to the target.
    if (swipe.state() != UIGestureRecognizerState::Recognized)
        return;
    if (auto row = indexPathForRowAtPoint(swipe.locationInView(self<UIView>())))
        showDeleteConfirmation(*row);
}

bool UITableView::canSwipeToDeleteRowAtIndexPath(const NSIndexPath& indexPath)
{
    auto dataSource = this->dataSource();
    if (!dataSource || _editing || !rowExists(indexPath))
        return false;
    // No answer means no: the data source has to say that the row can be edited. The delegate's
    // silence about the style means Delete instead, so a table without a delegate can still offer
    // the swipe.
    if (!dataSource->tableViewCanEditRowAtIndexPath(*this, indexPath).value_or(false))
        return false;
    auto style = UITableViewCellEditingStyle::Delete;
    if (auto delegate = this->delegate())
        style = delegate->tableViewEditingStyleForRowAtIndexPath(*this, indexPath).value_or(style);
    return style == UITableViewCellEditingStyle::Delete;
}

void UITableView::showDeleteConfirmation(const NSIndexPath& indexPath)
{
    // Only one button and one row are remembered, so an earlier button has to go before another is
    // shown.
    hideDeleteConfirmation();
    // The button is a subview of the row's cell. A row without a shown cell has nowhere to put it.
    auto cell = cellForRowAtIndexPath(indexPath);
    if (!cell)
        return;
    std::string title = "删除";
    if (auto delegate = this->delegate())
        title = delegate->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(*this, indexPath).value_or(title);
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    auto bounds = cell->bounds();
    // In a cell 320 points wide the button reaches from x = 246 to the right edge, over the full
    // height.
    button->setFrame(CGRectMake(
        bounds.size.width - tableDeleteConfirmationWidth, 0, tableDeleteConfirmationWidth, bounds.size.height));
    button->setBackgroundColor(UIColor::redColor());
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    // A title on two lines ("取消\n收藏") shows both.
    button->titleLabel()->numberOfLines = 0;
    button->titleLabel()->setTextAlignment(NSTextAlignment::Center);
    button->addTarget(self<UITableView>(), &UITableView::commitDeleteConfirmation, UIControlEvents::TouchUpInside);
    cell->addSubview(button);
    // Has to be set back to 0 when the button goes, which hideDeleteConfirmation does.
    cell->setDeleteConfirmationWidth(tableDeleteConfirmationWidth);
    _deleteConfirmation = button;
    _confirmingRow = indexPath;
}

void UITableView::hideDeleteConfirmation()
{
    // The member is emptied first, so a call that comes back in here finds no button. The cell is
    // found through the button's superview and must be told before the button is removed.
    if (auto button = std::exchange(_deleteConfirmation, nullptr)) {
        if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(button->superview()))
            cell->setDeleteConfirmationWidth(0);
        button->removeFromSuperview();
    }
    _confirmingRow.reset();
}

void UITableView::commitDeleteConfirmation(UIControl&)
{
    auto protectedSelf = self<UITableView>();
    // Copied first, as hiding the button resets the member.
    auto row = _confirmingRow;
    hideDeleteConfirmation();
    auto dataSource = this->dataSource();
    // The table drops no row by itself. The data source is told of the wish, and the row goes once
    // it has changed its data and said so through a batch or a reload.
    if (row && dataSource && rowExists(*row))
        dataSource->tableViewCommitEditingStyle(*this, UITableViewCellEditingStyle::Delete, *row);
}

void UITableView::clearTouch()
{
    if (!_touchedRow)
        return;
    auto row = *_touchedRow;
    // Reset even if the row has no cell any more: it may have scrolled away during the touch, and
    // then there is no highlight to take off.
    _touchedRow.reset();
    if (auto found = _visibleCells.find(row); found != _visibleCells.end())
        found->second->setHighlighted(false, false);
}
