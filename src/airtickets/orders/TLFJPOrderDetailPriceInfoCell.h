#pragma once

#include "src/airtickets/orders/TLFJPPriceGrid.h"
#include "src/ui/base/SBTableViewCell.h"

class TLFJPOrderDetailModel;

// The order detail's price row: the booking date, the payment method (not for unpaid or cancelled orders), the
// fare breakdown of each leg in whole yuan, the insurance and the coupon discount.
class TLFJPOrderDetailPriceInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLFJPOrderDetailPriceInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setOrderDetial(const Ref<TLFJPOrderDetailModel>& order);
    // The height the row's content takes for the order.
    static double heightFor(const TLFJPOrderDetailModel& order);

    Ref<TLFJPOrderDetailModel> orderDetial;
    Ref<UILabel> reserveDateLab;
    Ref<UILabel> paymentTitleLab;
    Ref<UILabel> paymentModeLab;
    Ref<UIView> viewAirlineBack;
    TLFJPPriceGrid::LegBlock go;
    TLFJPPriceGrid::LegBlock back;
    Ref<UIView> baoXianView;
    Ref<UIImageView> xuLine;
    TLFJPPriceGrid::Line insurance;
    Ref<UIView> ViewCouponTotal;
    Ref<UILabel> labCouponTotal;
};
