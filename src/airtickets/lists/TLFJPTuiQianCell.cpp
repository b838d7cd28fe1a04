/*
 * Lays out a rule's title and text, then measures the text to find the row's height. writeContent
 * must run after initWithStyle, which creates the labels.
 */
#include "src/airtickets/lists/TLFJPTuiQianCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFJPTuiQianCell)

void TLFJPTuiQianCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    contentView()->setBackgroundColor(UIColor::clearColor());
    double width = contentView()->bounds().size.width;
    labTitle = TLBLabel::getWithFrame(CGRectMake(15, 20, width - 30, 15), std::string(),
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    contentView()->addSubview(labTitle);
    // Height 0 until writeContent measures the text.
    labContent = TLBLabel::getWithFrame(CGRectMake(15, 45, width - 30, 0), std::string(),
        ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12), NSTextAlignment::Left);
    contentView()->addSubview(labContent);
}

void TLFJPTuiQianCell::writeContent(const std::string& text)
{
    labContent->numberOfLines = 0;
    labContent->setText(text);
    // Set before measuring, so that the spacing can count towards the height.
    labContent->setLineSpace(10);
    auto frame = labContent->frame();
    // The large height leaves the text unbounded downwards, with the width fixed. A text 60 points
    // high ends at 45 + 60 = 105, the row's height; an empty one gives 45.
    frame.size.height = text.empty() ? 0 : labContent->sizeThatFits(CGSizeMake(frame.size.width, 100000)).height;
    labContent->setFrame(frame);
    auto row = this->frame();
    row.size.height = CGRectGetMaxY(frame);
    setFrame(row);
}
