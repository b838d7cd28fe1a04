#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

class TLBImageView;
class TLBLabel;
class TLNewHotDealItemView;
class UIControl;
class UIImageView;
class UILabel;

// Told when a small hot-deal tile is tapped.
class TLHotDealGoodsGridItemViewDelegate {
public:
    virtual ~TLHotDealGoodsGridItemViewDelegate() = default;
    virtual void itemChooseForView(TLNewHotDealItemView& item) { }
};

// A small goods tile of the hot-deals list, two to a row: picture, name, promotion price with its whole yuan
// enlarged, the saving against the list price and up to two promotion badges. Main thread.
class TLNewHotDealItemView : public UIView {
    TULO_OBJECT(TLNewHotDealItemView, UIView)
public:
    static constexpr long backgroundTag = 100;
    static constexpr long pictureTag = 101;
    static constexpr long nameTag = 102;
    static constexpr long priceTag = 103;
    static constexpr long savingTag = 104;
    static constexpr long firstBadgeTag = 105;
    static constexpr long secondBadgeTag = 106;
    static constexpr long savingCaptionTag = 108;

    void initWithFrameProductInfo(const CGRect& frame, const Json& productInfo);
    // Fills the tile from `dataDict` again.
    void updateView();
    void itemTap(UIControl&);

    Json dataDict = Json::object();
    WeakRef<TLHotDealGoodsGridItemViewDelegate> delegate;

private:
    Ref<TLBImageView> _picture;
    Ref<UILabel> _name;
    Ref<TLBLabel> _price;
    Ref<UILabel> _savingCaption;
    Ref<UILabel> _saving;
    Ref<UIImageView> _firstBadge;
    Ref<UIImageView> _secondBadge;
};
