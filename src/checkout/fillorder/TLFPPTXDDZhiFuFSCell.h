#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// The payment-method row of the fill orders: the title "支付方式" and the chosen method's description.
class TLFPPTXDDZhiFuFSCell : public UITableViewCell {
    TULO_OBJECT(TLFPPTXDDZhiFuFSCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void zhiFuFSCell(double height, const std::string& info);

    Ref<UIView> bgView;
    Ref<UILabel> titleLabel;
    Ref<UILabel> infoLabel;
    Ref<UIImageView> arrow;
    Ref<UIView> line;
};
