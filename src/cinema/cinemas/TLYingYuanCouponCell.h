#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLYingPiaoListItem;

class TLYingYuanCouponCellDelegate {
public:
    virtual ~TLYingYuanCouponCellDelegate() = default;
    virtual void buyCouponClick() = 0;
};

// The voucher row of a cinema: the starting price of its vouchers with a buy button, or "暂无兑换券" without one.
// The row is 69 points high. Main thread.
class TLYingYuanCouponCell : public UITableViewCell {
    TULO_OBJECT(TLYingYuanCouponCell, UITableViewCell)
public:
    static constexpr const char* noVouchers = "暂无兑换券";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The price of the first voucher as the server orders them, or "暂无兑换券" for none.
    void setcontent(const std::vector<Ref<TLYingPiaoListItem>>& vouchers);
    // "暂无兑换券" hides the button and puts the grey text at the right edge; any other text shows the button.
    void setcoupLabelText(const std::string& text);
    void buyCoupon(UIControl& sender);

    Ref<TLBLabel> priceLabel;
    Ref<TLBButton> buyCouponBtn;
    std::vector<Ref<TLYingPiaoListItem>> duiHuanQuanArray;
    WeakRef<TLYingYuanCouponCellDelegate> delegate;
};
