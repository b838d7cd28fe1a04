#pragma once

#include "src/finance/fixedincome/FinanceOrderDetailParts.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLMP2POrderDetailModel;
class TLMP2POrderDetailPayListModel;
class TLFP2POrderDetailVC;
class UIControl;
class UIImageView;

// The product name above a P2P order's rows.
class TLFP2POrderDetailHeaderView : public UIView {
    TULO_OBJECT(TLFP2POrderDetailHeaderView, UIView)
public:
    void initHeaderView();
    void setHeaderViewContent(const Ref<TLMP2POrderDetailModel>& model);

    Ref<TLBLabel> labTitle;
};

// The refund note under a P2P order's rows: its title and its texts run together in one label.
class TLFP2POrderDetailFooterView : public FinanceRefundFooterView {
    TULO_OBJECT(TLFP2POrderDetailFooterView, FinanceRefundFooterView)
public:
    // The labels come with the frame.
    void initFooterView() { }
    void setFooterViewContent(const Ref<TLMP2POrderDetailModel>& model);
};

// The bar under an order awaiting payment ("B001"): the amount and "立即支付"; empty for any other state.
class TLFP2POrderDetailPayView : public UIView {
    TULO_OBJECT(TLFP2POrderDetailPayView, UIView)
public:
    void initView();
    void setPayOrderDetailViewModel(const Ref<TLMP2POrderDetailModel>& model);
    void btnClickPay(UIControl& sender);

    WeakRef<TLFP2POrderDetailVC> delegate;
    Ref<UIImageView> imgvBg;
    Ref<TLBLabel> labAmount;
    Ref<TLBButton> btnPay;
};

// One caption and value row of a P2P order; the row it shows comes from its index path. Row 9, the coupon row,
// has an info button while the order carries coupons paid at once or later.
class TLFP2POrderDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2POrderDetailCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFP2POrderDetailCellIdentifier";

    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<TLFP2POrderDetailVC>& vcSuper);
    void setCellContent(const Ref<TLMP2POrderDetailModel>& model);
    void btnShowFXYHJ(UIControl& sender);

    WeakRef<TLFP2POrderDetailVC> vcSuper;
    Ref<TLBLabel> labKey;
    Ref<TLBLabel> labValue;
    Ref<TLBButton> btnInfo;
};

// One repayment in a ruled box of five caption and value lines; 165 points with the gap below the box.
class TLFP2POrderDetailFootCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2POrderDetailFootCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFP2POrderDetailFootCellIdentifier";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initCellHuanKuan();
    void setCellContent(const Ref<TLMP2POrderDetailPayListModel>& model);

    std::vector<Ref<TLBLabel>> labKeys;
    std::vector<Ref<TLBLabel>> labValues;
};
