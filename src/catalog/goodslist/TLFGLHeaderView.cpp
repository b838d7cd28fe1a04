/*
 * Stacks the parts of the goods list's header and keeps their frames in step as data arrives. The
 * data setters change one part's height, or add and remove the brand band, and then call
 * updateLayout, which places the bars below and sets the view's own height. Taps on the picture
 * and on the brand leave through the two blocks.
 */
#include "src/catalog/goodslist/TLFGLHeaderView.h"

#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/catalog/goodslist/TLFBrandBannerView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterHeaderView.h"
#include "src/catalog/goodslist/TLFGoodsListSortView.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGLHeaderView)

void TLFGLHeaderView::initWithFrame(const CGRect& frame, const Ref<TLDGoodsListSortView>& sortDelegate,
    const Ref<TLDGLQuickFilterHeaderView>& quickFilterDelegate)
{
    UIView::initWithFrame(frame);
    double width = ControlStyle::screenWidth();
    imgvSaleProm = TLBImageView::getWithFrame(CGRectMake(0, 0, width, 0));
    imgvSaleProm->addTarget({ self<TLFGLHeaderView>(), &TLFGLHeaderView::salePromClicked });
    addSubview(imgvSaleProm);

    viewSort = std::make_shared<TLFGoodsListSortView>();
    viewSort->init();
    // Set before the first button is selected below, or the delegate would miss that selection.
    viewSort->delegate = sortDelegate;
    addSubview(viewSort);
    // _quickFilterBar is still null while this selection is reported, so the delegate must not
    // call anything on this view that ends in updateLayout, which dereferences the bar.
    viewSort->selectBtnWithIndex(0);

    _quickFilterBar = std::make_shared<TLFGLQuickFilterHeaderView>();
    _quickFilterBar->initWithFrame(CGRectMake(0, 0, width, 0));
    _quickFilterBar->setDelegate(quickFilterDelegate);
    _quickFilterBar->tag = quickFilterBarTag;
    addSubview(_quickFilterBar);
    updateLayout();
}

void TLFGLHeaderView::setDicSalesPromotionInfo(const Json& info)
{
    dicSalesPromotionInfo = info;
    if (info.is_object() && !info.empty()) {
        imgvSaleProm->setImageURL(JsonField::description(info, "imgUrl"));
        // The height keeps the picture's proportions: 95 at a width of 320, 190 at 640.
        TLBExtension::setHeight(*imgvSaleProm, ControlStyle::screenWidth() * 95 / 320);
    } else {
        TLBExtension::setHeight(*imgvSaleProm, 0);
    }
    updateLayout();
}

void TLFGLHeaderView::setAryQuickFilterData(const std::vector<Ref<NSObject>>& data)
{
    TLBExtension::setHeight(*_quickFilterBar, data.empty() ? 0 : 42);
    _quickFilterBar->setAryFilterData(data);
    updateLayout();
}

void TLFGLHeaderView::setDicBrandData(const Json& brand)
{
    double width = ControlStyle::screenWidth();
    if (brand.is_object() && !brand.empty()) {
        // The band is built for the first brand and reused for later ones. Both the band and the
        // banner send brandClicked, so a tap on the 4 points of band below the 42-point banner
        // counts too.
        if (!brandBackground) {
            brandBackground = std::make_shared<UIControl>();
            brandBackground->initWithFrame(CGRectMake(0, 0, width, 46));
            brandBackground->setBackgroundColor(ControlStyle::listBackground());
            brandBackground->addTarget(
                self<TLFGLHeaderView>(), &TLFGLHeaderView::brandClicked, UIControlEvents::TouchUpInside);
            viewBrand = std::make_shared<TLFBrandBannerView>();
            viewBrand->initWithFrame(CGRectMake(0, 0, width, 42));
            viewBrand->setBackgroundColor(UIColor::whiteColor());
            viewBrand->addTarget(
                self<TLFGLHeaderView>(), &TLFGLHeaderView::brandClicked, UIControlEvents::TouchUpInside);
            brandBackground->addSubview(viewBrand);
            addSubview(brandBackground);
        }
        // The band takes its place from the picture's bottom edge here and not in updateLayout, so
        // the promotion info has to be set before the brand.
        brandBackground->setFrame(CGRectMake(0, TLBExtension::bottom(*imgvSaleProm), width, 46));
        viewBrand->setFrame(CGRectMake(0, 0, width, 42));
        viewBrand->setDicBrandData(brand);
    } else if (brandBackground) {
        viewBrand->removeFromSuperview();
        brandBackground->removeFromSuperview();
        // Once brandBackground is empty, updateLayout hangs the sort bar directly under the
        // picture again.
        viewBrand.reset();
        brandBackground.reset();
    }
    updateLayout();
}

// Works from top to bottom, as each step uses the bottom edge of the part above. A picture 95 high
// and a band 46 high put the sort bar at 141; without a band it sits at 95.
void TLFGLHeaderView::updateLayout()
{
    TLBExtension::setOriginY(
        *viewSort, brandBackground ? TLBExtension::bottom(*brandBackground) : TLBExtension::bottom(*imgvSaleProm));
    TLBExtension::setOriginY(*_quickFilterBar, TLBExtension::bottom(*viewSort));
    TLBExtension::setHeight(*this, TLBExtension::bottom(*_quickFilterBar));
}

void TLFGLHeaderView::selectSortBtnWithIndex(long index) { viewSort->selectBtnWithIndex(index); }

void TLFGLHeaderView::salePromClicked(UIControl&)
{
    // Keeps the view alive to the end of the method, even if the block lets go of the last other
    // reference.
    auto protectedSelf = self<TLFGLHeaderView>();
    if (blockImgvSalePromClicked)
        blockImgvSalePromClicked();
}

void TLFGLHeaderView::brandClicked(UIControl&)
{
    auto protectedSelf = self<TLFGLHeaderView>();
    if (!viewBrand)
        return;
    strAppUrl = viewBrand->appUrl;
    strName = viewBrand->name;
    if (blockBrandShopClicked)
        blockBrandShopClicked();
}
