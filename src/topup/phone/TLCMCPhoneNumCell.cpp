/*
 * Builds a grey table row that holds one number field and hands the field's events straight to the
 * target given at init, so the row itself handles none of them.
 */
#include "src/topup/phone/TLCMCPhoneNumCell.h"

#include "src/topup/phone/TLCMobileTextField.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLCMCPhoneNumCell)

void TLCMCPhoneNumCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const WeakRef<TLDMobileTexfDelegate>& target)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    contentView()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    texfPhone = std::make_shared<TLCMobileTextField>();
    // The width comes from the screen, not the row: a 320-point screen gives a field 300 wide with
    // 10 points free on both sides.
    texfPhone->initWithFrame(CGRectMake(10, 5, ControlStyle::screenWidth() - 20, 40), target);
    contentView()->addSubview(texfPhone);
}
