#include "src/product/TLPtGoodsXinXiView.h"

#include "src/network/SBRequest.h"
#include "src/product/ProductRequestSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(TLPtGoodsXinXiView)

namespace {

constexpr double xinXiReturnSeconds = 0.3;
constexpr double xinXiHintHeight = 30;
// The hint shows while its top edge lies more than this far below the view's top.
constexpr double xinXiHintShownBelow = 24;

}

void TLPtGoodsXinXiView::initWithFrame(
    const CGRect& frame, const std::optional<std::string>& productID, const std::optional<std::string>& skuID)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    goodsNo = productID;
    curSkuId = skuID;
}

void TLPtGoodsXinXiView::postReqst()
{
    if (isLoaddata_)
        return;
    isLoaddata_ = true;
    post_productSummaryInfo_URL();
}

void TLPtGoodsXinXiView::post_productSummaryInfo_URL()
{
    req_ProductSummaryInfo_URL(ProductRequestSupport::goodsParams(goodsNo, curSkuId));
}

void TLPtGoodsXinXiView::req_ProductSummaryInfo_URL(const Json& params)
{
    auto weakSelf = this->weakSelf<TLPtGoodsXinXiView>();
    GoodsSummarySupport::sendSummaryRequest(reqProductSummaryInfo, params, self<UIView>(),
        [weakSelf](TLBaseDataRequest& request, std::optional<Json> reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->reqProductSummaryInfo.get() != &request)
                return;
            if (reply)
                strongSelf->dataDictDetail = std::move(*reply);
            strongSelf->initViews();
            strongSelf->_tabs.webViews[0] = strongSelf->initIntroduceView();
            strongSelf->_tabs.curWebView = strongSelf->_tabs.webViews[0];
        });
}

void TLPtGoodsXinXiView::initViews()
{
    double w = ControlStyle::screenWidth();
    _tabs.build(*this, w, w / GoodsSummarySupport::tabCount,
        TLBControlAction { self<TLPtGoodsXinXiView>(), &TLPtGoodsXinXiView::typeBtnClicked });

    viewTviewFooter = std::make_shared<UIView>();
    viewTviewFooter->initWithFrame(CGRectMake(0, 20, w, xinXiHintHeight));
    viewTviewFooter->setBackgroundColor(UIColor::clearColor());
    btnBottom = TLBButton::getWithFrame(CGRectMake(0, 0, 150, 50));
    btnBottom->setTitle("下拉返回商品详情", UIControlState::Normal);
    btnBottom->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    btnBottom->setTitleColor(ControlStyle::rgbColor(132, 137, 139), UIControlState::Normal);
    btnBottom->setCenter(CGPointMake(w / 2 + 15, 25));
    viewTviewFooter->addSubview(btnBottom);
    auto arrow = TLBImageView::getWithFrame(CGRectMake(w / 2 - 50, 18, 12, 12), UIImage::imageNamed("Details_Btn_Up"));
    arrow->setTransform(CGAffineTransformMakeRotation(std::numbers::pi));
    viewTviewFooter->addSubview(arrow);
    addSubview(viewTviewFooter);
    placeHint(20);
}

void TLPtGoodsXinXiView::placeHint(double top)
{
    if (!viewTviewFooter)
        return;
    bringSubviewToFront(viewTviewFooter);
    viewTviewFooter->setFrame(CGRectMake(0, top, ControlStyle::screenWidth(), xinXiHintHeight));
    viewTviewFooter->setHidden(!(top > xinXiHintShownBelow));
}

Ref<UIWebView> TLPtGoodsXinXiView::makeTabView(int index)
{
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    auto webView = GoodsSummarySupport::makeHTMLView(CGRectMake(0, 39, w, h - 64 - 40 - 53), index, dataDictDetail,
        std::static_pointer_cast<UIWebViewDelegate>(self<TLPtGoodsXinXiView>()),
        std::static_pointer_cast<UIScrollViewDelegate>(self<TLPtGoodsXinXiView>()));
    addSubview(webView);
    return webView;
}

Ref<UIWebView> TLPtGoodsXinXiView::initIntroduceView() { return makeTabView(0); }
Ref<UIWebView> TLPtGoodsXinXiView::initGuigeView() { return makeTabView(1); }
Ref<UIWebView> TLPtGoodsXinXiView::initBaozhuangView() { return makeTabView(2); }
Ref<UIWebView> TLPtGoodsXinXiView::initShouhouView() { return makeTabView(3); }

void TLPtGoodsXinXiView::typeBtnClicked(UIControl& sender)
{
    auto protectedSelf = self<TLPtGoodsXinXiView>();
    _tabs.select(sender, ControlStyle::screenWidth(), [this](int index) { return makeTabView(index); });
}

void TLPtGoodsXinXiView::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto protectedSelf = self<TLPtGoodsXinXiView>();
    placeHint(-10 - scrollView.contentOffset().y);
    auto current = _tabs.curWebView;
    if (!current || current->scrollView()->contentOffset().y > -returnPull)
        return;
    if (auto outer = endScrollView.lock()) {
        UIView::animateWithDuration(xinXiReturnSeconds, [outer] {
            outer->setContentOffset(CGPointMake(0, 0));
            outer->scrollEnabled = false;
        });
    }
    if (blockXinXi)
        blockXinXi(nullptr);
}

bool TLPtGoodsXinXiView::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType navigationType)
{
    return GoodsSummarySupport::allowsHTMLLoad(request, navigationType);
}
