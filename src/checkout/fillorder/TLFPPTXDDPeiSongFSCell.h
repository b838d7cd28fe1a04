#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// The delivery row of the fill orders: the method and, under it, the chosen delivery times.
class TLFPPTXDDPeiSongFSCell : public UITableViewCell {
    TULO_OBJECT(TLFPPTXDDPeiSongFSCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // {"shippingMethod", "shippingTimeG3pp", "shippingTimeSmi"}.
    void peiSongFSCell(double height, const Json& info);

    Ref<UIView> bgView;
    Ref<UILabel> titleLabel;
    Ref<UILabel> methodLabel;
    Ref<UILabel> firstTimeLabel;
    Ref<UILabel> secondTimeLabel;
    Ref<UIImageView> arrow;
    Ref<UIView> line;
};
