#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMMTWuLiuListModel;

// One shipping event: "shipped" or "signed for", the goods in a sentence, the time.
class TLFMTWuLiuCell : public SBTableViewCell {
    TULO_OBJECT(TLFMTWuLiuCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFMTWuLiuCell";
    static constexpr double rowHeight = 100;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMMTWuLiuListModel>& event);

    Ref<TLBLabel> labBiaoTi;
    Ref<TLBLabel> labDesc;
    Ref<TLBLabel> labTime;
};
