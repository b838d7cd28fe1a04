#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class UITableViewStyle { Plain = 0, Grouped = 1 };
enum class UITableViewScrollPosition { None, Top, Middle, Bottom };
// Rows change at once whatever the animation; the value is accepted for the callers' sake.
enum class UITableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic = 100 };
enum class UITableViewCellEditingStyle { None, Delete, Insert };
enum class UITableViewCellSeparatorStyle { None, SingleLine, SingleLineEtched };

// The table's source of rows. The two row methods are required. An optional method that answers a value
// answers std::optional: nullopt is the platform's "does not implement", and the table then uses its default
// (named on each method).
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;

    virtual long tableViewNumberOfRowsInSection(UITableView&, long section) = 0;
    // Usually a cell from dequeueReusableCellWithIdentifier, filled for the row.
    virtual Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) = 0;

    // 1.
    virtual std::optional<long> numberOfSectionsInTableView(UITableView&) { return std::nullopt; }
    // No title.
    virtual std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section)
    {
        return std::nullopt;
    }
    virtual std::optional<std::string> tableViewTitleForFooterInSection(UITableView&, long section)
    {
        return std::nullopt;
    }
    // No section index.
    virtual std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&)
    {
        return std::nullopt;
    }
    // The section a touch on the index title at that position shows; the position itself.
    virtual std::optional<long> tableViewSectionForSectionIndexTitle(UITableView&, const std::string& title, long index)
    {
        return std::nullopt;
    }
    // Every row can be edited. A data source that answers takes part in editing: a finger swiping a row it answers
    // true for to the left shows the row's delete button.
    virtual std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&)
    {
        return std::nullopt;
    }
    // The user confirmed an edit of the row (a delete); the data source changes its data and the table.
    virtual void tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle, const NSIndexPath&) { }
};

// What the table tells and asks its delegate, besides the scroll view's events. Optional throughout; the
// defaults are named on each method.
class UITableViewDelegate : public virtual UIScrollViewDelegate {
public:
    // The table's rowHeight.
    virtual std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
    {
        return std::nullopt;
    }
    // The table's sectionHeaderHeight (see UITableView for when a header shows).
    virtual std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section)
    {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section)
    {
        return std::nullopt;
    }
    // Asked when the header comes into view; nullptr shows the section's title, if any.
    virtual Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) { return nullptr; }
    virtual Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) { return nullptr; }
    // Before a cell joins the visible rows.
    virtual void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath&) { }
    // true: a touch highlights the row, and a tap may select it.
    virtual std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&)
    {
        return std::nullopt;
    }
    // The row a tap selects: the tapped one by default, another one, or nullopt to select nothing.
    virtual std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
    {
        return indexPath;
    }
    // After a tap has selected the row (not after a selection by program).
    virtual void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) { }
    // After a tap on another row has taken the selection from this one.
    virtual void tableViewDidDeselectRowAtIndexPath(UITableView&, const NSIndexPath&) { }
    // Delete.
    virtual std::optional<UITableViewCellEditingStyle> tableViewEditingStyleForRowAtIndexPath(
        UITableView&, const NSIndexPath&)
    {
        return std::nullopt;
    }
    // "删除", the platform's text in the device language.
    virtual std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
        UITableView&, const NSIndexPath&)
    {
        return std::nullopt;
    }
};

// A vertical list of sections of rows, asked of its data source and delegate (both held weakly).
//
// Content, top to bottom: the table header view, then each section's header, rows and footer, then the table
// footer view; the content size is the table's width by their total height, so heights drive the scrolling
// range. Rows are rowHeight (44) high unless the delegate answers. Without the delegate's answer a header
// takes sectionHeaderHeight in a grouped table, and in a plain one only when the section has a header title;
// footers likewise. Plain headers scroll with their rows (they do not stay pinned at the top).
//
// Data is read at the first layout pass or query, and again by reloadData. Cells exist only for the rows
// inside the bounds: the layout pass after a change of offset, size or data builds the rows that came into
// view (asking the data source for each) and puts the cells of rows that left into the reuse queue, out of the
// view tree. Queries of the visible rows bring them up to date first.
//
// Selection: one selected row at most. A tap on a row (through the window's touches, or handleTapOnRow)
// highlights it when the delegate allows, then asks willSelect, takes the selection from the old row
// (didDeselect) and gives it to the chosen one (didSelect). Selecting by program calls no delegate method.
// reloadData clears the selection; batch changes move it with its row and drop it when its row is deleted or
// reloaded.
class UITableView : public UIScrollView {
    TULO_OBJECT(UITableView, UIScrollView)
public:
    using CellFactory = std::function<Ref<UITableViewCell>()>;

    UITableView();
    ~UITableView() override;

    // A plain table.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, UITableViewStyle style);
    UITableViewStyle style() const { return _style; }

    Ref<UITableViewDataSource> dataSource() const { return _dataSource.lock(); }
    virtual void setDataSource(const WeakRef<UITableViewDataSource>& dataSource);
    // The scroll view's delegate, seen as a table delegate (nullptr when it is not one).
    Ref<UITableViewDelegate> delegate() const;
    virtual void setDelegate(const WeakRef<UITableViewDelegate>& delegate);

    // Heights in points; a change applies at the next layout pass.
    CGFloat rowHeight() const { return _rowHeight; }
    void setRowHeight(CGFloat height);
    // 22 in a plain table, 10 in a grouped one.
    CGFloat sectionHeaderHeight() const { return _sectionHeaderHeight; }
    void setSectionHeaderHeight(CGFloat height);
    CGFloat sectionFooterHeight() const { return _sectionFooterHeight; }
    void setSectionFooterHeight(CGFloat height);
    // Stored only: every row's real height is asked.
    CGFloat estimatedRowHeight { 0 };

    // Stored only: nothing is drawn.
    UITableViewCellSeparatorStyle separatorStyle { UITableViewCellSeparatorStyle::SingleLine };
    Ref<UIColor> separatorColor;
    UIEdgeInsets separatorInset { 0, 15, 0, 0 };
    // Shown behind the rows from the next layout, as large as the table, still while the rows scroll.
    Ref<UIView> backgroundView;

    bool allowsSelection { true };
    bool allowsSelectionDuringEditing { false };

    // Above the first section and below the last, as wide as the table, at their own height.
    const Ref<UIView>& tableHeaderView() const { return _tableHeaderView; }
    void setTableHeaderView(const Ref<UIView>& view);
    const Ref<UIView>& tableFooterView() const { return _tableFooterView; }
    void setTableFooterView(const Ref<UIView>& view);

    void reloadData();
    long numberOfSections();
    // 0 for a section that does not exist.
    long numberOfRowsInSection(long section);
    // Data from the section index titles the data source gave at the last load.
    const std::vector<std::string>& sectionIndexTitles();
    // A finger on the index at the title of that position: the data source names the section, and the table
    // scrolls that section's top (its header) to its own top, within the scrolling range. Answers the section
    // shown; nothing for a position outside the titles or a section that does not exist.
    std::optional<long> touchSectionIndexTitle(long index);

    // Batch changes: between beginUpdates and endUpdates deletions and reloads name rows and sections as they
    // were before the batch, insertions as they are after it; outside a pair each call is a batch of its own.
    // The data source must already answer the new counts; when it does not, the table logs the fault and
    // reloads all of its data. Heights of every row are asked again at the end of each batch.
    void beginUpdates();
    void endUpdates();
    void insertRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths, UITableViewRowAnimation animation);
    void deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths, UITableViewRowAnimation animation);
    void reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths, UITableViewRowAnimation animation);
    void insertSections(const std::vector<long>& sections, UITableViewRowAnimation animation);
    void deleteSections(const std::vector<long>& sections, UITableViewRowAnimation animation);
    void reloadSections(const std::vector<long>& sections, UITableViewRowAnimation animation);

    // Cells by reuse identifier. A registered class (by registry name or by type) lets dequeue make a new
    // cell with initWithStyle(Default, identifier) when the queue is empty.
    void registerClass(std::string_view className, const std::string& identifier);
    template <class Cell> void registerClass(const std::string& identifier)
    {
        registerCellFactory(identifier, [] { return std::make_shared<Cell>(); });
    }
    void registerCellFactory(const std::string& identifier, CellFactory factory);
    // A queued cell (after its prepareForReuse), else a new cell of the registered class, else nullptr.
    Ref<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    // The same, sized for the row; logs a fault and answers nullptr when no class is registered and none is
    // queued.
    Ref<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier, const NSIndexPath& indexPath);

    // The visible rows, in order.
    std::vector<Ref<UITableViewCell>> visibleCells();
    std::vector<NSIndexPath> indexPathsForVisibleRows();
    // The cell of a visible row; nullptr for any other row.
    Ref<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath& indexPath);
    std::optional<NSIndexPath> indexPathForCell(const UITableViewCell& cell);
    // A point in the table's own (content) coordinates.
    std::optional<NSIndexPath> indexPathForRowAtPoint(CGPoint point);
    // The rows whose rectangles meet the rectangle (in the table's own coordinates), in order; a row that only
    // touches its edge does not count.
    std::vector<NSIndexPath> indexPathsForRowsInRect(const CGRect& rect);
    // In content coordinates; CGRectZero for a row that does not exist.
    CGRect rectForRowAtIndexPath(const NSIndexPath& indexPath);
    // Brings the row into view at the position (None: the least movement), within the scrolling range.
    void scrollToRowAtIndexPath(const NSIndexPath& indexPath, UITableViewScrollPosition position, bool animated);

    std::optional<NSIndexPath> indexPathForSelectedRow() const { return _selectedIndexPath; }
    // By program: no delegate call. nullopt clears the selection; a position other than None scrolls the row
    // into view.
    void selectRowAtIndexPath(
        const std::optional<NSIndexPath>& indexPath, bool animated, UITableViewScrollPosition position);
    void deselectRowAtIndexPath(const NSIndexPath& indexPath, bool animated);
    // What a tap on the row does when it lands (highlight allowed, willSelect, didDeselect, didSelect); the
    // window's touches and the UI driver come here. Answers whether a row was selected.
    bool handleTapOnRow(const NSIndexPath& indexPath);

    bool isEditing() const { return _editing; }
    // Passes the state on to the visible cells.
    virtual void setEditing(bool editing, bool animated);

    // Swipe to delete: a finger swiping a row to the left, where the data source can edit the row and the delegate's
    // editing style for it is Delete, shows a delete button at the row's right end, titled as the delegate says
    // ("删除" by default). Its tap hands the delete to the data source (commitEditingStyle); any other touch on the
    // table, a reload or a change of the rows takes it away.
    bool canSwipeToDeleteRowAtIndexPath(const NSIndexPath& indexPath);
    // The row whose delete button shows, if any.
    std::optional<NSIndexPath> indexPathForDeleteConfirmation() const { return _confirmingRow; }

    void layoutSubviews() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;
    // While a delete button shows, the table takes every other touch on it, which takes the button away.
    Ref<UIView> hitTest(CGPoint point, const UIEvent* event) override;
    // The scroll view's pan, and the swipe to delete, which begins only over a row it can delete.
    std::optional<bool> gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

private:
    struct SectionGeometry {
        CGFloat top { 0 };
        CGFloat headerHeight { 0 };
        CGFloat footerHeight { 0 };
        struct Row {
            CGFloat top;
            CGFloat height;
        };
        // Top to bottom, in one block: a page of one-row sections would otherwise hold two blocks a section.
        std::vector<Row> rows;
        CGFloat bottom { 0 };
        std::optional<std::string> headerTitle;
        std::optional<std::string> footerTitle;
    };
    struct Batch;
    enum class Supplement { Header, Footer };

    bool rowExists(const NSIndexPath& indexPath) const;
    void ensureData();
    // Asks the number of sections and the rows of each, keeping the counts of the first `keptSections`.
    void loadCounts(size_t keptSections = 0);
    // Asks the heights of every section from `keptSections` on; those before it keep theirs.
    void loadGeometry(size_t keptSections = 0);
    void ensureGeometry();
    void updateVisibleViews();
    // The range of sections that can reach into the visible part, found by halving.
    std::pair<size_t, size_t> sectionsAcross(const CGRect& visible) const;
    void updateSupplements(Supplement kind, const CGRect& visible);
    void orderManagedSubviews();
    Ref<UIView> makeSupplement(Supplement kind, long section, const SectionGeometry& geometry);
    void showCell(const NSIndexPath& indexPath);
    void enqueueCell(const Ref<UITableViewCell>& cell, std::optional<NSIndexPath> shownRow = std::nullopt);
    Ref<UITableViewCell> takeQueuedCell(std::vector<Ref<UITableViewCell>>& queue);
    void dropAllVisibleViews();
    void dropVisibleSupplements();
    Batch& openBatch();
    void closeBatch();
    void applyBatch(Batch& batch);
    // A batch of nothing but sections added after the last.
    void appendSections(const std::vector<long>& sections);
    bool commitUserSelection(const NSIndexPath& indexPath);
    void showDeleteConfirmation(const NSIndexPath& indexPath);
    void hideDeleteConfirmation();
    void commitDeleteConfirmation(UIControl& sender);
    void handleSwipeToDelete(UISwipeGestureRecognizer& swipe);
    bool canSelectByTouch() const;
    void clearTouch();

    UITableViewStyle _style { UITableViewStyle::Plain };
    WeakRef<UITableViewDataSource> _dataSource;
    CGFloat _rowHeight { 44 };
    CGFloat _sectionHeaderHeight { 22 };
    CGFloat _sectionFooterHeight { 22 };
    Ref<UIView> _tableHeaderView;
    Ref<UIView> _shownBackgroundView; // The background view as last laid out, a subview behind the rows.
    CGFloat _headerHeightOfGeometry { 0 }; // The header's height when the rows were last placed.
    Ref<UIView> _tableFooterView;

    bool _needsData { true };
    bool _needsGeometry { true };
    std::vector<long> _rowCounts;
    // A deque: the sections a page appends go after the shown ones, which stay where they are rather than each being
    // moved to a larger block (a list a thousand orders long would otherwise move them all for twenty more).
    std::deque<SectionGeometry> _sections;
    std::vector<std::string> _sectionIndexTitles;

    std::map<NSIndexPath, Ref<UITableViewCell>> _visibleCells;
    std::map<long, Ref<UIView>> _visibleHeaders;
    std::map<long, Ref<UIView>> _visibleFooters;
    std::map<std::string, std::vector<Ref<UITableViewCell>>, std::less<>> _reuseQueues;
    // The row each queued cell holding a text field showed when a reload dropped it, and the row whose cell is being
    // asked for: a reload hands such a row the cell it had, so a field being typed into (or being tapped) stays with
    // its own row.
    std::map<const UITableViewCell*, NSIndexPath> _rowsOfQueuedCells;
    std::optional<NSIndexPath> _rowBeingShown;
    std::map<std::string, CellFactory, std::less<>> _cellFactories;
    bool _isUpdatingVisibleViews { false };

    std::unique_ptr<Batch> _batch;
    int _updateDepth { 0 };

    std::optional<NSIndexPath> _selectedIndexPath;
    bool _editing { false };

    // The row under the touch in progress, highlighted, and where the touch began (table coordinates).
    std::optional<NSIndexPath> _touchedRow;
    CGPoint _touchStart;
    Ref<UISwipeGestureRecognizer> _swipeToDelete;
    // The delete button a swipe showed, on the cell of _confirmingRow.
    Ref<UIButton> _deleteConfirmation;
    std::optional<NSIndexPath> _confirmingRow;
};
