#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// Decides whether a segment of a segment view may be selected.
class TLDSegmentDeletate {
public:
    virtual ~TLDSegmentDeletate() = default;
    // True lets the selection move to the index.
    virtual bool segementViewDidSelect(TLFSegmentView&, long index) = 0;
};

// A row of equal segments with the pill images at its ends (the order list's title). A segment stands for its
// title's place in the array given, and is the button tagged 20160717 + that place; empty titles are skipped and
// leave a gap. The selection moves only when the delegate (held weakly) agrees. Main thread only.
class TLFSegmentView : public UIView {
    TULO_OBJECT(TLFSegmentView, UIView)
public:
    static constexpr long long segmentTagBase = 20160717;

    TLFSegmentView();
    ~TLFSegmentView() override;

    void initWithFrame(const CGRect& frame, const std::vector<std::string>& titles);
    void initVariables();
    // Nothing for an empty array.
    void initMainViewsWithTitiles(const std::vector<std::string>& titles);

    // Records the index and, when a segment stands for it, shows that segment alone selected; no delegate.
    void setSelectedIndex(long index);
    long selectedIndex() const { return _selectedIndex; }
    // Selects from code as a tap does, asking the delegate.
    void selectAdIndex(long index);
    void btnClickedSegement(UIControl& button);

    void setDelegateSegement(const WeakRef<TLDSegmentDeletate>& delegate) { delegateSegement = delegate; }
    WeakRef<TLDSegmentDeletate> delegateSegement;
    std::vector<Ref<UIButton>> maryButtons;

private:
    Ref<UIButton> buttonForIndex(long index) const;

    long _selectedIndex { 0 };
};
