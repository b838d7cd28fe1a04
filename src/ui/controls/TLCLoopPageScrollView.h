#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Value.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <functional>
#include <vector>

// One page of the looping banner: a picture view filling the cell that shows a picture (by address, by bundle
// name or as an image) or hosts a given view.
class TLCLoopCollectionViewCell : public UICollectionViewCell {
    TULO_OBJECT(TLCLoopCollectionViewCell, UICollectionViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLCLoopCollectionViewCell";

    void initWithFrame(const CGRect& frame) override;

    // Clears the page, then shows the item: a text or an image as a picture, a view as a subview; anything else
    // leaves the page empty.
    void setModel(const Value& item);
    // A text beginning "http" is loaded from the network; any other text names a bundle image (the placeholder
    // when there is none); an image shows as it is.
    void setImageWithData(const Value& item, const Ref<UIImage>& placeholderImage);
    void cleanMainCellSubViews();

    Ref<TLBImageView> viewMainCell;
};

// The endless paged banner: one item at a time, wrapping from the last to the first without a visible jump,
// advancing by itself every 5 seconds (in the common run-loop modes), with a dot page control, reporting taps
// by item index. Horizontal with picture items for banners; vertical with views as items, user scrolling and
// the page control off, for a one-line ticker. The strip holds 30 copies of the items and keeps itself near
// its middle copy. The auto-advance holds the banner weakly and stops when the banner goes. Main thread only.
class TLCLoopPageScrollView : public UIView,
                              public UICollectionViewDataSource,
                              public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLCLoopPageScrollView, UIView)
public:
    static constexpr long sectionCount = 30;
    static constexpr long middleSection = 15;
    // Seconds between two advances.
    static constexpr double advanceInterval = 5.0;

    // Stops the auto-advance.
    ~TLCLoopPageScrollView() override;

    // Direction 0 scrolls horizontally, any other value vertically.
    void initWithFrame(const CGRect& frame, long direction);
    void initWithFrame(const CGRect& frame) override;

    // Installs the items and starts the loop over; an empty list only stops the auto-advance.
    void setMaryData(const std::vector<Value>& items);
    const std::vector<Value>& maryData() const { return _maryData; }

    // Starts the auto-advance (stopping a running one first) or stops it.
    void addTimer();
    void removeTimer();
    bool isTimerRunning() const;
    // Re-centres, then scrolls with animation to the next item.
    void nextPage();
    // Moves without animation to the same item in the middle copy.
    void resetCurrentView();

    const Ref<UICollectionView>& collectionView() const { return _collectionView; }
    const Ref<TLCSPageControl>& pageControl() const { return _pageControl; }
    // The item index shown now.
    long currentItem() const;

    // Read at the next setMaryData; the page-control settings only before the first items, when the page
    // control is made.
    bool isCanAutoScroll { true };
    bool isCanScroll { true };
    bool isShowPageControl { true };
    // Current and other dots: an image, a bundle image name or a colour.
    Value pageControlActiveImage;
    Value pageControlInactiveImage;
    // 0 centre, 1 left, 2 right.
    unsigned pageControlAlgnment { 0 };
    // Item index of the tapped page.
    std::function<void(long)> viewClickBlock;
    // Item index of each page prepared for display (neighbours included).
    std::function<void(long)> currentIndexBlock;
    Ref<UIColor> colorBackGround;
    // Page extent as a fraction of the view's width; read at creation and in the offset computations.
    double cftCellPercent { 1.0 };
    // Position of the last re-centring.
    NSIndexPath currentIndexPathRest;

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    std::optional<long> numberOfSectionsInCollectionView(UICollectionView&) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewWillBeginDragging(UIScrollView&) override;
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;
    void scrollViewDidScroll(UIScrollView&) override;

private:
    void buildPageControl();
    bool isHorizontal() const { return _scrollDirection == UICollectionViewScrollDirection::Horizontal; }
    // Points from one page to the next along the scrolling axis.
    double pageExtent() const;
    CGSize pageSize() const;
    // The offset that shows the item's page.
    CGPoint offsetForItem(const NSIndexPath& indexPath) const;
    long itemCount() const { return static_cast<long>(_maryData.size()); }

    Ref<UICollectionView> _collectionView;
    UICollectionViewScrollDirection _scrollDirection { UICollectionViewScrollDirection::Horizontal };
    Ref<TLCSPageControl> _pageControl;
    WeakRef<NSTimer> _timer;
    std::vector<Value> _maryData;
    // The page background of the last reload, which its cells wear.
    Ref<UIColor> _loadedBackground;
};
