#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

class TLStarView;

// The review digest row: the review count and the share of good reviews, then the newest good review or a
// note that there are none. The header's right half reports tap 0.
class TLFPTGDNewestGoodAppraiseCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDNewestGoodAppraiseCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDAppraise; the object already shown is not laid out again.
    void handleData(const Ref<NSObject>& data) override;
    // 69 without reviews; 106 + the review text's height with them.
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    // The same height from the data alone, so that the page can size the row before it makes the cell.
    static double heightWithModel(const Ref<NSObject>& data);
    void ctrlGoodNumClicked(UIControl& sender);

    Ref<TLBLabel> labTitle_;
    Ref<TLBLabel> labGoodNum_;
    Ref<TLBImageView> imgvUser_;
    Ref<TLBLabel> labUserName_;
    Ref<TLBImageView> imgvUserGrade_;
    Ref<TLStarView> starView_;
    Ref<TLBLabel> labAppraiseContent_;
    Ref<TLBLabel> labShuXing_;

private:
    static double summaryHeight(const std::string& summary);
    void setGoodShare(long long percent);
};
