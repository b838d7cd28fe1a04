#pragma once

#include "platform/ui/UIControl.h"

#include <string>
#include <vector>

// A row of segments of equal width, each showing its title in a label. A tap on a segment other than the
// selected one selects it and sends ValueChanged; selecting by program sends nothing.
class UISegmentedControl : public UIControl {
    TULO_OBJECT(UISegmentedControl, UIControl)
public:
    static constexpr long noSegment = -1;

    // initWithFrame with a zero frame, then one segment per title.
    virtual void initWithItems(const std::vector<std::string>& titles);

    long numberOfSegments() const { return static_cast<long>(_segments.size()); }
    // The index is clamped to 0 … numberOfSegments.
    void insertSegmentWithTitle(const std::string& title, long index, bool animated = false);
    // Out-of-range indexes change nothing. Removing the selected segment leaves none selected.
    void removeSegmentAtIndex(long index, bool animated = false);
    void removeAllSegments();
    void setTitle(const std::string& title, long index);
    // Empty for an index out of range.
    std::string titleForSegmentAtIndex(long index) const;

    long selectedSegmentIndex() const { return _selectedSegmentIndex; }
    // An index out of range selects no segment (noSegment).
    void setSelectedSegmentIndex(long index);

    // The segment under a point in the control's coordinates; noSegment when none.
    long segmentIndexAtPoint(CGPoint point) const;

    void layoutSubviews() override;

protected:
    void endTrackingWithTouch(UITouch* touch, const UIEvent* event) override;

private:
    std::vector<Ref<UILabel>> _segments;
    long _selectedSegmentIndex { noSegment };
};
