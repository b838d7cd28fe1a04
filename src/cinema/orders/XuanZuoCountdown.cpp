/*
 * Counts seconds down and reports through two callbacks, one for the text and one for expiry. Each
 * step goes through tick(), and the two modes differ in what follows zero: one drops its timer,
 * the other keeps it. In the real countdown and on resuming, a step runs at once, so the count is
 * first raised by one to make up for it. A pause drops the timer and leaves the count alone; the
 * time away is subtracted on resuming.
 */
#include "src/cinema/orders/XuanZuoCountdown.h"

#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <cmath>
#include <cstdio>
#include <utility>

TULO_REGISTER_CLASS(XuanZuoCountdown)

namespace {

// tick() takes exactly one off the count, so this interval has to stay one second.
constexpr double tickSeconds = 1.0;

}

// The run loop keeps a repeating timer alive on its own, so it must be invalidated here or it
// would go on firing with nothing to count.
XuanZuoCountdown::~XuanZuoCountdown() { dropTimer(); }

void XuanZuoCountdown::start(std::int64_t time, bool isTrueDaoJishi, ShowBlock show, ExpiredBlock expired)
{
    dropTimer();
    _show = std::move(show);
    _expired = std::move(expired);
    if (isTrueDaoJishi) {
        // showLastTime() subtracts before it shows: 90 becomes 91, then 90, and "1分30秒" appears at
        // once. With 0 the first step ends the count and no timer is made.
        timeCount = time + 1;
        if (showLastTime())
            createTimer();
        return;
    }
    // No step runs here, so the first text comes a second later: 90 shows first as 89.
    timeCount = time;
    WeakRef<XuanZuoCountdown> weakSelf = self<XuanZuoCountdown>();
    daojishiTimer = NSTimer::scheduledTimerWithTimeInterval(tickSeconds, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showLastTimeNull();
    });
}

void XuanZuoCountdown::createTimer()
{
    // Weak, because the countdown holds the timer and the timer holds this block; a strong
    // reference would keep all three alive until the timer is invalidated.
    WeakRef<XuanZuoCountdown> weakSelf = self<XuanZuoCountdown>();
    daojishiTimer = NSTimer::timerWithTimeInterval(tickSeconds, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showLastTime();
    });
    NSRunLoop::mainRunLoop().addTimer(daojishiTimer, RunLoopMode::Common);
}

void XuanZuoCountdown::dropTimer()
{
    if (daojishiTimer)
        daojishiTimer->invalidate();
    daojishiTimer = nullptr;
}

bool XuanZuoCountdown::tick()
{
    // The text uses the lowered count but stops at zero: old 2 shows 1 and goes on, old 1 shows 0
    // and ends, old 0 stores -1 and still shows 0.
    std::int64_t old = timeCount;
    timeCount = old - 1;
    if (_show)
        _show("剩余支付时间" + (old < 1 ? std::string("0秒") : getTime(old - 1)));
    return timeCount > 0;
}

bool XuanZuoCountdown::showLastTime()
{
    // A callback may release the last outside reference to this countdown; this one keeps its
    // members valid until the method returns.
    auto protectedSelf = self<XuanZuoCountdown>();
    if (tick())
        return true;
    // Dropped before expiry is told, so the callback finds no running timer, and a startTimer()
    // from there returns because the count is below 1.
    dropTimer();
    if (_expired)
        _expired();
    return false;
}

bool XuanZuoCountdown::showLastTimeNull()
{
    auto protectedSelf = self<XuanZuoCountdown>();
    if (tick())
        return true;
    // This mode keeps its timer: every later tick tells zero again until the owner stops it.
    if (_expired)
        _expired();
    return false;
}

void XuanZuoCountdown::stopTimer()
{
    dropTimer();
    stopDate = Clock::now();
}

void XuanZuoCountdown::startTimer()
{
    // Resuming while the timer runs would subtract the pause again and add a second timer.
    if (daojishiTimer && daojishiTimer->isValid())
        return;
    // A finished count is not resumed, so expiry is not told again from here.
    if (timeCount < 1)
        return;
    // A clock set back during the pause would give a negative time; it counts as none.
    double elapsed = stopDate ? std::max(0.0, Clock::now() - *stopDate) : 0.0;
    // Rounds the time away up. With 100 left and 10.2 seconds away this gives 100 - 11 + 1 = 90,
    // and the step below shows 89. With 5 left and 8 away it gives -2, so that step shows zero and
    // tells expiry.
    timeCount = timeCount - static_cast<std::int64_t>(std::ceil(elapsed)) + 1;
    // A resumed count always runs as the real countdown, whatever its start mode.
    if (showLastTime())
        createTimer();
}

// Smaller units stay even when zero: 3600 gives "1时0分0秒", 90061 gives "1天1时1分1秒". tick() passes no
// negative value.
std::string XuanZuoCountdown::getTime(std::int64_t seconds)
{
    long second = static_cast<long>(seconds % 60);
    long minute = static_cast<long>((seconds / 60) % 60);
    long hour = static_cast<long>((seconds / 3600) % 24);
    long day = static_cast<long>(seconds / 86400);
    char text[96];
    if (seconds < 60)
        std::snprintf(text, sizeof text, "%ld秒", second);
    else if (seconds < 3600)
        std::snprintf(text, sizeof text, "%ld分%ld秒", static_cast<long>(seconds / 60), second);
    else if (seconds < 86400)
        std::snprintf(text, sizeof text, "%ld时%ld分%ld秒", static_cast<long>(seconds / 3600), minute, second);
    else
        std::snprintf(text, sizeof text, "%ld天%ld时%ld分%ld秒", day, hour, minute, second);
    return text;
}

double XuanZuoCountdown::screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<TLBLabel> XuanZuoCountdown::lineLabel(double y, const std::string& text, NSTextAlignment alignment)
{
    return TLBLabel::getWithFrame(
        CGRectMake(0, y, screenWidth(), 15), text, UIColor::blackColor(), UIFont::systemFontOfSize(13), alignment);
}

Ref<UIImageView> XuanZuoCountdown::background(const Ref<UIImage>& image)
{
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, 0, screenWidth(), 70));
    // The first 160 points from the left and 23 from the top keep their shape while the rest fills
    // the width; without an image the view still takes up its 70 points.
    if (image)
        background->setImage(image->stretchableImageWithLeftCapWidth(160, 23));
    return background;
}
