#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class UIImageView;
class UILabel;

// The "账户安全" row: the title, "安全等级:" and, while a user is logged in, the level "低", "中" or "高" (orange) for
// the security level 1, 2 or 3; an arrow at the right.
class TLFZhangHuAnQuanCell : public SBTableViewCell {
    TULO_OBJECT(TLFZhangHuAnQuanCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initCell();
    // Sets the texts, the level and the frames; any other level, or no login, leaves the level as it was.
    void refreshCell();

    // The level text of the logged-in user's security level; empty without a login or for another level.
    static std::string levelText();

    Ref<UILabel> labTitle;
    Ref<UILabel> labDesc;
    Ref<UILabel> labDengJi;
    Ref<UIImageView> imgvJianTou;
};
