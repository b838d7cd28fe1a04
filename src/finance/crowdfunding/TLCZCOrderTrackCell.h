#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMZCOrderTrackInfoModel;
class UIView;

// One entry of a support order's delivery timeline: a dot on a vertical line, the description (at most five
// lines) and its time; the first, newest entry in green. Main thread.
class TLCZCOrderTrackCell : public SBTableViewCell {
    TULO_OBJECT(TLCZCOrderTrackCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills and lays out the row.
    void setCellContent(const TLMZCOrderTrackInfoModel& entry, bool isFirst);
    // The row's height in points: the cut description's height plus 56.
    static double getCellHight(const TLMZCOrderTrackInfoModel& entry);

    Ref<UIView> viewDot;
    Ref<TLBLabel> labVerticalLine;
    Ref<TLBLabel> labHistoryInfo;
    Ref<TLBLabel> labHistoryTime;
};
