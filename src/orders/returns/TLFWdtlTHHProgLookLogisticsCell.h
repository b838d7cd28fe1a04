/*
 * Declares a read-only row that takes its texts from the model it is given and has a fixed height.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMWdtlTHHProgDetailInfo;

// The return shipment already set: company and waybill number.
class TLFWdtlTHHProgLookLogisticsCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHProgLookLogisticsCell, SBTableViewCell)
public:
    // Two lines of 43 points; the layout in initWithStyle relies on this split.
    static constexpr double rowHeight = 86;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model);
    void updateViews();

    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetailInfo;
    Ref<TLBLabel> labExpressName;
    Ref<TLBLabel> labExpressNo;
};
