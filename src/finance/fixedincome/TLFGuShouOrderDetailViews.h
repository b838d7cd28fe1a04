#pragma once

#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIView.h"

#include <string>
#include <utility>
#include <vector>

class TLBButton;
class TLBLabel;
class TLFGuShouOrderDetailVC;
class TLMGuShouOrderDetailModel;
class TLMGuShouOrderDetailPayListModel;
class UIControl;
class UIImageView;

// Hears the pay bar's "立即支付".
class TLDGuShouOrderDetailDelegate {
public:
    virtual ~TLDGuShouOrderDetailDelegate() = default;
    virtual void tldReGuShouOrderDetailDelegate(UIControl& sender) = 0;
};

// One row of a fixed-income order's first section, chosen by its index path: row 0 the product name, then a key
// and its value ("--" when empty). Row 8 shows the total in red with its remark in grey; row 10, the coupon row,
// has an info button while the order has coupons the pop-over can list.
class TLFGuShouOrderDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLFGuShouOrderDetailCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFGuShouOrderDetailCell";

    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFGuShouOrderDetailVC>& vcSuper);
    void setModel(const Ref<TLMGuShouOrderDetailModel>& model);
    void btnShowFXYHJ(UIControl& sender);

    WeakRef<TLFGuShouOrderDetailVC> vcSuper;
    Ref<TLBLabel> labName;
    Ref<UIView> viewLine;
    Ref<TLBLabel> labKey;
    Ref<TLBLabel> labValue;
    Ref<TLBButton> btnInfo;
};

// One repayment in a ruled box of five key and value lines; the row is 165 points, the box 150.
class TLFGuShouODHuanKuanCell : public SBTableViewCell {
    TULO_OBJECT(TLFGuShouODHuanKuanCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFGuShouODHuanKuanCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLMGuShouOrderDetailPayListModel>& model);

    std::vector<Ref<TLBLabel>> labValues;
};

// The bar under an order awaiting payment ("B001"): the amount to pay and "立即支付"; nothing shows for another.
class TLFGuShouODPayView : public UIView {
    TULO_OBJECT(TLFGuShouODPayView, UIView)
public:
    void setModel(const Ref<TLMGuShouOrderDetailModel>& model);
    void btnClickPay(UIControl& sender);

    WeakRef<TLDGuShouOrderDetailDelegate> delegate;
    Ref<UIImageView> imgvBg;
    Ref<TLBLabel> labAmount;
    Ref<TLBButton> btnPay;
};

// The refund note of a fixed-income order.
class TLFGuShouODFooterView : public FinanceRefundFooterView {
    TULO_OBJECT(TLFGuShouODFooterView, FinanceRefundFooterView)
public:
    void setModel(const Ref<TLMGuShouOrderDetailModel>& model);
};
