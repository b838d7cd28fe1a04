#pragma once

#include "src/cart/views/TLCSCHomeCell.h"

// The row of an accessory item of a goods line (row kind 5): the goods row without a tick, the picture 10 points
// further right and a plain, fixed count.
class TLCSCHomeDaPeiCell : public TLCSCHomeCell {
    TULO_OBJECT(TLCSCHomeDaPeiCell, TLCSCHomeCell)
public:
    static std::string identifier() { return "TLCSCHomeDaPeiCell"; }
    static Ref<TLCSCHomeDaPeiCell> scHomeDaPeiCellInTableView(UITableView& tableView);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void modifySubViews();
};
