#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"

#include <functional>
#include <string>

class NSAttributedString;
class UIControl;

// One goods of the exchange-buy grid: picture, tick, price and name.
class TLCSHuanGouGoodsCell : public UICollectionViewCell {
    TULO_OBJECT(TLCSHuanGouGoodsCell, UICollectionViewCell)
public:
    static std::string identifier() { return "TLCSCouDanGoodsCell"; }

    void initWithFrame(const CGRect& frame) override;
    void initWithCoder(const NSCoder& coder) override;
    void setupSubviews();
    const Ref<TLMSCShopPromHuanGouModel>& modelPromGoods() const { return _modelPromGoods; }
    void setModelPromGoods(const Ref<TLMSCShopPromHuanGouModel>& goods);
    void setupValue();
    void btnSelectGoods(UIControl& sender);

    std::function<void(const Ref<TLMSCShopPromHuanGouModel>& goods, const Ref<TLBButton>& tick)> blockSelectedGoods;

    Ref<TLBButton> btnSelected;
    Ref<TLBImageView> imgViewGoods;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;

private:
    Ref<TLMSCShopPromHuanGouModel> _modelPromGoods;
};

// The exchange-buy sheet of a category promotion: its goods in a grid of three a row, each with a tick, and
// "确定" under a count of ticked goods against the promotion's limit. The ticks live in the promotion record;
// the sheet sends nothing itself. Main thread.
class TLCSCHuanGouView : public TLBImageView, public UICollectionViewDataSource, public UICollectionViewDelegate {
    TULO_OBJECT(TLCSCHuanGouView, TLBImageView)
public:
    static Ref<TLCSCHuanGouView> huangouView(const Ref<TLMSCShopPromAddModel>& promotion);
    void configView();

    const Ref<TLMSCShopPromAddModel>& modelPromAdd() const { return _modelPromAdd; }
    void setModelPromAdd(const Ref<TLMSCShopPromAddModel>& promotion);
    // "已选 n 件/可换购 m 件" with the count's first character in red.
    Ref<NSAttributedString> makeDescWithMaxNum(const std::string& maxNum, const std::string& selectedNum) const;
    void func4Cell(TLCSHuanGouGoodsCell& cell);
    void btnSureClick(UIControl& sender);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

    // Events; an unset block does nothing. Kind 1: the goods cannot be taken (its reason); kind 2: the limit is
    // reached (the limit).
    std::function<void(const std::string& text, long kind)> blockCantSelectToast;
    std::function<void(const Ref<TLMSCShopPromAddModel>& promotion)> blockSure;
    std::function<void(const Ref<TLMSCShopPromHuanGouModel>& goods)> blockProductDetail;

    // Made on first use.
    Ref<TLBCollectionView> collectionContent();
    Ref<TLBView> viewBottom();
    Ref<TLBButton> btnSure;
    Ref<TLBLabel> labDesc;

private:
    void tickTapped(const Ref<TLMSCShopPromHuanGouModel>& goods, const Ref<TLBButton>& tick);

    Ref<TLMSCShopPromAddModel> _modelPromAdd;
    Ref<TLBCollectionView> _collectionContent;
    Ref<TLBView> _viewBottom;
};
