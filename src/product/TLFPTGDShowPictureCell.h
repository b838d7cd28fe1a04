#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"

#include <vector>

class TLMPTGDShowPicture;
class UIControl;

// One review card of the review-photo row: the first photo with the photo count over it, the reviewer's name
// and grade icon. 90 wide.
class TLFPTGDShowPictureCollectionCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDShowPictureCollectionCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleData(const Ref<TLMPTGDShowPicture>& data);

    Ref<TLBImageView> imgvCover_;
    Ref<TLBLabel> labNum_;
    Ref<TLBLabel> labUserName_;
    Ref<TLBImageView> imgvGrade_;
};

// The review-photo row: "有图评价（n）" over a sideways row of review cards. A card tap reports its index, a tap
// on the title bar reports titleTapCode. Height 160.
class TLFPTGDShowPictureCell : public TLFPTGoodsDetailBaseCell,
                               public UICollectionViewDataSource,
                               public UICollectionViewDelegate {
    TULO_OBJECT(TLFPTGDShowPictureCell, TLFPTGoodsDetailBaseCell)
public:
    static constexpr long long titleTapCode = 1608241653;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDAppraise; the record already shown is not shown again.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    void titleBarClicked(UIControl& sender);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

    Ref<TLBLabel> labTitle_;
    Ref<UICollectionView> collectionView_;
    std::vector<Ref<TLMPTGDShowPicture>> aryData_;
};
