/*
 * Shows and edits one value of the certification form per row, with enumInfoType choosing which.
 * zgrzInfoCell sets that type, then infoCellTitle fills the row from the model and keeps the
 * model. When editing ends, the text goes back into the field that the same type selects, so type
 * and model must stay paired while the row is on screen.
 */
#include "src/checkout/subsidy/TLCJNZiGeRenZhengInfoCell.h"

#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCJNZiGeRenZhengInfoCell)

namespace {

constexpr unsigned long nameRow = 0;
constexpr unsigned long typeRow = 1;
constexpr unsigned long idCardRow = 2;
constexpr unsigned long serialRow = 3;

// Points into the model itself, so one lookup serves both reading and writing; the pointer is good
// only while the model lives. The certificate type has no text field here and gives null, as does
// a number above 3.
std::optional<std::string>* fieldOf(TLMJNZiGeRenZhengModel& model, unsigned long infoType)
{
    switch (infoType) {
    case nameRow:
        return &model.strRealName;
    case idCardRow:
        return &model.strIDCardNum;
    case serialRow:
        return &model.strSerialNum;
    default:
        return nullptr;
    }
}

const char* placeholderOf(unsigned long infoType)
{
    switch (infoType) {
    case nameRow:
        return "请输入真实姓名";
    case idCardRow:
        return "请输入身份证号码";
    case serialRow:
        return "请输入证件编号";
    default:
        return "";
    }
}

}

Ref<TLCJNZiGeRenZhengInfoCell> TLCJNZiGeRenZhengInfoCell::zgrzInfoCell(UITableView& tableView, unsigned long infoType)
{
    auto cell = reusableCell<TLCJNZiGeRenZhengInfoCell>(tableView, "TLCJNZiGeRenZhengInfoCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    // One reuse identifier serves all the rows, so a dequeued cell may still carry another row's
    // type. It is set here because infoCellTitle depends on it.
    cell->enumInfoType = infoType;
    return cell;
}

void TLCJNZiGeRenZhengInfoCell::makeSubviews()
{
    if (txtfInfo)
        return;
    auto width = DeviceProfile::shared().screenWidth;
    auto dark = UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    labTitle = TLBLabel::getWithFrame(CGRectMake(15, 15, 80, 14));
    labTitle->setFont(UIFont::systemFontOfSize(14));
    // On a 320-point screen the field runs from 105 to 298 and the arrow starts at 305, so
    // right-aligned text stays clear of it.
    labTitle->setTextColor(dark);
    txtfInfo = TLBTextField::getWithFrame(CGRectMake(105, 0, width - 127, 44),
        std::static_pointer_cast<UITextFieldDelegate>(self<TLCJNZiGeRenZhengInfoCell>()), "");
    txtfInfo->setFont(UIFont::systemFontOfSize(14));
    txtfInfo->textAlignment = NSTextAlignment::Right;
    imgvArrow
        = TLBImageView::getWithFrame(CGRectMake(width - 15, 17.5, 5, 9), UIImage::imageNamed("icon_jiantou_xiao"));
    contentView()->addSubview(labTitle);
    contentView()->addSubview(txtfInfo);
    contentView()->addSubview(imgvArrow);
}

void TLCJNZiGeRenZhengInfoCell::infoCellTitle(const std::string& title, const Ref<TLMJNZiGeRenZhengModel>& model)
{
    makeSubviews();
    labTitle->setText(title);
    std::string shown;
    if (enumInfoType == typeRow) {
        // A missing model leaves the type row blank; the other three rows then show their
        // placeholder.
        shown = model ? TLJNZGRZCertificate::nameOf(model->enumCertificateType()) : std::string();
    } else if (auto* field = model ? fieldOf(*model, enumInfoType) : nullptr; field && *field && !(*field)->empty()) {
        shown = **field;
    } else if (enumInfoType <= serialRow) {
        // Reached when the value is absent or empty. The type row has been handled above, so it
        // gets no placeholder.
        txtfInfo->setPlaceholder(placeholderOf(enumInfoType));
    }
    txtfInfo->setText(shown);
    // With the field's touches off, a tap on the type row reaches the row beneath.
    txtfInfo->userInteractionEnabled = enumInfoType != typeRow;
    imgvArrow->setHidden(enumInfoType != typeRow);
    modelJN = model;
}

// Saves the text as editing ends and always allows it to end. A value that was cleared shows as
// the placeholder again, since infoCellTitle treats absent and empty alike.
std::optional<bool> TLCJNZiGeRenZhengInfoCell::textFieldShouldEndEditing(UITextField& textField)
{
    if (auto* field = modelJN ? fieldOf(*modelJN, enumInfoType) : nullptr)
        *field = textField.text();
    return true;
}

std::optional<bool> TLCJNZiGeRenZhengInfoCell::textFieldShouldReturn(UITextField& textField)
{
    // Giving up the keyboard ends editing, which leads to textFieldShouldEndEditing and so to the
    // save.
    textField.resignFirstResponder();
    return true;
}

std::optional<bool> TLCJNZiGeRenZhengInfoCell::textField(UITextField&, NSRange, const std::string&) { return true; }
