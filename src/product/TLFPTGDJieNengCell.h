#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

// The energy-saving subsidy row with its link to the subsidy notice (reported as tap 0).
class TLFPTGDJieNengCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDJieNengCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDSubsidyInfo; its description on every call.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override; // 36.
    void btnJieNengBuTieXuZhiClicked(UIControl& sender);

    Ref<TLBLabel> labJieNengBiaoZhun_;
    Ref<TLBButton> btnJieNengBuTieXuZhi_;
};
