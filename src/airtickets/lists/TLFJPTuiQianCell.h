#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>

class TLBLabel;

// The row of one change or refund rule: its title over the rule text, which sizes the row.
class TLFJPTuiQianCell : public UITableViewCell {
    TULO_OBJECT(TLFJPTuiQianCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Any number of lines, 10 points apart; the row becomes as high as the text's bottom edge (points).
    void writeContent(const std::string& text);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labContent;
};
