/*
 * Shows one form row in one of four layouts picked by a style number: a text, a button, a text
 * field or a text view, each beside a title. jbntASJDiZhiCell supplies a new or reused cell and
 * sets enumStyle; setDictData must come after it, since it uses that style to choose which
 * controls to fill. The controls are created on first access and owned by the content view, while
 * the cell holds only weak references to them. Each of the four styles has its own reuse
 * identifier, so a reused cell returns with the controls of its own layout.
 */
#include "src/checkout/subsidy/TLCJNBTAddShouJianDiZhiCell.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCJNBTAddShouJianDiZhiCell)

namespace {

double rowWidth() { return DeviceProfile::shared().screenWidth; }

Ref<UIColor> plainText() { return TLBExtension::tlColorWithHexString("#333333"); }

// A one-line label of the row's text style added to the host.
Ref<UILabel> fieldRowLabel(UIView& host, const CGRect& frame, NSTextAlignment alignment)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextColor(plainText());
    label->setTextAlignment(alignment);
    label->numberOfLines = 1;
    label->setFont(UIFont::systemFontOfSize(14));
    host.addSubview(label);
    return label;
}

}

Ref<TLCJNBTAddShouJianDiZhiCell> TLCJNBTAddShouJianDiZhiCell::jbntASJDiZhiCell(
    UITableView& tableView, unsigned long style)
{
    auto identifier = identifierWithStyle(style).value_or(std::string());
    auto cell = dynamicCast<TLCJNBTAddShouJianDiZhiCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCJNBTAddShouJianDiZhiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    // Written on every call, because a reused cell still carries the values of its previous row.
    cell->isFirstCellFltX0 = false;
    cell->enumStyle = style;
    return cell;
}

// One identifier shared by all styles could hand a cell that already contains a button to a row
// that shows only text, with the button still in place.
std::optional<std::string> TLCJNBTAddShouJianDiZhiCell::identifierWithStyle(unsigned long style)
{
    switch (style) {
    case 0:
        return std::string("Cell_TLO_Cell_OnlyText");
    case 1:
        return std::string("Cell_TLO_Cell_TextAndButton");
    case 2:
        return std::string("Cell_TLO_Cell_TextAndTextField");
    case 3:
        return std::string("TLO_Cell_TextAndTextView");
    default:
        return std::nullopt;
    }
}

void TLCJNBTAddShouJianDiZhiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setIsDivider(false);
}

// The border is a child view laid over the control, with interaction off so that touches still
// reach the control. Its size is copied once, so the control must already have its final frame.
void TLCJNBTAddShouJianDiZhiCell::addBorderOver(UIView& control)
{
    auto frame = std::make_shared<UIView>();
    frame->initWithFrame(CGRectMake(0, 0, control.frame().size.width, control.frame().size.height));
    frame->setBackgroundColor(UIColor::clearColor());
    frame->userInteractionEnabled = false;
    frame->layer()->borderWidth = 0.5;
    frame->layer()->borderColor = UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1);
    control.addSubview(frame);
}

// The other accessors work the same way: return the control if it still exists, otherwise build
// it. The weak reference lasts beyond this call only because the helper has added the label to the
// content view, which then owns it.
Ref<UILabel> TLCJNBTAddShouJianDiZhiCell::labTitle()
{
    if (auto label = _labTitle.lock())
        return label;
    auto label = fieldRowLabel(*contentView(), CGRectMake(0, 0, 88, 42), NSTextAlignment::Right);
    _labTitle = label;
    return label;
}

Ref<UILabel> TLCJNBTAddShouJianDiZhiCell::labContent()
{
    if (auto label = _labContent.lock())
        return label;
    // On a screen 320 points wide the label runs from 100 to 310, which leaves a margin of 10 on
    // the right.
    auto label = fieldRowLabel(*contentView(), CGRectMake(100, 0, rowWidth() - 110, 24), NSTextAlignment::Left);
    _labContent = label;
    return label;
}

Ref<UITextField> TLCJNBTAddShouJianDiZhiCell::txtfldContent()
{
    if (auto field = _txtfldContent.lock())
        return field;
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(95, 5, rowWidth() - 110, 34));
    field->setFont(UIFont::systemFontOfSize(14));
    field->returnKeyType = UIReturnKeyType::Done;
    field->setClipsToBounds(false);
    // An empty view 6 points wide on the left keeps the text from touching the border.
    auto inset = std::make_shared<UIView>();
    inset->initWithFrame(CGRectMake(0, 0, 6, 2));
    field->setLeftView(inset);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    addBorderOver(*field);
    contentView()->addSubview(field);
    _txtfldContent = field;
    return field;
}

Ref<UIButton> TLCJNBTAddShouJianDiZhiCell::btnAddress()
{
    if (auto button = _btnAddress.lock())
        return button;
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(CGRectMake(95, 5, rowWidth() - 110, 34));
    auto image = UIImage::imageNamed("bg_combox_182_34");
    // Only the part just past the caps is stretched, so the edges of the image keep their shape at
    // any button width. If the image cannot be loaded, the button simply has no background.
    button->setBackgroundImage(
        image ? image->stretchableImageWithLeftCapWidth(30, 10) : nullptr, UIControlState::Normal);
    if (auto label = button->titleLabel())
        label->setFont(UIFont::systemFontOfSize(14));
    button->setTitleEdgeInsets(UIEdgeInsets { 10, 5, 10, 40 });
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    // While this button is held down, other views in the window receive no touches.
    button->exclusiveTouch = true;
    button->addTarget(self<TLCJNBTAddShouJianDiZhiCell>(), &TLCJNBTAddShouJianDiZhiCell::btnClick2Area,
        UIControlEvents::TouchUpInside);
    contentView()->addSubview(button);
    _btnAddress = button;
    return button;
}

Ref<TLBTextView> TLCJNBTAddShouJianDiZhiCell::txtvContent()
{
    if (auto view = _txtvContent.lock())
        return view;
    auto view = TLBTextView::getTypeTV20WithFrame(CGRectMake(95, 5, rowWidth() - 110, 102), {}, "收货人详细地址");
    view->setFont(UIFont::systemFontOfSize(14));
    view->returnKeyType = UIReturnKeyType::Done;
    view->setClipsToBounds(false);
    addBorderOver(*view);
    contentView()->addSubview(view);
    _txtvContent = view;
    return view;
}

// The title comes from "first" and the value from "second". The controls needed for the style are
// created here if the cell does not have them yet; an unknown style stores the data and shows
// nothing new.
void TLCJNBTAddShouJianDiZhiCell::setDictData(const Json& data)
{
    _dictData = data;
    auto first = JsonField::text(data, "first");
    auto second = JsonField::text(data, "second");
    switch (enumStyle) {
    case 0: {
        labTitle()->setText(first);
        auto content = labContent();
        content->setText(second);
        // The title is built 42 points high; taking over the content label's height, 24 unless
        // changed, puts both single-line texts on the same level.
        labTitle()->setFrame(CGRectMake(0, 0, 88, content->frame().size.height));
        break;
    }
    case 1: {
        labTitle()->setText(first);
        auto button = btnAddress();
        // Without a value the button shows the prompt in light grey (204); a chosen value appears
        // in dark grey (51).
        bool hasValue = !second.empty();
        button->setTitle(hasValue ? second : std::string("请选择"), UIControlState::Normal);
        auto grey = hasValue ? 51 / 255.0 : 204 / 255.0;
        button->setTitleColor(UIColor::colorWithRed(grey, grey, grey, 1), UIControlState::Normal);
        break;
    }
    case 2:
        labTitle()->setText(first);
        txtfldContent()->setText(second);
        // Read at this moment, so strPlaceHolder has to be set before the data.
        txtfldContent()->setPlaceholder(strPlaceHolder.value_or(std::string()));
        break;
    case 3:
        labTitle()->setText(first);
        txtvContent()->setText(second);
        break;
    default:
        break;
    }
}

// The accessor creates the field if there is none, so this belongs on style 2 rows only; elsewhere
// it would add a field to the row. The same goes for disableTextField and textFieldKeyBoardType.
void TLCJNBTAddShouJianDiZhiCell::delegateForTextField(const WeakRef<UITextFieldDelegate>& delegate)
{
    txtfldContent()->delegate = delegate;
}

void TLCJNBTAddShouJianDiZhiCell::delegateForTextView(const WeakRef<UITextViewDelegate>& delegate)
{
    // An expired delegate locks to null, which leaves the text view without one.
    txtvContent()->setDelegate(WeakRef<UIScrollViewDelegate>(delegate.lock()));
}

void TLCJNBTAddShouJianDiZhiCell::setTagForTextField(long long tag)
{
    // The check keeps other styles from getting a text field merely because a tag was set.
    if (enumStyle == 2)
        txtfldContent()->tag = tag;
}

void TLCJNBTAddShouJianDiZhiCell::disableTextField(bool isDisabled)
{
    txtfldContent()->userInteractionEnabled = !isDisabled;
}

void TLCJNBTAddShouJianDiZhiCell::textFieldKeyBoardType(UIKeyboardType type) { txtfldContent()->keyboardType = type; }

// Index 1 also changes the text, so it is meant to run once after each setDictData: "100" becomes
// "￥100", and a second call would add another sign. Index 0 restores the colour only, which a
// reused cell needs if its last row was red. Other values do nothing.
void TLCJNBTAddShouJianDiZhiCell::updateTextColorWithIndex(unsigned long index)
{
    if (index == 1) {
        auto content = labContent();
        content->setTextColor(UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
        content->setText("￥" + content->text());
    } else if (index == 0) {
        labContent()->setTextColor(plainText());
    }
}

void TLCJNBTAddShouJianDiZhiCell::btnClick2Area(UIControl&)
{
    // The block may reload the table and so release this cell; the reference keeps it, and the
    // block it owns, alive until the call returns.
    auto protectedSelf = self<TLCJNBTAddShouJianDiZhiCell>();
    if (block2SelectAreaOrDate)
        block2SelectAreaOrDate();
}
