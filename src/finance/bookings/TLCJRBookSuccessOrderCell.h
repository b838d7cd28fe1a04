#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class UIColor;
class UIFont;

// A row of one multi-line text, for the result of a booking.
class TLCJRBookSuccessOrderCell : public SBTableViewCell {
    TULO_OBJECT(TLCJRBookSuccessOrderCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The text in the font and colour, 30 points in from each side, as tall as it wraps plus 20.
    void setLabelTextWith(const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& textColor);

    Ref<TLBLabel> labText;
};
