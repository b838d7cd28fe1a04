#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class UIImageView;

// An information link row of the group-buy goods page: icon, title and arrow; the page sets the icon and title.
class TLTGGoodsDetailZiXunCell : public SBTableViewCell {
    TULO_OBJECT(TLTGGoodsDetailZiXunCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<UIImageView> iconImgV;
    Ref<TLBLabel> ziXunCount;
};
