/*
 * Works out the invoice row's height and builds its views for one of two layouts, chosen by the
 * invoice type. The static height methods need only the reply, so a table can size the row before
 * a cell exists; setupCell() then takes a height, places the grey strip at its bottom and builds
 * the content once. In the normal layout two pairs of exclusive buttons hold the state: whether an
 * invoice is wanted, and which head counts. The getters read the head choice from the radios
 * themselves, so no second copy has to be kept in step.
 */
#include "src/orders/modify/TLFaPiaoXinXiCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cmath>

// Makes the static height method callable by name with loosely typed arguments. A missing reply
// counts as null JSON and a missing type as 0, so a call without arguments gives 0.
TULO_REGISTER_CLASS(TLFaPiaoXinXiCell, TULO_CLASS_METHOD("getCellHeight:Type:", [](const Values& arguments) {
    auto* type = arguments.size() > 1 ? arguments[1].json() : nullptr;
    return Value(TLFaPiaoXinXiCell::getCellHeight(
        arguments.empty() ? Json() : arguments[0].jsonOr(Json()), type ? JsonNumber::integerOr<long>(*type, 0) : 0));
}))

namespace {

constexpr double invoiceFieldHeight = 32;

Ref<UIColor> invoiceDark() { return UIColor::colorWithWhite(0.2, 1); }
Ref<UIColor> invoiceGrey() { return UIColor::colorWithWhite(0.6, 1); }

// The reply's invoice when it is one this row shows: a non-empty dictionary with a non-empty type text.
const Json* shownInvoice(const Json& unionInfo)
{
    // For a non-object the conditional only needs some iterator of the right type; the next test
    // asks is_object() first, so that iterator is never compared or dereferenced.
    auto found = unionInfo.is_object() ? unionInfo.find("invoice") : unionInfo.end();
    if (!unionInfo.is_object() || found == unionInfo.end() || !found->is_object() || found->empty())
        return nullptr;
    auto type = found->find("invoiceType");
    // The result points into the caller's JSON and is valid only while that JSON lives unchanged.
    // A type sent as the number 1 instead of the text "1" fails is_string() and gives null.
    return type != found->end() && type->is_string() && !type->get<std::string>().empty() ? &*found : nullptr;
}

// Height of one line of 13-point text. The VAT height and both layouts use it, so the measured and
// the placed rows agree only while they share this value.
double invoiceLine()
{
    using namespace OrderDetailLayout;
    return measureCeil("发票类型： ", systemFont(13), screenWidth() - 25).height;
}

}

double TLFaPiaoXinXiCell::getCellHeight(const Json& unionInfo, long isNeed)
{
    auto* invoice = shownInvoice(unionInfo);
    if (!invoice)
        return 0;
    // at() and get() cannot throw here, because shownInvoice() has already required the key and a
    // text value.
    switch (OrderDetailLayout::longLongValue(invoice->at("invoiceType").get<std::string>())) {
    case 0:
        return getPTFaPiaoHeight(*invoice, isNeed);
    case 1:
        return getZengPiaoHeight(*invoice);
    default:
        return 0;
    }
}

double TLFaPiaoXinXiCell::getPTFaPiaoHeight(const Json&, long isNeed)
{
    // Only exactly 1 counts as wanted: 1 gives 280, while 0 or 2 gives 107.
    return isNeed == 1 ? wantedHeight : notWantedHeight;
}

double TLFaPiaoXinXiCell::getZengPiaoHeight(const Json& invoice)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double height = measureCeil("发票信息", systemFont(14), width - 25).height + 30 + 95;
    double line = invoiceLine();
    // One line for each of the eight rows of buildVATInvoice(); a row added there needs this count
    // raised too.
    height += 8 * line;
    double captionWidth = std::ceil(measure("发票类型： ", systemFont(13), unlimited).width);
    for (auto* key : { "companyName", "regAddress", "bankName" }) {
        double valueHeight
            = measureCeil(JsonField::textOrNumber(invoice, key), systemFont(13), width - 10 - captionWidth).height;
        // Only the part beyond the line already counted is added: with a line of 16, an address
        // that needs 48 adds 32. A short or empty value never lowers the height.
        if (valueHeight > line)
            height += valueHeight - line;
    }
    return height;
}

void TLFaPiaoXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFTableViewCell::initWithStyle(style, reuseIdentifier);
    labTitle = OrderDetailLayout::label(CGRectMake(10, 15, 200, 17), "发票信息", invoiceDark(), 14);
    contentView()->addSubview(labTitle);
    // Keyed by the need flag as text. heightForNeed() looks here first and falls back to the same
    // constants when a key is missing.
    dicCellHeight = { { "1", wantedHeight }, { "0", notWantedHeight } };
}

double TLFaPiaoXinXiCell::heightForNeed(bool isNeed) const
{
    return dicCellHeight.value(isNeed ? "1" : "0", isNeed ? wantedHeight : notWantedHeight);
}

void TLFaPiaoXinXiCell::setupCell(const Json& unionInfo, double height)
{
    using namespace OrderDetailLayout;
    if (height == 0) {
        removeSubViews();
        viewHui = nullptr;
        viewContent = nullptr;
        return;
    }
    double width = screenWidth();
    if (!viewHui) {
        viewHui = plainView(CGRectZero, rgb(242, 242, 242));
        contentView()->addSubview(viewHui);
    }
    // Moved on each call with a height, before the early return below, because the row's height
    // follows the need flag while the content stays. A height of 280 puts the strip at 270, a
    // height of 107 at 97.
    viewHui->setFrame(CGRectMake(0, height - 10, width, 10));
    // Filled once, so that the heads typed survive reloads.
    if (viewContent)
        return;
    auto found = unionInfo.is_object() ? unionInfo.find("invoice") : unionInfo.end();
    if (!unionInfo.is_object() || found == unionInfo.end() || !found->is_object() || found->empty())
        return;
    dicInvoice = *found;
    // A negative number is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned value. A type above 1 matches neither builder and gets no content.
    invoiceType
        = static_cast<unsigned long>(std::max(0LL, longLongValue(JsonField::textOrNumber(dicInvoice, "invoiceType"))));
    double top = CGRectGetMaxY(labTitle->frame()) + 5;
    // Sized for the taller, wanted state from the start, so that switching the need flag only
    // hides or shows views. With the title ending at 32, top is 37 and the height 280 - 10 - 37 =
    // 233.
    viewContent = plainView(CGRectMake(0, top, width, heightForNeed(true) - 10 - top), UIColor::clearColor());
    contentView()->addSubview(viewContent);
    if (invoiceType == 1)
        buildVATInvoice();
    else if (invoiceType == 0)
        buildNormalInvoice();
    // setIsNeedInvoice() only stores the flag, so it must be called before the first fill to
    // decide the buttons and this visibility. A VAT invoice creates no viewContentPT, hence the
    // null test.
    if (viewContentPT)
        viewContentPT->setHidden(!isNeedInvoice);
}

// Places each part from the frame of the one above it, so the order of the steps matters: the
// choice buttons, the type, the two head fields, the content line. The reply's heads are filled in
// last, because the fields must exist by then.
void TLFaPiaoXinXiCell::buildNormalInvoice()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto protectedSelf = self<TLFaPiaoXinXiCell>();
    auto choice = [&](const std::string& title, double x) {
        double buttonWidth = std::ceil(measure(title, systemFont(13), unlimited).width) + 33;
        auto button = TLBButton::getTypeB31WithFrame(CGRectMake(x, 10, buttonWidth, 33),
            TLBControlAction { protectedSelf, &TLFaPiaoXinXiCell::btnNeedClicked }, title);
        button->setTitleColor(UIColor::colorWithWhite(0.4, 1), UIControlState::Normal);
        button->titleLabel()->setFont(systemFont(13));
        button->titleLabel()->numberOfLines = 0;
        viewContent->addSubview(button);
        return button;
    };
    btnInvoceNeed = choice("需要发票", 10);
    btnInvoceNo = choice("暂不需要发票", CGRectGetMaxX(btnInvoceNeed->frame()) + 15);
    btnInvoceNeed->setSelected(isNeedInvoice);
    btnInvoceNo->setSelected(!isNeedInvoice);

    // What matters only while an invoice is wanted sits in this one view, so a single setHidden()
    // covers it. The buttons end at 10 + 33 = 43, so it starts at 48.
    viewContentPT = plainView(CGRectMake(0, CGRectGetMaxY(btnInvoceNeed->frame()) + 5, width,
                                  viewContent->frame().size.height - CGRectGetMaxY(btnInvoceNeed->frame()) - 5),
        UIColor::clearColor());
    viewContent->addSubview(viewContentPT);
    double line = invoiceLine();
    auto typeCaption = measureCeil("发票类型:  ", systemFont(13), unlimited, line);
    viewContentPT->addSubview(label(CGRectMake(10, 10, typeCaption.width, line), "发票类型:  ", invoiceGrey(), 13));
    viewContentPT->addSubview(
        label(CGRectMake(10, 20 + line, typeCaption.width, line), "发票抬头:  ", invoiceGrey(), 13));
    std::string typeDesc;
    // Only the first description is shown; a missing, empty or non-array list leaves the value
    // blank.
    auto list = dicInvoice.find("invoiceTypeDescList");
    if (list != dicInvoice.end() && list->is_array() && !list->empty())
        typeDesc = JsonField::textOrNumber(list->front(), "invoiceTypeDesc");
    auto typeValue = label(
        CGRectMake(10 + typeCaption.width, 10, width - 25 - typeCaption.width, line), typeDesc, invoiceDark(), 13);
    viewContentPT->addSubview(typeValue);

    tfTaiTouGeRen = headRow(CGRectGetMaxY(typeValue->frame()) + 40, "个人", "请输入收票人姓名");
    tfTaiTouDanWei = headRow(CGRectGetMaxY(tfTaiTouGeRen->frame()) + 10, "单位", "请输入单位名称");

    double contentY = CGRectGetMaxY(tfTaiTouDanWei->frame()) + 15;
    auto contentCaption = measureCeil("发票内容:", systemFont(13), unlimited, line);
    viewContentPT->addSubview(
        label(CGRectMake(10, contentY, contentCaption.width, line), "发票内容:", invoiceGrey(), 13));
    double valueX = 15 + contentCaption.width;
    auto contentLine = label(CGRectMake(valueX, contentY, width - 15 - valueX, line),
        JsonField::textOrNumber(dicInvoice, "context"), invoiceDark(), 13);
    fitToText(*contentLine);
    contentLine->setText("由店铺决定，发票由店铺开具并寄出");
    viewContentPT->addSubview(contentLine);

    auto heads = dicInvoice.find("headList");
    if (heads == dicInvoice.end() || !heads->is_array())
        return;
    for (const auto& head : *heads) {
        auto kind = JsonField::textOrNumber(head, "headType");
        // The head's kind picks the field by its exact text. Any other kind gives null and is
        // skipped, and a later entry of the same kind overwrites an earlier one.
        Ref<TLBTextField> field = kind == "个人" ? tfTaiTouGeRen : kind == "单位" ? tfTaiTouDanWei : nullptr;
        if (!field)
            continue;
        field->setText(JsonField::textOrNumber(head, "head"));
        // Set directly and not through selectRadio(), so the reply's own choice stands. When no
        // entry says "Y", neither radio is selected and both getters give "" until the user picks
        // a head.
        if (auto* radio = radioOf(field))
            radio->setSelected(JsonField::textOrNumber(head, "isSelected") == "Y");
    }
}

// Makes a head field with its radio as the left view. That placement is the only link between the
// two: radioOf() reaches the radio through the field, so another left view would break both the
// selection and the getters. viewContentPT must exist before the call.
Ref<TLBTextField> TLFaPiaoXinXiCell::headRow(double y, const std::string& radioTitle, const std::string& placeholder)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The cell is the field's delegate, which is how textFieldDidBeginEditing() learns that typing
    // has started.
    auto field = TLBTextField::getWithFrame(CGRectMake(10, y, width - 20, invoiceFieldHeight),
        std::static_pointer_cast<UITextFieldDelegate>(self<TLFaPiaoXinXiCell>()), placeholder);
    field->setFont(systemFont(13));
    field->setTextColor(invoiceDark());
    field->layer()->cornerRadius = 3;
    field->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    field->layer()->borderColor = invoiceGrey();
    auto radio = TLBButton::getWithFrame(CGRectMake(0, 0, 60, invoiceFieldHeight),
        TLBControlAction { self<TLFaPiaoXinXiCell>(), &TLFaPiaoXinXiCell::btnRadioClicked });
    radio->setTitle(radioTitle, UIControlState::Normal);
    radio->setTitleColor(invoiceDark(), UIControlState::Normal);
    radio->titleLabel()->setFont(systemFont(13));
    radio->setImage(UIImage::imageNamed("weixuanzhong"), UIControlState::Normal);
    radio->setImage(UIImage::imageNamed("xuanzhong"), UIControlState::Selected);
    field->setLeftView(radio);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    viewContentPT->addSubview(field);
    return field;
}

void TLFaPiaoXinXiCell::buildVATInvoice()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The order here is the order on screen.
    static constexpr std::pair<const char*, const char*> rows[]
        = { { "发票类型:  ", "invoiceTypeStr" }, { "单位名称:  ", "companyName" }, { "纳税人识别号:  ", "taxpayerNo" },
              { "注册地址:  ", "regAddress" }, { "注册电话:  ", "regTel" }, { "开户银行:  ", "bankName" },
              { "银行账户:  ", "bankAccount" }, { "发票内容:  ", "context" } };
    double y = 10;
    for (auto& [title, key] : rows) {
        auto value = JsonField::textOrNumber(dicInvoice, key);
        auto captionWidth = std::ceil(measure(title, systemFont(13), unlimited).width);
        double line = invoiceLine();
        viewContent->addSubview(label(CGRectMake(10, y, captionWidth, line), title, invoiceGrey(), 13));
        auto valueLabel
            = label(CGRectMake(10 + captionWidth, y, width - 15 - 10 - captionWidth, line), value, invoiceDark(), 13);
        fitToText(*valueLabel);
        viewContent->addSubview(valueLabel);
        // Moves down by the height of caption and value measured as one text, plus a gap of 10: a
        // single line of 16 takes y from 10 to 36.
        y += measureCeil(std::string(title) + value, systemFont(13), width - 25).height + 10;
    }
}

std::string TLFaPiaoXinXiCell::getInvoiceHead() const
{
    // Both fields are null before the normal layout is built and for a VAT invoice, so the result
    // is then empty. The need flag plays no part: a selected head is returned even while no
    // invoice is wanted.
    for (auto& field : { tfTaiTouGeRen, tfTaiTouDanWei }) {
        auto* radio = radioOf(field);
        if (radio && radio->isSelected())
            return field->text();
    }
    return {};
}

// Asks the radios in the same order as getInvoiceHead(), so the two answers describe the same
// field.
std::string TLFaPiaoXinXiCell::getInvoiceHeadType() const
{
    if (auto* radio = radioOf(tfTaiTouGeRen); radio && radio->isSelected())
        return "0";
    if (auto* radio = radioOf(tfTaiTouDanWei); radio && radio->isSelected())
        return "1";
    return {};
}

TLBButton* TLFaPiaoXinXiCell::radioOf(const Ref<TLBTextField>& field) const
{
    // A missing field, a missing left view and a left view of another class all give null, so
    // callers need just one test.
    return field ? dynamic_cast<TLBButton*>(field->leftView().get()) : nullptr;
}

// Clears both radios before selecting one, which leaves exactly one selected. A tap on the
// selected radio does nothing: the choice can move but not be cleared.
void TLFaPiaoXinXiCell::selectRadio(TLBButton* radio)
{
    if (!radio || radio->isSelected())
        return;
    for (auto& field : { tfTaiTouGeRen, tfTaiTouDanWei })
        if (auto* each = radioOf(field))
            each->setSelected(false);
    radio->setSelected(true);
}

void TLFaPiaoXinXiCell::btnRadioClicked(TLBButton& sender) { selectRadio(&sender); }

// Starting to type in a head also chooses it, without a tap on its radio. Fields are compared by
// address, so any other field changes nothing.
void TLFaPiaoXinXiCell::textFieldDidBeginEditing(UITextField& textField)
{
    for (auto& field : { tfTaiTouGeRen, tfTaiTouDanWei })
        if (field.get() == &textField)
            selectRadio(radioOf(field));
}

void TLFaPiaoXinXiCell::btnNeedClicked(TLBButton& sender)
{
    // Keeps the cell alive to the end of the method, even if needBlock leads to its release.
    auto protectedSelf = self<TLFaPiaoXinXiCell>();
    if (sender.isSelected())
        return;
    btnInvoceNeed->setSelected(false);
    btnInvoceNo->setSelected(false);
    sender.setSelected(true);
    isNeedInvoice = &sender == btnInvoceNeed.get();
    if (viewContentPT)
        viewContentPT->setHidden(!isNeedInvoice);
    // Moves the strip at once, to 270 when wanted and 97 when not, where setupCell() puts it for
    // the matching height.
    if (viewHui)
        viewHui->setFrame(CGRectMake(0, heightForNeed(isNeedInvoice) - 10, OrderDetailLayout::screenWidth(), 10));
    // Called last, when the flag and the views already agree. A repeated tap on the selected
    // button returned earlier and is not reported.
    if (needBlock)
        needBlock(isNeedInvoice);
}
