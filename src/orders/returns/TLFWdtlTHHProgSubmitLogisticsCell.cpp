/*
 * Collects the carrier and waybill number of a return shipment and hands them to a delegate. The
 * chosen company is not kept in the cell: the picker writes it into the model's isSelected flags,
 * and updateViews reads it back from there as the button's title. Submitting passes on that title
 * and the field's text without checking either. The delegate and the screen are held weakly, and
 * callbacks to the delegate do nothing once it is gone.
 */
#include "src/orders/returns/TLFWdtlTHHProgSubmitLogisticsCell.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/THHCompanyPicker.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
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
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHProgSubmitLogisticsCell)

TLFWdtlTHHProgSubmitLogisticsCell::~TLFWdtlTHHProgSubmitLogisticsCell()
{
    // The picker is a view of its own that could stay on screen after the cell, so it is taken
    // down here together with the observer.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (pickViewExpressName)
        pickViewExpressName->removeFromSuperview();
}

void TLFWdtlTHHProgSubmitLogisticsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(0.1);
    auto me = self<TLFWdtlTHHProgSubmitLogisticsCell>();
    // The observer block holds the cell weakly; a strong reference would keep the cell alive
    // through the notification centre, and the destructor that removes the observer would not run.
    WeakRef<TLFWdtlTHHProgSubmitLogisticsCell> weakSelf = me;
    // With no object given, changes in other text fields arrive here too, which is why
    // textFieldDidChange checks the tag.
    NSNotificationCenter::defaultCenter().addObserver(
        me, UITextFieldTextDidChangeNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->textFieldDidChange(notification.object);
        });

    auto width = THHProgressRow::width();
    auto line = THHProgressRow::line(13);
    auto caption = THHProgressRow::textWidth("物流公司", 13);
    auto x = caption + 25;
    auto hairline = TLBTool::scaleAdaptWidth(1);
    btnCompany = THHGetDropDownButton(
        { me, &TLFWdtlTHHProgSubmitLogisticsCell::btnClickedCompany }, CGRectMake(x, 10, width - 15 - x, 33));
    btnCompany->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    contentView()->addSubview(btnCompany);
    labCompany = THHProgressRow::label(
        CGRectMake(15, CGRectGetMidY(btnCompany->frame()) - line / 2, caption, line), "物流公司");
    contentView()->addSubview(labCompany);

    textfieldNumber
        = TLBTextField::getTypeTF10WithFrame(CGRectMake(x, CGRectGetMaxY(btnCompany->frame()) + 15, width - 15 - x, 33),
            std::static_pointer_cast<UITextFieldDelegate>(me), "请输入运单号码");
    textfieldNumber->setFont(UIFont::systemFontOfSize(12));
    textfieldNumber->setTextColor(THHProgressRow::dark());
    textfieldNumber->tag = numberFieldTag;
    textfieldNumber->layer()->cornerRadius = 2;
    textfieldNumber->layer()->borderWidth = hairline;
    textfieldNumber->layer()->borderColor = THHProgressRow::lineGrey();
    textfieldNumber->setClipsToBounds(true);
    contentView()->addSubview(textfieldNumber);
    labNumber = THHProgressRow::label(
        CGRectMake(15, CGRectGetMidY(textfieldNumber->frame()) - line / 2, caption, line), "运单号码");
    contentView()->addSubview(labNumber);

    // The button spans 10 to 43 and the field 58 to 91, so the separator lies at 101. With a
    // hairline of 1 the submit button runs from 110 to 138, inside the fixed row height of 145.
    // Changing one of these means checking rowHeight.
    auto separatorY = std::ceil(CGRectGetMaxY(textfieldNumber->frame()) + 10);
    auto separator = TLBView::getWithFrame(CGRectMake(15, separatorY, width - 15, hairline));
    separator->setBackgroundColor(THHProgressRow::separatorGrey());
    contentView()->addSubview(separator);
    btnSubmit = TLBButton::getTypeB20WithFrame(CGRectMake(width - 87, separatorY + hairline + 8, 72, 28),
        { me, &TLFWdtlTHHProgSubmitLogisticsCell::btnClickSubmit }, "提交");
    btnSubmit->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(btnSubmit);
}

void TLFWdtlTHHProgSubmitLogisticsCell::setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model)
{
    modelProgDetailInfo = model;
    updateViews();
}

// Takes the first named company flagged "Y", or the prompt when there is none. The number field is
// left alone, so a number already typed survives a new model.
void TLFWdtlTHHProgSubmitLogisticsCell::updateViews()
{
    std::string chosen = "请选择物流公司";
    if (auto* companies = modelProgDetailInfo ? modelProgDetailInfo->companies() : nullptr) {
        for (auto& company : *companies) {
            if (company && !company->name.empty() && company->isSelected == "Y") {
                chosen = company->name;
                break;
            }
        }
    }
    btnCompany->setTitle(chosen, UIControlState::Normal);
}

void TLFWdtlTHHProgSubmitLogisticsCell::btnClickedCompany(UIControl&)
{
    // Closes the keyboard before the picker comes up, and does so even when there are no companies
    // to offer.
    endEditing(true);
    auto* companies = modelProgDetailInfo ? modelProgDetailInfo->companies() : nullptr;
    if (!companies || companies->empty())
        return;
    std::vector<std::string> names;
    std::string remembered;
    for (auto& company : *companies) {
        // Nameless entries are not offered, so a row in the picker need not have the same index as
        // its company. That is why the result is matched by name.
        if (!company || company->name.empty())
            continue;
        names.push_back(company->name);
        if (company->isSelected == "Y")
            remembered = company->name;
    }
    if (names.empty())
        return;
    THHCompanyPicker::show(self(), pickViewExpressName, names, remembered,
        std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFWdtlTHHProgSubmitLogisticsCell>()));
}

void TLFWdtlTHHProgSubmitLogisticsCell::pickerFinished(CustomPickerView& picker)
{
    // The delegate may rebuild the table in its callback, so the cell holds itself until the
    // method ends.
    auto protectedSelf = self<TLFWdtlTHHProgSubmitLogisticsCell>();
    // Copied out of the picker before dropPicker lets go of it. An empty selection gives an empty
    // value.
    auto value = picker.selectedValue.empty() ? std::string() : picker.selectedValue.front();
    std::string shown;
    if (auto* companies = modelProgDetailInfo ? modelProgDetailInfo->companies() : nullptr) {
        for (auto& company : *companies) {
            if (!company)
                continue;
            // The test for a name stops an empty value from selecting a nameless company; in that
            // case all flags become "N" and the delegate is told an empty name.
            bool isChosen = !company->name.empty() && company->name == value;
            company->isSelected = isChosen ? "Y" : "N";
            if (isChosen)
                shown = company->name;
        }
    }
    // The flags are written and the picker is down before the delegate hears of the choice, so it
    // can refresh from the model at once.
    dropPicker();
    if (auto delegate = delegetExpress.lock())
        delegate->btnClickedExpressName(shown);
}

// Cancelling leaves the flags as they were and does not tell the delegate.
void TLFWdtlTHHProgSubmitLogisticsCell::pickerCancled(CustomPickerView&) { dropPicker(); }

void TLFWdtlTHHProgSubmitLogisticsCell::dropPicker() { THHCompanyPicker::drop(pickViewExpressName); }

void TLFWdtlTHHProgSubmitLogisticsCell::btnClickSubmit(UIControl&)
{
    auto protectedSelf = self<TLFWdtlTHHProgSubmitLogisticsCell>();
    endEditing(true);
    if (auto delegate = delegetExpress.lock())
        delegate->btnClickedSubmit(btnCompany->titleForState(UIControlState::Normal), textfieldNumber->text());
}

void TLFWdtlTHHProgSubmitLogisticsCell::textFieldDidChange(const Ref<NSObject>& object)
{
    auto field = dynamicCast<UITextField>(object);
    if (!field || field->tag != numberFieldTag)
        return;
    // Runs after the text has changed, so typed and pasted input both pass through the cut.
    THHCompanyPicker::cutWaybill(*field);
}
