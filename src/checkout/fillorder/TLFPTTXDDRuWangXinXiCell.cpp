/*
 * Builds two captioned text fields in a white panel and leads the keyboard from the name to the
 * identity number. ownerField makes both fields and hands them the cell, whose
 * textFieldShouldReturn tells them apart by comparing with tfName. The getters read the fields
 * directly: the typed text is held by this cell and nowhere else in the class.
 */
#include "src/checkout/fillorder/TLFPTTXDDRuWangXinXiCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPTTXDDRuWangXinXiCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

// centreY is the middle of one 45-high half of the panel, 22.5 or 67.5, and the field, 15 high,
// starts 7.5 above it. The caption is the field's left view, so it takes 65 of the field's width
// and stays visible while text is typed.
Ref<TLBTextField> ownerField(UIView& panel, double centreY, const std::string& caption, const std::string& placeholder,
    UIReturnKeyType returnKey, const Ref<TLFPTTXDDRuWangXinXiCell>& cell)
{
    auto field = TLBTextField::getWithFrame(CGRectMake(10, centreY - 7.5, screenWidth() - 37, 15), cell);
    field->textAlignment = NSTextAlignment::Right;
    field->setFont(UIFont::systemFontOfSize(12));
    field->setPlaceholder(placeholder);
    field->setPlaceholderFont(UIFont::systemFontOfSize(12));
    field->setPlaceholderColor(grey(153));
    field->returnKeyType = returnKey;
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(0, 0, 65, 18));
    label->setText(caption);
    label->setFont(UIFont::systemFontOfSize(13));
    label->setTextColor(grey(153));
    field->setLeftView(label);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    panel.addSubview(field);
    return field;
}

}

void TLFPTTXDDRuWangXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    contentView()->setBackgroundColor(grey(242));
    auto width = screenWidth();
    labelIn(*contentView(), CGRectMake(10, 18, width - 10, 12), "入网信息", UIFont::systemFontOfSize(12), grey(51));
    auto panel = panelIn(*contentView(), CGRectMake(0, 35, width, 90), UIColor::whiteColor());
    hairlineIn(*panel, 10, 45, width - 10);
    auto cell = self<TLFPTTXDDRuWangXinXiCell>();
    tfName = ownerField(*panel, 22.5, "机主姓名:", "请输入机主姓名", UIReturnKeyType::Next, cell);
    tfNo = ownerField(*panel, 67.5, "身份证号:", "请输入机主身份证号", UIReturnKeyType::Done, cell);
}

void TLFPTTXDDRuWangXinXiCell::setupCellWithDic(const Json& owner)
{
    // One filled field is enough to stop the prefill: with a name typed and the number still
    // empty, neither is touched. A null value is no object and ends here too.
    if (!owner.is_object() || owner.empty() || !tfName->text().empty() || !tfNo->text().empty())
        return;
    tfName->setText(JsonField::plainDescription(owner, "name"));
    tfNo->setText(JsonField::plainDescription(owner, "identificationNum"));
}

std::string TLFPTTXDDRuWangXinXiCell::getCardName() const { return tfName->text(); }

std::string TLFPTTXDDRuWangXinXiCell::getCardNo() const { return tfNo->text(); }

std::optional<bool> TLFPTTXDDRuWangXinXiCell::textFieldShouldReturn(UITextField& field)
{
    // Making the number field first responder takes the focus from the name without closing the
    // keyboard in between.
    if (&field == tfName.get())
        tfNo->becomeFirstResponder();
    else
        field.resignFirstResponder();
    return true;
}
