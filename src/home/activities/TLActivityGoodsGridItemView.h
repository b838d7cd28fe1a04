#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <string>

class TLActivityGoodsGridItemView;
class TLBImageView;
class TLFlagView;
class UIImageView;
class UILabel;

class TLActivityGoodsGridItemViewDelegate {
public:
    virtual ~TLActivityGoodsGridItemViewDelegate() = default;
    // The item's picture was tapped.
    virtual void itemChooseForView(TLActivityGoodsGridItemView& item) = 0;
};

// One goods of an activity's two-column grid: picture, name, activity price, struck list price or the
// mobile-exclusive flag, and up to two promotion icons, in the activity's own colours. Its content runs 50 points
// below the square of its frame.
class TLActivityGoodsGridItemView : public UIView {
    TULO_OBJECT(TLActivityGoodsGridItemView, UIView)
public:
    static constexpr long containerTag = 100;
    static constexpr long nameTag = 101;
    static constexpr long listPriceTag = 102;
    static constexpr long priceTag = 103;
    static constexpr long pictureTag = 104;
    static constexpr long firstIconTag = 105;
    static constexpr long secondIconTag = 106;
    static constexpr long strikeLineTag = 1000;
    static constexpr long flagTag = 2001;

    // Keeps copies of the goods and of the activity's "activityExtendAttr", builds the subviews and fills them.
    void initWithFrameProductInfoInfoColor(const CGRect& frame, const Json& productInfo, const Json& infoColor);
    // Refills every subview from `dataDict` and `colorDictionary`.
    void updateView();
    void itemTap(UIControl& sender);

    // The icon picture of a promotion type; "" for a type without one.
    static std::string iconNameForPromType(long long promType);

    Json dataDict = Json::object();
    Json colorDictionary = Json::object();
    WeakRef<TLActivityGoodsGridItemViewDelegate> delegate;
    std::string productId;
    std::string productName;
    std::string imageUrl;
    std::string skuOriginalPrice;
    std::string promPrice;
    std::string goodsbgColor;
    std::string goodsBorderColorString;
    std::string skuNameColor;
    std::string promPriceColor;
    std::string skuOrgPriceColor;

    Ref<UIView> container;
    Ref<TLBImageView> picture;
    Ref<UILabel> nameLabel;
    Ref<UILabel> priceLabel;
    Ref<UILabel> listPriceLabel;
    Ref<UIView> strikeLine;
    Ref<TLFlagView> flag;
    Ref<UIImageView> firstIcon;
    Ref<UIImageView> secondIcon;
};
