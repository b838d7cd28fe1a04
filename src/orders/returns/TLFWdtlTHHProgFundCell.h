#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <vector>

class TLBLabel;
class TLMWdtlTHHProgDetailInfo;

// "退款金额": the refund by pay method (at most five), the freight and the total.
class TLFWdtlTHHProgFundCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHProgFundCell, SBTableViewCell)
public:
    static constexpr size_t maximumPayMethods = 5;

    static double getCellHeightWithModel(const TLMWdtlTHHProgDetailInfo* model);
    // A name padded to line up with four-character names: three blanks for each character short of four, two
    // blanks for none.
    static std::string paddedName(const std::string& name);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model);
    void updateViews();

    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetailInfo;
    Ref<TLBLabel> labTransportation;
    Ref<TLBLabel> labTotalRefund;
    double fltStartX { 0 };
    std::vector<Ref<TLBLabel>> maryPayLab;
};
