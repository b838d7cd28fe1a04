#pragma once

#include "src/orders/list/TLFOrderListHeaderCell.h"

// One goods row of an order block: picture, name (with a badge for a free gift), unit price, quantity, the
// overseas tag, and the contract plan lines with an activate link in a shipping-group block; under them a line for
// each extended warranty bought with the goods (its tag, name, price and count), so that the block's lines add up to
// what the order costs. The row shown is the goods line at the cell's row − 1.
class TLFOrderListPrudctCell : public SBTableViewCell {
    TULO_OBJECT(TLFOrderListPrudctCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void prepareForReuse() override;

    void setOrderList(const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key);
    // The height of the goods line at the key's intPrudctIndex, in points.
    static double heightOfCellWithModel(const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key);

    void gestTapTouchOrderDetail(UIGestureRecognizer& sender);
    void btnClickedActive(TLBButton& sender);

    WeakRef<TLFOrderListOperationDelegate> delegateOperation;
    Ref<TLBImageView> imgvProductIcon;
    Ref<TLBLabel> labProductName;
    Ref<TLBLabel> labSpecification;
    Ref<TLBLabel> labProductPrice;
    Ref<TLBLabel> labProductQuantity;
    Ref<TLBImageView> imgvTag;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPlan;
    Ref<TLBLabel> labPlanPhone;
    Ref<TLBButton> btnActive;
    Ref<TLMOrderListPruduct> modelProduct;
    Ref<TLMOrderListMain> modelOrderMain;
    Ref<TLMOrderListTableKey> modelTableViewKey;
    Ref<TLMOrderShiped> modelShip;
    Ref<TLBView> viewBack;
    Ref<TLBLabel> labGift;
    // One view per warranty line shown, each holding its tag, name, price and count.
    std::vector<Ref<TLBView>> warrantyLines;

private:
    void addWarrantyLines(const Json& warranties, double top);
    void initMainViews();
    void resetViews();
    void updateMainViews();
    void report(const std::string& code);
};
