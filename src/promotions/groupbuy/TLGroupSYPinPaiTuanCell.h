#pragma once

#include "src/promotions/groupbuy/TLFTGSYBaseCell.h"

class GroupAverView;

// The channel's brand-group floor: two rows of three square pictures; a tapped picture opens its page.
class TLGroupSYPinPaiTuanCell : public TLFTGSYBaseCell {
    TULO_OBJECT(TLGroupSYPinPaiTuanCell, TLFTGSYBaseCell)
public:
    static constexpr size_t maxPictures = 6;

    static double getCellHeight();
    void initSubviews() override;
    void setModel(const TLFTGSYCellModel& model) override;

    Ref<GroupAverView> goodsFloorsView;
};
