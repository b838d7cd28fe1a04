#pragma once

#include "src/promotions/groupbuy/TLFTGSYBaseCell.h"

#include "platform/core/Value.h"

class TLFBigSmall3Templet;

// The channel's promotions floor: one big and two small pictures; empty places (no picture in the floor) take
// no taps.
class TLGroupSYActiveCell : public TLFTGSYBaseCell {
    TULO_OBJECT(TLGroupSYActiveCell, TLFTGSYBaseCell)
public:
    static double getCellHeight();
    void initSubviews() override;
    void setModel(const TLFTGSYCellModel& model) override;
    void pictureClicked(long long index);

    Ref<TLFBigSmall3Templet> templetView;
    // A picture item or an empty text per place, in the order of the pictures.
    std::vector<Value> maryListItem;
};
