/*
 * Declares a table cell that keeps its model beside the subviews it fills, so updateViews can
 * refresh the row without being given the model again.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBImageView;
class TLBLabel;
class TLMWdtlTHHCashBack;

// The application's number, the goods picture and name.
class TLFWdtlTHHCashBackOrder : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHCashBackOrder, SBTableViewCell)
public:
    // Leaves 16 points under the picture, which ends at 59 + 60 = 119.
    static constexpr double rowHeight = 135;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model);
    void updateViews();

    Ref<TLMWdtlTHHCashBack> modelCashBack;
    Ref<TLBLabel> labOrderID;
    Ref<TLBImageView> imgvProduct;
    Ref<TLBLabel> labProductName;
};
