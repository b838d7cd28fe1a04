#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;

// A row of the recommended-order drop-down: its title, red with a tick while it is the current choice.
class TLFGoodsListRecomItemCell : public UITableViewCell {
    TULO_OBJECT(TLFGoodsListRecomItemCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setTitle(const std::string& title);
    void setIsSelected(bool isSelected);
    void layoutSubviews() override;

    Ref<UILabel> labTitle;
    Ref<UIImageView> imgvTick;
};
