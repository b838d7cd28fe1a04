#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// The consignee row of every fill order: name, phone and the joined address with its "默认" tag, or the prompt to
// fill in an address. It draws only what it is given; the screen sizes it and handles its tap.
class TLFPPTXDDAddressCell : public UITableViewCell {
    TULO_OBJECT(TLFPPTXDDAddressCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The height in points and the consignee address dictionary (null when the order has none).
    void shouHuoRenCell(double height, const Json& neiRong);
    // The text after enough blanks to leave 28.5 points for the default tag.
    static std::string getDefaultAddressString(const std::string& text);
    // The address as the row shows it: province, city, district, town and street joined without separators.
    static std::string joinedAddress(const Json& address);
    // Province, city, district and street all set; the town may be empty.
    static bool isCompleteAddress(const Json& address);

    Ref<UIView> bgView;
    Ref<UIImageView> arrow;
    Ref<UIImageView> strip;
    Ref<UILabel> nameLabel;
    Ref<UILabel> phoneLabel;
    Ref<UILabel> addressLabel;
    Ref<UILabel> promptLabel;
    // Made the first time a default address is shown, then only hidden or shown.
    Ref<UILabel> defaultTag;
};
