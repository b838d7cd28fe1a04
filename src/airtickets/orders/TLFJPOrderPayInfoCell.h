#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBLabel;
class TLFJPOrderSucInfoModel;

// The 120-point summary under the pay platforms: the order number, the order total and, in red, the amount to pay.
class TLFJPOrderPayInfoCell : public UITableViewCell {
    TULO_OBJECT(TLFJPOrderPayInfoCell, UITableViewCell)
public:
    static constexpr double height = 120;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setPayInfo(const Ref<TLFJPOrderSucInfoModel>& payInfo);

    Ref<TLBLabel> labOrderId;
    Ref<TLBLabel> labOrderTotal;
    Ref<TLBLabel> labPayCount;
};
