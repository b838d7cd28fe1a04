#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// Told of every tap on a two-segment pill.
class TLDSegmentedControl {
public:
    virtual ~TLDSegmentedControl() = default;
    virtual void segmentedControlDidSelectBtnAtIndex(TLCSegmentedControl&, long index) = 0;
};

// A two-segment pill for a navigation bar, drawn with left and right segment images; segment i is the button
// tagged 201606131716 + i. Every tap is reported, also on the selected segment. Main thread only.
class TLCSegmentedControl : public UIView {
    TULO_OBJECT(TLCSegmentedControl, UIView)
public:
    static constexpr long long segmentTagBase = 201606131716;

    TLCSegmentedControl();
    ~TLCSegmentedControl() override;

    // An empty control with a clear background.
    void initWithFrame(const CGRect& frame) override;
    // Builds a segment for each of the first two titles, in place of the old ones.
    void setAryTitle(const std::vector<std::string>& titles);
    const std::vector<std::string>& aryTitle() const { return _aryTitle; }
    // Shows segment i selected and the other not; any other index leaves both unselected. Neither records the
    // index nor tells the delegate.
    void selectBtnAtIndex(long index);
    void btnClicked(UIControl& button);
    long currentSelectIndex() const { return intCurrentIndex_; }

    WeakRef<TLDSegmentedControl> delegate;
    void setDelegate(const WeakRef<TLDSegmentedControl>& listener) { delegate = listener; }

private:
    std::vector<std::string> _aryTitle;
    long intCurrentIndex_ { 0 };
};
