#pragma once

#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLCTimer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLBView;
class TLMQGDetailGoodsInfoData;
class UIControl;

// The bar along the bottom of the rush-buy goods page and of its SKU sheet: a countdown to the start or the end
// of the sale ("距开始" or "距结束") and the buy button, whose title and state follow the shown entry's sale state
// and the preferred area's stock. It counts on the shared timer, once a second, the time since the entry was
// shown plus what was counted before for that same entry object. Rest times are seconds. Main thread only.
class TLCQGBottomStatusView : public TLBImageView, public TLDTimerDelegate {
    TULO_OBJECT(TLCQGBottomStatusView, TLBImageView)
public:
    static constexpr double barHeight = 53; // Points.
    // The begin time every countdown is registered under; only the time since the registration counts.
    static constexpr const char* fixedBeginTime = "2015-07-20 18:00:00";

    // Stops the timer.
    ~TLCQGBottomStatusView() override;

    // A bar along the bottom of an owner of that size.
    static Ref<TLCQGBottomStatusView> qgBottomStatusViewWithSuperViewSize(CGSize ownerSize);

    // Shows the entry's sale state and (re)starts its countdown; the button stays off until the stock answer.
    void setModelDetailGoodsInfo(const Ref<TLMQGDetailGoodsInfoData>& goodsInfo);
    const Ref<TLMQGDetailGoodsInfoData>& modelDetailGoodsInfo() const { return _modelDetailGoodsInfo; }
    // The area's stock state text: "暂不可送" keeps the button off.
    void setStrKuCun(const std::string& stockState);
    // The area's stock number decides the button while the sale runs; nothing counts as 0.
    void setStrStockNum(const std::optional<std::string>& stockNum);

    void btnClickQG(UIControl& sender);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    void rushBuyStatusIsChangeWithLabelDesc(const std::string& caption, const std::string& title, bool isEnable);
    void rushBuyIsOver();
    void timerStartWithStartTime(const std::string& beginTime, double passTimeSeconds);
    // Made on first use, the bar its delegate.
    const Ref<TLCTimer>& timer();

    // Runs on a tap of the enabled button; it must not hold the bar's owner strongly.
    std::function<void()> blockBtn2QG;
    std::string strKuCun;
    std::optional<std::string> strStockNum;
    // The sale has started: the countdown counts to the end.
    bool isStartQG { false };
    // Seconds of the running countdown, as decimal text.
    std::string strRestTotalTime;

    Ref<TLBView> viewTimeLabel;
    Ref<TLBLabel> labTimeLabel;
    Ref<TLBLabel> labTime;
    Ref<TLBButton> btnQGStatus;

private:
    void setupViews(CGSize ownerSize);
    void showTimeText();
    bool isOnSale() const;

    Ref<TLMQGDetailGoodsInfoData> _modelDetailGoodsInfo;
    Ref<TLCTimer> _timer;
};
