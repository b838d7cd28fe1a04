/*
 * Turns a data source's counts and a layout's frames into live views for just the part of the
 * content inside the bounds. The work is lazy and goes in a fixed order: counts are read, the
 * layout is prepared from them, then the views are matched to the bounds, with two flags recording
 * which of the first two stages is out of date. Views that drop out wait in queues by kind and
 * identifier, where dequeue finds them when the data source is asked for the next one. Data source
 * and delegate may call back in, so the flags guard against nesting and are read again after such
 * calls.
 */
#include "platform/ui/UICollectionView.h"

#include "platform/core/CachedCast.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

namespace {

// Points a touch may move before it counts as a drag and selects nothing.
constexpr CGFloat touchSlop = 10;

// Keeps _itemCounts free of negative numbers, which the range checks elsewhere rely on: an answer
// of -3 is logged and read as an empty section.
long sanitisedCount(long count, const char* what)
{
    if (count >= 0)
        return count;
    Log::error(std::string("UICollectionView: the data source answered a negative number of ") + what);
    return 0;
}

// The offset along one axis that puts [minimum, maximum) of the content at the position, or, without one,
// moves the least that shows it.
CGFloat offsetShowing(
    CGFloat minimum, CGFloat maximum, CGFloat current, CGFloat length, bool toStart, bool toCentre, bool toEnd)
{
    // With several flags for one axis the start wins over the centre, and the centre over the end.
    // For an item at [500, 600) and a length of 400, the start gives 500, the centre 550 - 200 =
    // 350 and the end 600 - 400 = 200.
    if (toStart)
        return minimum;
    if (toCentre)
        return (minimum + maximum) / 2 - length / 2;
    if (toEnd)
        return maximum - length;
    // The start is tested before the end, so an item longer than the visible length that begins
    // before it is aligned at its start: [100, 700) seen from 200 with length 400 gives 100.
    if (minimum < current)
        return minimum;
    if (maximum > current + length)
        return maximum - length;
    return current;
}

}

TULO_REGISTER_CLASS(UICollectionView)

UICollectionView::UICollectionView() = default;

UICollectionView::~UICollectionView() = default;

void UICollectionView::initWithFrame(const CGRect& frame)
{
    // Goes through the virtual two-argument form, so a subclass that overrides that one is reached
    // from both initialisers.
    initWithFrame(frame, std::make_shared<UICollectionViewFlowLayout>());
}

void UICollectionView::initWithFrame(const CGRect& frame, const Ref<UICollectionViewLayout>& layout)
{
    // The qualified call matters: a plain initWithFrame(frame) would dispatch to the override
    // above, which calls this method again without end.
    UIScrollView::initWithFrame(frame);
    // setCollectionViewLayout ignores null, so the fallback is chosen here; otherwise the view
    // would be left without a layout and show nothing.
    setCollectionViewLayout(layout ? layout : std::make_shared<UICollectionViewFlowLayout>());
}

void UICollectionView::setCollectionViewLayout(const Ref<UICollectionViewLayout>& layout)
{
    if (!layout || layout == _layout)
        return;
    // The old layout's back reference is cleared only while it still names this view; a layout
    // since given to another collection view keeps its new owner.
    if (_layout && _layout->collectionView().get() == this)
        _layout->_collectionView.reset();
    _layout = layout;
    _layout->_collectionView = self<UICollectionView>();
    // Cells on show are kept: the next layout pass moves those the new layout still wants and
    // queues the others.
    layoutDidInvalidate();
}

void UICollectionView::setDataSource(const WeakRef<UICollectionViewDataSource>& dataSource)
{
    // Unlike reloadData, this takes the old views out of the tree at once and asks the new source
    // nothing yet; the counts are read at the next query or layout pass. The selection goes too,
    // since its path referred to the old source's items.
    _dataSource = dataSource;
    dropAllVisibleViews();
    _selectedIndexPath.reset();
    _needsData = true;
    setNeedsLayout();
}

Ref<UICollectionViewDelegate> UICollectionView::delegate() const
{
    // UIScrollViewDelegate is a virtual base of the collection delegate, so static_cast can't go
    // down to it and the type has to be found at run time.
    return cachedDynamicPointerCast<UICollectionViewDelegate>(UIScrollView::delegate());
}

void UICollectionView::setDelegate(const WeakRef<UICollectionViewDelegate>& delegate)
{
    // Going up to the base needs no run-time check, and an expired or empty reference becomes
    // null, which clears the delegate. The layout is then marked stale in case it takes its
    // measures from the delegate.
    UIScrollView::setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(delegate.lock()));
    layoutDidInvalidate();
}

void UICollectionView::layoutDidInvalidate()
{
    // Only marks the work, so several invalidations before the next ensureLayout cost a single
    // prepareLayout.
    _needsLayoutPreparation = true;
    setNeedsLayout();
}

// Reuse.

void UICollectionView::registerClass(std::string_view className, const std::string& identifier)
{
    registerClass(className, {}, identifier);
}

void UICollectionView::registerClass(std::string_view className, const std::string& kind, const std::string& identifier)
{
    // The factory outlives this call while the string_view may not, so the name is copied into it.
    std::string name(className);
    registerViewFactory(kind, identifier, [name] {
        // The name is looked up when a view is made, not at registration, so a misspelt or
        // unsuitable class shows up only as a failed dequeue.
        auto view = dynamicCast<UICollectionReusableView>(ClassRegistry::shared().create(name));
        if (!view)
            Log::error("UICollectionView: " + name + " is not a registered reusable view class");
        return view;
    });
}

void UICollectionView::registerViewFactory(const std::string& kind, const std::string& identifier, ViewFactory factory)
{
    if (factory)
        _factories[{ kind, identifier }] = std::move(factory);
    else
        _factories.erase({ kind, identifier });
}

Ref<UICollectionReusableView> UICollectionView::dequeue(
    const std::string& kind, const std::string& identifier, const NSIndexPath& indexPath)
{
    std::optional<UICollectionViewLayoutAttributes> attributes;
    // Has to come before the queue lookup: a pending reload puts the old views into the queues,
    // and the frame should come from the prepared layout. An element the layout doesn't know gets
    // a zero frame.
    ensureLayout();
    if (_layout)
        attributes = kind.empty() ? _layout->layoutAttributesForItemAtIndexPath(indexPath)
                                  : _layout->layoutAttributesForSupplementaryViewOfKind(kind, indexPath);
    CGRect frame = attributes ? attributes->frame : CGRectZero;

    auto queue = _reuseQueues.find({ kind, identifier });
    if (queue != _reuseQueues.end() && !queue->second.empty()) {
        // The view queued last is handed out first. It leaves the queue before prepareForReuse
        // runs, so a dequeue made from there can't hand out the same view twice. It may still be
        // parked, hidden in the tree, until showCell or showSupplement unparks it.
        auto view = queue->second.back();
        queue->second.pop_back();
        view->prepareForReuse();
        view->setFrame(frame);
        return view;
    }
    auto factory = _factories.find({ kind, identifier });
    if (factory == _factories.end()) {
        Log::error("UICollectionView: no class is registered for \"" + identifier + "\"");
        return nullptr;
    }
    auto view = factory->second();
    if (!view)
        return nullptr;
    // Set before initWithFrame so that a subclass can read its identifier there. It is also what
    // later lets enqueue keep the view; prepareForReuse isn't called on a new one.
    view->_reuseIdentifier = identifier;
    view->initWithFrame(frame);
    return view;
}

Ref<UICollectionViewCell> UICollectionView::dequeueReusableCellWithReuseIdentifier(
    const std::string& identifier, const NSIndexPath& indexPath)
{
    auto view = dequeue({}, identifier, indexPath);
    auto cell = dynamicCast<UICollectionViewCell>(view);
    // A null view was already logged on the way here, so only the wrong type is reported.
    if (view && !cell)
        Log::error("UICollectionView: the class registered for \"" + identifier + "\" is not a cell class");
    return cell;
}

Ref<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryViewOfKind(
    const std::string& kind, const std::string& identifier, const NSIndexPath& indexPath)
{
    // An empty kind is the key for cells, so letting it through would hand out a cell as a
    // supplementary view.
    if (kind.empty())
        return nullptr;
    return dequeue(kind, identifier, indexPath);
}

void UICollectionView::enqueue(const std::string& kind, const Ref<UICollectionReusableView>& view, DroppedView dropped)
{
    // A view without an identifier can't be asked for again, so it is taken out of the tree and
    // not queued.
    bool isReusable = !view->reuseIdentifier().empty();
    if (view->superview().get() == this) {
        // A reload gives most items the views they had: taking each out of the window and back in would tell its
        // whole tree twice. Hidden in place, it waits for the next layout pass.
        if (dropped == DroppedView::Parked && isReusable && !view->isHidden()) {
            // A parked view stands in both _parkedViews and its reuse queue. One that was hidden
            // already is not parked, because unparking shows the view and would undo that hiding.
            view->setHidden(true);
            _parkedViews.push_back(view);
        } else {
            view->removeFromSuperview();
        }
    }
    if (isReusable)
        _reuseQueues[{ kind, view->reuseIdentifier() }].push_back(view);
}

void UICollectionView::dropAllVisibleViews(DroppedView dropped)
{
    // The maps are emptied before the views are touched, so whatever view code enqueue sets off
    // finds none of them listed as visible. The clear is needed because a moved-from map has no
    // guaranteed contents.
    auto cells = std::move(_visibleCells);
    _visibleCells.clear();
    for (auto& [path, cell] : cells)
        enqueue({}, cell, dropped);
    auto supplements = std::move(_visibleSupplements);
    _visibleSupplements.clear();
    for (auto& [key, view] : supplements)
        enqueue(key.first, view, dropped);
}

void UICollectionView::unpark(UIView& view)
{
    // A view that isn't parked is left as it is, so a cell the data source chose to hide stays
    // hidden.
    auto found = std::find_if(
        _parkedViews.begin(), _parkedViews.end(), [&](const auto& parked) { return parked.get() == &view; });
    if (found == _parkedViews.end())
        return;
    _parkedViews.erase(found);
    view.setHidden(false);
}

void UICollectionView::removeParkedViews()
{
    // What is left here was claimed by no item. The views are shown again before they leave the
    // tree, since they remain in the reuse queues and must not come out of them hidden.
    auto parked = std::move(_parkedViews);
    _parkedViews.clear();
    for (auto& view : parked) {
        view->setHidden(false);
        if (view->superview().get() == this)
            view->removeFromSuperview();
    }
}

// Data and layout.

void UICollectionView::reloadData()
{
    // The pass under way works from attributes made for the old counts, so they can't be replaced
    // beneath it. Its loops see _needsData and ask for nothing more.
    if (_isUpdatingVisibleViews) {
        // A reload from inside a cell request takes effect at the next layout pass.
        _needsData = true;
        setNeedsLayout();
        return;
    }
    // The calls out below may release the last outside reference to this view; the local one keeps
    // it alive until the method returns.
    auto protectedSelf = self<UICollectionView>();
    dropAllVisibleViews(DroppedView::Parked);
    _selectedIndexPath.reset();
    // Cleared before the source is asked, so that a source which queries the counts from its own
    // methods doesn't start the reload again.
    _needsData = false;
    _itemCounts.clear();
    if (auto dataSource = this->dataSource()) {
        // A source that doesn't answer the section count has one section, so 3 items give {3}; two
        // sections of 3 and 0 items give {3, 0}. Without a source there are no sections.
        long sections = sanitisedCount(dataSource->numberOfSectionsInCollectionView(*this).value_or(1), "sections");
        for (long section = 0; section < sections; ++section)
            _itemCounts.push_back(
                sanitisedCount(dataSource->collectionViewNumberOfItemsInSection(*this, section), "items"));
    }
    // New counts make the prepared frames stale even at the same size. Preparing at once brings
    // the content size up to date, while the cells wait for the next layout pass.
    layoutDidInvalidate();
    ensureLayout();
}

void UICollectionView::ensureData()
{
    if (_needsData)
        reloadData();
}

void UICollectionView::ensureLayout()
{
    // A reload run from here calls ensureLayout itself, so the checks below then find the work
    // done.
    ensureData();
    // Only the size is compared, so scrolling, which moves the origin of the bounds, doesn't
    // prepare the layout again.
    if (bounds().size != _preparedSize)
        _needsLayoutPreparation = true;
    if (!_needsLayoutPreparation || !_layout)
        return;
    // Flag and size are settled before prepareLayout because the layout may query this view, and a
    // query that still found them stale would start the preparation again.
    _needsLayoutPreparation = false;
    _preparedSize = bounds().size;
    auto protectedSelf = self<UICollectionView>();
    _layout->prepareLayout();
    setContentSize(_layout->collectionViewContentSize());
}

long UICollectionView::numberOfSections()
{
    ensureData();
    return static_cast<long>(_itemCounts.size());
}

long UICollectionView::numberOfItemsInSection(long section)
{
    ensureData();
    if (section < 0 || section >= static_cast<long>(_itemCounts.size()))
        return 0;
    return _itemCounts[static_cast<size_t>(section)];
}

bool UICollectionView::itemExists(const NSIndexPath& indexPath) const
{
    // Reads the counts as they stand, so callers first run ensureData or ensureLayout, or test
    // _needsData. The section is checked before it is used as an index. With counts {3, 0}, item 2
    // of section 0 exists, but item 3 doesn't, nor does item 0 of section 1.
    return indexPath.section() >= 0 && indexPath.section() < static_cast<long>(_itemCounts.size())
        && indexPath.item() >= 0 && indexPath.item() < _itemCounts[static_cast<size_t>(indexPath.section())];
}

// Visible items.

void UICollectionView::layoutSubviews()
{
    UIScrollView::layoutSubviews();
    auto protectedSelf = self<UICollectionView>();
    ensureLayout();
    updateVisibleViews();
}

void UICollectionView::updateVisibleViews()
{
    // A cell request may query the visible items, and their layoutIfNeeded can lead back here; the
    // outer pass then carries on alone.
    if (_isUpdatingVisibleViews || !_layout)
        return;
    _isUpdatingVisibleViews = true;
    // Owns the attributes that both maps below point into, so it must stay unchanged until the
    // pass ends.
    auto elements = _layout->layoutAttributesForElementsInRect(bounds());
    std::map<NSIndexPath, const UICollectionViewLayoutAttributes*> wantedCells;
    std::map<SupplementKey, const UICollectionViewLayoutAttributes*> wantedSupplements;
    for (auto& attributes : elements) {
        if (attributes.representedElementCategory == UICollectionElementCategory::Cell) {
            // Items beyond the counts are dropped, so the data source is never asked here for one
            // it didn't announce. Supplementary views have no such check: a header may belong to a
            // section with no items.
            if (itemExists(attributes.indexPath))
                wantedCells[attributes.indexPath] = &attributes;
        } else {
            wantedSupplements[{ attributes.representedElementKind, attributes.indexPath }] = &attributes;
        }
    }
    // Views that left go to the reuse queues first, so that those coming in can have them.
    for (auto it = _visibleCells.begin(); it != _visibleCells.end();) {
        if (auto wanted = wantedCells.find(it->first); wanted != wantedCells.end()) {
            // A view that stays is not requested again, only moved, since the layout may have
            // changed its frame.
            it->second->setFrame(wanted->second->frame);
            ++it;
            continue;
        }
        // The local reference keeps the cell alive once its map entry is gone, and erase supplies
        // the next valid iterator.
        auto cell = it->second;
        it = _visibleCells.erase(it);
        enqueue({}, cell);
    }
    for (auto it = _visibleSupplements.begin(); it != _visibleSupplements.end();) {
        if (auto wanted = wantedSupplements.find(it->first); wanted != wantedSupplements.end()) {
            it->second->setFrame(wanted->second->frame);
            ++it;
            continue;
        }
        auto key = it->first;
        auto view = it->second;
        it = _visibleSupplements.erase(it);
        enqueue(key.first, view);
    }
    for (auto& [path, attributes] : wantedCells) {
        // The flag is read on each turn because the previous request may have reloaded the data;
        // the rest are then left to the pass that reload scheduled.
        if (!_needsData && !_visibleCells.contains(path))
            showCell(*attributes);
    }
    for (auto& [key, attributes] : wantedSupplements) {
        if (!_needsData && !_visibleSupplements.contains(key))
            showSupplement(*attributes);
    }
    // Must follow both loops, as only then is it known which parked views no element took back.
    removeParkedViews();
    orderManagedSubviews();
    _isUpdatingVisibleViews = false;
}

void UICollectionView::orderManagedSubviews()
{
    // In reading order (top to bottom, then left to right) at the back of the subviews, so that the view tree
    // reads in the order of the items.
    std::vector<Ref<UIView>> views;
    for (auto& [path, cell] : _visibleCells) {
        // A view that has been moved to another parent is left out, because inserting it would
        // pull it back.
        if (cell->superview().get() == this)
            views.push_back(cell);
    }
    for (auto& [key, view] : _visibleSupplements) {
        if (view->superview().get() == this)
            views.push_back(view);
    }
    // Equal origins keep the order of collection: cells before supplementary views, each by its
    // key.
    std::stable_sort(views.begin(), views.end(), [](const Ref<UIView>& a, const Ref<UIView>& b) {
        auto first = a->frame().origin;
        auto second = b->frame().origin;
        return first.y != second.y ? first.y < second.y : first.x < second.x;
    });
    // Every layout pass orders them, and most often they stand in order already: moving a view to its own place
    // would take it and its layer out and put them back.
    size_t index = 0;
    // Places are filled from 0 upwards, so a view once placed isn't disturbed by later ones. With
    // B, A, X standing and A, B wanted, A is inserted at 0, B then already stands at 1, and X
    // stays behind them.
    for (auto& view : views) {
        auto& standing = subviews();
        if (index >= standing.size() || standing[index] != view)
            insertSubview(view, static_cast<long>(index));
        ++index;
    }
}

void UICollectionView::showCell(const UICollectionViewLayoutAttributes& attributes)
{
    auto dataSource = this->dataSource();
    if (!dataSource)
        return;
    auto path = attributes.indexPath;
    auto cell = dataSource->collectionViewCellForItemAtIndexPath(*this, path);
    // Nothing is recorded for the item, so the source is asked again at each pass that wants it.
    if (!cell) {
        Log::error("UICollectionView: the data source gave no cell for item " + path.description());
        return;
    }
    // The data was reloaded during the request, so this cell was filled for items that no longer
    // count.
    if (_needsData)
        return;
    // If the source returns a cell already on show for another item, that entry goes, so that one
    // cell never stands for two items.
    std::erase_if(_visibleCells, [&](const auto& entry) { return entry.second == cell; });
    cell->setFrame(attributes.frame);
    // A reused cell may still carry the state of its former item. The setter is called only on a
    // real change.
    bool selected = _selectedIndexPath == path;
    if (cell->isSelected() != selected)
        cell->setSelected(selected);
    // A parked cell is still a subview, so showing it is enough and the insertion is skipped.
    // Index 0 is provisional; orderManagedSubviews settles the place at the end of the pass.
    unpark(*cell);
    if (cell->superview().get() != this)
        insertSubview(cell, 0);
    _visibleCells[path] = cell;
}

void UICollectionView::showSupplement(const UICollectionViewLayoutAttributes& attributes)
{
    auto dataSource = this->dataSource();
    if (!dataSource)
        return;
    auto view = dataSource->collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        *this, attributes.representedElementKind, attributes.indexPath);
    // No view is a valid answer here and isn't logged, unlike a missing cell.
    if (!view || _needsData)
        return;
    view->setFrame(attributes.frame);
    unpark(*view);
    if (view->superview().get() != this)
        addSubview(view);
    _visibleSupplements[{ attributes.representedElementKind, attributes.indexPath }] = view;
}

std::vector<Ref<UICollectionViewCell>> UICollectionView::visibleCells()
{
    layoutIfNeeded();
    std::vector<Ref<UICollectionViewCell>> cells;
    for (auto& [path, cell] : _visibleCells)
        cells.push_back(cell);
    return cells;
}

std::vector<NSIndexPath> UICollectionView::indexPathsForVisibleItems()
{
    layoutIfNeeded();
    std::vector<NSIndexPath> paths;
    for (auto& [path, cell] : _visibleCells)
        paths.push_back(path);
    return paths;
}

Ref<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(const NSIndexPath& indexPath)
{
    layoutIfNeeded();
    auto found = _visibleCells.find(indexPath);
    return found == _visibleCells.end() ? nullptr : found->second;
}

std::optional<NSIndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell)
{
    layoutIfNeeded();
    for (auto& [path, visible] : _visibleCells) {
        if (visible.get() == &cell)
            return path;
    }
    return std::nullopt;
}

std::optional<NSIndexPath> UICollectionView::indexPathForItemAtPoint(CGPoint point)
{
    ensureLayout();
    if (!_layout)
        return std::nullopt;
    // The layout answers for rectangles, so a 2 by 2 one around the point collects candidates and
    // the exact test follows. For (50, 50) an item starting at x = 50.5 may be among them but
    // doesn't contain the point.
    for (auto& attributes : _layout->layoutAttributesForElementsInRect(CGRectMake(point.x - 1, point.y - 1, 2, 2))) {
        if (attributes.representedElementCategory == UICollectionElementCategory::Cell
            && CGRectContainsPoint(attributes.frame, point) && itemExists(attributes.indexPath))
            return attributes.indexPath;
    }
    return std::nullopt;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& indexPath)
{
    ensureLayout();
    if (!_layout || !itemExists(indexPath))
        return std::nullopt;
    return _layout->layoutAttributesForItemAtIndexPath(indexPath);
}

void UICollectionView::scrollToItemAtIndexPath(
    const NSIndexPath& indexPath, UICollectionViewScrollPosition position, bool animated)
{
    auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
    if (!attributes) {
        Log::warning("UICollectionView: no item " + indexPath.description() + " to scroll to");
        return;
    }
    using Position = UICollectionViewScrollPosition;
    auto frame = attributes->frame;
    auto visible = bounds();
    auto inset = contentInset();
    // The visible area starts inside the insets, so they are added here and taken off again for
    // the offset. With a height of 500, a top inset of 20 and an item at [900, 1000), centring
    // gives 950 - 240 = 710, hence an offset of 690 before clamping.
    CGFloat visibleLeft = visible.origin.x + inset.left;
    CGFloat visibleTop = visible.origin.y + inset.top;
    CGFloat left = offsetShowing(CGRectGetMinX(frame), CGRectGetMaxX(frame), visibleLeft,
        visible.size.width - inset.left - inset.right, any(position, Position::Left),
        any(position, Position::CenteredHorizontally), any(position, Position::Right));
    CGFloat top = offsetShowing(CGRectGetMinY(frame), CGRectGetMaxY(frame), visibleTop,
        visible.size.height - inset.top - inset.bottom, any(position, Position::Top),
        any(position, Position::CenteredVertically), any(position, Position::Bottom));
    setContentOffset(clampedOffset(CGPointMake(left - inset.left, top - inset.top)), animated);
}

// Selection.

std::vector<NSIndexPath> UICollectionView::indexPathsForSelectedItems() const
{
    if (_selectedIndexPath)
        return { *_selectedIndexPath };
    return {};
}

void UICollectionView::selectItemAtIndexPath(
    const std::optional<NSIndexPath>& indexPath, bool animated, UICollectionViewScrollPosition position)
{
    ensureData();
    // A path that doesn't exist leaves the present selection as it was.
    if (indexPath && !itemExists(*indexPath)) {
        Log::warning("UICollectionView: no item " + indexPath->description() + " to select");
        return;
    }
    // The new selection is stored before the cells are told, so code run by setSelected already
    // reads it.
    auto old = _selectedIndexPath;
    _selectedIndexPath = indexPath;
    if (old && old != indexPath) {
        if (auto found = _visibleCells.find(*old); found != _visibleCells.end())
            found->second->setSelected(false);
    }
    if (indexPath) {
        // An item out of view has no cell to mark; showCell gives it the selected state when it
        // scrolls in.
        if (auto found = _visibleCells.find(*indexPath); found != _visibleCells.end() && !found->second->isSelected())
            found->second->setSelected(true);
        if (position != UICollectionViewScrollPosition::None)
            scrollToItemAtIndexPath(*indexPath, position, animated);
    }
}

void UICollectionView::deselectItemAtIndexPath(const NSIndexPath& indexPath, bool)
{
    if (_selectedIndexPath != indexPath)
        return;
    _selectedIndexPath.reset();
    if (auto found = _visibleCells.find(indexPath); found != _visibleCells.end())
        found->second->setSelected(false);
}

bool UICollectionView::handleTapOnItem(const NSIndexPath& indexPath)
{
    ensureData();
    if (!allowsSelection || !itemExists(indexPath))
        return false;
    return commitUserSelection(indexPath);
}

bool UICollectionView::commitUserSelection(const NSIndexPath& indexPath)
{
    auto protectedSelf = self<UICollectionView>();
    if (_selectedIndexPath && *_selectedIndexPath != indexPath) {
        // Copied because the reset destroys the stored path. While didDeselect runs nothing is
        // selected, and the old cell has already changed.
        auto old = *_selectedIndexPath;
        _selectedIndexPath.reset();
        if (auto found = _visibleCells.find(old); found != _visibleCells.end())
            found->second->setSelected(false);
        if (auto delegate = this->delegate())
            delegate->collectionViewDidDeselectItemAtIndexPath(*this, old);
        // The delegate may have reloaded the data in that call. If the tapped item can no longer
        // be relied on, the tap ends with nothing selected.
        if (_needsData || !itemExists(indexPath))
            return false;
    }
    _selectedIndexPath = indexPath;
    if (auto found = _visibleCells.find(indexPath); found != _visibleCells.end() && !found->second->isSelected())
        found->second->setSelected(true);
    // The delegate is fetched afresh, as the call above may have replaced it. A tap on the
    // selected item skips the deselection and the setter but still arrives here.
    if (auto delegate = this->delegate())
        delegate->collectionViewDidSelectItemAtIndexPath(*this, indexPath);
    return true;
}

// Touches: a touch that lands on an item and lifts without moving selects it.

void UICollectionView::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    // Ends a touch still being tracked, so that its item doesn't stay highlighted beside the new
    // one. Only the first touch of the set is followed.
    clearTouch();
    if (touches.empty() || !allowsSelection || isDragging())
        return;
    auto protectedSelf = self<UICollectionView>();
    _touchStart = touches.front()->locationInView(protectedSelf);
    _touchedItem = indexPathForItemAtPoint(_touchStart);
    if (!_touchedItem)
        return;
    if (auto found = _visibleCells.find(*_touchedItem); found != _visibleCells.end())
        found->second->setHighlighted(true);
}

void UICollectionView::touchesMoved(const UITouchSet& touches, const UIEvent*)
{
    if (!_touchedItem || touches.empty())
        return;
    auto location = touches.front()->locationInView(self<UIView>());
    // Measures the straight distance from the start, and exactly 10 still counts as a tap: a move
    // of (6, 8) keeps the item, (8, 8) at about 11.3 drops it. Moving back doesn't restore it,
    // since _touchedItem is then empty.
    if (std::hypot(location.x - _touchStart.x, location.y - _touchStart.y) > touchSlop)
        clearTouch();
}

void UICollectionView::touchesEnded(const UITouchSet&, const UIEvent*)
{
    // Copied because clearTouch resets the member, and the highlight should be off before the
    // delegate hears of the selection.
    auto item = _touchedItem;
    clearTouch();
    if (item)
        commitUserSelection(*item);
}

void UICollectionView::touchesCancelled(const UITouchSet&, const UIEvent*) { clearTouch(); }

void UICollectionView::clearTouch()
{
    // With nothing tracked this does nothing, so the touch methods can call it without checking.
    if (!_touchedItem)
        return;
    auto item = *_touchedItem;
    _touchedItem.reset();
    if (auto found = _visibleCells.find(item); found != _visibleCells.end())
        found->second->setHighlighted(false);
}
