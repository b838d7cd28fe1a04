/*
 * Shows and edits a person's name, mobile number and address, either for the order's consignee
 * (type 0) or for whoever receives the VAT invoice by post (type 1). initWithStyle lays out the
 * consignee form; for type 1 setupCell renames the captions, hides the region row and shifts the
 * rest. The delegate methods control typing in the mobile and address fields, and fitAddressHeight
 * follows whatever changes the address. The form's owner reads the fields through the three
 * getters when it saves.
 */
#include "src/orders/modify/TLFXGDD_ShouHuoRenCell.h"

#include "src/foundation/FieldEdit.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLFDDXQTool.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFXGDD_ShouHuoRenCell, TULO_CLASS_METHOD("getCellHeight:Type:", [](const Values& arguments) {
    // A missing type, or one that is no whole number, counts as 0, the consignee.
    auto* type = arguments.size() > 1 ? arguments[1].json() : nullptr;
    return Value(TLFXGDD_ShouHuoRenCell::getCellHeight(
        arguments.empty() ? Json() : arguments[0].jsonOr(Json()), type ? JsonNumber::integerOr<long>(*type, 0) : 0));
}))

namespace {

constexpr double consigneeRowHeight = 45;
constexpr double consigneeAddressRowHeight = 60;
constexpr double consigneeTitleWidth = 66;
constexpr double mailingTitleWidth = 80.6;
// Leaves room for the title area, three rows and the address: 40 + 3 * 45 + 60 = 235. The grey
// strip starts at 245.
constexpr double consigneeBlockHeight = 255;
// One row less, as the region is hidden: 40 + 2 * 45 + 60 = 190, with 15 points to spare.
constexpr double mailingBlockHeight = 205;

Ref<TLBLabel> consigneeCaption(const CGRect& frame, const std::string& text)
{
    return OrderDetailLayout::label(frame, text, UIColor::colorWithWhite(0.6, 1), 13);
}

}

double TLFXGDD_ShouHuoRenCell::getCellHeight(const Json& reply, long type)
{
    // The consignee block has a fixed height that doesn't depend on the reply.
    if (type == 0)
        return consigneeBlockHeight;
    if (!reply.is_object())
        return 0;
    // A missing key gives null here, which the object tests below turn into a height of 0.
    auto unionInfo = reply.value("invoiceUnionInfo", Json());
    auto invoice = unionInfo.is_object() ? unionInfo.value("invoice", Json()) : Json();
    if (!invoice.is_object() || invoice.empty())
        return 0;
    auto invoiceType = invoice.find("invoiceType");
    // The mailing block takes up room only for an invoice of type "1".
    return invoiceType != invoice.end() && *invoiceType == "1" ? mailingBlockHeight : 0;
}

void TLFXGDD_ShouHuoRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFTableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto protectedSelf = self<TLFXGDD_ShouHuoRenCell>();
    // The fields get a weak delegate: the cell owns them, so a strong reference back would keep
    // the cell alive for good.
    WeakRef<UITextFieldDelegate> fieldDelegate = std::static_pointer_cast<UITextFieldDelegate>(protectedSelf);
    auto dark = UIColor::colorWithWhite(0.2, 1);
    auto separator = rgb(230, 230, 230);
    double hairline = TLBUITools::scaleAdaptWidth(1);

    labTitle = label(CGRectMake(10, 15, 200, 17), "收货人信息", dark, 14);
    contentView()->addSubview(labTitle);

    // Builds one caption, field and separator line. The caption is written through the reference
    // into a member because setupCell may rename and widen it later.
    auto fieldRow = [&](double y, const std::string& title, Ref<TLBLabel>& caption) {
        caption = consigneeCaption(CGRectMake(10, y, consigneeTitleWidth, consigneeRowHeight), title);
        contentView()->addSubview(caption);
        auto field = TLBTextField::getWithFrame(
            CGRectMake(10 + consigneeTitleWidth, y, width - 20 - consigneeTitleWidth, consigneeRowHeight),
            fieldDelegate);
        field->setFont(systemFont(13));
        field->setTextColor(dark);
        contentView()->addSubview(field);
        contentView()->addSubview(
            plainView(CGRectMake(10, y + consigneeRowHeight - hairline, width - 20, hairline), separator));
        return field;
    };
    // The rows start at 40, 85, 130 (region) and 175 (address). setupCell relies on the region
    // lying directly above the address.
    tfShouHuoRen = fieldRow(40, "收货人:", _nameTitle);
    tfShouJiHao = fieldRow(40 + consigneeRowHeight, "手机号:", _mobileTitle);
    tfShouJiHao->keyboardType = UIKeyboardType::NumberPad;

    // Region and address have containers of their own, so that one can be hidden and the other
    // moved as a whole.
    viewBgDiQu
        = plainView(CGRectMake(0, 40 + 2 * consigneeRowHeight, width, consigneeRowHeight), UIColor::clearColor());
    viewBgDiQu->addSubview(consigneeCaption(CGRectMake(10, 0, consigneeTitleWidth, consigneeRowHeight), "所在地区:"));
    labDiQu = label(
        CGRectMake(10 + consigneeTitleWidth, 0, width - 20 - consigneeTitleWidth, consigneeRowHeight), {}, dark, 13);
    labDiQu->numberOfLines = 1;
    labDiQu->setLineBreakMode(NSLineBreakMode::ByTruncatingMiddle);
    viewBgDiQu->addSubview(labDiQu);
    viewBgDiQu->addSubview(plainView(CGRectMake(10, consigneeRowHeight - hairline, width - 20, hairline), separator));
    contentView()->addSubview(viewBgDiQu);

    viewBgAddress = plainView(
        CGRectMake(0, 40 + 3 * consigneeRowHeight, width, consigneeAddressRowHeight), UIColor::clearColor());
    labAddressTitle = consigneeCaption(CGRectMake(10, 15, consigneeTitleWidth, 15), "详细地址:");
    viewBgAddress->addSubview(labAddressTitle);
    // Starts 5 points further left than the fields because a text view pads its text by 5 at the
    // sides; the text itself then lines up with the fields at 76. On a width of 320 it is 204 wide
    // and ends at 275.
    tvAddress
        = TLBTextView::getWithFrame(CGRectMake(10 + consigneeTitleWidth - 5, 8, width - 50 - consigneeTitleWidth, 30),
            std::static_pointer_cast<UITextViewDelegate>(protectedSelf));
    tvAddress->setFont(systemFont(13));
    tvAddress->setTextColor(dark);
    tvAddress->setTextContainerInset(UIEdgeInsets { 0, 0, 0, 0 });
    tvAddress->returnKeyType = UIReturnKeyType::Done;
    viewBgAddress->addSubview(tvAddress);
    btnClose = TLBButton::getWithFrame(CGRectMake(CGRectGetMaxX(tvAddress->frame()) + 2, 15, 14, 14),
        TLBControlAction { protectedSelf, &TLFXGDD_ShouHuoRenCell::btnCloseClicked });
    btnClose->setNorImg(UIImage::imageNamed("close_gray"));
    // Shown only while an address is being edited; see textViewDidBeginEditing.
    btnClose->setHidden(true);
    viewBgAddress->addSubview(btnClose);
    contentView()->addSubview(viewBgAddress);
}

void TLFXGDD_ShouHuoRenCell::setupCell(const Json& data, unsigned long type)
{
    // With nothing to show the cell is stripped of its views, for instance when the order has no
    // invoice.
    if (!data.is_object() || data.empty()) {
        removeSubViews();
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // Added before the early return below and guarded by its own test, so repeated calls don't
    // stack strips.
    if (type == 0 && !viewHui) {
        viewHui = plainView(CGRectMake(0, consigneeBlockHeight - 10, width, 10), rgb(242, 242, 242));
        contentView()->addSubview(viewHui);
    }
    // Filled once, so that what the user typed survives reloads.
    if (!tfShouHuoRen->text().empty())
        return;
    if (type == 0) {
        tfShouHuoRen->setPlaceholder({});
        tfShouJiHao->setPlaceholder({});
        tfShouHuoRen->setText(JsonField::textOrNumber(data, "name"));
        tfShouJiHao->setText(JsonField::textOrNumber(data, "mobileNumber"));
        // Province, city, county and town are joined into one line, which is a label and can't be
        // edited.
        labDiQu->setText(JsonField::textOrNumber(data, "stateName") + JsonField::textOrNumber(data, "cityName")
            + JsonField::textOrNumber(data, "countyName") + JsonField::textOrNumber(data, "townName"));
        tvAddress->setText(JsonField::textOrNumber(data, "address"));
    } else {
        labTitle->setText("增票寄送");
        viewBgDiQu->setHidden(true);
        // The address moves up into the place of the hidden region row, from 175 to 130.
        auto address = viewBgAddress->frame();
        address.origin.y = viewBgDiQu->frame().origin.y;
        viewBgAddress->setFrame(address);
        // These fields may stay empty, and the placeholders say what is used instead.
        tfShouHuoRen->setPlaceholder("可不填，默认为收货人姓名");
        tfShouJiHao->setPlaceholder("可不填，默认为收货人手机号码");
        tfShouHuoRen->setText(JsonField::textOrNumber(data, "shippingName"));
        tfShouJiHao->setText(JsonField::textOrNumber(data, "shippingPhone"));
        tvAddress->setText(JsonField::textOrNumber(data, "shippingAddress"));
        _nameTitle->setText("收件人姓名:");
        _mobileTitle->setText("收件人电话:");
        labAddressTitle->setText("收件人地址:");
        // The list copies references, not labels, so the members' own frames change. The longer
        // captions need 80.6 points instead of 66.
        for (auto& caption : { _nameTitle, _mobileTitle, labAddressTitle }) {
            auto frame = caption->frame();
            frame.size.width = mailingTitleWidth;
            caption->setFrame(frame);
        }
        // The fields give up what the captions gain: on a width of 320 they start at 90.6 and are
        // 219.4 wide.
        for (auto& field : { tfShouHuoRen, tfShouJiHao }) {
            auto frame = field->frame();
            frame.origin.x = 10 + mailingTitleWidth;
            frame.size.width = width - 20 - mailingTitleWidth;
            field->setFrame(frame);
        }
        // Same rule as in initWithStyle, with 5 points off for the text view's padding: 90.6 - 5 =
        // 85.6.
        auto view = tvAddress->frame();
        view.origin.x = CGRectGetMaxX(labAddressTitle->frame()) - 5;
        view.size.width = width - 50 - mailingTitleWidth;
        tvAddress->setFrame(view);
        auto close = btnClose->frame();
        close.origin.x = CGRectGetMaxX(view) - 2 - close.size.width;
        btnClose->setFrame(close);
    }
    // Has to come last, since the height depends on both the text and the final width.
    fitAddressHeight();
}

std::string TLFXGDD_ShouHuoRenCell::getStrName() const { return tfShouHuoRen->text(); }

std::string TLFXGDD_ShouHuoRenCell::getStrMobile() const { return tfShouJiHao->text(); }

// The detail line alone, without the region.
std::string TLFXGDD_ShouHuoRenCell::getAddress() const { return tvAddress->text(); }

// Text set from code does not pass through textViewDidChange, so the button and the height are
// brought up to date here.
void TLFXGDD_ShouHuoRenCell::btnCloseClicked(TLBButton&)
{
    tvAddress->setText({});
    btnClose->setHidden(true);
    fitAddressHeight();
}

// If nothing is typed afterwards the number stays empty, and for the mailing recipient saveBody
// then treats it as not given.
void TLFXGDD_ShouHuoRenCell::textFieldDidBeginEditing(UITextField& textField)
{
    // The masked number stands for one the app never learns: the user types the whole number instead.
    if (&textField == tfShouJiHao.get() && TLFDDXQTool::isMobileNumberEncryption(textField.text()))
        textField.setText({});
}

std::optional<bool> TLFXGDD_ShouHuoRenCell::textField(UITextField& textField, NSRange range, const std::string& string)
{
    // Only the mobile number is restricted while typing; the name is accepted as it comes and
    // checked on saving.
    if (&textField != tfShouJiHao.get())
        return true;
    return MobileNumberInput::shouldChangeCharacters(textField, range, string);
}

std::optional<bool> TLFXGDD_ShouHuoRenCell::textView(UITextView& textView, NSRange range, const std::string& text)
{
    // The return key serves as "Done": the line break is refused and the keyboard closes. This
    // applies to a lone line break, not to one inside pasted text.
    if (text == "\n") {
        textView.resignFirstResponder();
        return false;
    }
    // A paste over a selection replaces it; past the limit what is pasted is cut, never what was there.
    return FieldEdit::fitsWithin(textView, range, text, addressLimit);
}

void TLFXGDD_ShouHuoRenCell::textViewDidBeginEditing(UITextView& textView)
{
    btnClose->setHidden(textView.text().empty());
}

void TLFXGDD_ShouHuoRenCell::textViewDidChange(UITextView& textView)
{
    // Catches text that became too long without being stopped beforehand, as can happen while an
    // input method is still composing. The length is counted in UTF-16 units.
    if (Text::utf16Length(textView.text()) > addressLimit)
        textView.setText(Text::substringToIndex(textView.text(), addressLimit));
    btnClose->setHidden(textView.text().empty() || !textView.isEditing());
    fitAddressHeight();
}

void TLFXGDD_ShouHuoRenCell::textViewDidEndEditing(UITextView& textView)
{
    textView.setSelectedRange(NSMakeRange(0, 0));
    // The clear button belongs to editing, so it goes away even if text remains.
    btnClose->setHidden(true);
}

// Gives the address two lines, or three when the text needs more than two. With a caption 15 high,
// content of 28 gives 30 and content of 40 gives 45; longer text scrolls. Starting at 8, the
// tallest case ends at 53 and so stays inside the 60-point row, which is why the cell's height
// never has to change.
void TLFXGDD_ShouHuoRenCell::fitAddressHeight()
{
    double titleHeight = labAddressTitle->frame().size.height;
    double content = tvAddress->sizeThatFits(CGSizeMake(tvAddress->frame().size.width, 1000)).height;
    auto frame = tvAddress->frame();
    frame.size.height = content > 2 * titleHeight ? 3 * titleHeight : 2 * titleHeight;
    tvAddress->setFrame(frame);
}
