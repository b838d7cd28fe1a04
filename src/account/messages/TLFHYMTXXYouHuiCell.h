#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMHYMTXXYouHuiListModel;

// A promotion message as a card: title, text and a "查看详情" line.
class TLFHYMTXXYouHuiCell : public SBTableViewCell {
    TULO_OBJECT(TLFHYMTXXYouHuiCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFHYMTXXYouHuiCell";
    static constexpr double rowHeight = 114;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMHYMTXXYouHuiListModel>& message);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labBody;
};
