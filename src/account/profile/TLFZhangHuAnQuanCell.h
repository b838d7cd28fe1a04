#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class UILabel;

// The "账户安全" row: the title, "安全等级:" and, while a user is logged in, the level "低", "中" or "高" (orange) for
// the security level 1, 2 or 3; an arrow at the right.
class TLFZhangHuAnQuanCell : public SBTableViewCell {
    TULO_OBJECT(TLFZhangHuAnQuanCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void refreshCell();

    // The level text of the logged-in user's security level; empty without a login or for another level.
    static std::string levelText();

    Ref<UILabel> labTitle;
    Ref<TLBLabel> labLevel;
};
