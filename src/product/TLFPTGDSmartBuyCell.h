#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

// One compared shop of the smart-buy pop-up: the saving, that shop's price and when it was compared.
class TLFPTGDSmartBuyCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDSmartBuyCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDSmartBuy; written on every call.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override; // 66.

    Ref<TLBLabel> sbOriginNameLab;
    Ref<TLBLabel> sbOriginPriceDescLab;
    Ref<TLBLabel> sbTimeLab;
};
