/*
 * Builds one input row of the activation form and switches it between its two kinds. initWithStyle
 * creates the views and remembers the screen, and setEnumFXInput then gives them their texts,
 * picture, button action and final places, so it has to be called after initWithStyle. The row
 * holds the screen weakly and reaches it by selector, both for button taps and for handing over
 * the typed text.
 */
#include "src/finance/coupons/TLCFXActiveCouponCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCFXActiveCouponCell)

namespace {

// The button's action: the screen's method of that selector, while the screen lives.
UIControlAction screenAction(const Ref<SBViewController>& screen, const char* selector)
{
    // The button keeps this action, so a strong reference would tie the screen's life to its own
    // row. The selector is kept as a bare pointer and must outlive the action, as a string literal
    // does.
    WeakRef<SBViewController> weakScreen = screen;
    return [weakScreen, selector](UIControl&) {
        if (auto strongScreen = weakScreen.lock())
            strongScreen->performSelector(selector, {});
    };
}

}

void TLCFXActiveCouponCell::initWithStyle(
    UITableViewCellStyle style, const std::string& identifier, const Ref<SBViewController>& target)
{
    TLBTableViewCell::initWithStyle(style, identifier);
    // Set before setEnumFXInput runs, which attaches a button action only if the screen can be
    // reached.
    vcSuper = target;
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 14.5, 60, 16 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labTitle);
    // The width is provisional; layRow fits the field between title and button.
    texfInput = TLBTextField::getTypeTF10WithFrame(
        CGRect { 75, 7.5, 100, 30 }, std::static_pointer_cast<UITextFieldDelegate>(self<TLCFXActiveCouponCell>()), "");
    texfInput->layer()->borderWidth = 0;
    contentView()->addSubview(texfInput);
    btnImg = TLBButton::getWithFrame(CGRect { 0, 0, 25, 25 });
    btnImg->contentMode = UIViewContentMode::ScaleToFill;
    contentView()->addSubview(btnImg);
}

void TLCFXActiveCouponCell::setEnumFXInput(long kind)
{
    enumFXInput = kind;
    auto width = financeScreenWidth();
    auto screen = vcSuper.lock();
    // A row can change kind or be set up again, and without this the old action would stay beside
    // the new one, so a tap would fire both.
    btnImg->removeTarget(nullptr, UIControlEvents::TouchUpInside);
    if (kind == 0) {
        btnImg->setFrame(CGRect { width - 40, 10, 25, 25 });
        btnImg->setImage(UIImage::imageNamed("erweima"), UIControlState::Normal);
        if (screen)
            btnImg->addTarget(screen, screenAction(screen, "btnToZbarScanner:"), UIControlEvents::TouchUpInside);
        labTitle->setText("兑换码:");
        texfInput->setPlaceholder("请输入理财券兑换码");
    } else {
        btnImg->setFrame(CGRect { width - 95, 7.5, 80, 30 });
        // A picture that arrived before the row took this kind was kept in imgCode and is used
        // now.
        btnImg->setImage(imgCode ? imgCode : UIImage::imageNamed("checkCode@2x"), UIControlState::Normal);
        if (screen)
            btnImg->addTarget(screen, screenAction(screen, "btnGetYanZhengMa:"), UIControlEvents::TouchUpInside);
        labTitle->setText("验证码:");
        texfInput->setPlaceholder("请输入验证码");
    }
    // Comes last because the field's place depends on the button's frame and the title's text,
    // both set above.
    layRow();
}

void TLCFXActiveCouponCell::layRow()
{
    labTitle->sizeToFit();
    auto title = labTitle->frame();
    auto left = title.origin.x + title.size.width;
    // On a 375-point screen a scan row's button starts at 335; with a title 45 wide the field
    // starts at 60 and is 335 - 12 - 60 = 263 wide.
    texfInput->setFrame(CGRect { left, 7.5, btnImg->frame().origin.x - 12 - left, 30 });
}

void TLCFXActiveCouponCell::setImgCode(const Ref<UIImage>& picture)
{
    imgCode = picture;
    // The picture is already stored, so a row of another kind keeps its own button image without
    // losing the picture.
    if (enumFXInput != 1)
        return;
    btnImg->setImage(picture ? picture : UIImage::imageNamed("checkCode@2x"), UIControlState::Normal);
    btnImg->setFrame(CGRect { financeScreenWidth() - 95, 7.5, 80, 30 });
}

std::string TLCFXActiveCouponCell::strContent() const { return texfInput->text(); }

void TLCFXActiveCouponCell::setStrContent(const std::string& text) { texfInput->setText(text); }

void TLCFXActiveCouponCell::textFieldDidEndEditing(UITextField& textField)
{
    // The flag passed first is true for the verification code and false for the exchange code, so
    // the screen knows which text it was given.
    if (auto screen = vcSuper.lock())
        screen->performSelector(
            "getCellContentWith:strContent:", { Value(Json(enumFXInput == 1)), Value(textField.text()) });
}
