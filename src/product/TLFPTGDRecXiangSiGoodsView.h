#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <vector>

class TLMBigDataProductInfo;
class UIControl;

// Hears the similar-goods panel.
class TLDPTGDRecXiangSiGoodsView {
public:
    virtual ~TLDPTGDRecXiangSiGoodsView() = default;
    virtual void RecXiangSiGoodsViewDidSelectGoods(const Ref<TLMBigDataProductInfo>& goods) = 0;
    virtual void RecXiangSiGoodsViewDidClickedChangeAddressBtn() = 0;
};

// One similar product: picture, name and price. 80 by 145.
class TLFPTGDRecXiangSiGoodsCell : public UICollectionViewCell {
    TULO_OBJECT(TLFPTGDRecXiangSiGoodsCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleData(const Ref<TLMBigDataProductInfo>& goods);

    Ref<TLBImageView> imgvGoods_;
    Ref<TLBLabel> labGoodsName_;
    Ref<TLBLabel> labPrice_;
};

// The folding strip over the goods page's bottom bar for goods off sale or out of stock: the state, "更改地址"
// and a button that unfolds a sideways list of similar goods in stock. Starts folded with the list hidden.
class TLFPTGDRecXiangSiGoodsView : public UIView,
                                   public UICollectionViewDataSource,
                                   public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFPTGDRecXiangSiGoodsView, UIView)
public:
    // Seconds a fold or unfold takes.
    static constexpr double foldDuration = 0.5;
    // The arrow's turn while folded: a hair short of a half turn, so it always turns back the same way.
    static constexpr double foldedArrowAngle = 3.1414926535923193;

    // Takes its folded frame whatever it is given.
    void initWithFrame(const CGRect& frame) override;
    // 1: no stock in the area (with "更改地址"); 2: off the shelf; other kinds change nothing.
    void setType(long long type);
    // Two or fewer products hide the fold button and keep the list; more replace it.
    void updateDataWithAry(const std::vector<Ref<TLMBigDataProductInfo>>& products);
    void setOpen(bool open);
    void hideBtnKanXiangSi();
    bool isOpen() const { return isOpen_; }

    void btnFoldClicked(UIControl& sender);
    void btnChangeAddressClicked(UIControl& sender);
    void ctrlBgClicked(UIControl& sender);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

    Ref<UIControl> ctrlBg_;
    Ref<UIView> viewMain_;
    Ref<UIView> viewHeader_;
    Ref<TLBLabel> labStateDesc_;
    Ref<TLBButton> btnChangeAddress_;
    Ref<TLBButton> btnFold_;
    Ref<UICollectionView> collectionView_;
    std::vector<Ref<TLMBigDataProductInfo>> aryData_;
    bool isOpen_ { false };
    WeakRef<TLDPTGDRecXiangSiGoodsView> delegate;

private:
    CGRect foldedFrame() const;
};
