#pragma once

#include "src/promotions/channel/TLFQGSYBaseCell.h"

#include <vector>

class TLCLoopPageScrollView;
class TLMFocusPhotoListItem;

// The channel home's banner row: a looping page of the banner floor's pictures; a tapped page opens its item.
class TLQGSYShouJiaoCell : public TLFQGSYBaseCell {
    TULO_OBJECT(TLQGSYShouJiaoCell, TLFQGSYBaseCell)
public:
    static constexpr double heightRatio = 0.28125;

    void initSubviews() override;
    static CGSize getSizeWithModel(const Ref<NSObject>& model);
    void handleModel(const Ref<NSObject>& model) override;
    void scrollViewClicked(long long index);

    Ref<TLCLoopPageScrollView> loopScrollView_;
    std::vector<Ref<TLMFocusPhotoListItem>> aryTemplate;
};
