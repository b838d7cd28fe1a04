#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"

// One special service: trade-in, the QianHe product line or extended warranty, with its description.
class TLFPTGDTeSeFuWuCollectionCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDTeSeFuWuCollectionCell, UICollectionViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFPTGDTeSeFuWuCollectionCell";
    void initWithFrame(const CGRect& frame) override;
    // Style 1: the only service, left-aligned with an arrow; 0: one of several, centred without one.
    void handleData(const Ref<TLMPTGDFeaInfoList>& service, long long style, bool isLastRow);

    Ref<TLBImageView> imgvIcon_;
    Ref<TLBLabel> labTitle_;
    Ref<TLBLabel> labDesc_;
    Ref<TLBImageView> imgvArrow_;
    Ref<UIView> viewLine_;
};

// The special-services row: up to three services a page in a paged strip; a tapped service reports its index.
class TLFPTGDTeSeFuWuCell : public TLFPTGoodsDetailBaseCell,
                            public UICollectionViewDataSource,
                            public UICollectionViewDelegate {
    TULO_OBJECT(TLFPTGDTeSeFuWuCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDFeatureInfo; the object already shown is not laid out again.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override; // 56.

    long collectionViewNumberOfItemsInSection(UICollectionView& collectionView, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& collectionView, const NSIndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    Ref<UICollectionView> collectionView_;
    Ref<UIPageControl> pageCtrl_;

private:
    size_t serviceCount() const;
};
