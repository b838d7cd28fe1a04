#pragma once

#include "src/promotions/channel/TLFQGSYBaseCell.h"

#include <vector>

class TLFFloorThreeProductView;
class TLMGoodsListItem;

// Three goods side by side from a floor with three goods a row, sold-out goods left out; a tapped goods opens its
// rush-buy page.
class TLQGSYThreeProductCell : public TLFQGSYBaseCell {
    TULO_OBJECT(TLQGSYThreeProductCell, TLFQGSYBaseCell)
public:
    void initSubviews() override;
    static CGSize getSizeWithModel(const Ref<NSObject>& model);
    void handleModel(const Ref<NSObject>& model) override;
    void viewClicked(long long index);

    Ref<TLFFloorThreeProductView> threeProductView;
    std::vector<Ref<TLMGoodsListItem>> arrayGoodsList;
};
