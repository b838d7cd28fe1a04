#pragma once

#include "src/orders/detail/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

// The payment-method row of the older order detail, with the store's address for payment in a store.
class TLDDXQ_ZhiFuFangShiCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_ZhiFuFangShiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; the model is the whole basic-information reply. Redraws everything.
    void zhiFuFangShiCell(double height, const Ref<TLDDXQ_JiBenXinXiModel>& model);

    Ref<UIView> view_Bg;
};
