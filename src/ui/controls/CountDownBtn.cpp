/*
 * Runs a resend countdown on a button made of an inner TLBButton with a label on top. A tap
 * reaches btnClick, which sends the host's action and may call starCountDown; a repeating
 * one-second timer then drives tick until the count runs out and the button is enabled again.
 * countDownSecondsCount is the live state that the timer, the display and the host's corrections
 * share, while _secondsCount keeps the full length for the next round. Set the length before
 * starting.
 */
#include "src/ui/controls/CountDownBtn.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cmath>
#include <string>

TULO_REGISTER_CLASS(CountDownBtn)

namespace {

constexpr double fontSize = 14;
constexpr const char* idleText = "获取验证码";
constexpr const char* againText = "重新获取";
constexpr const char* countSuffix = "秒后重新获取";

}

CountDownBtn::CountDownBtn() = default;

CountDownBtn::~CountDownBtn() { stopTick(); }

void CountDownBtn::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    // The inner button is made with the control's bounds, so its frame can serve below as the
    // frame of the label inside it.
    countDown = TLBButton::getTypeB20WithFrame(
        bounds(), TLBControlAction { self<CountDownBtn>(), &CountDownBtn::btnClick }, std::string());
    addSubview(countDown);
    countDownLbl = TLBLabel::getWithFrame(countDown->frame());
    countDownLbl->setTextAlignment(NSTextAlignment::Center);
    countDownLbl->setFont(UIFont::systemFontOfSize(fontSize));
    countDownLbl->setTextColor(UIColor::whiteColor());
    countDownLbl->setText(idleText);
    countDown->addSubview(countDownLbl);
    // Initialising switches this on again, so a host that wants to start the countdown itself
    // clears it afterwards.
    isAutoCountdown = true;
}

void CountDownBtn::addTarget(const WeakRef<NSObject>& target, UIControlAction action, UIControlEvents events)
{
    // The events must equal touch-up-inside exactly, and before initWithFrame there is no inner
    // button to register with.
    if (events != UIControlEvents::TouchUpInside || !countDown)
        return;
    countDown->addTarget(target, std::move(action), events);
}

void CountDownBtn::btnClick(UIControl&)
{
    // The action may make its target drop the last reference to this button, which is still needed
    // for the lines after it.
    auto protectedSelf = self<CountDownBtn>();
    action.send(*this);
    if (isAutoCountdown)
        starCountDown();
}

void CountDownBtn::setSecondsCount(std::int64_t seconds)
{
    _secondsCount = seconds;
    countDownSecondsCount = seconds;
}

void CountDownBtn::starCountDown(NSObject*)
{
    // Without this, a second start would leave two timers counting down together. The count itself
    // is not reset here: it goes on from what remains.
    stopTick();
    countDown->setEnabled(false);
    showCount();
    WeakRef<CountDownBtn> weakSelf = self<CountDownBtn>();
    _tick = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->tick();
    });
}

void CountDownBtn::remainingTime(std::int64_t seconds)
{
    if (seconds > 0)
        countDownSecondsCount = seconds;
}

void CountDownBtn::endOfCountDown() { countDownSecondsCount = 0; }

bool CountDownBtn::isCounting() const
{
    auto tick = _tick.lock();
    return tick && tick->isValid();
}

void CountDownBtn::tick()
{
    // The last second ends on a tick rather than showing 0. From 3 the label reads 3, 2, 1, and
    // the third tick finishes; a count set to 0 finishes on the next tick.
    if (countDownSecondsCount >= 2) {
        --countDownSecondsCount;
        showCount();
        return;
    }
    auto protectedSelf = self<CountDownBtn>();
    countDown->setEnabled(true);
    // Timer and count are restored before the block runs, so the block may start a new countdown
    // at full length.
    stopTick();
    countDownSecondsCount = _secondsCount;
    countDownLbl->setText(againText);
    countDownLbl->setTextColor(UIColor::whiteColor());
    // Undoes a smaller font left by showCount.
    countDownLbl->setFont(UIFont::systemFontOfSize(fontSize));
    if (endCountDownBlock)
        endCountDownBlock();
}

void CountDownBtn::showCount()
{
    auto number = std::to_string(countDownSecondsCount);
    // Ranges count UTF-16 units: "120" is red over {0, 3}, and the six characters after it are
    // white over {3, 6}.
    auto numberLength = Text::utf16Length(number);
    auto show = [&](double size) {
        countDownLbl->setText(number + countSuffix);
        auto font = UIFont::systemFontOfSize(size);
        countDownLbl->setTextColor(ControlStyle::red(), font, NSRange { 0, numberLength });
        countDownLbl->setTextColor(
            UIColor::whiteColor(), font, NSRange { numberLength, Text::utf16Length(countSuffix) });
    };
    // Each call starts from the full size, so the text can grow again when the number loses a
    // digit.
    show(fontSize);
    // Three digits of seconds with their six characters can outgrow a narrow button: the words shrink to its width,
    // as a label fitted to its width does, rather than losing their end.
    auto room = countDownLbl->bounds().size;
    auto needed = countDownLbl->sizeThatFits(CGSize { 1e6, room.height }).width;
    // Rounds down to half points: with 90 points of room and 100 needed, 14 * 0.9 = 12.6 becomes
    // 12.5. A label without width is left at full size.
    if (needed > room.width && room.width > 0)
        show(std::floor(fontSize * room.width / needed * 2) / 2);
}

void CountDownBtn::stopTick()
{
    // The timer is held weakly here, so resetting the reference alone would not stop it; it has to
    // be invalidated.
    if (auto tick = _tick.lock())
        tick->invalidate();
    _tick.reset();
}
