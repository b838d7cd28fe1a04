#pragma once

#include "platform/ui/UILabel.h"

#include <string>
#include <vector>

class NSTimer;
class TLQGListModel;
class TLQGTimerView;

class TLQGTimerViewDelegate {
public:
    virtual ~TLQGTimerViewDelegate() = default;
    // The countdown has reached zero.
    virtual void didRushBuyStateChanged(TLQGTimerView& view) = 0;
};

// A 105 × 14 countdown of six one-digit boxes (hours, minutes, seconds; hours capped at 99) separated by dots,
// counting a model's "delayEndTime" seconds down once a second. Main thread.
class TLQGTimerView : public UILabel {
    TULO_OBJECT(TLQGTimerView, UILabel)
public:
    ~TLQGTimerView() override;

    void initWithFrame(const CGRect& frame) override;
    // Starts counting the model's "delayEndTime" (seconds, negative as 0) from now.
    void setModel(const Ref<TLQGListModel>& model);
    // The six digits shown, for whoever reads the boxes.
    std::string digitsText() const;

    Ref<TLQGListModel> model;
    WeakRef<TLQGTimerViewDelegate> delegate;
    std::vector<Ref<UILabel>> digitLabels;

private:
    void tick();
    void draw();
    void stop();

    long long _secondsLeft { 0 };
    Ref<NSTimer> _timer;
};
