#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

// What the progress row of the older order detail tells its screen. Both are optional: a delegate that
// leaves one out hears nothing of it.
class TLDDXQ_DingDanBuZhouCellDelegate {
public:
    virtual ~TLDDXQ_DingDanBuZhouCellDelegate() = default;
    // The lower part was tapped: open the order's tracking.
    virtual void enterDingDanGenZong() { }
    // The time to pay has run out: refresh the screen.
    virtual void shuaXinJieMian() { }
};

// The progress row of the older order detail: the order's steps (the first as many lit as have been reached),
// the latest tracking entry with its time and, while an unpaid order's pay window of at most two hours runs,
// a countdown. The countdown follows the platform clock from the moment the reply was filled, so reloads,
// stops by the screen and stays in the background take no time twice and lose none. Its timer holds the cell
// weakly; the cell stops it and leaves the notification centre when it goes. Main thread only.
class TLDDXQ_DingDanBuZhouCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_DingDanBuZhouCell, UITableViewCell)
public:
    ~TLDDXQ_DingDanBuZhouCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; info and time are the latest tracking entry's; isTimeZero "Y" when the screen knows the
    // pay window has closed (no countdown starts then).
    void dingDanBuZhouCell(double height, const Ref<TLDDXQ_JBXX_HeadInfoModel>& model, const std::string& info,
        const std::string& time, const std::string& isTimeZero);

    void drawBuZhouView();
    void drawStepView();
    // Places the countdown under an entry text that many points high.
    void drawTimeerView(double entryHeight);
    // One countdown tick: shows the time left, or at the end "00" three times, stops and asks for a refresh.
    void updateTimes();
    // The app became active again: a running countdown catches up with the clock.
    void handleNotify();
    void genZongDingDan(TLBButton& sender);

    Ref<NSTimer> shengYuTimer() const { return _shengYuTimer; }
    // The screen stops the countdown by invalidating the timer and setting none.
    void setShengYuTimer(const Ref<NSTimer>& timer) { _shengYuTimer = timer; }

    Ref<UIView> view_Bg;
    Ref<UIView> view_HuiSe;
    Ref<UIImageView> imgv_Shang;
    Ref<UIImageView> imgv_Xia;
    Ref<UIView> view_BuZhouLiuCheng;
    Ref<UIView> view_buZhouLiuChengNeiRong;
    std::string orderHistoryInfo;
    std::string orderHistoryTime;
    Ref<TLDDXQ_JBXX_HeadInfoModel> model_HeadInfo;
    // Seconds left to pay, as of the last configuration or tick.
    long long rPayTime { 0 };
    Ref<TLBLabel> lab_NeiRong;
    Ref<TLBLabel> lab_RiQi;
    Ref<TLBLabel> lab_Hour;
    Ref<TLBLabel> lab_Minute;
    Ref<TLBLabel> lab_Second;
    Ref<TLBLabel> lab_MaoHaoM;
    Ref<TLBLabel> lab_MaoHaoS;
    Ref<UIView> view_Hour;
    Ref<UIView> view_Minute;
    Ref<UIView> view_Second;
    Ref<TLBLabel> lab_ShengYuShiBT;
    // Points: the last configuration's height, 0 when it was not above 0.
    double height_Zong { 0 };
    std::string strTimeZero_;
    WeakRef<TLDDXQ_DingDanBuZhouCellDelegate> delegate;

private:
    // Seconds of the pay window left now on the platform clock.
    long long payTimeLeft() const;
    void startCountdown(double entryHeight);
    void stopCountdown();

    Ref<NSTimer> _shengYuTimer;
    bool _isObservingActivation { false };
};
