#pragma once

#include "src/ui/controls/TLBView.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <functional>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLMGoodsListItem;
class UIImageView;

// One rush-buy goods: picture with the limited-quantity badge and count, name and rush-buy price.
class TLFProductCell : public UICollectionViewCell {
    TULO_OBJECT(TLFProductCell, UICollectionViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFProductCell";

    void initWithFrame(const CGRect& frame) override;
    // A goods entry (TLMGoodsListItem); anything else leaves the cell as it was.
    void setModel(const Ref<NSObject>& model);

    Ref<TLBImageView> imgvGoods;
    Ref<UIImageView> imgvBadge;
    Ref<TLBLabel> labLimit;
    Ref<TLBLabel> labCount;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;
};

// Three rush-buy goods side by side; a goods reports its index from 0, also a third without goods.
class TLFFloorThreeProductView : public TLBView,
                                 public UICollectionViewDataSource,
                                 public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFFloorThreeProductView, TLBView)
public:
    static constexpr long itemCount = 3;

    void initWithFrame(const CGRect& frame) override;
    void setAryGoodsList(std::vector<Ref<TLMGoodsListItem>> goods);
    void setBlockViewClick(std::function<void(long long)> block) { blockViewClick = std::move(block); }

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

    std::vector<Ref<TLMGoodsListItem>> aryGoodsList;
    std::function<void(long long)> blockViewClick;
    Ref<UICollectionView> collectionView;
};
