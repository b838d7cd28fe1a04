#pragma once

#include "src/promotions/activity/TLRushBuyGoodsEntry.h"

#include "platform/ui/UILabel.h"

#include <array>
#include <functional>
#include <string>

class NSTimer;
class TLBLabel;
class TLNewRushBuyTimeView;
class UIColor;

class NewRushBuyStateChangedDelegate {
public:
    virtual ~NewRushBuyStateChangedDelegate() = default;
    // The view has written its entry's next "rushBuyState"; the owner redraws its rows.
    virtual void didRushBuyStateChanged() = 0;
};

// The live countdown of one rush-buy goods entry: it redraws the time left once a second and, when the time runs
// out, moves the entry to its next state (0 to 1, 1 to 3), writes the state back into the entry as text, counts
// "delayEndTime" from then on and tells its delegate. Styles (`flag`): 3 a text with units, 2 digits for the
// digit tiles of the big rows, 1 digits with end texts for sold-out and ended goods; any other draws nothing.
// Its own text stays empty; the inner label shows the time. Main thread; both timers tick in the common modes.
class TLNewRushBuyTimeView : public UILabel {
    TULO_OBJECT(TLNewRushBuyTimeView, UILabel)
public:
    ~TLNewRushBuyTimeView() override;

    // The inner label with the view's bounds; the font starts as the 14-point system font.
    void initWithFrame(const CGRect& frame) override;
    // Reads the entry and draws; starts the timers unless the entry has ended. Nothing without an entry.
    void start();
    void parserData();
    void updateTimes();
    void timerHandle();
    // Stops and drops both timers.
    void stopTimers();
    // A repeating one-second timer on the main run loop in the common modes, so that it ticks while a table
    // scrolls. The block must reach its owner weakly; the owner invalidates the timer.
    static Ref<NSTimer> secondTimerInCommonModes(std::function<void()> tick);

    RushBuyEntry dataDict;
    int flag { 0 };
    int pastTime { 0 }; // Seconds counted since the current countdown began.
    int saleState { 0 };
    long long remainTime { 0 }; // Seconds of the current countdown, from the moment pastTime was 0.
    Ref<NSTimer> timer;
    Ref<NSTimer> pastTimer;
    Ref<TLBLabel> label;
    WeakRef<NewRushBuyStateChangedDelegate> delegate;
    // Style 1's sold-out and ended text colour; each text has its own default when none is given.
    Ref<UIColor> overStateColor;
    // Told when style 2's digits move along the line (whole days come, go or gain a digit), so that the row's tiles
    // follow them. It must reach the row weakly.
    std::function<void()> onDigitsMoved;

    // The centres of style 2's six digits, in points from the view's left, as its label lays them out; zeros before
    // style 2 first drew.
    std::array<double, 6> digitCentres() const { return _digitCentres; }

private:
    // Moves a finished countdown to the entry's next state, writes it back and tells the delegate.
    void advanceStateWhenDue();
    void drawUnitsText(long long secondsLeft);
    void drawDigitsText(long long secondsLeft, const Ref<UIColor>& prefixColor);

    std::array<double, 6> _digitCentres {};
};
