/*
 * Lays out the rows and the pay bar of the support order form and passes on what the user types or
 * chooses. Each cell creates its subviews in initWithStyle, which must run before the setters,
 * since these write straight into the labels and fields. Rows of varying height pair a static
 * height method with a setter that repeats its fonts and margins, so a change to one belongs in
 * the other too. Edits and taps leave through weakly held delegates, or for the invoice title
 * through the screen itself, and are dropped once that object is gone.
 */
#include "src/finance/crowdfunding/TLZCFillOrderRows.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLZCFillOrderVC.h"
#include "src/finance/crowdfunding/TLZCOrderModel.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCShouHuoRenCell)
TULO_REGISTER_CLASS(TLZCOrderDetailCell)
TULO_REGISTER_CLASS(TLZCOrderBeiZhuCell)
TULO_REGISTER_CLASS(TLZCOrderPriceCell)
TULO_REGISTER_CLASS(TLZCOrderTotalPriceCell)
TULO_REGISTER_CLASS(TLZCOrderReadCell)
TULO_REGISTER_CLASS(TLCZCFillOrderNeedBillCell)
TULO_REGISTER_CLASS(TLCZCOrderBillInfCell)
TULO_REGISTER_CLASS(TLCZCBillContent)
TULO_REGISTER_CLASS(TLOrderBottomV)

namespace {

// Decimal places the support amount takes, as its range message "1.00 ~ 99999999" shows them.
constexpr int amountPlaces = 2;

// The personal title field, for a finger that finds it by its tag.
constexpr long long personalTitleTag = 5202;

Ref<UIColor> rowGrey(int value) { return ControlStyle::rgbColor(value, value, value); }

// The label starts with a zero frame, so the caller has to size and place it.
Ref<TLBLabel> rowLabel(UIView& parent, const Ref<UIFont>& font, const Ref<UIColor>& color, const std::string& text = "")
{
    auto label = TLBLabel::getWithFrame(CGRectZero, text, color, font);
    parent.addSubview(label);
    return label;
}

// The label sized to its one-line text at the point.
void fitAt(UIView& label, double x, double y)
{
    // Sizing comes first, because the frame read next supplies the width and height that are kept.
    label.sizeToFit();
    auto frame = label.frame();
    label.setFrame(CGRect { x, y, frame.size.width, frame.size.height });
}

double rowTextHeight(const std::string& text, const Ref<UIFont>& font, double width)
{
    // The 1e9 height stands for no limit: the text wraps at the given width and takes as many
    // lines as it needs.
    return TLBExtension::tlHeightForString(text, CGSize { width, 1e9 }, font).size.height;
}

// Joins the parts from province down to street without separators. The row height and the address
// label both use this string, so what is measured is what is shown.
std::string fullAddress(const Json& address)
{
    return JsonField::description(address, "provinceName") + JsonField::description(address, "cityName")
        + JsonField::description(address, "districtName") + JsonField::description(address, "townName")
        + JsonField::description(address, "address");
}

std::string yuan(const std::string& amount) { return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount); }

// A radio button of the invoice rows: white when off, red when chosen.
Ref<TLBButton> radioButton(UIView& parent, const CGRect& frame, const TLBControlAction& action)
{
    auto button = TLBButton::getWithFrame(frame, action);
    button->setBackgroundImage(UIImage::imageNamed("white_round"), UIControlState::Normal);
    button->setBackgroundImage(UIImage::imageNamed("red_round"), UIControlState::Selected);
    parent.addSubview(button);
    return button;
}

// A radio's caption chooses as its radio does.
void tapChooses(UIView& caption, const Ref<TLCZCFillOrderNeedBillCell>& cell,
    void (TLCZCFillOrderNeedBillCell::*choose)(UIControl&))
{
    // A UILabel takes no touches by default, so without this the recogniser would not fire.
    caption.userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The caption sits inside the cell and holds the recogniser, so a strong reference here would
    // form a cycle and keep the cell alive.
    WeakRef<TLCZCFillOrderNeedBillCell> weakCell = cell;
    tap->addTarget(WeakRef<NSObject>(cell), [weakCell, choose](UIGestureRecognizer&) {
        if (auto strongCell = weakCell.lock()) {
            // Both handlers ignore their sender, so a blank control is enough to satisfy the
            // signature.
            UIControl sender;
            ((*strongCell).*choose)(sender);
        }
    });
    caption.addGestureRecognizer(tap);
}

}

// MARK: - Consignee

double TLZCShouHuoRenCell::getHeightWithAddress(const Json& address)
{
    // Without an address the row holds just the one-line prompt.
    if (!address.is_object())
        return 44;
    // Top margin, name line, gap, wrapped address and bottom margin: an address 34 points high
    // gives 10 + 14 + 10 + 34 + 15 = 83. The 60 points taken off the width must match
    // setDicAddress, or the address would wrap differently from its measure.
    return 10 + 14 + 10 + rowTextHeight(fullAddress(address), UIFont::systemFontOfSize(14), financeScreenWidth() - 60)
        + 15;
}

void TLZCShouHuoRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    auto font = UIFont::systemFontOfSize(14);
    labPName = rowLabel(*contentView(), font, rowGrey(200));
    labPName->setFrame(CGRect { 15, 10, 110, 14 });
    labPPhone = rowLabel(*contentView(), font, rowGrey(200));
    labPPhone->setFrame(CGRect { 135, 10, 120, 14 });
    labPAddress = rowLabel(*contentView(), font, rowGrey(200));
    // Zero means no line limit, so a long address wraps instead of being cut off.
    labPAddress->numberOfLines = 0;
}

void TLZCShouHuoRenCell::setDicAddress(const Json& address)
{
    dicAddress = address;
    if (!address.is_object()) {
        textLabel()->setText("请选择收货地址");
        textLabel()->setTextColor(rowGrey(200));
        textLabel()->setFont(UIFont::systemFontOfSize(14));
        // A reused cell may still show an earlier address, so the three labels are emptied when
        // the prompt takes their place.
        labPName->setText("");
        labPPhone->setText("");
        labPAddress->setText("");
        return;
    }
    // Removes the prompt that a reused cell may still show.
    textLabel()->setText("");
    labPName->setText(JsonField::description(address, "name"));
    // Only the label gets the masked number; dicAddress keeps the address as it was given.
    labPPhone->setText(PersonalNumberMask::phone(JsonField::description(address, "mobile")));
    auto text = fullAddress(address);
    labPAddress->setText(text);
    auto width = financeScreenWidth() - 60;
    labPAddress->setFrame(
        CGRect { 15, CGRectGetMaxY(labPName->frame()) + 10, width, rowTextHeight(text, labPAddress->font(), width) });
}

// MARK: - Reward lines

double TLZCOrderDetailCell::getCellHeightWithTitle(const std::string& title, const std::string& content)
{
    auto width = financeScreenWidth() - 30;
    // Follows the frames of setStrTitle and setStrContent: 10 above the title, 10 between the two
    // and 15 below. A title of 18 and a content of 15 give 10 + 18 + 10 + 15 + 15 = 68.
    return 10 + rowTextHeight(title, UIFont::boldSystemFontOfSize(15), width) + 10
        + rowTextHeight(content, UIFont::systemFontOfSize(12), width) + 15;
}

void TLZCOrderDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle = rowLabel(*contentView(), UIFont::boldSystemFontOfSize(15), rowGrey(51));
    labTitle->numberOfLines = 0;
    labContent = rowLabel(*contentView(), UIFont::systemFontOfSize(12), rowGrey(153));
    labContent->numberOfLines = 0;
}

void TLZCOrderDetailCell::setStrTitle(const std::string& title)
{
    strTitle = title;
    auto width = financeScreenWidth() - 30;
    labTitle->setText(title);
    labTitle->setFrame(CGRect { 15, 10, width, rowTextHeight(title, labTitle->font(), width) });
    // The content hangs below the title, so a new title height means placing it again. This also
    // lets the two texts be set in either order.
    setStrContent(strContent);
}

void TLZCOrderDetailCell::setStrContent(const std::string& content)
{
    strContent = content;
    auto width = financeScreenWidth() - 30;
    labContent->setText(content);
    labContent->setFrame(
        CGRect { 15, CGRectGetMaxY(labTitle->frame()) + 10, width, rowTextHeight(content, labContent->font(), width) });
}

// MARK: - Remark and amount

void TLZCOrderBeiZhuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    textfBeiZhu = std::make_shared<UITextField>();
    textfBeiZhu->initWithFrame(CGRect { 0, 15, 0, 33 });
    // The two 5-point spacers keep the text off the border. They take up room inside the field, so
    // the amount's fitting in textField adds their widths.
    for (bool left : { true, false }) {
        auto spacer = std::make_shared<UIView>();
        spacer->initWithFrame(CGRect { 0, 0, 5, 33 });
        if (left) {
            textfBeiZhu->setLeftView(spacer);
            textfBeiZhu->setLeftViewMode(UITextFieldViewMode::Always);
        } else {
            textfBeiZhu->setRightView(spacer);
            textfBeiZhu->setRightViewMode(UITextFieldViewMode::Always);
        }
    }
    textfBeiZhu->layer()->borderColor = rowGrey(210);
    textfBeiZhu->layer()->borderWidth = 0.5;
    textfBeiZhu->setFont(UIFont::systemFontOfSize(13));
    textfBeiZhu->delegate = self<TLZCOrderBeiZhuCell>();
    contentView()->addSubview(textfBeiZhu);
    labTitle = rowLabel(*contentView(), UIFont::boldSystemFontOfSize(15), rowGrey(51));
}

// Turns the one field into a remark or an amount. The stored cellType then decides how typing is
// filtered and whether the end of editing corrects the text. A type other than 0 or 1 changes
// nothing.
void TLZCOrderBeiZhuCell::setCellType(long type)
{
    auto width = financeScreenWidth();
    if (type == 0) {
        cellType = 0;
        labTitle->setText("备注");
        labTitle->setTextColor(rowGrey(51));
        fitAt(*labTitle, 15, 24);
        // The field fills what the title leaves, up to 30 points before the screen's right edge:
        // with x at 60 on a 375-point screen it is 285 wide.
        auto x = CGRectGetMaxX(labTitle->frame()) + 15;
        textfBeiZhu->setFrame(CGRect { x, 15, width - 30 - x, 33 });
        textfBeiZhu->keyboardType = UIKeyboardType::Default;
        textfBeiZhu->textAlignment = NSTextAlignment::Left;
        textfBeiZhu->setPlaceholder("给项目发起人留下信息");
    } else if (type == 1) {
        cellType = 1;
        labTitle->setText("支付金额");
        labTitle->setTextColor(rowGrey(153));
        fitAt(*labTitle, 15, 24);
        // Starts 50 wide, ending 15 points from the right edge; textField widens it to the left as
        // the amount grows.
        textfBeiZhu->setFrame(CGRect { width - 65, 15, 50, 33 });
        textfBeiZhu->keyboardType = UIKeyboardType::DecimalPad;
        textfBeiZhu->textAlignment = NSTextAlignment::Right;
        textfBeiZhu->setPlaceholder("1.00");
    }
}

std::string TLZCOrderBeiZhuCell::getStrBeiZhu() const { return textfBeiZhu->text(); }

void TLZCOrderBeiZhuCell::hiddenKeyboard()
{
    if (textfBeiZhu->isFirstResponder())
        textfBeiZhu->resignFirstResponder();
}

void TLZCOrderBeiZhuCell::textFieldDidBeginEditing(UITextField& field) { field.setPlaceholder(""); }

// Answers whether a change may enter the field: true lets it in, false leaves the text as it was.
std::optional<bool> TLZCOrderBeiZhuCell::textField(UITextField& field, NSRange range, const std::string& replacement)
{
    // The remark takes any text, so the checks below concern the amount alone.
    if (cellType != 1)
        return true;
    // A deletion goes in without a check or a new fit. Erasing the 1 of "1.50" leaves ".50", which
    // amountInRange settles when editing ends.
    if (replacement.empty())
        return true;
    // A change must begin with a digit (the keypad's point alone is refused), and the text it leaves must be an
    // amount of at most two places: a pasted "1e3" or "12.345" never reaches the field.
    if (replacement[0] < '0' || replacement[0] > '9')
        return false;
    auto changed
        = TLBMoneyCompute::amountTextAfterChange(field.text(), range.location, range.length, replacement, amountPlaces);
    if (!changed)
        return false;
    // field.text() is still the text before the change, so the limit stops typing once the amount
    // is already too large: at "99999999" one more digit goes in, at "999999999" the next is
    // refused, and amountInRange brings the value down at the end. The length test refuses further
    // input once ten UTF-16 units are in the field.
    auto current = Decimal::fromString(field.text());
    if ((!current.isNaN() && current > Decimal::fromString(maximumAmount)) || Text::utf16Length(field.text()) >= 10)
        return false;
    // The field follows its text once the change is in: fitted, it takes the text and its two spacers, so that
    // the whole amount shows rather than an ellipsis.
    const auto& text = *changed;
    auto width = TLBExtension::tlWidthWithFont(text, field.font());
    for (const auto& spacer : { field.leftView(), field.rightView() })
        if (spacer)
            width += spacer->frame().size.width;
    // The field grows to the left while its right edge stays 10 points from the screen's: a width
    // of 60 on a 375-point screen gives x = 375 - 15 - 60 = 300 and a field 65 wide.
    field.setFrame(CGRect { financeScreenWidth() - 15 - width, field.frame().origin.y, width + 5, 33 });
    return true;
}

std::optional<bool> TLZCOrderBeiZhuCell::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

// Above the maximum the maximum is returned, below 1 or without a valid amount "1", and otherwise
// the text exactly as typed. So "0.50" gives "1" with true, "100000000" gives "99999999" with
// true, and "12.50" comes back unchanged with false.
std::pair<std::string, bool> TLZCOrderBeiZhuCell::amountInRange(const std::string& typed)
{
    // Only a plain decimal stands for an amount; whatever else reached the field counts as no amount.
    auto value
        = TLBMoneyCompute::isAmountText(typed, amountPlaces) ? Decimal::fromString(typed) : Decimal::fromString("");
    if (!value.isNaN() && value > Decimal::fromString(maximumAmount))
        return { maximumAmount, true };
    if (value.isNaN() || value < Decimal::one())
        return { "1", true };
    return { typed, false };
}

// The corrected amount is put into the field before the delegate is told, so both hold the same
// text. An amount left empty is reported as "1" with the flag true; a remark is passed on as typed
// with the flag false.
void TLZCOrderBeiZhuCell::textFieldDidEndEditing(UITextField& field)
{
    bool corrected = false;
    if (cellType == 1) {
        auto [text, changed] = amountInRange(field.text());
        field.setText(text);
        corrected = changed;
    }
    if (auto listener = delegate.lock())
        listener->cellTextFieldEndEdit(field.text(), cellType, corrected);
}

// MARK: - Price, total and notes

double TLZCOrderPriceCell::getHeightWithPriceCell(const Ref<TLZCOrderModel>& model)
{
    auto priceBottom = 15 + UIFont::systemFontOfSize(15)->lineHeight();
    // setModelInfXM hides the freight for the same two codes. The two tests must agree, or the row
    // would cut the freight line off or leave a gap for it. A null model gets the height with
    // freight.
    bool freightHidden = model && (model->merType == "0002" || model->merType == "0004");
    if (freightHidden)
        return priceBottom + 15;
    return 41 + UIFont::systemFontOfSize(15)->lineHeight() + 15;
}

// Works out a frame whose right edge is 15 points from the screen's and leaves setting it to the
// caller. The view must be sized beforehand, because its width decides x: 100 wide on a 375-point
// screen gives 260. A null view gives a zero rectangle.
CGRect TLZCOrderPriceCell::getNewFrameAlimentRight(const Ref<UIView>& view)
{
    if (!view)
        return CGRectZero;
    auto frame = view->frame();
    frame.origin.x = financeScreenWidth() - 15 - frame.size.width;
    return frame;
}

void TLZCOrderPriceCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle = rowLabel(*contentView(), UIFont::systemFontOfSize(13), rowGrey(153), "支付金额");
    fitAt(*labTitle, 15, 15);
    labPrice = rowLabel(*contentView(), UIFont::systemFontOfSize(15), UIColor::blackColor());
    labYF = rowLabel(*contentView(), UIFont::systemFontOfSize(13), rowGrey(153), "配送运费");
    // Placed from the fitted title above it; setModelInfXM later takes the y of the freight amount
    // from this label.
    fitAt(*labYF, 15, CGRectGetMaxY(labTitle->frame()) + 13);
    labYunFei = rowLabel(*contentView(), UIFont::systemFontOfSize(15), UIColor::blackColor(), "￥0.00");
}

void TLZCOrderPriceCell::setModelInfXM(const Ref<TLZCOrderModel>& model)
{
    modelInfXM = model;
    // A null model is shown as a blank order, so the lines below need no check of their own, while
    // modelInfXM stays null.
    auto order = model ? model : std::make_shared<TLZCOrderModel>();
    labPrice->setText(yuan(order->purchaseAmount));
    // The x of 0 is provisional: the text has to be measured before its right edge can be aligned.
    fitAt(*labPrice, 0, 15);
    labPrice->setFrame(getNewFrameAlimentRight(labPrice));
    bool freightHidden = order->merType == "0002" || order->merType == "0004";
    // Set on each call, whether true or false, so a reused cell shows the freight again after an
    // order that hid it.
    labYF->setHidden(freightHidden);
    labYunFei->setHidden(freightHidden);
    if (!freightHidden) {
        labYunFei->setText(yuan(order->sendAmount));
        fitAt(*labYunFei, 0, labYF->frame().origin.y);
        labYunFei->setFrame(getNewFrameAlimentRight(labYunFei));
    }
}

void TLZCOrderTotalPriceCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The title's text is fixed, so no field keeps the label; labPrice is kept because
    // setStrTotalPrice changes it.
    auto title = rowLabel(*contentView(), UIFont::systemFontOfSize(13), UIColor::blackColor(), "应付总额");
    fitAt(*title, 15, 15);
    labPrice = rowLabel(*contentView(), UIFont::systemFontOfSize(15), ControlStyle::rgbColor(239, 48, 48));
}

void TLZCOrderTotalPriceCell::setStrTotalPrice(const std::string& price)
{
    strTotalPrice = price;
    labPrice->setText(yuan(price));
    fitAt(*labPrice, 0, 15);
    // Shares the price row's alignment, so the amounts of both rows end at the same edge.
    labPrice->setFrame(TLZCOrderPriceCell::getNewFrameAlimentRight(labPrice));
}

// The text runs beside the title, from the title's right edge to 15 points before the screen's: a
// title 70 wide puts that edge at 85 and leaves 375 - 15 - 85 = 275 on a 375-point screen. The
// special note's title is measured for both types, as the risk title has the same number of
// characters in the same font.
double TLZCOrderReadCell::getHeightWithContent(const std::string& content)
{
    auto font = UIFont::systemFontOfSize(12);
    auto titleRight = 15 + TLBExtension::tlWidthWithFont("特别说明 ：", font);
    return 15 + rowTextHeight(content, font, financeScreenWidth() - 15 - titleRight) + 15;
}

void TLZCOrderReadCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    labTitle = rowLabel(*contentView(), UIFont::systemFontOfSize(12), UIColor::redColor());
    labContent = rowLabel(*contentView(), UIFont::systemFontOfSize(12), UIColor::redColor());
    labContent->numberOfLines = 0;
    // Gives a cell whose type is not set later the risk title and colour. It must follow the
    // creation of both labels, because setReadType writes to them.
    setReadType(0);
}

void TLZCOrderReadCell::setReadType(unsigned long type)
{
    readType = type;
    // Any type other than 1 is shown as the risk note.
    auto color = type == 1 ? ControlStyle::rgbColor(255, 128, 0) : UIColor::redColor();
    labTitle->setText(type == 1 ? "特别说明 ：" : "风险说明 ：");
    labTitle->setTextColor(color);
    labContent->setTextColor(color);
    fitAt(*labTitle, 15, 15);
    // The text column begins where the title ends, so the text is laid out again once the new
    // title is fitted.
    setStrZCDesc(strZCDesc);
}

void TLZCOrderReadCell::setStrZCDesc(const std::string& text)
{
    strZCDesc = text;
    labContent->setText(text);
    auto x = CGRectGetMaxX(labTitle->frame());
    auto width = financeScreenWidth() - 15 - x;
    labContent->setFrame(
        CGRect { x, labTitle->frame().origin.y, width, rowTextHeight(text, labContent->font(), width) });
}

// MARK: - Invoice

void TLCZCFillOrderNeedBillCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto title = rowLabel(*contentView(), UIFont::boldSystemFontOfSize(15), rowGrey(51), "发票");
    fitAt(*title, 15, 15);
    auto target = self<TLCZCFillOrderNeedBillCell>();
    // The rows are chained: this button hangs from the title, the next one from this, and each
    // caption from its button. Neither radio is chosen yet; setIsNeedBill sets them both.
    btnNoNeed = radioButton(*contentView(), CGRect { 17, CGRectGetMaxY(title->frame()) + 15, 20, 20 },
        TLBControlAction { target, &TLCZCFillOrderNeedBillCell::btnNoNeedBillClick });
    // The button carries only an image, so this label gives assistive technology a name for it.
    btnNoNeed->accessibilityLabel = "无需发票";
    auto noNeed = rowLabel(*contentView(), UIFont::systemFontOfSize(13), rowGrey(51), "无需发票");
    fitAt(*noNeed, CGRectGetMaxX(btnNoNeed->frame()) + 10, btnNoNeed->frame().origin.y + 3);
    tapChooses(*noNeed, target, &TLCZCFillOrderNeedBillCell::btnNoNeedBillClick);
    btnNeed = radioButton(*contentView(), CGRect { 17, CGRectGetMaxY(btnNoNeed->frame()) + 15, 20, 20 },
        TLBControlAction { target, &TLCZCFillOrderNeedBillCell::btnNeedBillClick });
    btnNeed->accessibilityLabel = "需发票";
    auto need = rowLabel(*contentView(), UIFont::systemFontOfSize(13), rowGrey(51), "需发票");
    fitAt(*need, CGRectGetMaxX(btnNeed->frame()) + 10, btnNeed->frame().origin.y + 3);
    tapChooses(*need, target, &TLCZCFillOrderNeedBillCell::btnNeedBillClick);
}

// Drives both radios from one flag, so that exactly one of them is red. It does not call the
// delegate, so the row can be filled from outside without reporting a choice.
void TLCZCFillOrderNeedBillCell::setIsNeedBill(bool need)
{
    isNeedBill = need;
    btnNeed->setSelected(need);
    btnNoNeed->setSelected(!need);
}

// Taps on the button and on its caption both end here. The cell is updated first, so a delegate
// that looks at it finds the new choice.
void TLCZCFillOrderNeedBillCell::btnNoNeedBillClick(UIControl&)
{
    setIsNeedBill(false);
    if (auto listener = delegate.lock())
        listener->tlReSelectNeedBill(false);
}

void TLCZCFillOrderNeedBillCell::btnNeedBillClick(UIControl&)
{
    // The delegate is told even if the invoice was already wanted, so it has to bear repeated
    // calls.
    setIsNeedBill(true);
    if (auto listener = delegate.lock())
        listener->tlReSelectNeedBill(true);
}

void TLCZCOrderBillInfCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    auto title = rowLabel(*contentView(), UIFont::systemFontOfSize(14), rowGrey(153), "发票抬头");
    fitAt(*title, 15, 15);
    auto target = self<TLCZCOrderBillInfCell>();
    btnSingle = radioButton(*contentView(), CGRect { 17, CGRectGetMaxY(title->frame()) + 17, 20, 20 },
        TLBControlAction { target, &TLCZCOrderBillInfCell::btnSingleBill });
    // Personal is the starting choice; it has to agree with the enabled personal field and the
    // disabled company field set up below.
    btnSingle->setSelected(true);
    btnSingle->accessibilityLabel = "个人";
    auto single = rowLabel(*contentView(), UIFont::systemFontOfSize(13), rowGrey(51), "个人");
    // At 14 high and 3 points down, the caption is centred on its 20-point button: 3 + 14 + 3.
    single->setFrame(CGRect { CGRectGetMaxX(btnSingle->frame()) + 10, btnSingle->frame().origin.y + 3, 27, 14 });
    // Both fields share this x and so line up: the button ends at 37, the caption runs from 47 to
    // 74, and the fields begin at 86.
    auto fieldX = CGRectGetMaxX(single->frame()) + 12;
    // Starting 7 points above the button centres the 33-point field on it to within half a point.
    texfSingle = TLBTextField::getTypeTF10WithFrame(
        CGRect { fieldX, btnSingle->frame().origin.y - 7, width - 15 - fieldX, 33 }, target, "请输入个人名称");
    texfSingle->setEnabled(true);
    texfSingle->tag = personalTitleTag;
    contentView()->addSubview(texfSingle);
    btnCompany = radioButton(*contentView(), CGRect { 17, CGRectGetMaxY(btnSingle->frame()) + 22, 20, 20 },
        TLBControlAction { target, &TLCZCOrderBillInfCell::btnCompanyBill });
    btnCompany->accessibilityLabel = "单位";
    auto company = rowLabel(*contentView(), UIFont::systemFontOfSize(13), rowGrey(51), "单位");
    company->setFrame(CGRect { CGRectGetMaxX(btnCompany->frame()) + 10, btnCompany->frame().origin.y + 3, 27, 14 });
    texfCompany = TLBTextField::getTypeTF10WithFrame(
        CGRect { fieldX, CGRectGetMaxY(texfSingle->frame()) + 10, width - 15 - fieldX, 33 }, target, "请输入单位名称");
    texfCompany->setEnabled(false);
    contentView()->addSubview(texfCompany);
}

void TLCZCOrderBillInfCell::btnCompanyBill(UIControl&)
{
    // A repeated tap skips this block, so it does not pull the focus back into the field.
    if (!btnCompany->isSelected()) {
        btnCompany->setSelected(true);
        texfCompany->setEnabled(true);
        // The field must be enabled before this call, since a disabled text field cannot take the
        // focus.
        texfCompany->becomeFirstResponder();
        texfSingle->setText("");
    }
    // The personal side is switched off on each tap, which leaves one radio chosen and one field
    // open for typing.
    btnSingle->setSelected(false);
    texfSingle->setEnabled(false);
}

void TLCZCOrderBillInfCell::btnSingleBill(UIControl&)
{
    if (!btnSingle->isSelected()) {
        btnSingle->setSelected(true);
        texfSingle->setEnabled(true);
        texfSingle->tag = personalTitleTag;
        texfSingle->becomeFirstResponder();
        // Empties the company title, so that no text stays behind in a field that can no longer be
        // edited.
        texfCompany->setText("");
    }
    btnCompany->setSelected(false);
    texfCompany->setEnabled(false);
}

std::optional<bool> TLCZCOrderBillInfCell::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

// Writes the title straight into the screen, with type "1" for personal and "0" for company. The
// chosen radio decides which text is taken, not the field that ended editing. The radio handlers
// write nothing to the screen themselves; they move the focus, and the title is stored when
// editing ends.
void TLCZCOrderBillInfCell::textFieldDidEndEditing(UITextField&)
{
    auto screen = vcZCFillOrder.lock();
    if (!screen)
        return;
    bool personal = btnSingle->isSelected();
    screen->strBillTitleType = personal ? "1" : "0";
    screen->strBillTitle = personal ? texfSingle->text() : texfCompany->text();
}

void TLCZCBillContent::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle = rowLabel(*contentView(), UIFont::systemFontOfSize(14), rowGrey(153), "发票内容");
    fitAt(*labTitle, 15, 23);
    labBillContent = rowLabel(*contentView(), UIFont::systemFontOfSize(14), rowGrey(204));
    auto x = CGRectGetMaxX(labTitle->frame()) + 12;
    // A fixed frame, from 12 points after the title to 10 before the screen's edge, so
    // setStrBillContent needs no new layout.
    labBillContent->setFrame(CGRect { x, 24, financeScreenWidth() - 10 - x, 15 });
}

void TLCZCBillContent::setStrBillContent(const std::string& content)
{
    strBillContent = content;
    // The two leading spaces are for display only; strBillContent keeps the text as given.
    labBillContent->setText("  " + content);
}

// MARK: - Pay bar

void TLOrderBottomV::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRect { 0, 0, frame.size.width, frame.size.height });
    background->setImage(UIImage::imageNamed("zcbuttonsBg"));
    // Added first, so the labels and the button are drawn over it.
    addSubview(background);
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectZero);
    labTitle->setFont(UIFont::systemFontOfSize(14));
    labTitle->setText("应付金额:");
    labTitle->sizeToFit();
    // Fitting supplies only the width; the 20-point height is centred in the bar, so a bar 50 high
    // gives y = (50 - 20) / 2 = 15.
    labTitle->setFrame(CGRect { 15, (frame.size.height - 20) / 2, labTitle->frame().size.width, 20 });
    addSubview(labTitle);
    labValue = std::make_shared<UILabel>();
    // Has no width until setStrTotalPrice puts an amount in.
    labValue->initWithFrame(CGRect { CGRectGetMaxX(labTitle->frame()), labTitle->frame().origin.y, 0, 20 });
    labValue->setFont(UIFont::systemFontOfSize(14));
    labValue->setTextColor(UIColor::redColor());
    addSubview(labValue);
    // Pinned 15 points from the right edge and centred in height: a bar of 375 by 50 puts the
    // button at x 270 and y 7.
    btnSure
        = TLBButton::getTypeB20WithFrame(CGRect { frame.size.width - 15 - 90, (frame.size.height - 36) / 2, 90, 36 },
            TLBControlAction { self<TLOrderBottomV>(), &TLOrderBottomV::sureButtonClick }, "去支付");
    addSubview(btnSure);
}

void TLOrderBottomV::setStrTotalPrice(const std::string& price)
{
    strTotalPrice = price;
    labValue->setText(yuan(price));
    // Only the fitted width is used. The height goes back to 20, so the amount stays level with
    // its title, and the next price may be longer or shorter.
    labValue->sizeToFit();
    labValue->setFrame(
        CGRect { CGRectGetMaxX(labTitle->frame()), labTitle->frame().origin.y, labValue->frame().size.width, 20 });
}

// The bar starts no payment itself; it hands the tap to the delegate and does nothing when there
// is none.
void TLOrderBottomV::sureButtonClick(UIControl& sender)
{
    if (auto listener = delegate.lock())
        listener->buyToPayOrder(sender);
}
