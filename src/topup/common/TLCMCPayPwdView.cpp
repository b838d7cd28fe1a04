/*
 * Builds two panels with the same head: one that takes the pay password and one that explains it.
 * Neither panel acts on a button itself: each tap goes to the panel's weakly held delegate, which
 * decides what to show next. The password stays in the text field, and the owner reads it, empties
 * it and moves the keyboard through the small methods here.
 */
#include "src/topup/common/TLCMCPayPwdView.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCMCPayPwdView)
TULO_REGISTER_CLASS(TLCMCPayAboutView)

namespace {

// The back button and the title the two panels share.
void addPanelHead(
    UIView& panel, double width, Ref<TLBButton>& back, Ref<TLBLabel>& title, const TLBControlAction& action)
{
    // Back and title are references to the calling panel's own fields, so this fills them as well
    // as adding the views.
    back = TLBButton::getWithFrame(CGRectMake(0, 5, 80, 44), action);
    // The bar's back arrow at its own size, at the left as the navigation bars show it: laid as the button's
    // ground it would be smeared across the whole 80 × 44 points.
    back->setImage(UIImage::imageNamed("nav_btn_back"), UIControlState::Normal);
    back->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    back->accessibilityLabel = "返回";
    panel.addSubview(back);
    // Equal margins of 60 points keep the title in the middle of the panel: at width 320 it runs
    // from 60 to 260.
    title = TLBLabel::getWithFrame(CGRectMake(60, 20, width - 120, 16), "途洛账户支付密码",
        UIColor::colorWithWhite(0.2, 1), UIFont::systemFontOfSize(16), NSTextAlignment::Center);
    panel.addSubview(title);
}

}

void TLCMCPayPwdView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // One reference to the panel serves as the target of its three buttons and as the field's
    // delegate.
    auto self = this->self<TLCMCPayPwdView>();
    double width = frame.size.width;
    addPanelHead(*this, width, btnBack, labTitle, { self, &TLCMCPayPwdView::backClick });
    btnDoubt = TLBButton::getWithFrame(CGRectMake(width - 44, 5, 44, 44), { self, &TLCMCPayPwdView::doubtClick });
    btnDoubt->setImage(UIImage::imageNamed("icon_wenhao"), UIControlState::Normal);
    btnDoubt->accessibilityLabel = "支付密码说明";
    addSubview(btnDoubt);
    labTip = TLBLabel::getWithFrame(CGRectMake(20, 56, width - 40, 12), "使用优惠券、余额等需要输入支付密码",
        UIColor::colorWithWhite(0.6, 1), UIFont::systemFontOfSize(12));
    addSubview(labTip);
    texfInputPwd = std::make_shared<UITextField>();
    texfInputPwd->initWithFrame(CGRectMake(10, 80, width - 20, 33));
    texfInputPwd->setPlaceholder("请输入支付密码");
    texfInputPwd->setFont(UIFont::systemFontOfSize(14));
    // Masks the typed characters on screen; getTextString still returns them in plain form.
    texfInputPwd->secureTextEntry = true;
    texfInputPwd->setClearButtonMode(UITextFieldViewMode::Always);
    // Keeps the text 5 points off the field's left edge.
    auto margin = std::make_shared<UIView>();
    margin->initWithFrame(CGRectMake(0, 0, 5, 33));
    texfInputPwd->setLeftView(margin);
    texfInputPwd->setLeftViewMode(UITextFieldViewMode::Always);
    // The panel overrides none of the delegate's callbacks, so their defaults apply to typing and
    // to the return key.
    texfInputPwd->delegate = self;
    addSubview(texfInputPwd);
    // Sits 17 points below the field, at 80 + 33 + 17 = 130, and ends 15 points before the panel's
    // right edge.
    btnForgetPwd = TLBButton::getWithFrame(
        CGRectMake(width - 105, 80 + 33 + 17, 90, 12), { self, &TLCMCPayPwdView::forgetClick });
    btnForgetPwd->setTitle("忘记支付密码", UIControlState::Normal);
    btnForgetPwd->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    btnForgetPwd->setTitleColor(UIColor::colorWithRed(0, 0.4, 0.8, 1), UIControlState::Normal);
    btnForgetPwd->setTitleColor(UIColor::colorWithWhite(0.6, 1), UIControlState::Highlighted);
    btnForgetPwd->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
    addSubview(btnForgetPwd);
}

std::string TLCMCPayPwdView::getTextString() const
{
    // Works on a copy and leaves the field as typed: "12 34 " gives "1234", and a field with
    // nothing but spaces gives an empty string, which the caller has to expect.
    std::string text = texfInputPwd->text();
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

void TLCMCPayPwdView::cleanTextFiled() { texfInputPwd->setText(""); }

void TLCMCPayPwdView::bounceKeyboard() { texfInputPwd->becomeFirstResponder(); }

void TLCMCPayPwdView::hiddenKeyboard() { texfInputPwd->resignFirstResponder(); }

void TLCMCPayPwdView::backClick(UIControl& sender)
{
    // The lock holds the delegate for the length of the call, and once it is gone the tap does
    // nothing. The panel neither hides itself nor empties the field here; both are left to the
    // delegate.
    if (auto target = delegate.lock())
        target->tldRePayPwdViewClickBackBtn(sender);
}

void TLCMCPayPwdView::doubtClick(UIControl& sender)
{
    // Only reports the tap; this panel doesn't create the explanation itself.
    if (auto target = delegate.lock())
        target->tldRePayPwdViewClickDoubtBtn(sender);
}

void TLCMCPayPwdView::forgetClick(UIControl& sender)
{
    if (auto target = delegate.lock())
        target->tldRePayPwdViewClickForgetPwdBtn(sender);
}

void TLCMCPayAboutView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = frame.size.width;
    addPanelHead(*this, width, btnBack, labTitle, { self<TLCMCPayAboutView>(), &TLCMCPayAboutView::backClick });
    const std::string text
        = "支付密码是保障账户中的优惠券或余额等资产安全的重要手段，需要用户在使用优惠券、余额等资产进行支付时输入。";
    auto font = UIFont::systemFontOfSize(15);
    // Measured with the same font and width as the label below, otherwise the lines would wrap
    // differently and the height would not fit. The 10000 is just a height the text won't reach.
    auto size = TextMetrics::sizeWithFont(text, font, CGSizeMake(width - 40, 10000), NSLineBreakMode::ByWordWrapping);
    labInfo = TLBLabel::getWithFrame(
        CGRectMake(20, 56, width - 40, size.height), text, UIColor::colorWithWhite(0.2, 1), font);
    // Zero means no limit on lines; a label shows a single line by default, which would cut the
    // text.
    labInfo->numberOfLines = 0;
    addSubview(labInfo);
}

void TLCMCPayAboutView::backClick(UIControl& sender)
{
    // As in the password panel, the delegate has to take this view away.
    if (auto target = delegate.lock())
        target->tldRePayAboutViewClickBackBtn(sender);
}
