#include "src/promotions/flashsale/TLCQGImageCodeView.h"

#include "src/ui/controls/TLBTextField.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

namespace {

Value imageCodeSetBlockBtnClicked(TLCQGImageCodeView& strip, const Values& arguments)
{
    const auto* block = arguments.empty() ? nullptr : arguments[0].callback();
    if (!block || !*block) {
        strip.setBlockBtnClicked(nullptr);
        return {};
    }
    strip.setBlockBtnClicked([block = *block] { block({}); });
    return {};
}

Value imageCodeSetBlockChangeViewFrame(TLCQGImageCodeView& strip, const Values& arguments)
{
    const auto* block = arguments.empty() ? nullptr : arguments[0].callback();
    if (!block || !*block) {
        strip.setBlockChangeViewFrame(nullptr);
        return {};
    }
    strip.setBlockChangeViewFrame([block = *block](double height) { block({ Value(Json(height)) }); });
    return {};
}

}

TULO_REGISTER_CLASS(TLCQGImageCodeView, TULO_METHOD("setBlockBtnClicked:", imageCodeSetBlockBtnClicked),
    TULO_METHOD("setBlockChangeViewFrame:", imageCodeSetBlockChangeViewFrame))

TLCQGImageCodeView::~TLCQGImageCodeView()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (codeText)
        codeText->delegate.reset();
}

void TLCQGImageCodeView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    auto width = DeviceProfile::shared().screenWidth;
    setBackgroundColor(UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 248 / 255.0, 1));

    auto caption = std::make_shared<UILabel>();
    caption->initWithFrame(CGRectMake(10, 10, 60, 35));
    caption->setBackgroundColor(UIColor::clearColor());
    caption->setFont(UIFont::systemFontOfSize(15));
    caption->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    caption->setText("验证码 : ");
    addSubview(caption);

    codeText = TLBTextField::getTypeTF10WithFrame(
        CGRectMake(75, 10, width - 170, 34), WeakRef<UITextFieldDelegate>(), "请输入验证码");
    codeText->keyboardType = UIKeyboardType::ASCIICapable;
    codeText->setFont(UIFont::systemFontOfSize(15));
    codeText->tag = codeTextTag;
    codeText->returnKeyType = UIReturnKeyType::Done;
    codeText->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    addSubview(codeText);

    codeImageBtn = std::make_shared<UIButton>();
    codeImageBtn->initWithFrame(CGRectMake(width - 87, 5, 77, 34));
    codeImageBtn->tag = codeImageBtnTag;
    codeImageBtn->setBackgroundImage(UIImage::imageNamed("checkCode"), UIControlState::Normal);
    codeImageBtn->exclusiveTouch = true;
    codeImageBtn->addTarget(
        self<TLCQGImageCodeView>(),
        [weakSelf = weakSelf<TLCQGImageCodeView>()](UIControl&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->blockBtnClicked)
                strongSelf->blockBtnClicked();
        },
        UIControlEvents::TouchUpInside);
    addSubview(codeImageBtn);

    NSNotificationCenter::defaultCenter().addObserver(self(), UIKeyboardWillChangeFrameNotification, nullptr,
        [weakSelf = weakSelf<TLCQGImageCodeView>()](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillChangeFrame(notification);
        });
}

void TLCQGImageCodeView::keyboardWillChangeFrame(const NSNotification& notification)
{
    auto end = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    auto begin = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameBeginUserInfoKey);
    auto duration = notification.userInfo.is_object()
        ? notification.userInfo.value(UIKeyboardAnimationDurationUserInfoKey, Keyboard::animationDuration)
        : Keyboard::animationDuration;
    auto curve = notification.userInfo.is_object()
        ? notification.userInfo.value(UIKeyboardAnimationCurveUserInfoKey, Keyboard::animationCurve)
        : Keyboard::animationCurve;
    auto screenHeight = DeviceProfile::shared().screenHeight;
    double height = end.size.height;
    if (begin.origin.y != screenHeight && end.origin.y == screenHeight)
        height = 0;
    auto options = static_cast<UIViewAnimationOptions>(static_cast<unsigned>(curve) * 65536 + 4);
    auto protectedSelf = self<TLCQGImageCodeView>();
    UIView::animateWithDuration(
        duration, 0, options,
        [protectedSelf, height] {
            if (protectedSelf->blockChangeViewFrame)
                protectedSelf->blockChangeViewFrame(height);
        },
        nullptr);
}
