/*
 * Builds the row's label and hairline once, when the cell is created; afterwards only the text is
 * set here, so a reused row keeps its frames and fonts.
 */
#include "src/catalog/category/TL_FLFirstCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TL_FLFirstCell)

void TL_FLFirstCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    // Leaves 10 points on either side within a quarter of the screen: a 320-point screen gives 60,
    // from x 10 to 70.
    double width = ControlStyle::screenWidth() / 4 - 20;
    double hairline = TLBUITools::scaleAdaptWidth(1);
    contentView()->setBackgroundColor(ControlStyle::rgbColor(240, 240, 240));
    labText = std::make_shared<UILabel>();
    // Label and hairline heights add up to 48, the tab's firstLevelRowHeight; the two values must
    // change together.
    labText->initWithFrame(CGRectMake(10, 0, width, 48 - hairline));
    labText->setTextColor(ControlStyle::darkGrey());
    labText->setBackgroundColor(UIColor::clearColor());
    labText->setTextAlignment(NSTextAlignment::Center);
    labText->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(labText);
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRectMake(10, 48 - hairline, width, hairline));
    viewLine->setBackgroundColor(ControlStyle::rgbColor(211, 204, 204));
    contentView()->addSubview(viewLine);
}

void TL_FLFirstCell::labTextUserDataWithStr(const std::string& text) { labText->setText(text); }
