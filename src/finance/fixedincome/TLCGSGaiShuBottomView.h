#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class TLBButton;
class UIImageView;

// The buy bar of a product overview: the sale state becomes the button's title, colour and availability, and a
// sale about to start ("04") counts down to it from the server's time, opening the button at "00:00:00". The
// countdown restarts only with a server time. Main thread; releasing the bar stops its timer.
class TLCGSGaiShuBottomView : public UIView, public TLDTimerDelegate {
    TULO_OBJECT(TLCGSGaiShuBottomView, UIView)
public:
    ~TLCGSGaiShuBottomView() override;

    void initFooterViewWithTarget(const TLBControlAction& action);
    // The state's look; for "04" with a server time, the countdown from it over `endTime` seconds.
    void setBtnState(
        const std::string& state, const std::string& serverTime, const std::string& format, const std::string& endTime);
    // The state's look alone: no countdown starts, and one already running goes on.
    void setBtnState(const std::string& state);
    static bool isShowFillOrderPage(const std::string& state) { return state == "05"; }
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    Ref<TLBButton> btnTouZi;
    Ref<TLCTimer> timer;
    std::string strEndTime;
    Ref<UIImageView> imgvBackground;

protected:
    // The background picture over the whole bar, the state's button in `buttonFrame` (bold 14, white titles,
    // radius 2) and the timer.
    void initBar(const CGRect& buttonFrame, const TLBControlAction& action);

    struct Look {
        bool enabled;
        const char* title;
    };
    // The state table; a sibling family's bar answers its own, nothing for a state that keeps the bar's look.
    virtual std::optional<Look> lookForState(const std::string& state) const;
    virtual std::string startingTitle(const std::string& rest) const { return "即将开始 " + rest; }
    static constexpr const char* countingState = "04";
};
