#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionReusableView.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <functional>

// One page of the goods picture pager.
class TLFPTGDImageHeaderCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDImageHeaderCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void setImageUrl(const std::string& url);

    Ref<TLBImageView> imgv_;
};

// The pull hint after the last picture.
class TLFPTGDImageHeaderRightView : public UICollectionReusableView {
    TULO_OBJECT(TLFPTGDImageHeaderRightView, UICollectionReusableView)
public:
    void initWithFrame(const CGRect& frame) override;
};

// The square picture pager atop the goods page, with a page counter. Pulling 20 points past the hint after the
// last picture asks for the picture-and-text details, then springs back to the last picture after 0.5 s.
class TLFPTGDImageHeaderView : public UIView,
                               public UICollectionViewDataSource,
                               public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFPTGDImageHeaderView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // The URL texts, one page each; anything but a non-empty array hides the counter and the hint.
    void setImageAry(const Json& images);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    Ref<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        UICollectionView&, const std::string& kind, const NSIndexPath&) override;
    std::optional<CGSize> collectionViewLayoutReferenceSizeForFooterInSection(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override;

    Ref<UICollectionView> collectionView_;
    Ref<TLBLabel> labPage_;
    Json aryImage_;
    std::function<void(long index)> blockImageHeaderCellClicked;
    std::function<void()> blockToTuWenDetail;

private:
    bool hasImages() const;
};
