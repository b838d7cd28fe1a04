/*
 * Builds a calculator panel of three decimal fields, a button and a result line, and hands the
 * typed values back as raw text. Nothing is calculated or checked here: taps and edits leave
 * through the control actions given at set-up, and a finished figure comes back through
 * setYuQiShouYiValue. Keyboard notices are passed on to a weakly held delegate. The panel needs
 * its frame before initJiSuanQiView, which reads the width once and places everything from it.
 */
#include "src/finance/bill/TLFPJJiSuanQiView.h"

#include "src/finance/bill/TLFPJXiangQingModel.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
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

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJBgView)
TULO_REGISTER_CLASS(TLFPJJiSuanQiView)

void TLFPJBgView::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    setBackgroundColor(UIColor::blackColor());
    // Alpha covers the whole view, so a subview added here would be faded along with the black.
    setAlpha(0.4);
}

// Ends the keyboard registration that initJiSuanQiView made with this panel as the observer.
TLFPJJiSuanQiView::~TLFPJJiSuanQiView() { NSNotificationCenter::defaultCenter().removeObserver(this); }

// Makes, styles and adds one field, then returns it so that the caller can keep it and wire its
// edits. All the fields share one delegate, which can tell them apart by tag.
Ref<TLBTextField> TLFPJJiSuanQiView::addField(const CGRect& frame, const std::string& placeholder,
    const std::string& text, long tag, const WeakRef<UITextFieldDelegate>& target)
{
    auto field = TLBTextField::getWithFrame(frame, target, placeholder);
    field->setText(text);
    field->tag = tag;
    field->setFont(UIFont::systemFontOfSize(14));
    field->layer()->borderWidth = 0.5;
    field->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    // The empty left view insets the text by 5 points; with the mode Always it stays during
    // editing too.
    auto spacer = std::make_shared<UIView>();
    spacer->initWithFrame(CGRect { 0, 0, 5, frame.size.height });
    field->setLeftView(spacer);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    // This only chooses the keyboard and does not filter the text, so pasted characters can still
    // arrive.
    field->keyboardType = UIKeyboardType::DecimalPad;
    addSubview(field);
    return field;
}

// The label starts with a zero frame and is sized to its text, so the caller can measure the unit
// first and then place it.
Ref<TLBLabel> TLFPJJiSuanQiView::addUnit(const std::string& text, NSTextAlignment alignment)
{
    auto label
        = TLBLabel::getWithFrame(CGRectZero, text, UIColor::blackColor(), UIFont::boldSystemFontOfSize(13), alignment);
    label->sizeToFit();
    addSubview(label);
    return label;
}

void TLFPJJiSuanQiView::initJiSuanQiView(const Ref<TLFPJXiangQingModel>& model,
    const WeakRef<UITextFieldDelegate>& target, const TLBControlAction& jiSuan, const TLBControlAction& shouYiLvChanged,
    const TLBControlAction& jinEChanged, const TLBControlAction& closeBg)
{
    // The handler holds the panel weakly: a strong reference kept by the notification centre would
    // stop the destructor, and so the removal of the observer, from ever running.
    WeakRef<TLFPJJiSuanQiView> weakPanel = self<TLFPJJiSuanQiView>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), UIKeyboardWillShowNotification, nullptr, [weakPanel](const NSNotification& notification) {
            auto panel = weakPanel.lock();
            auto delegate = panel ? panel->delegateJiSuanQi.lock() : nullptr;
            if (!delegate)
                return;
            const auto& info = notification.userInfo;
            delegate->tldReMovedViewDelegate(Keyboard::frameFromUserInfo(info, UIKeyboardFrameEndUserInfoKey),
                FinanceProductPage::keyboardDuration(info));
        });

    auto width = frame().size.width;
    setBackgroundColor(UIColor::whiteColor());
    labViewTitle = TLBLabel::getWithFrame(CGRect { 0, 18, width, 20 }, "收益计算器",
        ControlStyle::rgbColor(144, 144, 144), UIFont::systemFontOfSize(17), NSTextAlignment::Center);
    addSubview(labViewTitle);
    auto closeImage = UIImage::imageNamed("Details_Btn_Close.png");
    // Without the image the button still gets a 30 by 30 area to tap. Its right edge meets the
    // panel's: at width 320 it starts at x 290.
    auto closeSize = closeImage ? closeImage->size() : CGSize { 30, 30 };
    btnClose
        = TLBButton::getWithFrame(CGRect { width - closeSize.width, 5, closeSize.width, closeSize.height }, closeBg);
    btnClose->setImage(closeImage, UIControlState::Normal);
    addSubview(btnClose);

    // The unit is measured before the amount field because the field takes what is left. With
    // width 320 and a unit 14 wide, the field runs from 20 to 281 and the unit starts at 286.
    auto yuan = addUnit("元", NSTextAlignment::Right);
    auto yuanWidth = yuan->frame().size.width;
    yuan->setFrame(CGRect { width - yuanWidth - 20, 60, yuanWidth, 31 });
    textfJinE = addField(
        CGRect { 20, 60, width - yuanWidth - 45, 31 }, "投资金额", model ? model->limitPerTxn : "", amountTag, target);
    addControlAction(*textfJinE, jinEChanged, UIControlEvents::EditingChanged);

    auto percent = addUnit("%", NSTextAlignment::Left);
    auto percentWidth = percent->frame().size.width;
    // Rate and days fields share this width. With width 320 and a percent sign 12 wide it is 140 -
    // 12 - 11 = 117: the rate field ends at 137, the sign spans 142 to 154, and the days field
    // runs from 166 to 283.
    auto rateWidth = (width - 40) / 2 - percentWidth - 11;
    textfShouYiLv
        = addField(CGRect { 20, 111, rateWidth, 31 }, "年化收益率", model ? model->packageRate : "", rateTag, target);
    addControlAction(*textfShouYiLv, shouYiLvChanged, UIControlEvents::EditingChanged);
    percent->setFrame(CGRect { CGRectGetMaxX(textfShouYiLv->frame()) + 5, 111, percentWidth, 31 });
    textfDaysNum = addField(CGRect { CGRectGetMaxX(percent->frame()) + 12, 111, rateWidth, 31 }, "理财期限",
        model ? model->packagePeriod : "", daysTag, target);
    auto day = addUnit("天", NSTextAlignment::Right);
    // Takes the x of the yuan label, so both units line up on their left edges.
    day->setFrame(CGRect { yuan->frame().origin.x, 111, day->frame().size.width, 31 });

    labYuQiShouRu = TLBLabel::getWithFrame(CGRect { 20, 162, width - 40, 16 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    labYuQiShouRu->setBackgroundColor(UIColor::clearColor());
    addSubview(labYuQiShouRu);

    btnJiSuan = TLBButton::getWithFrame(CGRect { 20, 198, width - 40, 35 }, jiSuan);
    btnJiSuan->setTitle("计算", UIControlState::Normal);
    btnJiSuan->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    btnJiSuan->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    btnJiSuan->layer()->cornerRadius = 2;
    btnJiSuan->setClipsToBounds(true);
    addSubview(btnJiSuan);
}

// Gives "" both for an empty field and before set-up, so a caller cannot tell the two apart.
std::string TLFPJJiSuanQiView::getJinEValue() const { return textfJinE ? textfJinE->text() : std::string(); }

std::string TLFPJJiSuanQiView::getShouYiLvValue() const
{
    return textfShouYiLv ? textfShouYiLv->text() : std::string();
}

std::string TLFPJJiSuanQiView::getDaysNumValue() const { return textfDaysNum ? textfDaysNum->text() : std::string(); }

// Needs the label that initJiSuanQiView creates, so it must not be called earlier.
void TLFPJJiSuanQiView::setYuQiShouYiValue(const std::string& value)
{
    auto font = UIFont::systemFontOfSize(14);
    labYuQiShouRu->setText("预期收益：" + value + "元");
    labYuQiShouRu->setFont(font);
    labYuQiShouRu->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    // The prefix is five UTF-16 units long, so "12.50" is coloured by the range { 5, 5 }. This
    // comes after the colour of the whole line, which would otherwise cover the red.
    labYuQiShouRu->setTextColor(ControlStyle::rgbColor(239, 48, 48), font, NSRange { 5, Text::utf16Length(value) });
}
