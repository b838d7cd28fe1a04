/*
 * Shows a single wrapped text on a clear row that cannot be selected. initWithStyle builds the
 * label with a provisional font and frame, and setLabelTextWith replaces both, with the colour,
 * for each text it is given.
 */
#include "src/finance/bookings/TLCJRBookSuccessOrderCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJRBookSuccessOrderCell)

void TLCJRBookSuccessOrderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    setIsDivider(false);
    auto width = financeScreenWidth();
    labText = TLBLabel::getWithFrame(CGRect { 15, 0, width - 30, 30 });
    labText->setFont(UIFont::fontWithName("Arial", 13));
    // Zero means no limit on lines; breaking by character fills each line, which suits text
    // without spaces.
    labText->numberOfLines = 0;
    labText->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    contentView()->addSubview(labText);
}

void TLCJRBookSuccessOrderCell::setLabelTextWith(
    const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& textColor)
{
    labText->setText(text);
    labText->setFont(font);
    auto width = financeScreenWidth();
    auto height = TLBExtension::tlHeightWithFont(text, font, width - 30);
    // Only the label is resized here; the height of the row itself is not set by this method.
    labText->setFrame(CGRect { 30, 0, width - 60, height + 20 });
    labText->setTextColor(textColor);
}
