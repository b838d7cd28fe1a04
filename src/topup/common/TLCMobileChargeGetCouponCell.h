#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBImageView;
class TLBLabel;
class TLCMobileButton;
class TLMMobileGetCouponListModel;
class UIControl;

// The face of a top-up coupon to collect: its price and limit, operator, validity, a stamp for a batch that is
// gone or already taken, and the collect area at its right.
class TLCMCGetCouponCustomView final : public UIView {
    TULO_OBJECT(TLCMCGetCouponCustomView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void getCouponClickBtnAction(UIControl& sender);

    Ref<TLBImageView> imgvGetCoupon;
    Ref<TLBLabel> labCouponPrice;
    Ref<TLBLabel> labLimitGet;
    Ref<TLBLabel> labOperator;
    Ref<TLBLabel> labCouponDate;
    Ref<TLBImageView> imgvGetCouponState;
    Ref<TLCMobileButton> btnGetCoupon;
    std::function<void(long long)> blockMGetCoupon;
};

// A card of one coupon batch: its kind and the share left, the face, and "适用地区" with the area text that the
// arrow opens and closes. The screen that lists batches owns the taps.
class TLCMobileChargeGetCouponCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMobileChargeGetCouponCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void reloadCellDataWithModel(const Ref<TLMMobileGetCouponListModel>& model);
    // Opens (with the text at that height) or closes the area text.
    void showAddressInfoWithBool(bool isOpen, const std::string& text, double height);
    void clickLabApplyBtnArrowAction(UIControl& sender);

    Ref<TLBLabel> labCouponType;
    Ref<TLBLabel> labCouponSurplus;
    Ref<UIView> viewProgressDone;
    Ref<UIView> viewProgressUp;
    Ref<TLCMCGetCouponCustomView> viewCoupon;
    Ref<TLBLabel> labApply;
    Ref<TLCMobileButton> btnArrow;
    Ref<TLBLabel> labGetCouponAddress;
    Ref<TLBImageView> imgvBorder;
    std::function<void(long long)> blockCouponDiscription;
};
