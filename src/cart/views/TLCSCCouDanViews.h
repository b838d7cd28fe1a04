#pragma once

#include "src/cart/Forward.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBImageView.h"

#include <functional>
#include <string>

class TLMSCCouDanProductModel;
class UIControl;

// One add-on goods: picture, name (with the "自营" flag for the store's own goods), price, review count and a
// cart button that adds it. Main thread.
class TLCSCCouDanGoodsCell : public SBTableViewCell {
    TULO_OBJECT(TLCSCCouDanGoodsCell, SBTableViewCell)
public:
    static constexpr const char* identifier = "TLCSCCouDanGoodsCell";
    static constexpr double rowHeight = 125;

    // Dequeued from the table or new, showing the goods.
    static Ref<TLCSCCouDanGoodsCell> couDanGoodsCell(UITableView& table, const Ref<TLMSCCouDanProductModel>& goods);
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProduct(const Ref<TLMSCCouDanProductModel>& goods);
    const Ref<TLMSCCouDanProductModel>& modelProduct() const { return _modelProduct; }
    void btnClickAdd(UIControl& sender);
    // "暂无价格" for equal prices not above 0, "￥ " and the lowest price for a price range, else "¥ " and it.
    static std::string priceText(const TLMSCCouDanProductModel& goods);

    std::function<void(const Ref<TLMSCCouDanProductModel>& goods)> blockAdd2ShopCart;
    Ref<TLBImageView> itemBgView;
    Ref<TLBButton> moreBtn;
    WeakRef<UIView> viewSeperateLine;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labReviews;
    Ref<TLFlagView> flagZiYing;
    // Never shown here.
    Ref<UIView> zhangshangFlag;
    Ref<UIView> manjianFlag;
    Ref<UIView> zhijiangFlag;
    Ref<UIView> JNBTFlag;
    Ref<UIView> imagVHaiWaiGou;

private:
    Ref<TLMSCCouDanProductModel> _modelProduct;
};

// The bar under the add-on goods: the promotion's condition and total, its discount line and "去购物车".
class TLCSCCouDanBottomView : public TLBImageView {
    TULO_OBJECT(TLCSCCouDanBottomView, TLBImageView)
public:
    static Ref<TLCSCCouDanBottomView> couDanBottomViewWithFrame(const CGRect& frame);
    void couDanCondition(const std::string& condition, const std::string& amount, const std::string& discount);
    void btnClickSC(UIControl& sender);

    std::function<void()> blockGoSC;
    WeakRef<TLBButton> btnSC;
    WeakRef<TLBLabel> labDescTop;
    WeakRef<TLBLabel> labDescBottom;
};
