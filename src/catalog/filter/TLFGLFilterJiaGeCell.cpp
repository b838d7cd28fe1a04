/*
 * Edits the two price limits held as texts in the shared query. handleData copies the query into
 * the fields; textField filters each change while typing; textFieldDidEndEditing copies the fields
 * back. The keyboard bar's buttons do not write to the query themselves but rely on that last
 * step, which runs when a field gives up the focus.
 */
#include "src/catalog/filter/TLFGLFilterJiaGeCell.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFGLFilterJiaGeCell)

namespace {

Ref<UIButton> makeKeyboardBarButton(const CGRect& frame, const std::string& title, const Ref<UIColor>& color,
    const Ref<TLFGLFilterJiaGeCell>& cell, void (TLFGLFilterJiaGeCell::*action)(UIControl&))
{
    auto button = std::make_shared<UIButton>();
    button->initWithFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(color, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->addTarget(cell, action, UIControlEvents::TouchUpInside);
    return button;
}

// True for an empty string, which is what lets a deletion through.
bool isAllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char character) { return character >= '0' && character <= '9'; });
}

// Stops at one character, so "007" becomes "7", "000" becomes "0", and an empty text stays empty.
std::string withoutLeadingZeros(std::string text)
{
    while (text.size() >= 2 && text.front() == '0')
        text.erase(text.begin());
    return text;
}

}

void TLFGLFilterJiaGeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFGLFilterBaseCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    double height = cellHeightWithData();
    contentView()->addSubview(
        FilterRowLayout::makeLabel(CGRectMake(15, 0, 70, height), "价格区间", ControlStyle::darkGrey(), 14));

    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 0, width, 40));
    bar->setBackgroundColor(ControlStyle::rgbColor(249, 249, 249));
    // The store's darker grey: the lighter one, a placeholder's, cannot be read on the bar's pale ground, and 取消 is
    // an action, not a hint.
    bar->addSubview(makeKeyboardBarButton(CGRectMake(0, 0, 50, 40), "取消", ControlStyle::midGrey(),
        self<TLFGLFilterJiaGeCell>(), &TLFGLFilterJiaGeCell::btnCancelClicked));
    bar->addSubview(makeKeyboardBarButton(CGRectMake(width - 50, 0, 50, 40), "确定", ControlStyle::red(),
        self<TLFGLFilterJiaGeCell>(), &TLFGLFilterJiaGeCell::btnSureClicked));

    // The 176 covers 85 on the left, 29 between the fields and 62 on the right. A width of 376
    // gives fields of 100: the first from 85 to 185, the dash from 195 to 207, the second from 214
    // to 314.
    double fieldWidth = (width - 176) / 2;
    auto background = UIImage::imageNamed("btn_50_normal");
    auto makeField = [&](double x, const std::string& placeholder) {
        auto field = TLBTextField::getWithFrame(CGRectMake(x, (height - 28) / 2, fieldWidth, 28),
            std::static_pointer_cast<UITextFieldDelegate>(self<TLFGLFilterJiaGeCell>()));
        field->setPlaceholder(placeholder);
        field->setFont(UIFont::systemFontOfSize(13));
        field->textAlignment = NSTextAlignment::Center;
        field->setClearButtonMode(UITextFieldViewMode::Never);
        // The 10-point caps keep the picture's corners unstretched; without the picture the field
        // simply has no background.
        field->background = background ? background->stretchableImageWithLeftCapWidth(10, 10) : nullptr;
        field->keyboardType = UIKeyboardType::NumberPad;
        // Both fields share this one bar, so its handlers cannot tell which is being edited and
        // end editing on both.
        field->inputAccessoryView = bar;
        contentView()->addSubview(field);
        return field;
    };
    txfLowestPrice = makeField(85, "最低价");
    auto dash = std::make_shared<UIView>();
    dash->initWithFrame(CGRectMake(85 + fieldWidth + 10, height / 2, 12, 1));
    dash->setBackgroundColor(ControlStyle::darkGrey());
    contentView()->addSubview(dash);
    txfHighestPrice = makeField(85 + fieldWidth + 10 + 12 + 7, "最高价");
}

void TLFGLFilterJiaGeCell::handleData()
{
    auto query = TLGLParameterModel::shared();
    txfLowestPrice->setText(query->strLowestPrice.value_or(""));
    txfHighestPrice->setText(query->strHighestPrice.value_or(""));
}

void TLFGLFilterJiaGeCell::btnCancelClicked(UIControl&)
{
    // Must come before the focus is given up: ending the editing stores whatever the fields hold,
    // so the old texts have to be back in them by then.
    handleData();
    txfLowestPrice->resignFirstResponder();
    txfHighestPrice->resignFirstResponder();
}

void TLFGLFilterJiaGeCell::btnSureClicked(UIControl&)
{
    // Ending the editing is what stores the typed prices, through textFieldDidEndEditing.
    txfLowestPrice->resignFirstResponder();
    txfHighestPrice->resignFirstResponder();
}

std::optional<bool> TLFGLFilterJiaGeCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Set before the checks, so a rejected key press counts as well.
    TLGLParameterModel::shared()->isHandled = true;
    if (!isAllDigits(string))
        return false;
    // The length the text would have once the range is replaced, in the platform's string units.
    size_t current = Text::utf16Length(field.text());
    // The lengths are unsigned; without this limit a range longer than the text would make the
    // subtraction below wrap around to a huge number.
    size_t replaced = std::min(range.length, current);
    // With eight digits present, replacing two by two is accepted (8 - 2 + 2 = 8), while adding
    // one more is refused (9).
    return current - replaced + Text::utf16Length(string) <= maximumLength;
}

void TLFGLFilterJiaGeCell::textFieldDidEndEditing(UITextField& field)
{
    auto text = withoutLeadingZeros(field.text());
    field.setText(text);
    auto query = TLGLParameterModel::shared();
    // Both prices are stored whichever field ended. An emptied field is stored as an empty text
    // rather than as no value; handleData shows the two alike.
    query->strLowestPrice = withoutLeadingZeros(txfLowestPrice->text());
    query->strHighestPrice = withoutLeadingZeros(txfHighestPrice->text());
}
