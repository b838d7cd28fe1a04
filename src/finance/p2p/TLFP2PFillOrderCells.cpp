/*
 * Builds the rows, footer and bottom bar of the P2P order form in code, with frames computed from
 * the screen width or the view's own frame. Each piece has an init method that creates its
 * subviews, which must run before its setters because those use the subviews unchecked. Taps and
 * edits leave through the TLBControlAction values handed in, while the amount row also reports a
 * hiding keyboard to its weak delegate. The pieces keep little state of their own: whether the
 * agreement is checked, and whether the amount row is registered for keyboard notices.
 */
#include "src/finance/p2p/TLFP2PFillOrderCells.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/p2p/TLFP2PFillOrderRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFP2PFillOrderTitleCell)
TULO_REGISTER_CLASS(TLFP2PFillOrderContentCell)
TULO_REGISTER_CLASS(TLFP2PFillOrderCommonCell)
TULO_REGISTER_CLASS(TLFP2PFillOrderBuyCell)
TULO_REGISTER_CLASS(TLFP2PFillOrderFooterView)
TULO_REGISTER_CLASS(TLFP2PFillOrderBottomView)

namespace {

Ref<UIColor> p2pCaptionGrey() { return ControlStyle::rgbColor(144, 144, 144); }
Ref<UIColor> p2pPayRed() { return ControlStyle::rgbColor(239, 48, 48); }

// The text in `color`, its first `blackCount` characters black.
void p2pShowWithBlackStart(
    const Ref<TLBLabel>& label, const std::string& text, const Ref<UIColor>& color, size_t blackCount)
{
    // The order matters: the whole text takes the colour first, then its start is painted black
    // over that. The min keeps the black range inside a text shorter than blackCount, an empty one
    // included.
    label->setText(text);
    label->setTextColor(color, nullptr, NSRange { 0, Text::utf16Length(text) });
    label->setTextColor(UIColor::blackColor(), nullptr, NSRange { 0, std::min(blackCount, Text::utf16Length(text)) });
}

// A value with its unit in 12-point type of the same colour.
void p2pShowFigure(
    const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, const Ref<UIColor>& color)
{
    // The whole text is set at 22 points, then the unit's range is cut down to 12. For "8.5" and
    // "%" the second range starts at 3 and is 1 long. Lengths are in UTF-16 units because NSRange
    // counts those, not the bytes of the std::string.
    auto text = value + unit;
    label->setText(text);
    label->setTextColor(color, UIFont::systemFontOfSize(22), NSRange { 0, Text::utf16Length(text) });
    label->setTextColor(
        color, UIFont::systemFontOfSize(12), NSRange { Text::utf16Length(value), Text::utf16Length(unit) });
}

// Measures in a box 1000 points wide, so that short captions and figures stay on one line and the
// result is their natural width. The size passed must be the one the label draws with, or the
// frame will not fit its text.
double p2pTextWidth(const std::string& text, double size)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(size), CGSize { 1000, 100 }, NSLineBreakMode::ByWordWrapping)
        .width;
}

}

void TLFP2PFillOrderTitleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 0, financeScreenWidth() - 30, 44 }, "", UIColor::blackColor(), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labTitle);
}

void TLFP2PFillOrderTitleCell::setP2PFillOrderTitleCell(const std::string& text) { labTitle->setText(text); }

void TLFP2PFillOrderContentCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The labels start with empty frames, since the column widths depend on the figures;
    // setCellContent places them.
    auto make = [this](NSTextAlignment alignment, const Ref<UIColor>& color, double size) {
        auto label = TLBLabel::getWithFrame(CGRect {}, "", color, UIFont::systemFontOfSize(size), alignment);
        contentView()->addSubview(label);
        return label;
    };
    labRate = make(NSTextAlignment::Left, p2pPayRed(), 22);
    labRateCaption = make(NSTextAlignment::Left, p2pCaptionGrey(), 12);
    labIssue = make(NSTextAlignment::Center, UIColor::blackColor(), 22);
    labIssueCaption = make(NSTextAlignment::Center, p2pCaptionGrey(), 12);
    labPeriod = make(NSTextAlignment::Right, UIColor::blackColor(), 22);
    labPeriodCaption = make(NSTextAlignment::Right, p2pCaptionGrey(), 12);
    labRateCaption->setText("年化收益率");
    labIssueCaption->setText("项目金额");
    labPeriodCaption->setText("理财期限");
}

// Fills the columns and lays them out again for each model, as the middle column is as wide as its
// content. A null model leaves the cell as it was.
void TLFP2PFillOrderContentCell::setCellContent(const Ref<TLMP2PFillOrderInfoModel>& model)
{
    if (!model)
        return;
    p2pShowFigure(labRate, model->packageRate, model->packageRateUnit, p2pPayRed());
    p2pShowFigure(labIssue, model->packageIssueVal, model->packageIssueValUnit, UIColor::blackColor());
    p2pShowFigure(labPeriod, model->packagePeriod, model->packagePeriodUnit, UIColor::blackColor());
    auto width = financeScreenWidth();
    // The middle column takes the wider of its figure and its caption, and the outer two share the
    // rest equally. On a 375-point screen with a middle of 100, each side is (375 - 30 - 100) / 2
    // = 122.5. The left column then runs from 15 to 137.5, where the middle starts, and the right
    // one from 237.5 to 360, leaving the same 15-point margin.
    auto middle = std::max(p2pTextWidth(model->packageIssueVal, 22) + p2pTextWidth(model->packageIssueValUnit, 12),
        p2pTextWidth("项目金额", 12));
    auto side = (width - 30 - middle) / 2;
    auto middleX = (width - middle) / 2;
    labIssue->setFrame(CGRect { middleX, 15, middle, 22 });
    labIssueCaption->setFrame(CGRect { middleX, 48, middle, 12 });
    labRate->setFrame(CGRect { 15, 15, side, 22 });
    labRateCaption->setFrame(CGRect { 15, 48, side, 12 });
    labPeriod->setFrame(CGRect { middleX + middle, 15, side, 22 });
    labPeriodCaption->setFrame(CGRect { middleX + middle, 48, side, 12 });
}

void TLFP2PFillOrderCommonCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // 14.5 above and below a 15-point line centre the text in a 44-point row.
    labContent = TLBLabel::getWithFrame(
        CGRect { 15, 14.5, financeScreenWidth() - 30, 15 }, "", p2pCaptionGrey(), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labContent);
}

void TLFP2PFillOrderCommonCell::setCellContent(const std::string& text)
{
    // Five units cover a four-character caption and its colon, as in "可投金额：" or "还款方式:". A caption
    // of another length would need another count here.
    p2pShowWithBlackStart(labContent, text, p2pCaptionGrey(), 5);
}

TLFP2PFillOrderBuyCell::~TLFP2PFillOrderBuyCell()
{
    // The flag is set at the end of initWithStyle, so a cell that was never initialised has no
    // registration to remove.
    if (_isObserving)
        NSNotificationCenter::defaultCenter().removeObserver(this);
}

void TLFP2PFillOrderBuyCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    auto font = UIFont::systemFontOfSize(13);
    // Caption and unit are measured first, because the entry fills what they leave between them.
    auto captionWidth = p2pTextWidth("购买金额：", 13);
    auto unitWidth = p2pTextWidth("元", 13);
    contentView()->addSubview(TLBLabel::getWithFrame(
        CGRect { 15, (55 - 15) / 2.0, captionWidth, 15 }, "购买金额：", UIColor::blackColor(), font));
    contentView()->addSubview(TLBLabel::getWithFrame(
        CGRect { width - 15 - unitWidth, (55 - 15) / 2.0, unitWidth, 15 }, "元", UIColor::blackColor(), font));
    // With a 375-point screen, a caption of 65 and a unit of 13, the entry starts at 85 and is 375
    // - 15 - 13 - 10 - 85 = 252 wide. It ends at 337, ten points before the unit at 347.
    auto entryX = 15 + captionWidth + 5;
    textfJinE = std::make_shared<TLBTextField>();
    textfJinE->initWithFrame(CGRect { entryX, 11, width - 15 - unitWidth - 10 - entryX, 31 });
    textfJinE->setFont(UIFont::systemFontOfSize(14));
    textfJinE->layer()->borderWidth = 0.7;
    textfJinE->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    // An empty view five points wide on the left keeps the digits off the drawn border.
    auto margin = std::make_shared<UIView>();
    margin->initWithFrame(CGRect { 0, 0, 5, 31 });
    textfJinE->setLeftView(margin);
    textfJinE->setLeftViewMode(UITextFieldViewMode::Always);
    textfJinE->setClearButtonMode(UITextFieldViewMode::Always);
    textfJinE->keyboardType = UIKeyboardType::NumberPad;
    textfJinE->setIsNoPaste(true);
    // A number pad has no return key, so this bar carries the button that closes it.
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRect { 0, 0, width, 30 });
    bar->setBackgroundColor(ControlStyle::rgbColor(241, 241, 241));
    auto done = TLBButton::getWithFrame(CGRect { width - 69, 0, 69, 30 },
        TLBControlAction { self<TLFP2PFillOrderBuyCell>(), &TLFP2PFillOrderBuyCell::btnDoneClick });
    done->setTitle("完成", UIControlState::Normal);
    done->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
    done->layer()->cornerRadius = 2;
    bar->addSubview(done);
    textfJinE->inputAccessoryView = bar;
    contentView()->addSubview(textfJinE);
    // The block holds the cell weakly. A strong capture would let the registration keep the cell
    // alive, and the destructor that ends the registration could not run.
    WeakRef<TLFP2PFillOrderBuyCell> weakSelf = self<TLFP2PFillOrderBuyCell>();
    // The handler does not check which field the keyboard belonged to, so the delegate must cope
    // with a call that follows no edit of the amount.
    NSNotificationCenter::defaultCenter().addObserver(
        self(), UIKeyboardWillHideNotification, nullptr, [weakSelf](const NSNotification& notification) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto listener = strongSelf->delegate.lock();
            if (!listener)
                return;
            // Json::value throws on anything but an object, hence the test before it. A missing
            // dictionary, a missing key or a value that is no number all give 0.25 seconds.
            auto duration = notification.userInfo.is_object()
                ? notification.userInfo.value(UIKeyboardAnimationDurationUserInfoKey, Json(0.25))
                : Json(0.25);
            listener->tldReHidekeyboard(duration.is_number() ? duration.get<double>() : 0.25);
        });
    _isObserving = true;
}

void TLFP2PFillOrderBuyCell::addTarget(
    const Ref<NSObject>& target, const WeakRef<UITextFieldDelegate>& fieldDelegate, const TLBControlAction& action)
{
    // This is the text field's own delegate, which judges edits; the cell's member named delegate
    // is a separate one that hears of the hiding keyboard.
    textfJinE->delegate = fieldDelegate;
    // The action is copied into the block, since the block outlives this call and its reference
    // parameter.
    auto editing = action;
    textfJinE->addTarget(
        target, [editing](UIControl& sender) { editing.send(sender); }, UIControlEvents::EditingChanged);
}

std::string TLFP2PFillOrderBuyCell::getJinEValue() const { return textfJinE->text(); }

void TLFP2PFillOrderBuyCell::setEmptyJinEValue() { textfJinE->setText(""); }

void TLFP2PFillOrderBuyCell::setTextfPlaceholder(const std::string& placeholder)
{
    textfJinE->setPlaceholder(placeholder);
}

void TLFP2PFillOrderBuyCell::endEditState() { textfJinE->resignFirstResponder(); }

// Giving up the focus hides the keyboard, and that notice reaches the delegate through the
// observer set in initWithStyle. The button therefore needs no call of its own to the delegate.
void TLFP2PFillOrderBuyCell::btnDoneClick(UIControl&) { endEditState(); }

void TLFP2PFillOrderFooterView::initFooterView(const TLBControlAction& check, const TLBControlAction& userProtocol)
{
    // The height comes from the frame, so initWithFrame must have run before this.
    auto height = frame().size.height;
    imgvCheck = std::make_shared<UIImageView>();
    imgvCheck->initWithFrame(CGRect { 15, (height - 18) / 2, 18, 18 });
    addSubview(imgvCheck);
    auto textWidthPoints = p2pTextWidth("我已阅读并同意", 14);
    auto label = TLBLabel::getWithFrame(CGRect { 38, 0, textWidthPoints, height }, "我已阅读并同意",
        UIColor::blackColor(), UIFont::systemFontOfSize(14));
    addSubview(label);
    // The button lies over both the picture and the sentence, so a tap on either one toggles the
    // box. It starts at 15 and its 23 extra points reach the sentence at 38.
    btnCheck = TLBButton::getWithFrame(CGRect { 15, 0, 23 + textWidthPoints, height }, check);
    addSubview(btnCheck);
    auto linkWidth = p2pTextWidth("<<产品购买协议>>", 14);
    btnUserProtocol = TLBButton::getWithFrame(CGRect { 43 + textWidthPoints, 0, linkWidth, height }, userProtocol);
    btnUserProtocol->setTitle("<<产品购买协议>>", UIControlState::Normal);
    // The title in the size its width was measured in, so it shows whole.
    btnUserProtocol->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    btnUserProtocol->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
    addSubview(btnUserProtocol);
    // Comes last because it touches both the picture and the button created above.
    setBtnSelect(true);
}

// Keeps flag, picture and button in step. It sends no action, so a caller whose submit buttons
// depend on the box must refresh them itself.
void TLFP2PFillOrderFooterView::setBtnSelect(bool selected)
{
    _isSelected = selected;
    imgvCheck->setImage(UIImage::imageNamed(selected ? "choose_press.png" : "choose.png"));
    btnCheck->setSelected(selected);
}

void TLFP2PFillOrderBottomView::initBottomView(const std::string& text, const TLBControlAction& submit)
{
    auto size = frame().size;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRect { 0, 0, size.width, size.height });
    background->setImage(UIImage::imageNamed("zcbuttonsBg"));
    addSubview(background);
    // The label ends five points before the 95-point submit button. Like the footer, the bar must
    // have its frame before this method runs.
    labPay = TLBLabel::getWithFrame(CGRect { 15, (size.height - 16) / 2, size.width - 15 - 95 - 5, 16 }, "",
        p2pPayRed(), UIFont::systemFontOfSize(14));
    addSubview(labPay);
    btnSubmit = TLBButton::getTypeB20WithFrame(CGRect { size.width - 95, 0, 95, size.height }, submit, "提交订单");
    addSubview(btnSubmit);
    setYingFuJinEValue(text);
}

void TLFP2PFillOrderBottomView::setYingFuJinEValue(const std::string& text)
{
    p2pShowWithBlackStart(labPay, text, p2pPayRed(), 5);
}

// The background is set along with the enabled state, red or grey, so the button's look follows
// whether it can be tapped.
void TLFP2PFillOrderBottomView::setBtnState(bool enabled)
{
    btnSubmit->setEnabled(enabled);
    btnSubmit->setBackgroundColor(enabled ? ControlStyle::rgbColor(250, 0, 0) : ControlStyle::rgbColor(210, 210, 210));
}
