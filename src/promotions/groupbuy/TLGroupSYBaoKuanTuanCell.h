#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <vector>

class SBViewController;
class TLMGoodsListItem;

// One grid row of the channel's hot group-buy goods: a tile per goods with its picture, name and group price; a
// tap opens the goods' group-buy page. Main thread.
class TLGroupSYBaoKuanTuanCell : public SBTableViewCell {
    TULO_OBJECT(TLGroupSYBaoKuanTuanCell, SBTableViewCell)
public:
    // A square picture a column wide over the name and price.
    static double getCellHeight();
    void setModel(const std::vector<Ref<TLMGoodsListItem>>& row);
    void tileClick(UIControl& sender);

    WeakRef<SBViewController> rootVc;
    std::string prop27;
    std::vector<Ref<TLMGoodsListItem>> goods;
};
