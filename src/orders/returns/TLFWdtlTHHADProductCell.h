/*
 * Declares the item row, which is handed a whole product model but shows one unit of it.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBImageView;
class TLBLabel;
class TLMWdtlTHHApplyDetailProductOverall;
class TLMWdtlTHHApplyDetailProductUnit;

// The application form's item: picture, name, sale price and quantity of the first returned item.
class TLFWdtlTHHADProductCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHADProductCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProduct(const Ref<TLMWdtlTHHApplyDetailProductOverall>& model);
    void updateViews();
    // The 60-point picture with 15 above and 15 below; the name is held to two lines, so the model
    // does not affect the height.
    static double getCellHeightWithProductModel(const TLMWdtlTHHApplyDetailProductOverall*) { return 90; }

    Ref<TLMWdtlTHHApplyDetailProductOverall> modelProduct;
    Ref<TLMWdtlTHHApplyDetailProductUnit> modelProductUtil;
    Ref<TLBImageView> imgvProduct;
    Ref<TLBLabel> labProductName;
    Ref<TLBLabel> labProductPrice;
    Ref<TLBLabel> labProductNum;
};
