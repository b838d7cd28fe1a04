#pragma once

#include "src/promotions/groupbuy/TLFTGSYBaseCell.h"

class TLCLoopPageScrollView;
class TLMFocusPhotoListItem;

// The channel's banner floor: a looping page of the banners' pictures; a tapped banner opens its page.
class TLGroupSYShouJiaoCell : public TLFTGSYBaseCell {
    TULO_OBJECT(TLGroupSYShouJiaoCell, TLFTGSYBaseCell)
public:
    static double getCellHeight();
    void initSubviews() override;
    void setModel(const TLFTGSYCellModel& model) override;
    void bannerClicked(long index);

    Ref<TLCLoopPageScrollView> loopView;
    std::vector<Ref<TLMFocusPhotoListItem>> aryBanners;
};
