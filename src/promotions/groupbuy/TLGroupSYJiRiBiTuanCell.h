#pragma once

#include "src/promotions/groupbuy/TLFTGSYBaseCell.h"

class TLFTGSYGoodsCarousel;

// The channel's "今日必团" floor: a carousel of at most six goods cards; a tapped card opens its goods.
class TLGroupSYJiRiBiTuanCell : public TLFTGSYBaseCell {
    TULO_OBJECT(TLGroupSYJiRiBiTuanCell, TLFTGSYBaseCell)
public:
    static constexpr size_t maxGoods = 6;

    // Higher on the 736-point screen.
    static double getCellHeight();
    void initSubviews() override;
    void setModel(const TLFTGSYCellModel& model) override;
    void goodsClicked(long index, const std::string& itemId);

    Ref<TLFTGSYGoodsCarousel> goodsCarouselView;
};
