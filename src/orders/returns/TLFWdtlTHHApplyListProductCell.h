#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLFWdtlTHHApplyListVC;
class TLMWdtlTHHApplyProduct;
class UIControl;
class UIGestureRecognizer;

// Told which row's "申请售后" was tapped.
class TLDWdtlTuiHuanHuoDelegate {
public:
    virtual ~TLDWdtlTuiHuanHuoDelegate() = default;
    virtual void applyTuiHuanHuo(const NSIndexPath&) { }
};

// One item of an order in the after-sales list: picture, name, quantity and "申请售后", dimmed and inert where
// the store takes no application. The picture and the name open the goods page.
class TLFWdtlTHHApplyListProductCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHApplyListProductCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 90;
    static constexpr double dimmedAlpha = 0.2;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProduct(const Ref<TLMWdtlTHHApplyProduct>& model);
    void updateViews();
    void gesTapDetail(UIGestureRecognizer& sender);
    void btnClickApply(UIControl& sender);

    WeakRef<TLDWdtlTuiHuanHuoDelegate> delegateApplyTuiHuanHuo;
    Ref<TLMWdtlTHHApplyProduct> modelProduct;
    WeakRef<TLFWdtlTHHApplyListVC> superVC;
    Ref<TLBImageView> imgvProduct;
    Ref<TLBLabel> labProductName;
    Ref<TLBLabel> labProductNum;
    Ref<TLBButton> btnApply;
};
