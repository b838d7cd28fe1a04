#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMJRPaySuccessModel;

// The paid order's number and product name, each line shown only when it has text.
class TLCJRPaySuccessOrderInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLCJRPaySuccessOrderInfoCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLJRPrompt";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updatePaySuccessOrderInfoContentViewWithModel(const Ref<TLMJRPaySuccessModel>& summary);
    // Points: 53 with both lines, 28 with the number only, 25 with the name only.
    static double heightFor(const TLMJRPaySuccessModel& summary);

    Ref<TLBLabel> labOrderNum;
    Ref<TLBLabel> labGoodsName;
};
