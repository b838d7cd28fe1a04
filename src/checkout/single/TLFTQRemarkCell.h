#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBTextField;

// The remark row of the single-item fill order: "备注" and a field of up to 15 characters, whose limit the screen,
// as the field's delegate, enforces.
class TLFTQRemarkCell : public UITableViewCell {
    TULO_OBJECT(TLFTQRemarkCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLBTextField> remarkField;
};
