#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMJROneSnatchTraceInfoModel;
class TLMQHOrderTrackStatusHistoriesModel;

// One step of an order's history, drawn as a time line: a dot, a vertical line joining the rows, the step text
// (at most five lines) and its time; the first step is green. Serves QianHe and one-yuan draw orders. Main thread.
class TLCQHOrderTrackCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderTrackCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContentWithDate(const std::string& date, const std::string& desc, bool isFirst);
    // Points.
    static double getCellHight(const Ref<TLMQHOrderTrackStatusHistoriesModel>& step);
    static double getOSCellHight(const Ref<TLMJROneSnatchTraceInfoModel>& step);

    Ref<UIView> viewDot;
    Ref<TLBLabel> labVerticalLine;
    Ref<TLBLabel> labHistoryInfo;
    Ref<TLBLabel> labHistoryTime;

private:
    void initOrderTrackCell();
};
