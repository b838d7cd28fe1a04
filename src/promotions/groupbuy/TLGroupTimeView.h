#pragma once

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "platform/ui/UILabel.h"

class NSTimer;

// Told by the countdown label when its count ran out and the sale state moved on.
class GroupStateChangedDelegate {
public:
    virtual ~GroupStateChangedDelegate() = default;
    virtual void didGroupStateChanged() = 0;
};

// A label counting down each second to the start of a group buy ("距离开团：") or to its end ("剩余"). When the
// count runs out it moves the sale state on by one, writes it into the goods data it shares with the page and
// tells its delegate. Both timers hold the label weakly and run in the common modes; the label stops them when
// it goes. Main thread.
class TLGroupTimeView : public UILabel {
    TULO_OBJECT(TLGroupTimeView, UILabel)
public:
    ~TLGroupTimeView() override;

    void setDataDict(const GroupBuySupport::SharedDict& dictionary) { dataDict = dictionary; }
    // Seconds the app spent in the background, counted as passed.
    void dealWithDataSubFromBackGround(long long seconds);
    // Reads the data and starts counting; a count already running goes on. Nothing without data.
    void start();
    void parserData();
    void updateTimes();
    void timerHandle();
    // Stops and drops both timers.
    void stopTimers();
    void setDelegate(const WeakRef<GroupStateChangedDelegate>& newDelegate) { delegate = newDelegate; }

    GroupBuySupport::SharedDict dataDict;
    int saleState { 0 };
    long long remainTime { 0 }; // Seconds.
    long long pastTime { 0 }; // Seconds.
    Ref<NSTimer> timer;
    Ref<NSTimer> pastTimer;
    WeakRef<GroupStateChangedDelegate> delegate;
};
