#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

// The price-type row: the badge of a mobile-only (1) or member (6) price and its short text. Height 20.
class TLFPTGDPriceTypeCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDPriceTypeCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDInventoryItemInfo; other price types change nothing.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override;

    Ref<UIImageView> imgvIcon_;
    Ref<TLBLabel> labPriceTypeDesc_;
};
