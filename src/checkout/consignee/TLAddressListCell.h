#pragma once

#include "src/checkout/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <string>

class UIImageView;
class UILabel;

// One consignee address in the fill-order consignee list: a round selection mark, name and phone, a red
// "默认" badge over the leading spaces of a default address, the full address, and an edit part at the right
// behind a dashed divider. The cell only reports taps; the list sizes rows with the class operations.
class TLAddressListCell : public UITableViewCell {
    TULO_OBJECT(TLAddressListCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // Shows the address; the same dictionary a second time does nothing.
    void setAddressDict(const Json& addressDict);
    const Json& addressDict() const { return _addressDict; }
    void setIsShowSelectBtn(bool show);
    bool isShowSelectBtn() const;
    void setIsSelected(bool selected);
    bool isSelected() const { return _isSelected; }

    // Province, city, district, town and detail run together; a default address gets the badge's spaces first.
    static std::string getAddressString(const Json& addressDict);
    // The text after enough spaces of the 13-point system font to cover 28.5 points.
    static std::string getDefaultAddressString(const std::string& text);
    // The address text wrapped by characters in the 13-point font within (screen / 320 × 210) × 2000.
    static CGSize getDefaultAddressStringSize(const Json& addressDict);
    // The address height rounded up, plus 62.
    static double getAddressCellHeight(const Json& addressDict);

    std::function<void()> selectedAddress;
    std::function<void()> editAddress;

    Ref<JustTouchButton> btnLeft;
    Ref<JustTouchButton> btnEdit;
    Ref<UIImageView> imgvSelect;
    Ref<UILabel> labName;
    Ref<UILabel> labPhone;
    Ref<UILabel> labAddress;
    Ref<UILabel> labDefault; // Made on first need.
    Ref<UIImageView> imgvDivider;

private:
    void leftTapped();
    void editTapped();

    Json _addressDict;
    bool _hasAddressDict { false };
    bool _isSelected { false };
};
