#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBImageView;
class TLBLabel;
class TLMWdtlTHHRefundList;

// A refund record as a read-only card: order number and state, the first product's picture, time, type and
// method, for method code "4" the breakdown by payment method, and the total after the number of goods.
class TLFWdtlTHHRefundCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHRefundCell, SBTableViewCell)
public:
    static constexpr double plainHeight = 170;

    // The card's height for a record; the laid-out card ends there.
    static double getRefundCellHeightWithModel(const TLMWdtlTHHRefundList* model);
    // The goods count of a record: the positive integer counts of its products added up.
    static long long goodsCount(const TLMWdtlTHHRefundList* model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelRefund(const Ref<TLMWdtlTHHRefundList>& model);
    void updateVies();

    Ref<TLMWdtlTHHRefundList> modelRefund;
    Ref<TLBLabel> labOrderID;
    Ref<TLBLabel> labProgress;
    Ref<TLBLabel> labSubmitTime;
    Ref<TLBLabel> labRefundType;
    Ref<TLBLabel> labRefundMethod;
    Ref<TLBLabel> labRefundDetail;
    Ref<TLBLabel> labRealDetail;
    Ref<TLBLabel> labRefundAmmount;
    Ref<TLBImageView> imgvProduct;
    Ref<TLBImageView> imgvLine1;
};
