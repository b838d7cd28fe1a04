/*
 * Shows the prize of a draw as a dialog that drops in from above over a dimmed background. The
 * calls go in order: initShowToView makes the background and notes the host, setAlertInfoDict
 * builds the content for the prize's kind, and showAlert puts both on the host. The action button
 * reports alertBtnClickType to the delegate through jump. A coupon that needs a login also runs a
 * countdown on that button, driven by validTime and _countdown and adjusted when the app leaves or
 * returns to the foreground.
 */
#include "src/account/coupons/TLYaoYaoXingAlert.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/shell/TLAppGlobals.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLYaoYaoXingAlert)

namespace {

// A firing date that pauses a timer (the platform's distant future, seconds since 1970).
constexpr double prizeDialogDistantFuture = 64092211200.0;
constexpr double prizeDialogWidth = 252;

// What differs between the four coupon prizes: the dialog's title, the picture, the words on it
// and the click type handed to the delegate.
struct PrizeCoupon {
    const char* title;
    const char* picture;
    const char* kind;
    long type;
};

// The order matters: kinds 1 to 4 of the reply pick the entry at kind - 1, so kind 2 gives the
// second entry with type 102.
constexpr PrizeCoupon prizeCoupons[] = {
    { "店铺券一张", "yyx_dianpuquan", "店铺券", 101 },
    { "品牌券一张", "yyx_pinpaiquan", "品牌券", 102 },
    { "蓝券一张", "yyx_lanquan", "蓝券", 103 },
    { "红券一张", "yyx_hongquan", "红券", 104 },
};

Ref<UIImageView> prizeImage(const CGRect& frame, const char* name)
{
    auto image = std::make_shared<UIImageView>();
    image->initWithFrame(frame);
    image->setImage(UIImage::imageNamed(name));
    return image;
}

// Pads to at least two digits: 5 gives "05", 42 stays "42" and 100 keeps all three digits. The
// caller passes parts of a time that is at least 1, so no negative value arrives.
std::string twoDigits(std::int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld", value <= 9 ? "0" : "", static_cast<long long>(value));
    return text;
}

}

TLYaoYaoXingAlert::~TLYaoYaoXingAlert()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    stopCountdown();
}

// Invalidates the timer and clears the field. Other methods test the field to see whether a
// countdown is still running, and a second call does nothing.
void TLYaoYaoXingAlert::stopCountdown()
{
    if (_countdown)
        _countdown->invalidate();
    _countdown = nullptr;
}

// Must run before setAlertInfoDict and showAlert, as both use backView without checking it. The
// host is held weakly: if it goes away first, showAlert does nothing.
void TLYaoYaoXingAlert::initShowToView(const Ref<UIView>& host)
{
    initWithFrame(CGRectZero);
    backView = std::make_shared<UIView>();
    backView->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    backView->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.5));
    superView = host;
}

// Checks the prize's kind and builds the matching content: 1 to 4 a coupon, 5 another chance to
// draw, 6 a product.
void TLYaoYaoXingAlert::setAlertInfoDict(const Json& reply)
{
    alertInfoDict = reply;
    long kind = reply.is_object() ? static_cast<long>(JsonField::longLongValue(reply, "priceReturnCode")) : 0;
    // A reply that is not an object counts as kind 0 and ends here as well. The range check also
    // protects the table access at kind - 1 further down.
    if (kind < 1 || kind > 6) {
        CouponSupport::windowToast("数据异常，请重试", 1);
        _isInvalid = true;
        backView->removeFromSuperview();
        removeFromSuperview();
        return;
    }
    double screenWidth = ControlStyle::screenWidth();
    double height = kind == 6 ? 348 : 264;
    // Centred across, but placed exactly its own height above the top edge, so that showAlert can
    // slide it in. On a width of 320 the left edge is at 34.
    setFrame(CGRectMake((screenWidth - prizeDialogWidth) / 2, -height, prizeDialogWidth, height));
    auto box
        = prizeImage(CGRectMake(0, 0, prizeDialogWidth, height), kind == 6 ? "yyx_alert_box_tall" : "yyx_alert_box");
    box->userInteractionEnabled = true;
    addSubview(box);
    auto closeButton = UIButton::buttonWithType(UIButtonType::Custom);
    closeButton->setFrame(CGRectMake(227, -15, 40, 40));
    closeButton->setImage(UIImage::imageNamed("yyx_btn_close"), UIControlState::Normal);
    closeButton->setImage(UIImage::imageNamed("yyx_btn_close_h"), UIControlState::Highlighted);
    closeButton->setImageEdgeInsets(UIEdgeInsets { 8, 8, 8, 8 });
    closeButton->accessibilityLabel = "关闭";
    // close has two overloads; the cast picks the one that takes the control.
    closeButton->addTarget(self<TLYaoYaoXingAlert>(),
        static_cast<void (TLYaoYaoXingAlert::*)(UIControl&)>(&TLYaoYaoXingAlert::close),
        UIControlEvents::TouchUpInside);
    addSubview(closeButton);
    auto titleLabel = CouponSupport::label(CGRectMake(10, 17, prizeDialogWidth - 20, 20), "",
        UIFont::boldSystemFontOfSize(20), UIColor::whiteColor(), NSTextAlignment::Center);
    addSubview(titleLabel);
    // Set before the branches, because kind 5 has no action button and a product without data
    // builds none; both keep this value.
    alertBtnClickType = typeNone;
    if (kind == 6) {
        titleLabel->setText("掌上专享商品");
        buildProduct();
    } else if (kind == 5) {
        titleLabel->setText("摇奖机会+1");
        addSubview(prizeImage(CGRectMake(63, 79, 125, 100), "yyx_smallhorse"));
        addSubview(prizeImage(CGRectMake(48, 205, 156, 17), "yyx_getachance"));
    } else {
        titleLabel->setText(prizeCoupons[kind - 1].title);
        buildCoupon(kind);
    }
}

// Makes the button that leads on from the prize, adds it to the dialog and keeps it in jumpButton,
// where the countdown finds it.
Ref<UIButton> TLYaoYaoXingAlert::actionButton(const CGRect& frame, const std::string& title, bool hasDisabledImage)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    auto stretched = [](const char* name) {
        auto image = UIImage::imageNamed(name);
        // The outer 25 points at the left keep their shape while the middle stretches, so one
        // picture serves buttons of different widths.
        return image ? image->stretchableImageWithLeftCapWidth(25, 0) : nullptr;
    };
    button->setBackgroundImage(stretched("yyx_alert_btn"), UIControlState::Normal);
    button->setBackgroundImage(stretched("yyx_alert_btn_h"), UIControlState::Highlighted);
    if (hasDisabledImage)
        button->setBackgroundImage(stretched("yyx_alert_dis_btn"), UIControlState::Disabled);
    button->setTitle(title, UIControlState::Normal);
    // The countdown changes the title; the label keeps naming the button.
    button->accessibilityLabel = title;
    button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    button->addTarget(self<TLYaoYaoXingAlert>(), &TLYaoYaoXingAlert::jump, UIControlEvents::TouchUpInside);
    addSubview(button);
    jumpButton = button;
    return button;
}

// Draws the coupon's picture with its amount and the button below. The kind must be 1 to 4, which
// setAlertInfoDict has made sure of.
void TLYaoYaoXingAlert::buildCoupon(long kind)
{
    const auto& coupon = prizeCoupons[kind - 1];
    auto picture = prizeImage(CGRectMake(26, 66, 200, 107), coupon.picture);
    addSubview(picture);
    auto white = UIColor::whiteColor();
    picture->addSubview(CouponSupport::label(
        CGRectMake(15, 14, 60, 18), coupon.kind, UIFont::boldSystemFontOfSize(15), white, NSTextAlignment::Left));
    auto amount = TLBMoneyCompute::readableAmount(alertInfoDict, "amount");
    auto amountFont = UIFont::fontWithName("HelveticaNeue-CondensedBlack", 55);
    auto size = TLBExtension::tlSizeWithFont(amount, amountFont, CGSizeMake(100000, 50), 0);
    // Centres the 25-wide currency sign and the amount together on the 200-wide picture. An amount
    // 75 wide gives 50, so the sign starts at 50, the amount at 75, and the pair ends at 150.
    double left = (175 - size.width) / 2;
    picture->addSubview(CouponSupport::label(
        CGRectMake(left, 48, 25, 30), "￥", UIFont::systemFontOfSize(25), white, NSTextAlignment::Left));
    picture->addSubview(CouponSupport::label(CGRectMake(left + 25, 22, size.width + 10, size.height - 10), amount,
        amountFont, white, NSTextAlignment::Left));
    picture->addSubview(
        CouponSupport::label(CGRectMake(15, 80, 170, 15), JsonField::plainDescription(alertInfoDict, "prizeDesc"),
            UIFont::systemFontOfSize(12), white, NSTextAlignment::Right));
    // A prize that needs a login gets the button with the countdown; otherwise the button leads to
    // the coupons of this kind at once, with the type from the table.
    if (JsonField::plainDescription(alertInfoDict, "needLoginTakePrize") == "Y") {
        alertBtnClickType = typeLoginTakeUp;
        auto button = actionButton(CGRectMake(43, 194, 165, 36), "登录领券", true);
        jumpBtnCountDownTime(button);
        WeakRef<TLYaoYaoXingAlert> weakSelf = self<TLYaoYaoXingAlert>();
        // The countdown has to stop in the background and make up for that time on return, so
        // these observers are added in this branch alone. The destructor removes them.
        auto& center = NSNotificationCenter::defaultCenter();
        center.addObserver(
            self<TLYaoYaoXingAlert>(), "applicationWillEnterForeground", nullptr, [weakSelf](const NSNotification&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->enterForeground();
            });
        center.addObserver(
            self<TLYaoYaoXingAlert>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->enterBackground();
            });
    } else {
        alertBtnClickType = coupon.type;
        actionButton(CGRectMake(63, 194, 125, 36), "查看优惠券", true);
    }
}

// Without a product object the dialog keeps just its title and close button, and the click type
// stays typeNone. value() can be called here because kind 6 was read from an object.
void TLYaoYaoXingAlert::buildProduct()
{
    auto product = alertInfoDict.value("goodBean", Json());
    if (!product.is_object())
        return;
    auto picture = TLBImageView::getWithFrame(CGRectMake(61, 57, 130, 130));
    auto address = CouponSupport::isNonEmptyString(product, "skuThumbImgUrl")
        ? JsonField::plainDescription(product, "skuThumbImgUrl")
        : std::string();
    if (!address.empty())
        picture->setImageURL(address);
    addSubview(picture);
    addSubview(CouponSupport::label(CGRectMake(27, 195, 200, 20), JsonField::plainDescription(product, "skuName"),
        UIFont::systemFontOfSize(14), UIColor::colorWithRed(0.2, 0.2, 0.2, 1), NSTextAlignment::Left));
    auto strip = prizeImage(CGRectMake(26, 221, 200, 45), "yyx_price_bj");
    addSubview(strip);
    auto white = UIColor::whiteColor();
    auto faded = UIColor::colorWithRed(0.6, 0.6, 0.6, 1);
    strip->addSubview(CouponSupport::label(
        CGRectMake(5, 8, 80, 16), "专享价:", UIFont::systemFontOfSize(12), white, NSTextAlignment::Left));
    strip->addSubview(CouponSupport::label(CGRectMake(5, 22, 80, 16), JsonField::plainDescription(product, "promPrice"),
        UIFont::boldSystemFontOfSize(14), white, NSTextAlignment::Left));
    strip->addSubview(CouponSupport::label(
        CGRectMake(115, 8, 80, 16), "网站价:", UIFont::systemFontOfSize(12), faded, NSTextAlignment::Left));
    strip->addSubview(
        CouponSupport::label(CGRectMake(115, 22, 80, 16), JsonField::plainDescription(product, "originalPrice"),
            UIFont::boldSystemFontOfSize(13), faded, NSTextAlignment::Left));
    alertBtnClickType = typeProduct;
    actionButton(CGRectMake(63, 279, 125, 36), "查看商品", false);
}

// Adds the dialog to the host and slides it in: down to 20 points below its resting place, then
// back up in a tenth of a second.
void TLYaoYaoXingAlert::showAlert()
{
    auto host = superView.lock();
    // A dialog without a prize has taken itself off and stays off.
    if (!host || _isInvalid)
        return;
    // The background goes in first so that it lies beneath the dialog and dims only what is behind
    // it.
    host->addSubview(backView);
    host->addSubview(self<TLYaoYaoXingAlert>());
    double screenHeight = ControlStyle::screenHeight();
    // Centres the dialog in a band 480 high, itself centred on the screen: 108 + 264 + 108 and 66
    // + 348 + 66 both make 480. On a screen 568 high the top is 44 + 108 = 152, or 110 for the
    // tall one. The 348 has to match the height chosen in setAlertInfoDict.
    double top = std::floor((screenHeight - 480) / 2 + (frame().size.height == 348 ? 66 : 108));
    auto dialog = self<TLYaoYaoXingAlert>();
    WeakRef<TLYaoYaoXingAlert> weakSelf = dialog;
    UIView::animateWithDuration(
        0.618, 0, UIViewAnimationOptionCurveEaseIn,
        [dialog, top] {
            auto frame = dialog->frame();
            frame.origin.y = top + 20;
            dialog->setFrame(frame);
        },
        [weakSelf, top](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            UIView::animateWithDuration(0.1, 0, UIViewAnimationOptionCurveEaseIn,
                [strongSelf, top] {
                    auto frame = strongSelf->frame();
                    frame.origin.y = top;
                    strongSelf->setFrame(frame);
                },
                {});
        });
}

void TLYaoYaoXingAlert::close(UIControl&) { close(); }

// Swells the dialog a little, shrinks it away and then takes it and the background off the host.
// The steps are chained by completions, so the delegate hears of it after the last animation,
// while the dialog is still in place.
void TLYaoYaoXingAlert::close()
{
    auto dialog = self<TLYaoYaoXingAlert>();
    WeakRef<TLYaoYaoXingAlert> weakSelf = dialog;
    UIView::animateWithDuration(
        0.1, [dialog] { dialog->setTransform(CGAffineTransformMakeScale(1.1, 1.1)); },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Nearly zero instead of zero, which keeps the transform invertible.
            UIView::animateWithDuration(
                0.618, [strongSelf] { strongSelf->setTransform(CGAffineTransformMakeScale(0.0001, 0.0001)); },
                [weakSelf](bool) {
                    auto finished = weakSelf.lock();
                    if (!finished)
                        return;
                    // The finished reference keeps the dialog alive for the two removals below,
                    // even if the listener drops its own.
                    if (auto listener = finished->delegate.lock())
                        listener->yaoYaoXingAlerlDidDisappear(*finished);
                    finished->backView->removeFromSuperview();
                    finished->removeFromSuperview();
                });
        });
}

void TLYaoYaoXingAlert::jump(UIControl&)
{
    // Keeps the dialog alive until the call returns, in case the listener lets go of it. The
    // dialog does not close itself here; that is left to the listener.
    auto protectedSelf = self<TLYaoYaoXingAlert>();
    if (auto listener = delegate.lock())
        listener->yaoYaoXingAlertButtonClickType(*this, alertBtnClickType);
}

void TLYaoYaoXingAlert::jumpBtnCountDownTime(const Ref<UIButton>& button)
{
    jumpButton = button;
    // A missing time reads as none left; only an empty text starts no countdown.
    auto found = alertInfoDict.is_object() ? alertInfoDict.find("aviliableTime") : alertInfoDict.end();
    bool isMissing = !alertInfoDict.is_object() || found == alertInfoDict.end() || found->is_null();
    auto text = JsonField::plainDescription(alertInfoDict, "aviliableTime");
    if (!isMissing && text.empty())
        return;
    // The reply counts in milliseconds and the rest of a second is cut off: "90500" gives 90, and
    // the first title reads 01:30.
    validTime = isMissing ? 0 : CouponSupport::integerValue(text) / 1000;
    WeakRef<TLYaoYaoXingAlert> weakSelf = self<TLYaoYaoXingAlert>();
    // The timer holds the dialog weakly and stops once the dialog has gone.
    _countdown = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->updateJumpBtn();
    });
    couponValidTime = _countdown;
    // Fires once by hand so that the time appears at once and not after the first second. With no
    // time left, this tick disables the button and clears _countdown, which is why the field is
    // tested again before the timer is scheduled.
    _countdown->fire();
    if (_countdown)
        NSRunLoop::mainRunLoop().addTimer(_countdown, RunLoopMode::Common);
}

// One tick: shows the time left and then takes a second off. A value of 1 shows 00:01, and the
// tick after it finds 0, marks the button as timed out, disables it and stops the timer.
void TLYaoYaoXingAlert::updateJumpBtn()
{
    if (!jumpButton)
        return;
    if (validTime < 1) {
        jumpButton->setTitle("登录领券(已超时)", UIControlState::Normal);
        jumpButton->setEnabled(false);
        stopCountdown();
        return;
    }
    jumpButton->setTitle(
        "登录领券(" + twoDigits(validTime / 60) + ":" + twoDigits(validTime % 60) + ")", UIControlState::Normal);
    --validTime;
}

void TLYaoYaoXingAlert::enterBackground()
{
    // Moving the firing date far ahead pauses the timer without invalidating it, so
    // enterForeground can carry on with the same one.
    if (_countdown)
        _countdown->setFireDate(prizeDialogDistantFuture);
}

// Takes the time spent in the background off the countdown. With 100 seconds left and 30 away, 70
// remain: the title shows 01:10 at once and the next tick comes a second later. gBackgroundSeconds
// has to be up to date before this runs.
void TLYaoYaoXingAlert::enterForeground()
{
    if (!_countdown)
        return;
    validTime -= static_cast<std::int64_t>(gBackgroundSeconds);
    // The time ran out while the app was away; 0 makes updateJumpBtn show the timeout title and
    // disable the button.
    if (validTime < 0) {
        validTime = 0;
        updateJumpBtn();
        stopCountdown();
        return;
    }
    // A tick now, and the paused schedule goes on a second later.
    _countdown->fire();
    // Firing by hand does not move a repeating timer's schedule, which still lies in the far
    // future, so the date is set anew. The test is needed because a tick at 0 has just stopped the
    // timer.
    if (_countdown)
        _countdown->setFireDate(Clock::now() + 1);
}

Ref<UIView> TLYaoYaoXingAlert::hitTest(CGPoint point, const UIEvent* event)
{
    // The usual search gives nothing for a point outside the dialog's bounds, and that is where
    // the subviews are asked one by one.
    auto hit = UIView::hitTest(point, event);
    if (hit && hit->userInteractionEnabled)
        return hit;
    // The close button sticks out of the dialog: its subviews are asked with the point in their own space.
    Ref<UIView> last;
    for (auto& subview : subviews()) {
        // For the close button at (227, -15), the point (240, -5) above the dialog becomes (13,
        // 10) and so hits it.
        last = subview->hitTest(convertPointToView(point, subview), event);
        if (last && last->userInteractionEnabled)
            return last;
    }
    return last;
}
