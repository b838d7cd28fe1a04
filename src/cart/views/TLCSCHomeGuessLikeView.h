#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"

#include <functional>
#include <string>

class UIControl;

// One card of the guess-you-like strip: picture, name on up to two lines, price.
class TLCSCHomeGuessLikeCollectionCell : public UICollectionViewCell {
    TULO_OBJECT(TLCSCHomeGuessLikeCollectionCell, UICollectionViewCell)
public:
    static std::string identifier() { return "guessLikeCollectionCell"; }

    void initWithFrame(const CGRect& frame) override;
    const Ref<TLFSCGuessLikeGoodsModel>& modelGoods() const { return _modelGoods; }
    void setModelGoods(const Ref<TLFSCGuessLikeGoodsModel>& goods);

    Ref<TLBImageView> imgViewGoods;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;

private:
    Ref<TLFSCGuessLikeGoodsModel> _modelGoods;
};

// The cart's guess-you-like strip: a title bar with a fold button over a sideways row of goods cards, 192
// points high unfolded and 47 folded. Main thread.
class TLCSCHomeGuessLikeView : public TLBView, public UICollectionViewDataSource, public UICollectionViewDelegate {
    TULO_OBJECT(TLCSCHomeGuessLikeView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;

    const Ref<TLFSCGuessLikeModel>& modelGuessLike() const { return _modelGuessLike; }
    // Keeps the list, reloads the row and sets the title ("猜你喜欢" unless the list has a name).
    void setModelGuessLike(const Ref<TLFSCGuessLikeModel>& model);
    double fltFooterViewHeight() const { return _fltFooterViewHeight; }
    void setFltFooterViewHeight(double height) { _fltFooterViewHeight = height; }
    // Places the title bar and the row at the bottom of the footer height.
    void adjustGuessLikeSubviewsFrame();
    void showBtnNeed2Hide(bool hidden);
    // NO applies the fold button's state and raises the fold event; YES unfolds a folded strip silently.
    void animation2ShowPromGoodsAuto(bool isAuto);
    void btnClickShowPromGoods(UIControl& sender);
    bool isFolded() const;

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;

    // Events; an unset block does nothing. The position tag is "<box>-<group id>-0_<position from 1>".
    std::function<void(const Ref<TLBButton>& foldButton)> blockShowPromGoods;
    std::function<void(const Ref<TLFSCGuessLikeGoodsModel>& goods, const std::string& positionTag)> blockProdDetail;

    Ref<TLBButton> btnShow;
    Ref<TLBView> viewTitle;
    Ref<UICollectionView> collectionViewOfGoods;
    Ref<TLBLabel> labTitle;

private:
    void applyArrow();

    Ref<TLFSCGuessLikeModel> _modelGuessLike;
    double _fltFooterViewHeight { 0 };
};
