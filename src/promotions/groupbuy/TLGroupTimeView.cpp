/*
 * Shows a countdown as the difference between remainTime, read from the data, and pastTime, which
 * grows by one a second. One timer redraws and another counts. When the time runs out, updateTimes
 * moves saleState on, stops both timers, writes the state into dataDict and tells the delegate.
 */
#include "src/promotions/groupbuy/TLGroupTimeView.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLGroupTimeView)

namespace {

constexpr long long secondsPerDay = 86400;

}

TLGroupTimeView::~TLGroupTimeView() { stopTimers(); }

// Adds seconds the timers did not count; the next updateTimes takes them into account.
void TLGroupTimeView::dealWithDataSubFromBackGround(long long seconds) { pastTime += seconds; }

void TLGroupTimeView::start()
{
    if (dataDict)
        parserData();
}

void TLGroupTimeView::parserData()
{
    saleState = JsonDescription::intValue(GroupBuySupport::valueFor(*dataDict, "saleState"));
    if (saleState > 1)
        return;
    remainTime = JsonField::longLongValue(*dataDict, saleState != 0 ? "ramainTime" : "toBeginTime");
    if (remainTime < 0)
        remainTime = 0;
    if (remainTime == 0) {
        setText(saleState == 1 ? "在售中" : "尚未开始");
        return;
    }
    // A second pair of timers would make pastTime grow by two a second.
    if (timer || pastTimer)
        return;
    int stateBefore = saleState;
    updateTimes();
    // A first drawing that already ran out waits, like any change of state, for the page's new data.
    if (saleState != stateBefore)
        return;
    WeakRef<TLGroupTimeView> weakSelf = self<TLGroupTimeView>();
    timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateTimes();
    });
    pastTimer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timerHandle();
    });
    // Common mode keeps the countdown ticking while the user scrolls.
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
    NSRunLoop::mainRunLoop().addTimer(pastTimer, RunLoopMode::Common);
}

void TLGroupTimeView::timerHandle() { ++pastTime; }

void TLGroupTimeView::stopTimers()
{
    // The run loop holds a repeating timer until it is invalidated, so dropping the reference
    // alone would not stop it.
    if (timer)
        timer->invalidate();
    if (pastTimer)
        pastTimer->invalidate();
    timer = nullptr;
    pastTimer = nullptr;
}

void TLGroupTimeView::updateTimes()
{
    // Keeps the view alive if the listener releases it during the callback.
    auto protectedSelf = self<TLGroupTimeView>();
    if (pastTime >= remainTime) {
        ++saleState;
        pastTime = 0;
        // Stopped before the listener is told, so a start() from there does not find old timers
        // and return early.
        stopTimers();
        if (dataDict)
            (*dataDict)["saleState"] = std::to_string(saleState);
        if (auto listener = delegate.lock())
            listener->didGroupStateChanged();
    }
    long long rest = remainTime - pastTime;
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    long long days = rest / secondsPerDay;
    long long hours = (rest % secondsPerDay) / 3600;
    long long minutes = (rest % 3600) / 60;
    long long seconds = rest % 60;
    // Whole days are compared, so the short text begins at exactly 259200 seconds; one second less
    // shows 2 days and the clock.
    if (saleState == 1 && days > 2) {
        setText("剩余3天以上");
        return;
    }
    setText(std::string(saleState == 0 ? "距离开团：" : "剩余") + std::to_string(days) + "天"
        + GroupBuySupport::twoDigits(hours) + ":" + GroupBuySupport::twoDigits(minutes) + ":"
        + GroupBuySupport::twoDigits(seconds));
}
