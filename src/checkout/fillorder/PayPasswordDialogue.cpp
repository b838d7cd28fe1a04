#include "src/checkout/fillorder/PayPasswordDialogue.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

using namespace DeliveryRecords;

namespace PayPasswordDialogue {

namespace {

    constexpr double slideSeconds = 0.6;

    void buttonIn(UIView& host, const CGRect& frame, const TLBControlAction& action)
    {
        host.addSubview(TLBButton::getWithFrame(frame, action));
    }

    Ref<UIView> whiteContent(double height)
    {
        auto content = std::make_shared<UIView>();
        content->initWithFrame(CGRectMake(0, 0, 270, height));
        content->setBackgroundColor(UIColor::whiteColor());
        return content;
    }

    // The password alert around its content: "确认使用" keeps it open, and the field is focused once it shows.
    PasswordAlert showWithConfirm(const Ref<UIView>& content, const Ref<UITextField>& field,
        const WeakRef<TLCusomAlertViewDelegate>& delegate, long tag)
    {
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(content, std::nullopt, std::nullopt, false, delegate, "确认使用", {});
        alert->tag = tag;
        alert->noAutoCloseView = true;
        alert->alertFootToKeyBoardTopHeight = 50;
        alert->setClickGrayBackGroundViewDisAppear(true);
        alert->setRegestKeyBoardNSNotificationCenter(true);
        alert->show();
        field->becomeFirstResponder();
        return { alert, field };
    }

}

PasswordAlert showPasswordAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate,
    const WeakRef<UITextFieldDelegate>& fieldDelegate, const Controls& controls, long tag)
{
    auto content = whiteContent(155);
    labelIn(*content, CGRectMake(15, 20, 16, 16), "<", UIFont::systemFontOfSize(16), grey(51));
    buttonIn(*content, CGRectMake(15, 20, 16, 16), controls.back);
    labelIn(*content, CGRectMake(73, 20, 128, 16), "途洛账户支付密码", UIFont::systemFontOfSize(16), grey(51));
    imageIn(*content, CGRectMake(233, 18, 22, 22), "icon_wenhao");
    buttonIn(*content, CGRectMake(233, 18, 22, 22), controls.help);
    labelIn(*content, CGRectMake(20, 55, 230, 12), "使用优惠券、余额等需要输入支付密码", UIFont::systemFontOfSize(12),
        grey(153));
    auto box = std::make_shared<UIImageView>();
    box->initWithFrame(CGRectMake(10, 81, 250, 32));
    if (auto image = UIImage::imageNamed("box_duan"))
        box->setImage(image->stretchableImageWithLeftCapWidth(120, 0));
    box->userInteractionEnabled = true;
    content->addSubview(box);
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 0, 240, 32));
    field->setPlaceholder("请输入支付密码");
    field->secureTextEntry = true;
    field->returnKeyType = UIReturnKeyType::Done;
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->delegate = fieldDelegate;
    box->addSubview(field);
    auto forget = labelIn(
        *content, CGRectMake(178, 128, 72, 12), "忘记支付密码", UIFont::systemFontOfSize(12), rgb(0x00, 0x66, 0xcc));
    buttonIn(*content, forget->frame(), controls.forgotten);

    return showWithConfirm(content, field, delegate, tag);
}

PasswordAlert showPlainPasswordAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate,
    const WeakRef<UITextFieldDelegate>& fieldDelegate, const PlainControls& controls, long tag)
{
    auto content = whiteContent(155);
    auto title
        = labelIn(*content, CGRectMake(60, 15, 150, 18), "途洛账户支付密码", UIFont::systemFontOfSize(18), grey(51));
    title->setTextAlignment(NSTextAlignment::Center);
    auto close = TLBButton::getWithFrame(CGRectMake(240, 8, 22, 22), controls.close);
    close->setImage(UIImage::imageNamed("common_icon_guanbi"), UIControlState::Normal);
    content->addSubview(close);
    auto note = labelIn(*content, CGRectMake(20, 40, 230, 30), "为保障账户安全，使用券、余额等需要输入支付密码",
        UIFont::systemFontOfSize(12), grey(153));
    note->numberOfLines = 0;

    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(15, 78, 240, 32));
    field->setPlaceholder("请输入支付密码");
    field->secureTextEntry = true;
    field->returnKeyType = UIReturnKeyType::Done;
    field->setBackgroundColor(grey(245));
    field->layer()->borderWidth = 1;
    field->layer()->borderColor = grey(204);
    auto margin = std::make_shared<UIView>();
    margin->initWithFrame(CGRectMake(0, 0, 10, 32));
    field->setLeftView(margin);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->delegate = fieldDelegate;
    content->addSubview(field);

    auto forget = TLBButton::getWithFrame(CGRectMake(185, 115, 70, 20), controls.forgotten);
    forget->setTitle("忘记密码", UIControlState::Normal);
    forget->setTitleColor(rgb(0, 114, 210), UIControlState::Normal);
    forget->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    content->addSubview(forget);

    return showWithConfirm(content, field, delegate, tag);
}

void slide(
    const Ref<TLCusomAlertView>& alert, const Ref<UITextField>& field, bool away, std::function<void()> completion)
{
    if (!alert) {
        if (completion)
            completion();
        return;
    }
    if (away && field)
        field->resignFirstResponder();
    auto frame = alert->frame();
    frame.origin.y = away ? DeviceProfile::shared().screenHeight : 0;
    UIView::animateWithDuration(
        slideSeconds, [alert, frame] { alert->setFrame(frame); },
        [completion = std::move(completion)](bool) {
            if (completion)
                completion();
        });
}

Ref<TLCusomAlertView> showGiveUpAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate, long tag)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(
        nullptr, std::nullopt, "确认放弃使用优惠券、余额等？", false, delegate, "取消", { "确定" });
    alert->setButtonTitleColor(rgb(239, 48, 48), 1);
    alert->tag = tag;
    alert->noAutoCloseView = true;
    alert->show();
    return alert;
}

Ref<TLCusomAlertView> showAboutAlert(
    const WeakRef<TLCusomAlertViewDelegate>& delegate, const TLBControlAction& back, long tag)
{
    auto content = whiteContent(145);
    labelIn(*content, CGRectMake(20, 20, 16, 16), "<", UIFont::systemFontOfSize(16), grey(51));
    buttonIn(*content, CGRectMake(20, 20, 16, 16), back);
    labelIn(*content, CGRectMake(85, 20, 120, 16), "关于支付密码", UIFont::systemFontOfSize(16), grey(51));
    std::string about = "支付密码是保障账户中的优惠券或余额等资产安全的重要手段，需要用户在使用优惠券、余额等资产进行"
                        "支付时输入。";
    auto size = FillOrderRowSupport::textSize(about, 15, 228, NSLineBreakMode::ByWordWrapping);
    auto label = labelIn(*content, CGRectMake(20, 56, 228, size.height), about, UIFont::systemFontOfSize(15), grey(51));
    label->numberOfLines = 0;
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(content, std::nullopt, std::nullopt, false, delegate, std::nullopt, {});
    alert->tag = tag;
    alert->show();
    return alert;
}

}
