#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

class TLBImageView;
class TLBLabel;
class TLNewHotDealItemBigView;
class UIControl;
class UIImageView;
class UILabel;

// Told when a big hot-deal card is tapped.
class TLNewHotDealItemBigViewDelegate {
public:
    virtual ~TLNewHotDealItemBigViewDelegate() = default;
    virtual void itemChooseForBigView0(TLNewHotDealItemBigView& item) { }
};

// A big goods card of the hot-deals list, one to a row: picture, name, the first promotion's text, the price with
// its whole yuan enlarged, the struck list price and the saving, and up to two badges. Main thread.
class TLNewHotDealItemBigView : public UIView {
    TULO_OBJECT(TLNewHotDealItemBigView, UIView)
public:
    static constexpr long backgroundTag = 200;
    static constexpr long pictureTag = 201;
    static constexpr long nameTag = 202;
    static constexpr long promotionTag = 203;
    static constexpr long priceTag = 204;
    static constexpr long listPriceTag = 205;
    static constexpr long savingTag = 206;
    static constexpr long strikeTag = 207;
    static constexpr long firstBadgeTag = 208;
    static constexpr long secondBadgeTag = 209;

    void initWithFrameProductInfo(const CGRect& frame, const Json& productInfo);
    void updateView();
    void itemTap(UIControl&);

    // The name's height in the card: system 14 wrapped to the screen width − 34, in whole points.
    static double nameHeight(const Json& entry);
    // A name of more than one line and promotions to show: the taller card (296) and row (305).
    static bool isTall(const Json& entry);

    Json dataDict = Json::object();
    WeakRef<TLNewHotDealItemBigViewDelegate> delegate;

private:
    Ref<TLBImageView> _background;
    Ref<TLBImageView> _picture;
    Ref<UILabel> _name;
    Ref<UILabel> _promotion;
    Ref<TLBLabel> _price;
    Ref<UILabel> _listPrice;
    Ref<UILabel> _saving;
    Ref<UIView> _strike;
    Ref<UIImageView> _firstBadge;
    Ref<UIImageView> _secondBadge;
};
