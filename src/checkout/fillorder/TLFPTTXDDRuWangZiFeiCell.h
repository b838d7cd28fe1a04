#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>

class UILabel;

// The first-month fee row of a contract-phone order (55 high): "请选择" in grey until a fee is set.
class TLFPTTXDDRuWangZiFeiCell : public UITableViewCell {
    TULO_OBJECT(TLFPTTXDDRuWangZiFeiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // A non-empty fee text is shown in dark; anything else leaves the label as it is.
    void setupCell(const std::string& fee);
    std::string getDangYueZiFei() const;

    Ref<UILabel> feeLabel;
};
