#pragma once

#include "src/home/content/TLDSYFloorModelDelegate.h"

#include "platform/ui/UICollectionViewCell.h"

class TLBImageView;
class TLBLabel;

// One goods of the home rush-buy floor: picture with the discount badge, rush-buy price and stock text.
class TLFSYQiangGouGoodsCell : public UICollectionViewCell, public TLDSYCellDelegate {
    TULO_OBJECT(TLFSYQiangGouGoodsCell, UICollectionViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFSYQiangGouGoodsCell";
    static constexpr double cellWidth = 88;
    static constexpr double cellHeight = 108;

    void initWithFrame(const CGRect& frame) override;
    // A goods entry (TLMGoodsListItem); anything else is ignored.
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock) override { }
    static CGSize sizeWithModel(const Ref<NSObject>&) { return CGSizeMake(cellWidth, cellHeight); }

    Ref<TLBImageView> imgvGoods_;
    Ref<TLBLabel> labPrice_;
    Ref<TLBLabel> labZheKou_;
    Ref<TLBLabel> labNumDesc_;
};
