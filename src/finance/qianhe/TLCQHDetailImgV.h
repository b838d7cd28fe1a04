#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <string>

class TLBImageView;
class TLBLabel;

// One image of the QianHe detail's carousel.
class TLCCollectionImgCell : public UICollectionViewCell {
    TULO_OBJECT(TLCCollectionImgCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;

    Ref<TLBImageView> imgvShow;
};

// The square image carousel of the QianHe detail, with its position counter, the photo browser on a tap and the
// pull past the last image to the image-and-text detail. Main thread.
class TLCQHDetailImgV : public UIView,
                        public UICollectionViewDataSource,
                        public UICollectionViewDelegateFlowLayout,
                        public MWPhotoBrowserDelegate {
    TULO_OBJECT(TLCQHDetailImgV, UIView)
public:
    // Points beyond the last image where the hint shows, and where the detail opens.
    static constexpr double hintPull = 40;
    static constexpr double openPull = 80;

    // The screen is kept weakly.
    void initWithFrame(const CGRect& frame, const Ref<NSObject>& vc);
    // Image addresses (texts).
    void setMaryImgs(const Json& images);
    // 1-based.
    void setIntShowImgIndex(long index);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewWillBeginDragging(UIScrollView&) override;
    void scrollViewDidScroll(UIScrollView&) override;

    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index) override;

    Json maryImgs;
    Ref<UICollectionView> colVGoods;
    Ref<TLBLabel> labImgCount;
    Ref<UIView> viewLine;
    long intShowImgIndex { 0 };
    WeakRef<NSObject> vcSuper;
    Ref<TLBLabel> labTS;

private:
    long imageCount() const;
    std::string imageAt(long index) const;

    // The detail opens once per drag: the next call waits for a new drag.
    bool _didAskForDetail { false };
};
