/*
 * Builds the bordered text box of one goods, cuts its text to the allowed length while the user
 * types, and hands the text to the screen in supperVC when editing ends. Until then the screen
 * does not know the text, so whoever reads it there has to end editing first.
 */
#include "src/product/TLPingJiaInputCell.h"

#include "src/product/TLPingLunAndAddPingLunVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLPingJiaInputCell)

void TLPingJiaInputCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    pingLunAndAddPingLun = mode;
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    plholdString = mode == 0 ? "商品怎么样，给个评价吧~" : "追加评论：该产品怎么样，服务如何，说说看～";
    double top = 0;
    if (mode == 1) {
        auto font = UIFont::systemFontOfSize(14);
        myPingLiaLabel = TLBLabel::getWithFrame(
            CGRectMake(15, 0, 200, 15), "我的评价：", UIColor::colorWithRed(0.2, 0.2, 0.2, 1), font);
        contentView()->addSubview(myPingLiaLabel);
        auto left = CGRectGetMaxX(myPingLiaLabel->frame());
        dateLabel = TLBLabel::getWithFrame(CGRectMake(left, 0, width - 15 - left, 15), "2014-05-24",
            ControlStyle::rgbColor(153, 153, 153), font, NSTextAlignment::Right);
        contentView()->addSubview(dateLabel);
        // The box then starts at 30 and ends at 130, the row height the screen returns for mode 1;
        // otherwise it fills 0 to 100.
        top = CGRectGetMaxY(myPingLiaLabel->frame()) + 15;
    }
    auto frame = CGRectMake(15, top, width - 30, 100);
    // The box only draws the border. The text view has the same frame, is added later and is
    // clear, so the border shows through it.
    auto box = TLBView::getWithFrame(frame);
    box->layer()->cornerRadius = 5;
    box->layer()->borderWidth = 1;
    box->layer()->borderColor = UIColor::colorWithRed(0.925, 0.925, 0.925, 1);
    box->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(box);
    textView = TLBTextView::getTypeTV10WithFrame(
        frame, std::static_pointer_cast<UITextViewDelegate>(self<TLPingJiaInputCell>()), plholdString);
    textView->setTextColor(UIColor::colorWithRed(0.4, 0.4, 0.4, 1));
    textView->setBackgroundColor(UIColor::clearColor());
    textView->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(textView);
}

void TLPingJiaInputCell::textViewDidChange(UITextView& changed)
{
    if (!changed.isFirstResponder())
        return;
    auto text = changed.text();
    // Length counts UTF-16 units, as the check on submitting does, so an emoji outside the basic
    // plane takes two. A text of 203 units keeps its first 200.
    if (Text::utf16Length(text) > TLPingLunAndAddPingLunVC::maxCommentLength)
        changed.setText(Text::substringToIndex(text, TLPingLunAndAddPingLunVC::maxCommentLength));
}

void TLPingJiaInputCell::textViewDidEndEditing(UITextView& ended)
{
    // An empty text is passed on too and replaces what was stored before.
    if (auto screen = supperVC.lock())
        screen->setCommentStr(ended.text(), indexPath);
}
