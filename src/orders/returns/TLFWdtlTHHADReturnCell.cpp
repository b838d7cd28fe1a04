/*
 * Shows the return methods the page allows and writes the tapped one back into the model. The
 * model holds the choice: updateViews derives visibility, position and selection of the buttons
 * from returnMethodInfoList, and a tap goes through clicked to changeModelReturnMethod and then to
 * notifySuperVC, which has the form update itself and reload its table. illustration decides the
 * note for both the drawn row and its height, so the two agree as long as they get the same model
 * and type.
 */
#include "src/orders/returns/TLFWdtlTHHADReturnCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFWdtlTHHADReturnCell)

namespace {

constexpr const char* courierNote = "售后申请通过后方可寄回";

}

void TLFWdtlTHHADReturnCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto captionFont = UIFont::systemFontOfSize(14);
    auto captionWidth = TLBExtension::tlSizeWithFont("商品返回方式", captionFont, CGSizeMake(1000, 100), 0).width;
    fltBtnStartX = captionWidth + 15 + 17;
    auto me = self<TLFWdtlTHHADReturnCell>();
    auto radio = [&](const char* title, void (TLFWdtlTHHADReturnCell::*action)(UIControl&)) {
        auto titleWidth = std::ceil(
            TLBExtension::tlSizeWithFont(title, UIFont::systemFontOfSize(12), CGSizeMake(1000, 100), 0).width);
        auto button = THHGetRadioButton({ me, action }, CGRectMake(fltBtnStartX, 19, titleWidth + 24, 16));
        button->setTitle(title, UIControlState::Normal);
        button->setHidden(true);
        contentView()->addSubview(button);
        return button;
    };
    btnPickUp = radio("上门取货", &TLFWdtlTHHADReturnCell::btnClickedPickUp);
    btnToTulo = radio("快递至途洛", &TLFWdtlTHHADReturnCell::btnClickedToTulo);
    btnToShop = radio("快递到商家", &TLFWdtlTHHADReturnCell::btnClickedToShop);
    auto line = THHLineHeight(14);
    labReturnType
        = TLBLabel::getWithFrame(CGRectMake(15, CGRectGetMidY(btnPickUp->frame()) - line / 2, captionWidth, line),
            "商品返回方式", ControlStyle::rgbColor(153, 153, 153), captionFont);
    contentView()->addSubview(labReturnType);
    labIllustration = TLBLabel::getWithFrame(
        CGRectMake(15, CGRectGetMaxY(labReturnType->frame()) + 10, width - 30, 2 * THHLineHeight(10)), "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(10));
    labIllustration->numberOfLines = 0;
    labIllustration->setHidden(true);
    contentView()->addSubview(labIllustration);
    // Runs last, as it touches the buttons and the note created above; with no model yet it leaves
    // them hidden.
    updateViews();
}

void TLFWdtlTHHADReturnCell::setModelDetail(const Ref<TLMWdtlTHHApplyDetail>& model)
{
    modelDetail = model;
    updateViews();
}

std::string TLFWdtlTHHADReturnCell::illustration(const TLMWdtlTHHApplyDetail* model, long long type)
{
    std::string note;
    // Types other than 1 and 2 have no note, including the 0 that updateViews passes when the form
    // is gone.
    if (!model || (type != 1 && type != 2))
        return note;
    // The loop does not stop at the first hit, so with several selected methods the last known
    // code decides: "2" followed by "1" ends without a note, "1" followed by "3" ends with it.
    for (auto& method : model->returnMethodInfoList) {
        if (!method || method->isCanSelected != "Y" || method->isSelected != "Y")
            continue;
        if (method->returnMethod == "1")
            note.clear();
        else if (method->returnMethod == "2" || method->returnMethod == "3")
            note = courierNote;
    }
    return note;
}

double TLFWdtlTHHADReturnCell::getCellHeightWithModel(const TLMWdtlTHHApplyDetail* model, long long type)
{
    // A 17-point caption line gives 52; a note 12 points high adds 12 + 10, for 74 in all.
    auto height = THHLineHeight(14) + 35;
    auto note = illustration(model, type);
    if (!note.empty()) {
        auto size = TLBExtension::tlSizeWithFont(
            note, UIFont::systemFontOfSize(10), CGSizeMake(ControlStyle::screenWidth() - 30, 100), 0);
        height += size.height + 10;
    }
    return height;
}

void TLFWdtlTHHADReturnCell::updateViews()
{
    // Everything is reset first, because the cell may still show the buttons, selection and note
    // of an earlier pass.
    for (auto& button : { btnPickUp, btnToTulo, btnToShop }) {
        button->setHidden(true);
        button->setSelected(false);
    }
    labIllustration->setHidden(true);
    if (!modelDetail || modelDetail->returnMethodInfoList.empty())
        return;
    auto x = fltBtnStartX;
    for (auto& method : modelDetail->returnMethodInfoList) {
        if (!method || method->isCanSelected != "Y")
            continue;
        auto& code = method->returnMethod;
        auto button = code == "1" ? btnPickUp : code == "2" ? btnToTulo : code == "3" ? btnToShop : nullptr;
        if (!button)
            continue;
        auto frame = button->frame();
        frame.origin.x = x;
        button->setFrame(frame);
        button->setHidden(false);
        // Only buttons that are shown move x on, so a method left out leaves no gap: from 116, a
        // button 72 wide puts the next at 116 + 72 + 25 = 213.
        x += frame.size.width + 25;
        if (method->isSelected == "Y")
            button->setSelected(true);
    }
    // The type comes from the form, so superVC has to be set before the model for the note to
    // appear on that pass.
    auto form = superVC.lock();
    auto note = illustration(modelDetail.get(), form ? form->currentReturnType : 0);
    if (!note.empty()) {
        labIllustration->setText(note);
        labIllustration->setHidden(false);
    }
}

void TLFWdtlTHHADReturnCell::btnClickedPickUp(UIControl&) { clicked(1); }
void TLFWdtlTHHADReturnCell::btnClickedToTulo(UIControl&) { clicked(2); }
void TLFWdtlTHHADReturnCell::btnClickedToShop(UIControl&) { clicked(3); }

void TLFWdtlTHHADReturnCell::clicked(long long code)
{
    // Keeps the cell alive through the table reload, which may let go of it.
    auto protectedSelf = self<TLFWdtlTHHADReturnCell>();
    // Editing ends before the reload, so a field in progress hands over its text first.
    if (auto form = superVC.lock())
        form->view()->endEditing(true);
    changeModelReturnMethod(code);
    notifySuperVC();
}

void TLFWdtlTHHADReturnCell::changeModelReturnMethod(long long code)
{
    if (!modelDetail)
        return;
    auto text = std::to_string(code);
    // Codes are compared as text, and each method that does not match is set to "N". Code 2
    // selects the method "2" only if the page allows it; otherwise none stays selected.
    for (auto& method : modelDetail->returnMethodInfoList)
        if (method)
            method->isSelected = method->returnMethod == text && method->isCanSelected == "Y" ? "Y" : "N";
}

void TLFWdtlTHHADReturnCell::notifySuperVC()
{
    if (auto form = superVC.lock()) {
        // The form is updated before the reload, so the rows are rebuilt after it has taken in the
        // new choice.
        form->updateData();
        form->sbTableView->reloadData();
    }
}
