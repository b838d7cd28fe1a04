#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

// The row split into "全部评价(n)" (tap 0) and "购买咨询(n)" (tap 1).
class TLFPTGDPingJiaZiXunCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDPingJiaZiXunCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: the review digest TLMPTGDAppraise; the counts are written on every call.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override; // rowHeight, whatever the data.
    static constexpr double rowHeight = 45;
    void btnPingJiaClicked(UIControl& sender);
    void btnZiXunClicked(UIControl& sender);

    Ref<TLBButton> btnPingJia_;
    Ref<TLBButton> btnZiXun_;
};
