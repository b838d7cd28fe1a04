/*
 * Builds and runs the captioned text box with its character counter, and the submit row of the
 * form. A change in the text view arrives as a notification and goes to textChanged, which trims
 * the text and redraws the counter; the finished text goes to the form in textViewDidEndEditing,
 * sorted by caption. Both cells hold the form weakly and pass nothing on when it is gone.
 * initWithStyle has to run before the setters, because they write straight into the controls it
 * creates.
 */
#include "src/orders/returns/TLFWdtlTHHADProblemCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHADProblemCell)
TULO_REGISTER_CLASS(TLFWdtlTHHADSubmitCell)

namespace {

}

// The observer was registered for this cell in initWithStyle, so the registration ends with the
// cell.
TLFWdtlTHHADProblemCell::~TLFWdtlTHHADProblemCell() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLFWdtlTHHADProblemCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    labTitle = TLBLabel::getWithFrame(CGRectMake(15, 15, width - 30, THHLineHeight(14)), "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labTitle);
    auto box = TLBView::getWithFrame(CGRectMake(15, CGRectGetMaxY(labTitle->frame()) + 10, width - 30, 64));
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    box->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
    contentView()->addSubview(box);
    auto me = self<TLFWdtlTHHADProblemCell>();
    // The heights add up inside the 64-point box: with a 12-point counter line the text view takes
    // 42, the gap 3 and the counter 12, which is 57 in all.
    textViewContent = TLBTextView::getTypeTV11WithFrame(
        CGRectMake(0, 0, box->frame().size.width, std::ceil(54 - THHLineHeight(10))),
        std::static_pointer_cast<UITextViewDelegate>(me), "");
    textViewContent->setFont(UIFont::systemFontOfSize(12));
    textViewContent->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    box->addSubview(textViewContent);
    labWordNum = TLBLabel::getWithFrame(
        CGRectMake(0, CGRectGetMaxY(textViewContent->frame()) + 3, box->frame().size.width - 10, THHLineHeight(10)), "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(10), NSTextAlignment::Right);
    box->addSubview(labWordNum);
    showCount(0);
    // The closure holds the cell weakly, so it does not keep the cell alive by itself. Registering
    // for textViewContent leaves out typing in other text views.
    WeakRef<TLFWdtlTHHADProblemCell> weakSelf = me;
    NSNotificationCenter::defaultCenter().addObserver(
        me, UITextViewTextDidChangeNotification, textViewContent, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->textChanged();
        });
}

void TLFWdtlTHHADProblemCell::setStrTitle(const std::string& title)
{
    strTitle = title;
    labTitle->setText(title);
}

void TLFWdtlTHHADProblemCell::setStrPlaceHolder(const std::string& placeholder)
{
    strPlaceHolder = placeholder;
    textViewContent->setPlaceholder(placeholder);
}

std::optional<bool> TLFWdtlTHHADProblemCell::textView(UITextView& changed, NSRange range, const std::string&)
{
    // Looks at the text before the change, not at the result: with 150 units an insertion at the
    // end (location 150) is refused, while replacing a selection that starts at 140 is let
    // through. A paste can therefore pass the limit for a moment, and textChanged cuts it back.
    return Text::utf16Length(changed.text()) <= maxLength && range.location < maxLength;
}

void TLFWdtlTHHADProblemCell::textChanged()
{
    auto text = textViewContent->text();
    // Cut in UTF-16 units, never inside a surrogate pair.
    if (Text::utf16Length(text) > maxLength) {
        text = Text::substringToIndex(text, maxLength);
        textViewContent->setText(text);
    }
    showCount(Text::utf16Length(text));
}

void TLFWdtlTHHADProblemCell::showCount(std::size_t count)
{
    auto text = std::to_string(count) + "/150";
    auto attributed = NSMutableAttributedString::create(text,
        { { NSForegroundColorAttributeName,
              Value(std::static_pointer_cast<NSObject>(ControlStyle::rgbColor(51, 51, 51))) },
            { NSFontAttributeName, Value(std::static_pointer_cast<NSObject>(UIFont::systemFontOfSize(10))) } });
    // Colours just the count: "/150" is four units, so "12/150" with six gives a range of length
    // 2. A limit with another number of digits needs another subtraction here.
    attributed->addAttribute(NSForegroundColorAttributeName,
        Value(std::static_pointer_cast<NSObject>(ControlStyle::rgbColor(239, 48, 48))),
        NSMakeRange(0, Text::utf16Length(text) - 4));
    labWordNum->setAttributedText(attributed);
}

void TLFWdtlTHHADProblemCell::textViewDidEndEditing(UITextView& ended)
{
    auto form = superVC.lock();
    if (!form)
        return;
    // The caption doubles as the key to the form's field, so a caption changed only where it is
    // set would lose the text; any other caption stores nothing.
    if (strTitle == "问题描述")
        form->setStrProblem(ended.text());
    else if (strTitle == "附件情况")
        form->setStrAttachment(ended.text());
}

void TLFWdtlTHHADSubmitCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto band = TLBView::getWithFrame(CGRectMake(0, 0, width, 46));
    band->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    contentView()->addSubview(band);
    btnSubmit = TLBButton::getTypeB20WithFrame(CGRectMake(15, 5, width - 30, 36),
        { self<TLFWdtlTHHADSubmitCell>(), &TLFWdtlTHHADSubmitCell::btnClickSubmit }, "提交");
    btnSubmit->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    band->addSubview(btnSubmit);
}

void TLFWdtlTHHADSubmitCell::btnClickSubmit(UIControl&)
{
    // The form's handler gets a null sender from here, not the button.
    if (auto form = superVC.lock())
        form->btnClickSubmit(nullptr);
}
