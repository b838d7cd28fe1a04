#pragma once

#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIView.h"

#include <string>
#include <utility>

class TLBButton;
class TLBLabel;
class TLFPJOrderDetailModel;
class TLFPJOrderDetailVC;
class UIColor;
class UIControl;
class UIImageView;

// May hear the pay bar's "立即支付".
class TLDPJOrderDetailDelegate {
public:
    virtual ~TLDPJOrderDetailDelegate() = default;
    virtual void tldOpOrderDetailDelegate(UIControl&) { }
};

// One row of a bill order, chosen by its index path: a title with a colon and its value at the right edge ("——"
// for a missing main part). Row 8, the total, is grey; row 10, the coupon row, has an info button while the order
// has coupons the pop-over can list.
class TLCPJOrderDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLCPJOrderDetailCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFPJOrderDetailCellIdentifier";

    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFPJOrderDetailVC>& vcSuper);
    void setOrderDetailWithModel(const Ref<TLFPJOrderDetailModel>& model, const std::string& strTitle);
    void btnShowFXYHJ(UIControl& sender);
    // The value of a row of the order: a missing main part "——", a missing unit or remark nothing.
    static std::string rowValue(const TLFPJOrderDetailModel& model, long row);

    WeakRef<TLFPJOrderDetailVC> vcSuper;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labValue;
    Ref<TLBButton> btnInfo;

private:
    Ref<UIColor> _valueColor; // The value's own colour, given back after the grey total row.
};

// The product's name over the rows, on a ruled line.
class TLCPJOrderDetailHeaderView : public UIView {
    TULO_OBJECT(TLCPJOrderDetailHeaderView, UIView)
public:
    void initHeaderView();
    void setHeaderViewContent(const Ref<TLFPJOrderDetailModel>& model);

    Ref<TLBLabel> labName;
};

// The refund note of a bill order.
class TLCPJOrderDetailFooterView : public FinanceRefundFooterView {
    TULO_OBJECT(TLCPJOrderDetailFooterView, FinanceRefundFooterView)
public:
    void initFooterView() { }
    void setFooterViewContent(const Ref<TLFPJOrderDetailModel>& model);
};

// The bar under an order awaiting payment ("B001") that has an amount: the amount in red and "立即支付"; empty for
// any other order.
class TLCPJOrderDetailPayView : public UIView {
    TULO_OBJECT(TLCPJOrderDetailPayView, UIView)
public:
    void initView() { }
    void setPayOrderDetailViewModel(const Ref<TLFPJOrderDetailModel>& model);
    static bool isPayable(const TLFPJOrderDetailModel& model);
    void btnClickPay(UIControl& sender);

    WeakRef<TLDPJOrderDetailDelegate> delegate;
    Ref<UIImageView> imgvBg;
    Ref<TLBLabel> labAmount;
    Ref<TLBButton> btnPay;
};
