#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

class TLBButton;
class UILabel;

// The voucher goods of an order: its picture, its name and its price ("¥" and two decimals). Main thread.
class TLZKQGoodsInfoView : public UIView {
    TULO_OBJECT(TLZKQGoodsInfoView, UIView)
public:
    // A goods entry: "skuThumbImgUrl", "skuName" and "totalPrice"; a missing value leaves its line empty.
    void initWithFrame(const CGRect& frame, const Json& data);
    using UIView::initWithFrame;

    Ref<TLBButton> pictureButton;
    Ref<UILabel> nameLabel;
    Ref<UILabel> priceLabel;
};
