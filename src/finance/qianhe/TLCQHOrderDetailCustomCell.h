#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMQHOrderDetailModel;

// The caption rows of sections 2 to 4 of the QianHe order detail: a caption and its value, "--" when the value is
// missing; the line is chosen by the index path the screen sets first. Main thread.
class TLCQHOrderDetailCustomCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailCustomCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order);
    // The row height in points of a value measured that high: the height + 5 above 15 points, else 20.
    static double heightForValueHeight(double valueHeight);

    Ref<TLBLabel> labLeft;
    Ref<TLBLabel> labRight;
};
