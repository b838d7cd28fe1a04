/*
 * Builds the remark row of the fill order in code: a grey band on top, then a caption and a text
 * field sharing one centre line in the 44 points below it. The cell only lays out and styles; the
 * text stays in the public remarkField, where the owning screen reads it.
 */
#include "src/checkout/single/TLFTQRemarkCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFTQRemarkCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

void TLFTQRemarkCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    auto width = screenWidth();
    // The band takes the top 10 points, so both parts below are shifted by 10. The label runs from
    // 24.5 to 39.5 and the field from 17 to 47, so both centre on 32, the middle of 10 to 54.
    panelIn(*contentView(), CGRectMake(0, 0, width, 10), grey(242));
    // Half the standard 44-point row less the label, below the band.
    labelIn(
        *contentView(), CGRectMake(10, (44 - 15) / 2.0 + 10, 85, 15), "备注", UIFont::systemFontOfSize(13), grey(51));
    // The field starts with an empty delegate, so the limit of 15 named in its text takes effect
    // only once the screen has set itself as delegate.
    remarkField = TLBTextField::getTypeTF10WithFrame(
        CGRectMake(85, 17, width - 95, 30), WeakRef<UITextFieldDelegate>(), "15字以内");
    remarkField->setFont(UIFont::systemFontOfSize(13));
    remarkField->setTextColor(grey(51));
    remarkField->returnKeyType = UIReturnKeyType::Done;
    remarkField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    contentView()->addSubview(remarkField);
}
