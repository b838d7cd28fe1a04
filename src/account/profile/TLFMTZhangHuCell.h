#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class UIImageView;
class UILabel;

// A row of the account information page, drawn from its index path and the shared user: the title, the value at
// the right, the avatar in the first row and the security level in the last.
class TLFMTZhangHuCell : public SBTableViewCell {
    TULO_OBJECT(TLFMTZhangHuCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the cell for its index path (set before the call).
    void refreshCell();
    // The value after a successful change of the gender or the birthday; a set birthday loses its arrow.
    void resetSexy(const std::string& text);
    void resetBirthday(const std::string& text);

    // The value of a text field of the user: the text when it is not empty, else the fallback.
    static std::string valueOr(const std::string& text, const std::string& fallback);

    Ref<UILabel> labTitle;
    Ref<UILabel> labDesc;
    Ref<TLBImageView> imgvAvatar;
    Ref<UIImageView> imgvArrow;
};
