#pragma once

#include "src/promotions/Forward.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCTimer.h"

#include <vector>

class TLFGDBottomDaoJiShiView;

// The red strip of the goods page's bottom bar for goods sold by reservation: what the countdown counts to
// ("距开抢", "距结束", "已结束") over a day, hour, minute and second countdown. Each second it measures the time
// left against the clock; when a phase ends it moves the page's reservation record on and posts
// "PTGDUpdateBottomViewNotiName" so that the page rebuilds its bar. Main thread only.
class TLFGDBottomYuYueQiangGouView : public TLBView, public TLDTimerDelegate {
    TULO_OBJECT(TLFGDBottomYuYueQiangGouView, TLBView)
public:
    static constexpr const char* updateBottomViewNotification = "PTGDUpdateBottomViewNotiName";

    // Stops the tick.
    ~TLFGDBottomYuYueQiangGouView() override;
    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void setModelPTGD(const Ref<TLMPTGDModel>& model) { modelPTGD = model; }
    // Reads the record, shows the phase's title and (for phases 1 and 2) starts the tick; at most one ticks.
    void updateTimer();
    // Starts the tick; the reply time passed is not used.
    void timerBeginWithserverTime(double serverTime);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    Ref<TLMPTGDModel> modelPTGD;
    Ref<TLMPTGDReserveInfo> modelReserveInfo;
    Ref<TLCTimer> timerYuYueQiangGou;
    Ref<TLBLabel> labTitle;
    Ref<TLFGDBottomDaoJiShiView> viewTimer;

private:
    void setupMainViews();
    void stopTimer();
};
