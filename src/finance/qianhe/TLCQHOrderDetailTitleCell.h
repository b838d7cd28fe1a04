#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;

// The heading of sections 2 to 4 of the QianHe order detail, chosen by the index path the screen sets first. Main
// thread.
class TLCQHOrderDetailTitleCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailTitleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void changeTitle();

    Ref<TLBLabel> labInvestTop;
};
