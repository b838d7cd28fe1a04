#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class UIControl;

// The title row over the recommended goods: "你可能喜欢" between two lines, with a turned arrow.
class TLFSYCaiNiXiHuanHeaderCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYCaiNiXiHuanHeaderCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>&) override { }
    void setTapViewBlock(TapViewBlock) override { }
    static CGSize sizeWithModel(const Ref<NSObject>&) { return CGSizeMake(screenWidth(), 35); }

    Ref<TLBLabel> labTitle;
};

// One recommended goods, two to a row: a tap on the goods reports 0, on "看相似" 1.
class TLFSYCaiNiXiHuanGoodsCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYCaiNiXiHuanGoodsCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    // A recommended goods (TLMSYCaiNiXiHuanGoods); no header.
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    void ctrBgClicked(UIControl& sender);
    void btnXiangSiClicked(UIControl& sender);
    static CGSize sizeWithModel(const Ref<NSObject>&) { return CGSizeMake((screenWidth() - 15) / 2, 230); }

    Ref<UIControl> ctrlBackground;
    Ref<TLBImageView> imgvGoods;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;
    Ref<TLBButton> btnXiangSi;
};

// The topic floor: two pictures side by side below the header; left reports 1, right 2.
class TLFSYCaiNiXiHuanZhuanTiCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYCaiNiXiHuanZhuanTiCell, TLFSYBaseCell)
public:
    static constexpr long long pictureTagBase = 201603251721;

    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    void imgvClicked(long long tag);
    static CGSize sizeWithModel(const Ref<NSObject>& model);
};
