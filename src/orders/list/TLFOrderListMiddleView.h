#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLHSZOrderListModel;
class TLMobileListModel;
class TLOrderListBaseModel;
class UILabel;

// The goods strip of an order card: a row of goods pictures 72 points apart, or one goods with its name (and for
// a top-up its phone number). Each setter lays the strip out for its model kind. Main thread.
class TLFOrderListMiddleView : public UIView {
    TULO_OBJECT(TLFOrderListMiddleView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    void setOrderNormal(const Ref<TLOrderListBaseModel>& order);
    // A split order: the goods of its last shipment.
    void setOrderChaiDan(const Ref<TLOrderListBaseModel>& order);
    // The goods of the order's last shipping group.
    void setOrderTrash(const Ref<TLHSZOrderListModel>& order);
    void setOrderMobile(const Ref<TLMobileListModel>& order);
    // Gift orders (the gifts' own models, read by key): the last goods with its name; a mystery gift not yet
    // opened shows its description instead, a sent gift its counts.
    void setModelReceiveGift(const Ref<NSObject>& gift);
    void setModelSendGift(const Ref<NSObject>& gift);

    Ref<TLOrderListBaseModel> orderNormal;
    Ref<TLOrderListBaseModel> orderChaiDan;
    Ref<TLHSZOrderListModel> orderTrash;
    Ref<TLMobileListModel> orderMobile;
    Ref<NSObject> modelReceiveGift;
    Ref<NSObject> modelSendGift;
    WeakRef<UIView> viewGoods;
    WeakRef<UILabel> goodsName;
    WeakRef<UILabel> labTele;
    WeakRef<TLBButton> btnPhone;
    Ref<TLBLabel> labTotalNum;
    Ref<TLBLabel> labRemindNum;
    Ref<TLBLabel> labReceivedNum;
    Ref<TLBImageView> imgvSea;

private:
    struct Goods {
        std::string name;
        std::string imageURL;
    };
    // The picture modes: the strip of the goods, and for one goods its name and the overseas tag.
    void showGoods(const std::vector<Goods>& goods, const std::string& orderType);
    // The last goods of a gift order; empty texts when it has none.
    static Goods lastGiftGoods(const NSObject& gift);
};
