#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIView.h"

class TLBLabel;
class TLMJROrderRecodInfoModel;

// The column titles over a product's trade records.
class TLCJROrderRecorderHeaderView : public UIView {
    TULO_OBJECT(TLCJROrderRecorderHeaderView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
};

// One purchase: investor, time and amount, with the badge "预" just left of the amount for a purchase made from
// a booking (at x 180 when the amount is too wide for that).
class TLCJROrderRecorderCell : public SBTableViewCell {
    TULO_OBJECT(TLCJROrderRecorderCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLJRJiaoYiRecorderCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMJROrderRecodInfoModel>& record);

    Ref<TLBLabel> labCellName;
    Ref<TLBLabel> labCellTime;
    Ref<TLBLabel> labCellJinE;
    Ref<TLBLabel> labCellYuYue;
};
