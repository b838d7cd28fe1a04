/*
 * Collects the courier, waybill number and postage of a claim and passes them to the screen held
 * weakly in superVC. The courier choice lives in the isSelected flags of the screen's company
 * list: pickerFinished writes them and updateViews reads them back for the button title. The two
 * texts are handed over when a field ends editing. Postage is checked before a change is accepted,
 * while the waybill is cut after the change, through a notification.
 */
#include "src/orders/returns/TLFWdtlTHHCashBackFillExpress.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/THHCompanyPicker.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHCashBackVC.h"
#include "src/orders/returns/TLMWdtlTHHCashBack.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLFWdtlTHHCashBackFillExpress)

bool TLFWdtlTHHCashBackFillExpress::isPostageText(const std::string& text)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t at = 0;
    // A leading zero must be the whole integer part: "0.5" goes on to the point, while "05" meets
    // '5' where a point is expected and fails.
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else {
        size_t digits = 0;
        // Stops after five digits, so "123456" leaves '6' for the point test below, which refuses
        // it.
        while (at < text.size() && isDigit(text[at]) && digits < 5) {
            if (digits == 0 && text[at] == '0')
                return false;
            ++at;
            ++digits;
        }
        // Empty text and text starting with a point end here.
        if (digits == 0)
            return false;
    }
    if (at == text.size())
        return true;
    if (text[at] != '.')
        return false;
    ++at;
    size_t decimals = 0;
    while (at < text.size() && isDigit(text[at]) && decimals < 2) {
        ++at;
        ++decimals;
    }
    // Anything left unread fails the text: "12.345" stops before '5'. "12." passes, which lets the
    // point be typed before its decimals.
    return at == text.size();
}

TLFWdtlTHHCashBackFillExpress::~TLFWdtlTHHCashBackFillExpress()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // A picker still open is taken down together with the cell that would have answered it.
    if (pickViewExpressName)
        pickViewExpressName->removeFromSuperview();
}

void TLFWdtlTHHCashBackFillExpress::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto me = self<TLFWdtlTHHCashBackFillExpress>();
    WeakRef<TLFWdtlTHHCashBackFillExpress> weakSelf = me;
    // The null sender subscribes to changes in every text field of the app, so textFieldDidChange
    // has to pick out its own. The handler captures the cell weakly so that it does not keep it
    // alive.
    NSNotificationCenter::defaultCenter().addObserver(
        me, UITextFieldTextDidChangeNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->textFieldDidChange(notification.object);
        });

    auto width = THHProgressRow::width();
    auto line13 = THHProgressRow::line(13);
    auto line14 = THHLineHeight(14);
    auto hairline = TLBTool::scaleAdaptWidth(1);
    contentView()->addSubview(TLBLabel::getWithFrame(CGRectMake(15, (44 - line14) / 2, width - 30, line14), "快递信息",
        THHProgressRow::dark(), UIFont::systemFontOfSize(14)));
    auto rule = TLBView::getWithFrame(CGRectMake(0, 44, width, hairline));
    rule->setBackgroundColor(THHProgressRow::separatorGrey());
    contentView()->addSubview(rule);
    auto caption = THHProgressRow::textWidth("快递公司", 13);
    // The inputs share this left edge: with a caption 52 points wide, x is 77 and a full-width
    // input measures width - 92.
    auto x = 15 + caption + 10;
    // Captions are centred on the inputs, which are 33 high, hence the 16.5 added to each top. The
    // rows start at 54, 102 and 150, and the last ends at 183, 10 short of the row height.
    auto captionAt = [&](const char* text, double centreY) {
        contentView()->addSubview(THHProgressRow::label(CGRectMake(15, centreY - line13 / 2, caption, line13), text));
    };
    btnCompany = THHGetDropDownButton(
        { me, &TLFWdtlTHHCashBackFillExpress::btnClickedCompany }, CGRectMake(x, 54, width - 15 - x, 33));
    btnCompany->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    contentView()->addSubview(btnCompany);
    captionAt("快递公司", 54 + 16.5);

    // Both fields use this cell as their delegate; the delegate methods tell them apart by
    // comparing pointers.
    auto field = [&](const CGRect& frame, const std::string& placeholder, long long tag) {
        auto made
            = TLBTextField::getTypeTF10WithFrame(frame, std::static_pointer_cast<UITextFieldDelegate>(me), placeholder);
        made->setFont(UIFont::systemFontOfSize(12));
        made->setTextColor(THHProgressRow::dark());
        made->layer()->cornerRadius = 2;
        made->layer()->borderWidth = hairline;
        made->layer()->borderColor = THHProgressRow::lineGrey();
        made->tag = tag;
        contentView()->addSubview(made);
        return made;
    };
    textFieldExpressNO = field(CGRectMake(x, 102, width - 15 - x, 33), "请输入快递单号", numberFieldTag);
    captionAt("快递单号", 102 + 16.5);
    auto unit = THHProgressRow::textWidth("元", 13);
    // Narrower than the other inputs by the unit's width and a 7-point gap, so that the unit ends
    // at the same right margin.
    textFieldExpressFree = field(CGRectMake(x, 150, width - 15 - x - unit - 7, 33), "", feeFieldTag);
    // The keyboard only limits which keys are offered; pasted text still has to pass the check in
    // textField.
    textFieldExpressFree->keyboardType = UIKeyboardType::DecimalPad;
    captionAt("快递费用", 150 + 16.5);
    labUnit = TLBLabel::getWithFrame(
        CGRectMake(CGRectGetMaxX(textFieldExpressFree->frame()) + 7, 150 + 16.5 - line13 / 2, unit, line13), "元",
        THHProgressRow::dark(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labUnit);
}

void TLFWdtlTHHCashBackFillExpress::setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model)
{
    modelCashBack = model;
    updateViews();
}

void TLFWdtlTHHCashBackFillExpress::updateViews()
{
    // The prompt stays unless a named company is flagged "Y"; the first such company supplies the
    // title.
    std::string chosen = "请选择快递公司";
    if (auto screen = superVC.lock()) {
        for (auto& company : screen->maryExpressInfo) {
            if (company && !company->name.empty() && company->isSelected == "Y") {
                chosen = company->name;
                break;
            }
        }
    }
    btnCompany->setTitle(chosen, UIControlState::Normal);
}

void TLFWdtlTHHCashBackFillExpress::btnClickedCompany(UIControl&)
{
    // Ending the edit first lets the active field hand its text to the screen before the picker
    // comes up.
    endEditing(true);
    auto screen = superVC.lock();
    if (!screen)
        return;
    std::vector<std::string> names;
    std::string chosen;
    for (auto& company : screen->maryExpressInfo) {
        // Unnamed companies are left out, and if no name remains the picker is not opened.
        if (!company || company->name.empty())
            continue;
        names.push_back(company->name);
        if (company->isSelected == "Y")
            chosen = company->name;
    }
    if (names.empty())
        return;
    THHCompanyPicker::show(self(), pickViewExpressName, names, chosen,
        std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFWdtlTHHCashBackFillExpress>()));
}

void TLFWdtlTHHCashBackFillExpress::pickerFinished(CustomPickerView& picker)
{
    // Keeps the cell alive while the picker is dropped and the table is updated, either of which
    // may release it.
    auto protectedSelf = self<TLFWdtlTHHCashBackFillExpress>();
    // Copied out before dropPicker, after which the picker may no longer exist.
    auto value = picker.selectedValue.empty() ? std::string() : picker.selectedValue.front();
    auto screen = superVC.lock();
    // Every entry is rewritten, so an earlier choice falls back to "N". An empty selection matches
    // no company, as unnamed ones are excluded, and so clears them all.
    if (screen)
        for (auto& company : screen->maryExpressInfo)
            if (company)
                company->isSelected = !company->name.empty() && company->name == value ? "Y" : "N";
    dropPicker();
    // The button title is not set here; it follows from the new flags at the next updateViews.
    if (screen)
        screen->updateTableView();
}

void TLFWdtlTHHCashBackFillExpress::pickerCancled(CustomPickerView&) { dropPicker(); }

void TLFWdtlTHHCashBackFillExpress::dropPicker() { THHCompanyPicker::drop(pickViewExpressName); }

std::optional<bool> TLFWdtlTHHCashBackFillExpress::textFieldShouldEndEditing(UITextField& field)
{
    // If the screen is gone the text is not passed on, but editing may still end.
    if (auto screen = superVC.lock()) {
        if (&field == textFieldExpressNO.get())
            screen->setStrExpressNO(field.text());
        else if (&field == textFieldExpressFree.get())
            screen->setStrExpressFree(field.text());
    }
    return true;
}

std::optional<bool> TLFWdtlTHHCashBackFillExpress::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    // Return in the number field moves on to the postage; in the postage field it only closes the
    // keyboard.
    if (&field == textFieldExpressNO.get())
        textFieldExpressFree->becomeFirstResponder();
    return true;
}

std::optional<bool> TLFWdtlTHHCashBackFillExpress::textField(
    UITextField& field, NSRange range, const std::string& string)
{
    // An empty string is a deletion and passes unchecked; otherwise the last character could not
    // be removed, since isPostageText refuses empty text.
    if (&field != textFieldExpressFree.get() || string.empty())
        return true;
    // The text as it will stand: the typed characters take the place of the range, wherever the caret is.
    auto text = field.text();
    // With "12.5" and the caret at 2, typing "3" gives "12" + "3" + ".5" and is accepted; typing
    // "0" at the start gives "012.5" and is refused.
    auto changed = Text::substringToIndex(text, range.location) + string
        + Text::substringFromIndex(text, range.location + range.length);
    return isPostageText(changed);
}

void TLFWdtlTHHCashBackFillExpress::textFieldDidChange(const Ref<NSObject>& object)
{
    // Changes in other fields, this cell's postage included, are ignored; only its own number
    // field is cut.
    auto field = dynamicCast<UITextField>(object);
    if (!field || field.get() != textFieldExpressNO.get())
        return;
    THHCompanyPicker::cutWaybill(*field);
}
