/*
 * Shows and edits the pick-up and the receipt address of a return application in two table cells
 * that share one base. The base builds the three text fields, fills them from the model, opens the
 * area picker and writes the results straight back into the model's address objects. Each subclass
 * says through editedAddress which address it edits and, through its hooks, what the form does
 * afterwards. buildFields has to run before updateViews, which uses the fields without checking
 * them. In the receipt cell, receiptAddressCellType decides which controls are visible and where
 * they stand.
 */
#include "src/orders/returns/TLFWdtlTHHADAddressCells.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHApplyDetailVC.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFWdtlTHHADAddressBaseCell)
TULO_REGISTER_CLASS(TLFWdtlTHHADPickUpAddressCell)
TULO_REGISTER_CLASS(TLFWdtlTHHADReceiptAddressCell)

namespace {

constexpr const char* fieldCaptions[] = { "详细地址", "联系人", "联系电话" };

// Takes the pointer by reference, so a unit made here is stored in the address itself and later
// writes reach the model.
Ref<TLMWdtlTHHApplyDetailAddressUnit>& unitOf(Ref<TLMWdtlTHHApplyDetailAddressUnit>& unit)
{
    if (!unit)
        unit = std::make_shared<TLMWdtlTHHApplyDetailAddressUnit>();
    return unit;
}

}

// The cell holds the form weakly, so this is null once the form has gone. The plain pointer does
// not keep the form alive either: use it at once and do not store it.
TLFWdtlTHHApplyDetailVC* TLFWdtlTHHADAddressBaseCell::form() const
{
    auto strong = superVC.lock();
    return strong.get();
}

void TLFWdtlTHHADAddressBaseCell::setModelDetail(const Ref<TLMWdtlTHHApplyDetail>& model)
{
    modelDetail = model;
    updateViews();
}

// `firstCaption` is measured, not shown: it sets the width of the caption column, and each cell
// adds its own label for that text. A `captionTagBase` of 0 leaves the captions without tags.
void TLFWdtlTHHADAddressBaseCell::buildFields(
    const std::string& firstCaption, const std::array<double, 3>& ys, long long captionTagBase)
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = ControlStyle::screenWidth();
    auto captionFont = UIFont::systemFontOfSize(14);
    _captionWidth = TLBExtension::tlSizeWithFont(firstCaption, captionFont, CGSizeMake(1000, 100), 0).width;
    auto x = controlX();
    auto me = self<TLFWdtlTHHADAddressBaseCell>();
    for (size_t index = 0; index < 3; ++index) {
        auto field = TLBTextField::getTypeTF10WithFrame(
            CGRectMake(x, ys[index], width - 15 - x, 33), std::static_pointer_cast<UITextFieldDelegate>(me), "");
        field->setFont(UIFont::systemFontOfSize(12));
        field->layer()->cornerRadius = 2;
        field->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        field->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
        field->layer()->masksToBounds = true;
        // Tags run on from fieldTagBase(): 0 is the detailed address, 1 the contact, 2 the
        // telephone. The delegate methods find the field by this offset, so the order must match
        // updateViews and textFieldShouldEndEditing.
        field->tag = fieldTagBase() + static_cast<long long>(index);
        if (index == 2)
            field->keyboardType = UIKeyboardType::NumberPad;
        contentView()->addSubview(field);
        fields[index] = field;
        auto caption = TLBLabel::getWithFrame(CGRectMake(15, 0, _captionWidth, 18), fieldCaptions[index],
            ControlStyle::rgbColor(153, 153, 153), captionFont);
        if (captionTagBase)
            caption->tag = captionTagBase + static_cast<long long>(index);
        contentView()->addSubview(caption);
        captions[index] = caption;
    }
    // The captions were made at y 0; this call brings them level with their fields.
    placeFields(ys);
}

void TLFWdtlTHHADAddressBaseCell::placeFields(const std::array<double, 3>& ys)
{
    for (size_t index = 0; index < 3; ++index) {
        auto frame = fields[index]->frame();
        frame.origin.y = ys[index];
        fields[index]->setFrame(frame);
        auto caption = captions[index]->frame();
        // Centres the caption on its field: a field at 58 that is 33 high has its middle at 74.5,
        // so an 18-point caption starts at 65.5.
        caption.origin.y = CGRectGetMidY(frame) - caption.size.height / 2;
        captions[index]->setFrame(caption);
    }
}

void TLFWdtlTHHADAddressBaseCell::updateViews()
{
    // The model is checked first because editedAddress uses it unchecked. With a model,
    // editedAddress makes a missing address, so null here means that there is no model, and the
    // fields are emptied.
    auto address = modelDetail ? editedAddress() : nullptr;
    if (auto button = regionButton())
        THHSetAddressAreaTitle(address.get(), *button);
    fields[0]->setText(address ? address->strDetailAddress : std::string());
    fields[1]->setText(address ? address->strName : std::string());
    fields[2]->setText(address ? address->strTelephone : std::string());
}

void TLFWdtlTHHADAddressBaseCell::btnClickedAddress(UIControl&)
{
    // Ending the edit first makes the active field write its text into the model; otherwise a
    // refresh after the picker would put the older text back.
    if (auto owner = form())
        owner->view()->endEditing(true);
    showAddressWithModel(createAddressModel());
}

// Gives the picker a model of its own, so the address stays as it is until
// addressSelectDidConfirmAddress writes the choice back. A missing county or town is passed as
// empty code and name.
Ref<TLAddressModel> TLFWdtlTHHADAddressBaseCell::createAddressModel() const
{
    auto model = std::make_shared<TLAddressModel>();
    model->currentLevel = 3;
    auto address = modelDetail ? editedAddress() : nullptr;
    if (!address)
        return model;
    model->setLevel(1, address->stateCode, address->stateName);
    model->setLevel(2, address->cityCode, address->cityName);
    auto& county = address->countyAddressInfo;
    auto& town = address->townAddressInfo;
    model->setLevel(3, county ? county->selectedAddressCode : "", county ? county->selectedAddressName : "");
    model->setLevel(4, town ? town->selectedAddressCode : "", town ? town->selectedAddressName : "");
    return model;
}

void TLFWdtlTHHADAddressBaseCell::showAddressWithModel(const Ref<TLAddressModel>& model)
{
    // The picker is made at the first tap and kept; later taps hand it a fresh model with the
    // current address.
    if (!address4levelView) {
        address4levelView = consigneeAreaPicker(
            std::static_pointer_cast<TLAddress4levelViewCompleteDelegate>(self<TLFWdtlTHHADAddressBaseCell>()));
        address4levelView->setAddressFormType(2);
    }
    address4levelView->showAddressViewWith(model);
}

void TLFWdtlTHHADAddressBaseCell::addressSelectDidConfirmAddress(const Ref<TLAddressModel>& chosen)
{
    // regionConfirmed has the form update its table, which may let go of this cell, so the cell
    // holds itself until the method ends.
    auto protectedSelf = self<TLFWdtlTHHADAddressBaseCell>();
    auto address = modelDetail ? editedAddress() : nullptr;
    if (!address || !chosen)
        return;
    // The province stays the page's (the picker keeps it); the city goes with the district chosen under it, or the
    // address would name a district of one city beside another.
    if (!chosen->levelCode(2).empty() || !chosen->levelName(2).empty()) {
        address->cityCode = chosen->levelCode(2);
        address->cityName = chosen->levelName(2);
    }
    // County and town are overwritten even with empty values, unlike the city: a choice without a
    // town clears the old one, which would belong to the former county.
    auto& county = unitOf(address->countyAddressInfo);
    county->selectedAddressCode = chosen->levelCode(3);
    county->selectedAddressName = chosen->levelName(3);
    auto& town = unitOf(address->townAddressInfo);
    town->selectedAddressCode = chosen->levelCode(4);
    town->selectedAddressName = chosen->levelName(4);
    regionConfirmed();
}

void TLFWdtlTHHADAddressBaseCell::textFieldDidBeginEditing(UITextField& textField)
{
    // A number the store masked cannot be edited in place: it is typed again.
    if (textField.tag == fieldTagBase() + 2 && textField.text().find("****") != std::string::npos)
        textField.setText("");
}

std::optional<bool> TLFWdtlTHHADAddressBaseCell::textField(
    UITextField& textField, NSRange range, const std::string& string)
{
    // Just the telephone field has its typing filtered; the other two accept any change.
    if (textField.tag != fieldTagBase() + 2)
        return true;
    return MobileNumberInput::shouldChangeCharacters(textField, range, string);
}

// The model gets the text here, when editing ends, and not at each keystroke. Code that needs the
// current text must end editing first, as the button handlers do. The answer is true in each case,
// so a field never holds on to the keyboard.
std::optional<bool> TLFWdtlTHHADAddressBaseCell::textFieldShouldEndEditing(UITextField& textField)
{
    auto address = modelDetail ? editedAddress() : nullptr;
    if (address) {
        auto index = textField.tag - fieldTagBase();
        if (index == 0)
            address->strDetailAddress = textField.text();
        else if (index == 1)
            address->strName = textField.text();
        else if (index == 2)
            address->strTelephone = textField.text();
    }
    addressEdited();
    return true;
}

std::optional<bool> TLFWdtlTHHADAddressBaseCell::textFieldShouldReturn(UITextField& textField)
{
    // Giving up the focus first saves this field's text. Return then leads from field 0 to 1 to 2;
    // after the telephone the next index is 3, so the keyboard just closes.
    textField.resignFirstResponder();
    auto next = textField.tag - fieldTagBase() + 1;
    if (next >= 0 && next < 3)
        fields[static_cast<size_t>(next)]->becomeFirstResponder();
    return true;
}

void TLFWdtlTHHADPickUpAddressCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // Comes before the button and label below, which use the caption width measured in it.
    buildFields("取货地址", { 58, 106, 154 }, 0);
    auto width = ControlStyle::screenWidth();
    btnAddress
        = THHGetDropDownButton({ self<TLFWdtlTHHADAddressBaseCell>(), &TLFWdtlTHHADAddressBaseCell::btnClickedAddress },
            CGRectMake(controlX(), 10, width - 15 - controlX(), 33));
    btnAddress->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    contentView()->addSubview(btnAddress);
    // Half the label's 18 points is taken from the button's middle: 10 + 33 / 2 is 26.5, so the
    // label starts at 17.5.
    labAddress = TLBLabel::getWithFrame(CGRectMake(15, CGRectGetMidY(btnAddress->frame()) - 9, _captionWidth, 18),
        "取货地址", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labAddress);
}

Ref<TLMWdtlTHHApplyDetailAddressOverall> TLFWdtlTHHADPickUpAddressCell::editedAddress() const
{
    // Even showing the cell attaches an empty address to a model that has none, so later edits
    // have an object to land in. The method can be const because it changes the shared model, not
    // the cell.
    if (!modelDetail->baseAddressInfo)
        modelDetail->baseAddressInfo = std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
    return modelDetail->baseAddressInfo;
}

void TLFWdtlTHHADPickUpAddressCell::addressEdited()
{
    if (auto owner = form())
        owner->updateAddressWhenConsistent();
}

void TLFWdtlTHHADPickUpAddressCell::regionConfirmed()
{
    // Holds the form strongly, so it stays alive across both calls.
    if (auto owner = superVC.lock()) {
        owner->updateTableView();
        owner->updateAddressWhenConsistent();
    }
}

void TLFWdtlTHHADReceiptAddressCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    buildFields("收货地址", { 58, 106, 154 }, captionTag);
    fltW = _captionWidth;
    // The 15-point left margin plus a 10-point gap: a caption 56 wide puts the controls at 81.
    fltSeconItemdStartX = fltW + 25;
    auto width = ControlStyle::screenWidth();
    auto me = self<TLFWdtlTHHADReceiptAddressCell>();
    btnReceiptAddress = THHGetDropDownButton(
        { std::static_pointer_cast<TLFWdtlTHHADAddressBaseCell>(me), &TLFWdtlTHHADAddressBaseCell::btnClickedAddress },
        CGRectMake(fltSeconItemdStartX, 10, width - 15 - fltSeconItemdStartX, 33));
    btnReceiptAddress->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    contentView()->addSubview(btnReceiptAddress);
    // The title's own width plus 35 points, which leaves room for the tick image beside it.
    auto tickWidth
        = TLBExtension::tlSizeWithFont("与取货地址一致", UIFont::systemFontOfSize(12), CGSizeMake(1000, 100), 0).width
        + 35;
    btnEqualToPickUpAddress = THHGetRedTickButton({ me, &TLFWdtlTHHADReceiptAddressCell::btnClickedEqualTpPickUp },
        CGRectMake(fltSeconItemdStartX + 5, 15, tickWidth, 22));
    btnEqualToPickUpAddress->setTitle("与取货地址一致", UIControlState::Normal);
    contentView()->addSubview(btnEqualToPickUpAddress);
    labAddress = TLBLabel::getWithFrame(
        CGRectMake(15, 17, fltW, 18), "收货地址", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labAddress);
    // Nothing shows until updateViews has run for a type that has a layout.
    hiddenAllSubViews();
}

double TLFWdtlTHHADReceiptAddressCell::getCellHeightWithType(long long type)
{
    // These heights follow the positions in updateViews and must change with them. Type 2 ends
    // with the tick at 15 + 22 = 37, plus 16; type 4 with the last field at 154 + 33 = 187, plus
    // 10; type 8 with it at 192 + 33 = 225, plus 15. Any other type shows nothing and has no
    // height.
    return type == 2 ? 53 : type == 4 ? 197 : type == 8 ? 240 : 0;
}

void TLFWdtlTHHADReceiptAddressCell::hiddenAllSubViews()
{
    labAddress->setHidden(true);
    btnEqualToPickUpAddress->setHidden(true);
    btnReceiptAddress->setHidden(true);
    for (size_t index = 0; index < 3; ++index) {
        captions[index]->setHidden(true);
        fields[index]->setHidden(true);
    }
}

void TLFWdtlTHHADReceiptAddressCell::updateViews()
{
    // Everything is hidden first, because the cell may still show the layout of another type. The
    // type must be set before this method runs.
    hiddenAllSubViews();
    // Puts the label level with the first control: 15 and 22 give a middle of 26 and a label at
    // 17.
    auto centre = [this](double controlY, double controlHeight) {
        auto frame = labAddress->frame();
        frame.origin.y = controlY + controlHeight / 2 - frame.size.height / 2;
        labAddress->setFrame(frame);
        labAddress->setHidden(false);
    };
    auto showRegionAndFields = [this](double regionY, const std::array<double, 3>& ys) {
        auto frame = btnReceiptAddress->frame();
        frame.origin.y = regionY;
        btnReceiptAddress->setFrame(frame);
        btnReceiptAddress->setHidden(false);
        placeFields(ys);
        for (size_t index = 0; index < 3; ++index) {
            captions[index]->setHidden(false);
            fields[index]->setHidden(false);
        }
    };
    // Type 2 is the ticked line alone, type 8 the unticked line with region and fields below it,
    // and type 4 region and fields without the tick line, starting higher up.
    if (receiptAddressCellType == 2 || receiptAddressCellType == 8) {
        btnEqualToPickUpAddress->setHidden(false);
        btnEqualToPickUpAddress->setSelected(receiptAddressCellType == 2);
        centre(15, 22);
        if (receiptAddressCellType == 8)
            showRegionAndFields(48, { 96, 144, 192 });
    } else if (receiptAddressCellType == 4) {
        centre(10, 33);
        showRegionAndFields(10, { 58, 106, 154 });
    }
    // The base fills in the texts for every type, hidden controls included.
    TLFWdtlTHHADAddressBaseCell::updateViews();
}

Ref<TLMWdtlTHHApplyDetailAddressOverall> TLFWdtlTHHADReceiptAddressCell::editedAddress() const
{
    // Made on demand like the pick-up address, but as an object of its own, so typing here does
    // not alter the other one.
    if (!modelDetail->replShipDeliveryAddressInfo)
        modelDetail->replShipDeliveryAddressInfo = std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
    return modelDetail->replShipDeliveryAddressInfo;
}

void TLFWdtlTHHADReceiptAddressCell::regionConfirmed()
{
    if (auto owner = superVC.lock())
        owner->updateTableView();
}

void TLFWdtlTHHADReceiptAddressCell::btnClickedEqualTpPickUp(UIControl&)
{
    // The reload below may drop this cell while its handler is still running.
    auto protectedSelf = self<TLFWdtlTHHADReceiptAddressCell>();
    auto owner = superVC.lock();
    if (owner)
        owner->view()->endEditing(true);
    // The button still has its state from before the tap: ticked leads to type 8, which opens the
    // fields, and unticked to type 2. The tick itself is not switched here; updateViews sets it
    // from the type.
    auto type = btnEqualToPickUpAddress->isSelected() ? 8 : 2;
    if (!owner)
        return;
    // The type is set before the reload so that the table is rebuilt with the new one.
    owner->setReceiptCellType(type);
    owner->sbTableView->reloadData();
    owner->addressBCL();
}
