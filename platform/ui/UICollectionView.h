#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewLayout.h"
#include "platform/ui/UIScrollView.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where scrollToItemAtIndexPath puts the item, one value per axis combined with |; an axis without one moves
// only as far as it takes to show the item.
enum class UICollectionViewScrollPosition : unsigned {
    None = 0,
    Top = 1 << 0,
    CenteredVertically = 1 << 1,
    Bottom = 1 << 2,
    Left = 1 << 3,
    CenteredHorizontally = 1 << 4,
    Right = 1 << 5,
};
constexpr UICollectionViewScrollPosition operator|(UICollectionViewScrollPosition a, UICollectionViewScrollPosition b)
{
    return static_cast<UICollectionViewScrollPosition>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool any(UICollectionViewScrollPosition a, UICollectionViewScrollPosition b)
{
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

// The collection view's source of items; the two item methods are required. Optional methods that answer a
// value answer std::optional, nullopt being the platform's "does not implement".
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;

    virtual long collectionViewNumberOfItemsInSection(UICollectionView&, long section) = 0;
    // A cell from dequeueReusableCellWithReuseIdentifier, filled for the item.
    virtual Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) = 0;
    // 1.
    virtual std::optional<long> numberOfSectionsInCollectionView(UICollectionView&) { return std::nullopt; }
    // A view from dequeueReusableSupplementaryViewOfKind for a header or footer the layout places; nullptr
    // shows nothing there.
    virtual Ref<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        UICollectionView&, const std::string& kind, const NSIndexPath&)
    {
        return nullptr;
    }
};

// What the collection view tells its delegate besides the scroll view's events; all optional.
class UICollectionViewDelegate : public virtual UIScrollViewDelegate {
public:
    // After a tap selected the item (not after a selection by program), also when it was selected already.
    virtual void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) { }
    // After a tap on another item took the selection from this one.
    virtual void collectionViewDidDeselectItemAtIndexPath(UICollectionView&, const NSIndexPath&) { }
};

// A scrolling set of items placed by a layout object, asked of a data source and a delegate (both weak).
//
// Data is read at the first layout pass or query and again by reloadData; the layout is prepared again after
// that, after invalidateLayout and when the bounds change size, and the content size is the layout's. Cells
// exist only for the items whose frames meet the bounds, and supplementary views likewise; the layout pass
// after a change of offset, size or data builds those that came into view and queues those that left for
// reuse, out of the view tree. Queries of the visible items bring them up to date first.
//
// Selection: one selected item at most. A tap on an item (through the window's touches, or handleTapOnItem)
// takes the selection from the old item (didDeselect) and gives it to the tapped one (didSelect). reloadData
// clears the selection.
class UICollectionView : public UIScrollView {
    TULO_OBJECT(UICollectionView, UIScrollView)
public:
    using ViewFactory = std::function<Ref<UICollectionReusableView>()>;

    UICollectionView();
    ~UICollectionView() override;

    // With a new flow layout.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, const Ref<UICollectionViewLayout>& layout);

    const Ref<UICollectionViewLayout>& collectionViewLayout() const { return _layout; }
    void setCollectionViewLayout(const Ref<UICollectionViewLayout>& layout);

    Ref<UICollectionViewDataSource> dataSource() const { return _dataSource.lock(); }
    virtual void setDataSource(const WeakRef<UICollectionViewDataSource>& dataSource);
    // The scroll view's delegate, seen as a collection delegate (nullptr when it is not one).
    Ref<UICollectionViewDelegate> delegate() const;
    virtual void setDelegate(const WeakRef<UICollectionViewDelegate>& delegate);

    // Cells and supplementary views by reuse identifier: dequeue hands out a queued view (after its
    // prepareForReuse) or makes one of the registered class with initWithFrame at the element's frame. An
    // identifier without a registered class is a fault: it is logged and dequeue answers nullptr.
    void registerClass(std::string_view className, const std::string& identifier);
    void registerClass(std::string_view className, const std::string& kind, const std::string& identifier);
    template <class Cell> void registerClass(const std::string& identifier)
    {
        registerViewFactory({}, identifier, [] { return std::make_shared<Cell>(); });
    }
    template <class View> void registerClass(const std::string& kind, const std::string& identifier)
    {
        registerViewFactory(kind, identifier, [] { return std::make_shared<View>(); });
    }
    // An empty kind registers cells.
    void registerViewFactory(const std::string& kind, const std::string& identifier, ViewFactory factory);
    Ref<UICollectionViewCell> dequeueReusableCellWithReuseIdentifier(
        const std::string& identifier, const NSIndexPath& indexPath);
    Ref<UICollectionReusableView> dequeueReusableSupplementaryViewOfKind(
        const std::string& kind, const std::string& identifier, const NSIndexPath& indexPath);

    void reloadData();
    long numberOfSections();
    // 0 for a section that does not exist.
    long numberOfItemsInSection(long section);

    // The visible items, in order.
    std::vector<Ref<UICollectionViewCell>> visibleCells();
    std::vector<NSIndexPath> indexPathsForVisibleItems();
    // The cell of a visible item; nullptr for any other.
    Ref<UICollectionViewCell> cellForItemAtIndexPath(const NSIndexPath& indexPath);
    std::optional<NSIndexPath> indexPathForCell(const UICollectionViewCell& cell);
    // A point in the collection view's own (content) coordinates.
    std::optional<NSIndexPath> indexPathForItemAtPoint(CGPoint point);
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const NSIndexPath& indexPath);
    // Within the scrolling range.
    void scrollToItemAtIndexPath(const NSIndexPath& indexPath, UICollectionViewScrollPosition position, bool animated);

    bool allowsSelection { true };
    std::vector<NSIndexPath> indexPathsForSelectedItems() const;
    // By program: no delegate call. nullopt clears the selection; a position other than None scrolls.
    void selectItemAtIndexPath(
        const std::optional<NSIndexPath>& indexPath, bool animated, UICollectionViewScrollPosition position);
    void deselectItemAtIndexPath(const NSIndexPath& indexPath, bool animated);
    // What a tap on the item does when it lands; the window's touches and the UI driver come here. Answers
    // whether the item was selected.
    bool handleTapOnItem(const NSIndexPath& indexPath);

    void layoutSubviews() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    friend class UICollectionViewLayout;
    using SupplementKey = std::pair<std::string, NSIndexPath>;

    void layoutDidInvalidate();
    bool itemExists(const NSIndexPath& indexPath) const;
    void ensureData();
    void ensureLayout();
    void updateVisibleViews();
    void showCell(const UICollectionViewLayoutAttributes& attributes);
    void showSupplement(const UICollectionViewLayoutAttributes& attributes);
    void orderManagedSubviews();
    Ref<UICollectionReusableView> dequeue(
        const std::string& kind, const std::string& identifier, const NSIndexPath& indexPath);
    // Removed from the collection, or hidden in it until the next layout pass shows it again or removes it.
    enum class DroppedView { Removed, Parked };
    void enqueue(const std::string& kind, const Ref<UICollectionReusableView>& view,
        DroppedView dropped = DroppedView::Removed);
    void dropAllVisibleViews(DroppedView dropped = DroppedView::Removed);
    void unpark(UIView& view);
    void removeParkedViews();
    bool commitUserSelection(const NSIndexPath& indexPath);
    void clearTouch();

    Ref<UICollectionViewLayout> _layout;
    WeakRef<UICollectionViewDataSource> _dataSource;
    bool _needsData { true };
    bool _needsLayoutPreparation { true };
    CGSize _preparedSize;
    std::vector<long> _itemCounts;

    std::map<NSIndexPath, Ref<UICollectionViewCell>> _visibleCells;
    std::map<SupplementKey, Ref<UICollectionReusableView>> _visibleSupplements;
    // Keyed by kind (empty for cells), then identifier.
    std::map<std::pair<std::string, std::string>, std::vector<Ref<UICollectionReusableView>>> _reuseQueues;
    std::map<std::pair<std::string, std::string>, ViewFactory> _factories;
    // Views a reload took from their items, hidden in the collection until the next layout pass.
    std::vector<Ref<UICollectionReusableView>> _parkedViews;
    bool _isUpdatingVisibleViews { false };

    std::optional<NSIndexPath> _selectedIndexPath;
    std::optional<NSIndexPath> _touchedItem;
    CGPoint _touchStart;
};
