#pragma once

#include "platform/ui/UITableViewCell.h"

// A row of a table turned a quarter counter-clockwise, so that its rows run from left to right: the cell is turned a
// quarter clockwise, upright again on screen. The table frames it as an unturned row; the cell keeps that frame as
// its turned box, so its own bounds are the row's size with the sides swapped (what the platform's frame setter
// does for a turned view) and its content lies upright within the row.
class QuarterTurnCell : public UITableViewCell {
    TULO_OBJECT(QuarterTurnCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setFrame(const CGRect& frame) override;
};
