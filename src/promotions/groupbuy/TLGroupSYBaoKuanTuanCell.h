#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <vector>

class SBViewController;
class TLBLabel;
class TLMGoodsListItem;
class TLMTGGoodsDetail;

// One grid row of the channel's hot group-buy goods: a tile per goods with its picture, name and group price; a
// tap opens the goods' group-buy page. Main thread.
class TLGroupSYBaoKuanTuanCell : public SBTableViewCell {
    TULO_OBJECT(TLGroupSYBaoKuanTuanCell, SBTableViewCell)
public:
    // A square picture a column wide over the name and price.
    static double getCellHeight();
    void setModel(const std::vector<Ref<TLMGoodsListItem>>& row);
    // A category page's row: each tile with its remaining-time strip.
    void setGroupModel(const std::vector<Ref<TLMTGGoodsDetail>>& row);
    // The clock's texts of the row's goods, in tile order; extra or missing texts are ignored.
    void updateLableDates(const std::vector<std::string>& texts);
    void tileClick(UIControl& sender);

    WeakRef<SBViewController> rootVc;
    std::string prop27;
    std::vector<Ref<TLMGoodsListItem>> goods;
    std::vector<Ref<TLMTGGoodsDetail>> groupGoods;
    std::vector<Ref<TLBLabel>> dateLabels;

private:
    Ref<UIButton> addTile(size_t index, const std::string& name, const std::string& price);
};
