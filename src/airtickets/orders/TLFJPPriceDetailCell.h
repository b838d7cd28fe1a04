#pragma once

#include "src/airtickets/orders/TLFJPPriceGrid.h"

#include "platform/ui/UITableViewCell.h"

class TLFJPTianXieOrderModel;

// The fill order's price breakdown: per leg the adult fare and fees and the child fare and fuel with the adult and
// child counts of the priced passengers, then the insurance copies. It adds only the two adult fees of a line.
// Heights 91, 131, 182 or 262 points by legs and children.
class TLFJPPriceDetailCell : public UITableViewCell {
    TULO_OBJECT(TLFJPPriceDetailCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Rewrites every line; a leg count other than 1 or 2 leaves the leg blocks as they were.
    void setModel(const Ref<TLFJPTianXieOrderModel>& model);

    Ref<TLFJPTianXieOrderModel> model;
    TLFJPPriceGrid::LegBlock go;
    TLFJPPriceGrid::LegBlock back;
    Ref<UIView> baoXianView;
    TLFJPPriceGrid::Line insurance;
};
