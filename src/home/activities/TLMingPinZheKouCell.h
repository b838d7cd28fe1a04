#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class TLBImageView;
class UIButton;
class UIImageView;
class UILabel;

// The row of one brand activity on the brand-sale pages: the activity's banner over the full width, a yellow
// countdown tag and a red promotion tag over its top left corner, a band with the name on the left and a red
// text on the right, and a grey gap to the next row. The page owns the countdown: it hands the current text
// when it fills the row and retitles `timerBtn` every second. Main thread.
class TLMingPinZheKouCell : public UITableViewCell {
    TULO_OBJECT(TLMingPinZheKouCell, UITableViewCell)
public:
    static constexpr long backgroundTag = 1014;
    static constexpr long longLabelTag = 20141015;
    // The promotion tag shows at most this many UTF-16 units, never half a character.
    static constexpr size_t tagLength = 5;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the row with an activity and the countdown text of the moment.
    void initMingPinZheKouMDict(const Json& item, const std::string& time);

    // The banner height for an activity on a screen of the given width: from its "lengthAndWidth" ("w,h" in
    // pixels) when that gives a positive, finite height, else width × 10 / 32. The row is 45 points taller.
    static double pictureHeight(const Json& item, double screenWidth);

    Json mingPinZheKouMDict;
    Ref<TLBImageView> bgImageView;
    Ref<UIButton> timerBtn;
    Ref<UIButton> cuXiaoYuBtn;
    Ref<UILabel> nameLable;
    Ref<UILabel> huiBgLable;
    Ref<UIImageView> line;
};
