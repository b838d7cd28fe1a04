#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class TLDGLQuickFilterHeaderView;
class TLDGoodsListSortView;
class UIControl;

// The block under the goods list's navigation bar: from top to bottom the promotion picture, the brand banner,
// the sort bar and the quick filter bar, each present only with its data; its height follows what is shown.
class TLFGLHeaderView : public UIView {
    TULO_OBJECT(TLFGLHeaderView, UIView)
public:
    // The tag the list screen finds the quick filter bar by.
    static constexpr long long quickFilterBarTag = 1605122156;

    // Builds the parts; the sort bar's first button is selected at once, so its delegate hears the first sort
    // selection during this call. The delegates are the list screen's, held weakly by the bars.
    void initWithFrame(const CGRect& frame, const Ref<TLDGoodsListSortView>& sortDelegate,
        const Ref<TLDGLQuickFilterHeaderView>& quickFilterDelegate);

    // A non-empty dictionary shows the picture of its "imgUrl", screen width × 95 / 320 high.
    void setDicSalesPromotionInfo(const Json& info);
    // A non-empty list shows the quick filter bar, 42 high.
    void setAryQuickFilterData(const std::vector<Ref<NSObject>>& data);
    // A non-empty dictionary shows the brand banner band (46 high) under the picture; anything else removes it.
    void setDicBrandData(const Json& brand);
    void updateLayout();
    void selectSortBtnWithIndex(long index);

    Ref<TLFGLQuickFilterHeaderView> quickFilterBar() const { return _quickFilterBar; }

    Ref<TLBImageView> imgvSaleProm;
    Ref<TLFGoodsListSortView> viewSort;
    Json dicSalesPromotionInfo;
    Ref<UIControl> brandBackground;
    Ref<TLFBrandBannerView> viewBrand;
    std::function<void()> blockImgvSalePromClicked;
    std::function<void()> blockBrandShopClicked;
    // The tapped brand's link and name, set just before blockBrandShopClicked runs.
    std::string strAppUrl;
    std::string strName;

private:
    void salePromClicked(UIControl& sender);
    void brandClicked(UIControl& sender);

    Ref<TLFGLQuickFilterHeaderView> _quickFilterBar;
};
