#pragma once

#include "src/promotions/groupbuy/TLFTGSYBaseCell.h"

#include <string>
#include <vector>

class TLFTGSYBaoKuanTuan;

// One grid row of hot group-buy goods: a tile per goods (content goods entries on the channel's floors, category
// goods on its list pages), side by side; a tapped tile is tracked and opens its goods. Main thread.
class TLGroupSYBaoKuanTuanCell : public TLFTGSYBaseCell {
    TULO_OBJECT(TLGroupSYBaoKuanTuanCell, TLFTGSYBaseCell)
public:
    // A column-wide square picture over the texts.
    static double getCellHeight();
    void initSubviews() override;
    // The very row the cell shows already changes nothing; another row replaces every tile.
    void setModel(const TLFTGSYCellModel& model) override;
    // The clock's texts of the row's goods, in tile order; tiles without a text are left alone.
    void updateCellDateWithDateArray(const std::vector<std::string>& texts);
    void tileClick(UIControl& sender);

    std::vector<Ref<NSObject>> aryData;
    std::vector<Ref<TLFTGSYBaoKuanTuan>> tiles;
};
