#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLMJiFenMingXiModel;
class UILabel;

// A points movement: where the points came from or went, the date, and the signed amount (red for a deduction).
class TLFJiFenMingXiCell : public SBTableViewCell {
    TULO_OBJECT(TLFJiFenMingXiCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "CellDicountID";
    static constexpr double rowHeight = 54;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLMJiFenMingXiModel>& model);

    Ref<TLMJiFenMingXiModel> model;
    Ref<UILabel> labName;
    Ref<UILabel> labDate;
    Ref<UILabel> labScore;
};
