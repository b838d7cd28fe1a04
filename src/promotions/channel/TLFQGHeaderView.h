#pragma once

#include "src/promotions/channel/TLFQGTimer.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBLabel;
class TLCTimeLabel;

// The 30-point strip above a rush-buy list's goods: the list's state on the left and, on the right, the countdown
// to the end of a running slot or the start of a coming one, from the page's server time ("3天以上" beyond three
// days). When the countdown passes zero it tells its owner once. Every tick also records its values on the shared
// channel data, which a header made later can show at once. Main thread.
class TLFQGHeaderView : public UIView, public TLFQGTimerDelegate {
    TULO_OBJECT(TLFQGHeaderView, UIView)
public:
    static constexpr double height = 30;
    static constexpr long long threeDaysSeconds = 259200;

    void initWithFrame(const CGRect& frame) override;
    // With needRecordTime the countdown starts with the text the last ticking header showed.
    void initWithFrame(const CGRect& frame, bool needRecordTime);
    // A time state with its target date ("yyyy-MM-dd HH:mm:ss", or a number of seconds) and the server time;
    // restarts the countdown.
    void refreshDataWithTimeState(
        const std::string& timeState, const std::string& starDate, const std::string& serverTime);
    // Lays out the right side for that many seconds left; with needUpdateTime it also writes the countdown.
    void updateRightViewStatusWithDelayEndTime(long long delayEndTime, bool needUpdateTime);
    void callBackPassTime(long long passTime, const std::string& countText) override;

    // Runs once, inside the tick, when the countdown passes zero: with -1 and the elapsed seconds.
    std::function<void(long long, long long)> blockDelayEndTime;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labTimeDes;
    Ref<TLBLabel> labDate;
    Ref<TLCTimeLabel> labelTime;
    Ref<TLFQGTimer> timer;
    std::string strRestTime;
    std::string strStartDate;
    std::string strTimeState;
    std::string strSubTitle;
};
