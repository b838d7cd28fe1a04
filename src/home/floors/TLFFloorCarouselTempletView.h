#pragma once

#include "src/ui/controls/TLBView.h"

#include "platform/core/Value.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <functional>
#include <vector>

class TLBImageView;

// One small picture of the carousel strip.
class TLFFloorCarouselSmallImgCell : public UICollectionViewCell {
    TULO_OBJECT(TLFFloorCarouselSmallImgCell, UICollectionViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFFloorCarouselSmallImgCell";

    void initWithFrame(const CGRect& frame) override;
    // A text loads as an address, an image shows; anything else leaves the cell as it was.
    void setImage(const Value& image);
    const Ref<TLBImageView>& imgv() const { return _imgv; }

private:
    Ref<TLBImageView> _imgv;
};

// A wide main picture above a horizontal strip of 110-point square small pictures. The main picture reports its
// tap; a small picture its row from 0. The geometry follows the screen's width. Main thread.
class TLFFloorCarouselTempletView : public TLBView,
                                    public UICollectionViewDataSource,
                                    public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFFloorCarouselTempletView, TLBView)
public:
    static constexpr double stripHeight = 120;
    static constexpr double smallSide = 110;

    void initWithFrame(const CGRect& frame) override;

    // A text loads as an address, an image shows; anything else is ignored.
    void setIdMainImage(const Value& image);
    void setArySmallImgList(const std::vector<Value>& images);
    const std::vector<Value>& arySmallImgList() const { return _arySmallImgList; }
    std::function<void()> blockMainImgClick;
    std::function<void(long long)> blockSmallImgClick;
    void setBlockMainImgClick(std::function<void()> block) { blockMainImgClick = std::move(block); }
    void setBlockSmallImgClick(std::function<void(long long)> block) { blockSmallImgClick = std::move(block); }

    // (S, S × 265 / 750 + 120), S the screen width.
    static CGSize floorCarouselSize();

    const Ref<TLBImageView>& imgvMain() const { return _imgvMain; }
    const Ref<UICollectionView>& collectionView() const { return _collectionView; }

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

private:
    void mainImageClicked();

    Ref<TLBImageView> _imgvMain;
    Ref<UICollectionView> _collectionView;
    std::vector<Value> _arySmallImgList;
};
