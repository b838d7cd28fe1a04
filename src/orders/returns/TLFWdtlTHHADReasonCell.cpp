/*
 * Builds the drop-downs and ticks and passes each choice to the form. A tap on a drop-down goes to
 * openPicker with that button, its list from modelDetail and its own picker slot; the wheel
 * answers through pickerFinished or pickerCancled, which find the slot by comparing addresses and
 * empty it. The button's title carries the choice and is read back at the next opening. The ticks
 * need no picker and flip on the tap. Without a model no wheel opens.
 */
#include "src/orders/returns/TLFWdtlTHHADReasonCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFWdtlTHHADReasonCell)

void TLFWdtlTHHADReasonCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto captionFont = UIFont::systemFontOfSize(14);
    // One measured width serves the whole column, since all four captions have four characters;
    // the controls start 10 points after it.
    auto captionWidth = TLBExtension::tlSizeWithFont("售后原因", captionFont, CGSizeMake(1000, 100), 0).width;
    auto x = captionWidth + 25;
    auto me = self<TLFWdtlTHHADReasonCell>();
    auto caption = [&](const char* text, const CGRect& control) {
        auto height = TLBExtension::tlSizeWithFont(text, captionFont, CGSizeMake(1000, 100), 0).height;
        // Centred on its control, which therefore has to be created first: a drop-down at 10 with
        // height 33 has its middle at 26.5, so a 17-point caption starts at 18.
        auto label = TLBLabel::getWithFrame(CGRectMake(15, CGRectGetMidY(control) - height / 2, captionWidth, height),
            text, ControlStyle::rgbColor(153, 153, 153), captionFont);
        contentView()->addSubview(label);
        return label;
    };
    auto dropDown = [&](double y, const char* title, void (TLFWdtlTHHADReasonCell::*action)(UIControl&)) {
        auto button = THHGetDropDownButton({ me, action }, CGRectMake(x, y, width - 15 - x, 33));
        button->setTitle(title, UIControlState::Normal);
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        contentView()->addSubview(button);
        return button;
    };
    btnReason = dropDown(10, "请选择售后原因", &TLFWdtlTHHADReasonCell::btnClickedResion);
    labReason = caption("售后原因", btnReason->frame());
    auto tickFont = UIFont::systemFontOfSize(12);
    auto tickWidth = [&](const char* title) {
        return TLBExtension::tlSizeWithFont(title, tickFont, CGSizeMake(1000, 100), 0).width + 32;
    };
    btnInvoice = THHGetTickButton(
        { me, &TLFWdtlTHHADReasonCell::btnClickedInvoice }, CGRectMake(x, 63, tickWidth("已有发票"), 22));
    btnInvoice->setTitle("已有发票", UIControlState::Normal);
    contentView()->addSubview(btnInvoice);
    btnCheckReport = THHGetTickButton({ me, &TLFWdtlTHHADReasonCell::btnClickedCheckReport },
        CGRectMake(CGRectGetMaxX(btnInvoice->frame()) + 23, 63, tickWidth("已有检测报告"), 22));
    btnCheckReport->setTitle("已有检测报告", UIControlState::Normal);
    contentView()->addSubview(btnCheckReport);
    labInvoice = caption("发票凭证", btnInvoice->frame());
    btnAppearance = dropDown(105, "良好", &TLFWdtlTHHADReasonCell::btnClickedAppearance);
    labAppearance = caption("外观情况", btnAppearance->frame());
    btnPackage = dropDown(153, "包装完整", &TLFWdtlTHHADReasonCell::btnClickedPackage);
    labPackge = caption("包装情况", btnPackage->frame());
}

void TLFWdtlTHHADReasonCell::openPicker(
    TLBButton& button, const std::vector<Ref<TLMWdtlTHHApplyDetailSelectKV>>& choices, Ref<CustomPickerView>& picker)
{
    if (!modelDetail)
        return;
    std::vector<std::string> names;
    // Nameless choices are left out, because the wheel works with names alone and pickerFinished
    // ignores an empty one.
    for (auto& choice : choices)
        if (choice && !choice->name.empty())
            names.push_back(choice->name);
    if (names.empty())
        return;
    auto title = button.titleForState(UIControlState::Normal);
    // A title that is not on the list, such as the reason's prompt before a choice is made, counts
    // as no selection.
    bool current = !title.empty() && std::find(names.begin(), names.end(), title) != names.end();
    // Ends editing before the wheel comes up, so a text field in progress hands over its text.
    if (auto form = superVC.lock())
        form->view()->endEditing(true);
    // closePicker empties the slot, so the next opening builds a new picker; a slot still filled
    // is used again.
    if (!picker) {
        picker = std::make_shared<CustomPickerView>();
        picker->initWithFrame(UIScreen::mainScreen()->bounds());
        picker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFWdtlTHHADReasonCell>()));
    }
    ScreenCover::showOnKeyWindow(superVC.lock(), picker);
    picker->setDataList({ names });
    if (current) {
        picker->setSelectedValue({ title });
        picker->updatePickerView();
    } else {
        // The wheel stands on the first name, which a confirm takes unless the wheel is turned.
        picker->setSelectedValue({ names.front() });
    }
}

void TLFWdtlTHHADReasonCell::btnClickedResion(UIControl&)
{
    if (modelDetail)
        openPicker(*btnReason, modelDetail->roReturnReason, pickViewReason);
}

void TLFWdtlTHHADReasonCell::btnClickedAppearance(UIControl&)
{
    if (modelDetail)
        openPicker(*btnAppearance, modelDetail->prodAppearance, pickViewApprearance);
}

void TLFWdtlTHHADReasonCell::btnClickedPackage(UIControl&)
{
    if (modelDetail)
        openPicker(*btnPackage, modelDetail->prodwrapper, pickViewPackage);
}

void TLFWdtlTHHADReasonCell::closePicker(Ref<CustomPickerView>& picker)
{
    // The local reference keeps the picker alive through removeFromSuperview, even if the slot
    // held the last one. Callers pass only a slot that matched the answering picker, so it is not
    // null here.
    auto closing = std::move(picker);
    picker = nullptr;
    closing->removeFromSuperview();
}

void TLFWdtlTHHADReasonCell::pickerFinished(CustomPickerView& picker)
{
    // Keeps the cell alive to the end of the method, while the form's setters and the picker's
    // removal run.
    auto protectedSelf = self<TLFWdtlTHHADReasonCell>();
    auto value = picker.selectedValue.empty() ? std::string() : picker.selectedValue[0];
    if (value.empty())
        return;
    auto form = superVC.lock();
    // The address tells which wheel answered. The title changes even when the form is gone.
    // Closing comes last because the slot may hold the last reference to picker, and value is a
    // copy by then.
    if (&picker == pickViewReason.get()) {
        btnReason->setTitle(value, UIControlState::Normal);
        if (form)
            form->setStrReason(value);
        closePicker(pickViewReason);
    } else if (&picker == pickViewApprearance.get()) {
        btnAppearance->setTitle(value, UIControlState::Normal);
        if (form)
            form->setStrApprease(value);
        closePicker(pickViewApprearance);
    } else if (&picker == pickViewPackage.get()) {
        btnPackage->setTitle(value, UIControlState::Normal);
        if (form)
            form->setStrWrap(value);
        closePicker(pickViewPackage);
    }
}

void TLFWdtlTHHADReasonCell::pickerCancled(CustomPickerView& picker)
{
    auto protectedSelf = self<TLFWdtlTHHADReasonCell>();
    // Closes the wheel without touching title or form, so the former choice stands.
    for (auto* open : { &pickViewReason, &pickViewApprearance, &pickViewPackage })
        if (&picker == open->get())
            closePicker(*open);
}

void TLFWdtlTHHADReasonCell::btnClickedInvoice(UIControl&)
{
    btnInvoice->setSelected(!btnInvoice->isSelected());
    // Read after the flip, so the form gets the new state: a tap on an unticked button sends
    // "true".
    if (auto form = superVC.lock())
        form->setStrInvoice(btnInvoice->isSelected() ? "true" : "false");
}

void TLFWdtlTHHADReasonCell::btnClickedCheckReport(UIControl&)
{
    // Independent of the invoice tick; both may be on together.
    btnCheckReport->setSelected(!btnCheckReport->isSelected());
    if (auto form = superVC.lock())
        form->setStrCheckReport(btnCheckReport->isSelected() ? "true" : "false");
}
