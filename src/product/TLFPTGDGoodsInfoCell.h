#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

class TLPTGoodsDetailSloganTextView;
class UIControl;

// The goods info row: tag and name, the slogan, the price with the presale deposit and the share button (tap 0).
// One layout serves measuring and showing: data equal to the last (same name, same inventory item, same shop id)
// is not laid out again.
class TLFPTGDGoodsInfoCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDGoodsInfoCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDInfoData.
    void handleData(const Ref<NSObject>& data) override;
    // The price label's bottom.
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    void btnShareClicked(UIControl& sender);

    Ref<UIImageView> imgvType_;
    Ref<TLBLabel> labGoodsName_;
    Ref<TLPTGoodsDetailSloganTextView> textvAd_;
    Ref<UIView> viewLine_;
    Ref<TLBLabel> labPrice_;
    Ref<TLBLabel> labPresellPrice_;
    Ref<TLBButton> btnShare_;

private:
    bool isUnchanged(const Ref<NSObject>& data) const;
    void layoutName(const TLMPTGDInfoData& info);
    void layoutSloganAndPrices(const TLMPTGDInfoData& info);
};
