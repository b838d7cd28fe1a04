/*
 * Declares a display row whose labels exist only after initWithStyle, which therefore has to run
 * before setModelCashBack.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMWdtlTHHCashBack;

// A claim made: company, waybill number and postage.
class TLFWdtlTHHCashBackShowExpress : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHCashBackShowExpress, SBTableViewCell)
public:
    // Four bands of 44, matching the fixed positions in initWithStyle; change both together.
    static constexpr double rowHeight = 176;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model);
    void updateViews();

    Ref<TLMWdtlTHHCashBack> modelCashBack;
    Ref<TLBLabel> labCompany;
    Ref<TLBLabel> labNumber;
    Ref<TLBLabel> labFee;
};
