/*
 * Builds the pieces of a purchase form: text rows, a row of three product figures, the amount
 * field, the agreement line and the submit bar. Each piece creates its subviews in its init
 * method, so that has to run before its setters and getters. Where a width depends on the text,
 * the setter measures and places the labels again. The pieces make no decision about the order:
 * taps and edits go to the control actions passed in, and the amount cell tells its delegate when
 * the keyboard is about to hide.
 */
#include "src/finance/fixedincome/TLCGSFillOrderRows.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/finance/fixedincome/TLRGSFillOrderRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCGSFillOrderTittleCell)
TULO_REGISTER_CLASS(TLCGSFillOrderCommonCell)
TULO_REGISTER_CLASS(TLCGSFillOrderDestributionCell)
TULO_REGISTER_CLASS(TLCGSFillMoneyCell)
TULO_REGISTER_CLASS(TLCGSFillOrderFooterView)
TULO_REGISTER_CLASS(TLCGSFillOrderSubmitView)

namespace {

Ref<UIColor> gsGreyText() { return ControlStyle::rgbColor(144, 144, 144); }
Ref<UIColor> gsRed() { return ControlStyle::rgbColor(239, 48, 48); }

Ref<TLBLabel> gsRowLabel(UIView& parent, const Ref<UIFont>& font, const Ref<UIColor>& color, const std::string& text,
    NSTextAlignment alignment = NSTextAlignment::Left)
{
    // The label starts with an empty frame, so it stays invisible until the caller sizes it.
    auto label = TLBLabel::getWithFrame(CGRectZero, text, color, font, alignment);
    parent.addSubview(label);
    return label;
}

// The text in `rest`, its first `count` characters in `head`.
void gsColourHead(const Ref<TLBLabel>& label, const std::string& text, const Ref<UIFont>& font,
    const Ref<UIColor>& rest, const Ref<UIColor>& head, size_t count)
{
    label->setText(text);
    label->setFont(font);
    label->setTextColor(rest);
    // The range is applied last, over the colour of the whole text. It counts UTF-16 units, not
    // the bytes of the string, and is cut to the text's length, so a text of 3 characters with a
    // count of 5 is coloured to its end.
    label->setTextColor(head, font, NSRange { 0, std::min(count, Text::utf16Length(text)) });
}

// One column of the facts row: value and unit at 22 points, the last `unitLength` characters at 12.
void gsShowColumn(const Ref<TLBLabel>& label, const std::string& text, size_t unitLength, const Ref<UIColor>& color)
{
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(22));
    label->setTextColor(color);
    // The unit is found from the end: "5.8%" has length 4 and unit length 1, so the range starts
    // at 3 and only "%" shrinks. A unit length of 0 leaves the whole text at 22 points.
    auto length = Text::utf16Length(text);
    if (unitLength > 0 && unitLength <= length)
        label->setTextColor(color, UIFont::systemFontOfSize(12), NSRange { length - unitLength, unitLength });
}

void gsPlainCell(SBTableViewCell& cell) { cell.selectionStyle = UITableViewCellSelectionStyle::None; }

}

// MARK: - Text rows

void TLCGSFillOrderTittleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    gsPlainCell(*this);
    labTitle = gsRowLabel(*contentView(), UIFont::systemFontOfSize(15), UIColor::blackColor(), "");
    labTitle->setFrame(CGRect { 15, 0, financeScreenWidth() - 30, 44 });
}

void TLCGSFillOrderTittleCell::setGSFillOrderTitleCell(const std::string& title) { labTitle->setText(title); }

void TLCGSFillOrderCommonCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    gsPlainCell(*this);
    setIsShowDivider(false);
    setIsDivider(true);
    labCommon = gsRowLabel(*contentView(), UIFont::systemFontOfSize(13), gsGreyText(), "");
    labCommon->setBackgroundColor(UIColor::clearColor());
    labCommon->setFrame(CGRect { 15, 14.5, financeScreenWidth() - 30, 15 });
}

void TLCGSFillOrderCommonCell::setCellContent(const std::string& text)
{
    // The first 5 characters are the black caption, for example four characters and a full-width
    // colon; the grey value follows. A caption of another length would be split in the wrong
    // place.
    gsColourHead(labCommon, text, UIFont::systemFontOfSize(13), gsGreyText(), UIColor::blackColor(), 5);
}

// MARK: - Product facts

void TLCGSFillOrderDestributionCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    gsPlainCell(*this);
    setIsShowDivider(false);
    setIsDivider(true);
    auto& content = *contentView();
    // The captions are fixed here, but no label gets a frame yet: the row shows nothing until
    // setCellContent has run, since the column widths depend on the figures.
    labShouYiValue = gsRowLabel(content, UIFont::systemFontOfSize(22), gsRed(), "", NSTextAlignment::Left);
    labShouYi = gsRowLabel(content, UIFont::systemFontOfSize(12), gsGreyText(), "年化收益率", NSTextAlignment::Left);
    labJinEValue
        = gsRowLabel(content, UIFont::systemFontOfSize(22), UIColor::blackColor(), "", NSTextAlignment::Center);
    labJinE = gsRowLabel(content, UIFont::systemFontOfSize(12), gsGreyText(), "项目金额", NSTextAlignment::Center);
    labQiXianValue
        = gsRowLabel(content, UIFont::systemFontOfSize(22), UIColor::blackColor(), "", NSTextAlignment::Right);
    labQiXian = gsRowLabel(content, UIFont::systemFontOfSize(12), gsGreyText(), "理财期限", NSTextAlignment::Right);
}

void TLCGSFillOrderDestributionCell::setCellContent(const Ref<TLMGSFillOrderModel>& model)
{
    // Without a model the figures are blanked, so a reused row does not keep those of an earlier
    // product; the captions are still laid out.
    if (!model) {
        setColumns("", "", "", "", "", "");
        return;
    }
    setColumns(model->packageRate, model->packageRateUnit, model->packageIssueVal, model->packageIssueValUnit,
        model->packagePeriod, model->packagePeriodUnit);
}

void TLCGSFillOrderDestributionCell::setColumns(const std::string& left, const std::string& leftUnit,
    const std::string& centre, const std::string& centreUnit, const std::string& right, const std::string& rightUnit)
{
    // Texts and fonts have to be set before the measuring below, because the centre column's width
    // comes from them.
    gsShowColumn(labShouYiValue, left + leftUnit, unitLength(left, leftUnit), gsRed());
    gsShowColumn(labJinEValue, centre + centreUnit, unitLength(centre, centreUnit), UIColor::blackColor());
    gsShowColumn(labQiXianValue, right + rightUnit, unitLength(right, rightUnit), UIColor::blackColor());
    auto width = financeScreenWidth();
    labJinEValue->sizeToFit();
    labJinE->sizeToFit();
    // The centre column is as wide as the wider of its figure and caption, and the sides share
    // what is left inside 15-point margins. With a width of 375 and a centre of 105, the centre
    // starts at 135 and each side gets 120: left 15 to 135, right 240 to 360.
    auto centreWidth = std::max(labJinEValue->frame().size.width, labJinE->frame().size.width);
    auto x = (width - centreWidth) / 2;
    labJinEValue->setFrame(CGRect { x, 15, centreWidth, 22 });
    labJinE->setFrame(CGRect { x, 15 + 22 + 11, centreWidth, 12 });
    auto side = (width - 30 - centreWidth) / 2;
    labShouYiValue->setFrame(CGRect { 15, 15, side, 22 });
    labQiXianValue->setFrame(CGRect { (width + centreWidth) / 2, 15, side, 22 });
    labShouYi->setFrame(CGRect { 15, labJinE->frame().origin.y, side, 12 });
    labQiXian->setFrame(CGRect { (width + centreWidth) / 2, labJinE->frame().origin.y, side, 12 });
}

size_t TLCGSFillOrderDestributionCell::unitLength(const std::string& value, const std::string& unit) const
{
    // Counted in UTF-16 units to suit the text ranges: "万元" is 2, though it takes 6 bytes in
    // UTF-8. With no figure before it, a unit gives 0 and is not shrunk.
    return value.empty() || unit.empty() ? 0 : Text::utf16Length(unit);
}

// MARK: - Amount

TLCGSFillMoneyCell::~TLCGSFillMoneyCell() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLCGSFillMoneyCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    gsPlainCell(*this);
    auto width = financeScreenWidth();
    auto font = UIFont::systemFontOfSize(13);
    // Title and unit are measured first, because the field takes the room between them. Both are
    // centred in a height of 55.
    labJinETitle = gsRowLabel(*contentView(), font, UIColor::blackColor(), "购买金额：");
    labJinETitle->sizeToFit();
    auto titleSize = labJinETitle->frame().size;
    labJinETitle->setFrame(CGRect { 15, (55 - titleSize.height) / 2, titleSize.width, titleSize.height });
    labJinEUnit = gsRowLabel(*contentView(), font, UIColor::blackColor(), "元");
    labJinEUnit->sizeToFit();
    auto unitSize = labJinEUnit->frame().size;
    labJinEUnit->setFrame(
        CGRect { width - 15 - unitSize.width, (55 - unitSize.height) / 2, unitSize.width, unitSize.height });

    // A 5-point gap is kept on both sides of the field. With a width of 375, a title 65 wide and a
    // unit 13 wide, the title ends at 80, the unit starts at 347, and the field runs from 85 to
    // 342.
    auto left = CGRectGetMaxX(labJinETitle->frame()) + 5;
    textfJinE = TLBTextField::getWithFrame(
        CGRect { left, 11, labJinEUnit->frame().origin.x - 5 - left, 31 }, WeakRef<UITextFieldDelegate>());
    textfJinE->setFont(UIFont::systemFontOfSize(14));
    textfJinE->layer()->borderWidth = 0.7;
    textfJinE->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    // An empty left view insets the typed text by 5 points from the border; without the Always
    // mode below it would not take effect.
    auto spacer = std::make_shared<UIView>();
    spacer->initWithFrame(CGRect { 0, 0, 5, 31 });
    textfJinE->setLeftView(spacer);
    textfJinE->setLeftViewMode(UITextFieldViewMode::Always);
    textfJinE->setClearButtonMode(UITextFieldViewMode::Always);
    textfJinE->keyboardType = UIKeyboardType::DecimalPad;
    textfJinE->setIsNoPaste(true);
    // The decimal pad has no return key, so this bar is how the user ends editing: its action
    // reaches endEditState, which gives up the focus and so hides the keyboard.
    auto bar = FinanceProductPage::doneBar(
        width, TLBControlAction { self<TLCGSFillMoneyCell>(), &TLCGSFillMoneyCell::endEditState });
    textfJinE->inputAccessoryView = bar;
    contentView()->addSubview(textfJinE);

    // The block holds the cell weakly. A strong reference would keep the cell alive for as long as
    // the observer is registered, and the destructor that removes the observer would never run.
    WeakRef<TLCGSFillMoneyCell> weakCell = self<TLCGSFillMoneyCell>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), UIKeyboardWillHideNotification, nullptr, [weakCell](const NSNotification& notification) {
            // No sender is filtered, so the keyboard of another field on the screen is reported
            // too. The delegate may be gone by then, in which case nothing is told.
            auto cell = weakCell.lock();
            auto delegate = cell ? cell->delegate.lock() : nullptr;
            if (!delegate)
                return;
            delegate->tldReHidekeyboard(FinanceProductPage::keyboardDuration(notification.userInfo));
        });
}

// Connects the field after the cell is built, since initWithStyle creates it with no delegate. The
// action follows each edit, while the field delegate gets the text field's own callbacks.
void TLCGSFillMoneyCell::addTarget(const WeakRef<UITextFieldDelegate>& fieldDelegate, const TLBControlAction& changed)
{
    addControlAction(*textfJinE, changed, UIControlEvents::EditingChanged);
    textfJinE->delegate = fieldDelegate;
}

// Returns the text exactly as it stands in the field, possibly empty; checking and converting it
// is up to the caller.
std::string TLCGSFillMoneyCell::getJinEValue() const { return textfJinE->text(); }

void TLCGSFillMoneyCell::setEmptyJinEValue() { textfJinE->setText(""); }

void TLCGSFillMoneyCell::setTextfPlaceholder(const std::string& placeholder) { textfJinE->setPlaceholder(placeholder); }

void TLCGSFillMoneyCell::endEditState(UIControl&) { textfJinE->resignFirstResponder(); }

// MARK: - Agreement

void TLCGSFillOrderFooterView::initFooterView(const TLBControlAction& check, const TLBControlAction& userProtocol)
{
    // A view that has no height yet is laid out for 48 points; the positions are worked out once,
    // here, and do not follow a later change of the frame.
    auto height = frame().size.height > 0 ? frame().size.height : 48;
    imgvCheck = std::make_shared<TLBImageView>();
    imgvCheck->initWithFrame(CGRect { 15, (height - 18) / 2, 18, 18 });
    imgvCheck->setImage(UIImage::imageNamed("choose_press.png"));
    addSubview(imgvCheck);
    labTitle = gsRowLabel(*this, UIFont::systemFontOfSize(14), UIColor::blackColor(), "我已阅读并同意");
    labTitle->sizeToFit();
    auto titleSize = labTitle->frame().size;
    labTitle->setFrame(CGRect {
        CGRectGetMaxX(imgvCheck->frame()) + 5, (height - titleSize.height) / 2, titleSize.width, titleSize.height });
    // One button covers both the tick image and the sentence, so a tap on either counts. With a
    // sentence 98 wide, starting at 38 and ending at 136, it runs from 15 to 141. It is added
    // after them and so lies on top.
    btnCheckUserProtocol
        = TLBButton::getWithFrame(CGRect { 15, 0, CGRectGetMaxX(labTitle->frame()) + 5 - 15, height }, check);
    // The agreement starts out ticked, matching the image chosen above.
    btnCheckUserProtocol->setSelected(true);
    addSubview(btnCheckUserProtocol);
    btnUserProtocol = TLBButton::getWithFrame(CGRectZero, userProtocol);
    btnUserProtocol->setTitle("《产品购买协议》", UIControlState::Normal);
    btnUserProtocol->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    btnUserProtocol->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
    btnUserProtocol->sizeToFit();
    auto linkSize = btnUserProtocol->frame().size;
    // The link starts where the sentence ends, 5 points inside the tick button's area. Being added
    // last, it is on top and takes the taps on that overlap.
    btnUserProtocol->setFrame(
        CGRect { CGRectGetMaxX(labTitle->frame()), labTitle->frame().origin.y - 6, linkSize.width, linkSize.height });
    addSubview(btnUserProtocol);
}

void TLCGSFillOrderFooterView::setBtnSelect(bool selected)
{
    // Image and button state have to change together: the user sees the image, but getBtnSelect
    // reads the button. A tap changes neither by itself here; it runs the check action, which has
    // to call this method.
    imgvCheck->setImage(UIImage::imageNamed(selected ? "choose_press.png" : "choose.png"));
    btnCheckUserProtocol->setSelected(selected);
}

bool TLCGSFillOrderFooterView::getBtnSelect() const { return btnCheckUserProtocol->isSelected(); }

// MARK: - Submit bar

void TLCGSFillOrderSubmitView::initBottomView(const std::string& text, const TLBControlAction& submit)
{
    // Everything is sized from the current frame, so the bar needs its frame before this call. The
    // background goes in first to lie behind the text and the button.
    auto size = frame().size;
    imgvBackground = std::make_shared<UIImageView>();
    imgvBackground->initWithFrame(CGRect { 0, 0, size.width, size.height });
    imgvBackground->setImage(UIImage::imageNamed("zcbuttonsBg"));
    addSubview(imgvBackground);
    labZhiFuJinE = gsRowLabel(*this, UIFont::systemFontOfSize(14), gsRed(), "");
    // The label has to exist before this call, which fills, measures and places it.
    setYingFuJinEValue(text);
    btnCommitOrder = TLBButton::getTypeB20WithFrame(CGRect { size.width - 95, 0, 95, size.height }, submit, "提交订单");
    addSubview(btnCommitOrder);
}

void TLCGSFillOrderSubmitView::setBtnState(bool enabled)
{
    // Colour and enabled state change together, so a grey button is also one that takes no taps.
    btnCommitOrder->setBackgroundColor(
        enabled ? ControlStyle::rgbColor(250, 0, 0) : ControlStyle::rgbColor(210, 210, 210));
    btnCommitOrder->setEnabled(enabled);
}

void TLCGSFillOrderSubmitView::setYingFuJinEValue(const std::string& text)
{
    // The colours are the other way round from the common row: the 5 caption characters are black
    // and the amount after them is red. In "应付金额：100元" the red part is "100元".
    gsColourHead(labZhiFuJinE, text, UIFont::systemFontOfSize(14), gsRed(), UIColor::blackColor(), 5);
    // A new amount can be wider or narrower, so the label is measured and centred in height again
    // on each change.
    labZhiFuJinE->sizeToFit();
    auto labelSize = labZhiFuJinE->frame().size;
    labZhiFuJinE->setFrame(
        CGRect { 15, (frame().size.height - labelSize.height) / 2, labelSize.width, labelSize.height });
}
