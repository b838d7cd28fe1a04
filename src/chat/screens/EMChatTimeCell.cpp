/*
 * Displays a centred line of text in a chat and changes its look when the text equals one of two
 * fixed strings. Setting the content picks colours, corner and divider visibility, while layout
 * picks the frames by comparing the label's text again, so both steps must test for the same
 * strings. The row height is computed statically from the text alone, with the same font and side
 * margins as the label.
 */
#include "src/chat/screens/EMChatTimeCell.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

namespace {

Ref<UIColor> timeGrey() { return UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1); }

// The text's height in the 12-point system font, wrapped at the width.
double timeTextHeight(const std::string& text, double width)
{
    // Font and wrapping have to stay equal to those given to the label in initWithStyle, or rows
    // would be too low or too high for their text.
    TextLayout::Options options;
    options.width = width;
    options.lineBreakMode = NSLineBreakMode::ByWordWrapping;
    return TextLayout(text, UIFont::systemFontOfSize(12), options).size().height;
}

Ref<UIImageView> lineView(const char* name)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(CGRectMake(0, 0, 72, 1));
    view->setImage(UIImage::imageNamed(name));
    return view;
}

}

TULO_REGISTER_CLASS(EMChatTimeCell)

void EMChatTimeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgvBackGround = std::make_shared<UIImageView>();
    imgvBackGround->initWithFrame(bounds());
    // Both lines are children of this view, so hiding it hides them together. It is added before
    // the label and therefore lies beneath the text.
    imgvBackGround->setHidden(true);
    imgvBackGround->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(imgvBackGround);
    imgvLeft = lineView("ZXKF_tiao_zuo");
    imgvRight = lineView("ZXKF_tiao_you");
    imgvBackGround->addSubview(imgvLeft);
    imgvBackGround->addSubview(imgvRight);
    labText = std::make_shared<UILabel>();
    labText->initWithFrame(CGRectZero);
    labText->setTextColor(timeGrey());
    labText->setFont(UIFont::systemFontOfSize(12));
    labText->setTextAlignment(NSTextAlignment::Center);
    labText->numberOfLines = 0;
    labText->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    contentView()->addSubview(labText);
}

void EMChatTimeCell::setContent(const std::string& content)
{
    labText->setText(content);
    // Compares the text itself, so just the exact divider string brings the lines out.
    imgvBackGround->setHidden(content != historyDivider);
    if (content == sessionEnded) {
        labText->setBackgroundColor(timeGrey());
        labText->setTextColor(UIColor::whiteColor());
        labText->setAlpha(0.88);
        labText->layer()->cornerRadius = 5;
        // Clipping makes the rounded corners cut the label's background.
        labText->setClipsToBounds(true);
    } else {
        // A reused cell may still carry the pill's look, so each property that shows it is put
        // back here. Clipping may stay on, since the radius is 0 again.
        labText->setBackgroundColor(UIColor::clearColor());
        labText->setTextColor(timeGrey());
        labText->setAlpha(1);
        labText->layer()->cornerRadius = 0;
    }
    // The label's frame depends on the text, so new content needs a new layout even when the cell
    // keeps its size.
    setNeedsLayout();
}

double EMChatTimeCell::getTableViewHeightwithObject(const std::string& content)
{
    // The 20 taken off are the label's margins of 10 on each side. Text lower than 40 gets a row
    // of 40; from there on 30 is added, so a text 45 high gets 75.
    double height = timeTextHeight(content, UIScreen::mainScreen()->bounds().size.width - 20);
    return height < 40 ? 40 : height + 30;
}

void EMChatTimeCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    auto size = bounds().size;
    imgvBackGround->setFrame(bounds());
    // In a row of 320 × 40 the pill sits at x 120, y 10.
    if (labText->text() == sessionEnded)
        labText->setFrame(CGRectMake((size.width - 80) / 2, (size.height - 20) / 2, 80, 20));
    else
        labText->setFrame(CGRectMake(10, 0, size.width - 20, size.height));
    // The gap between the lines is measured from the divider string, whatever the label holds. If
    // that text is 84 wide in a row of 320, it runs from 118 to 202; the left line covers 26 to 98
    // and the right one 222 to 294, each 20 points away from the text.
    double textWidth = TextLayout(historyDivider, UIFont::systemFontOfSize(12), {}).size().width;
    double width = size.width;
    double height = size.height;
    imgvLeft->setFrame(CGRectMake((width - textWidth) / 2 - 72 - 20, height / 2, 72, 1));
    imgvRight->setFrame(CGRectMake(width - (width - textWidth) / 2 + 20, height / 2, 72, 1));
}
