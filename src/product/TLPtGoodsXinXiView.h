#pragma once

#include "src/product/Forward.h"
#include "src/product/GoodsSummarySupport.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"
#include "platform/web/UIWebView.h"

#include <functional>
#include <optional>
#include <string>

// The goods details under the goods table of the goods page's first page: four tabs, their HTML text and a
// "下拉返回商品详情" hint. Pulling the text down 80 points brings the goods table back. The request goes once for
// the life of the view, with the goods number and SKU id it was made with. Main thread.
class TLPtGoodsXinXiView : public UIView, public UIScrollViewDelegate, public UIWebViewDelegate {
    TULO_OBJECT(TLPtGoodsXinXiView, UIView)
public:
    // Points the text is pulled down to bring the goods table back, and to show the hint.
    static constexpr double returnPull = 80;

    void initWithFrame(
        const CGRect& frame, const std::optional<std::string>& productID, const std::optional<std::string>& skuID);
    using UIView::initWithFrame;

    // Sends the request the first time; later calls do nothing.
    void postReqst();
    void post_productSummaryInfo_URL();
    void req_ProductSummaryInfo_URL(const Json& params);
    void initViews();
    Ref<UIWebView> initIntroduceView();
    Ref<UIWebView> initGuigeView();
    Ref<UIWebView> initBaozhuangView();
    Ref<UIWebView> initShouhouView();
    void typeBtnClicked(UIControl& sender);

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    bool webViewShouldStartLoadWithRequest(
        UIWebView& webView, const NSURLRequest& request, UIWebViewNavigationType navigationType) override;

    const Ref<UIWebView>& curWebView() const { return _tabs.curWebView; }
    Ref<UIWebView> webViewAt(int index) const { return _tabs.webViews[static_cast<size_t>(index)]; }
    float typeBtnWidth() const { return static_cast<float>(_tabs.typeBtnWidth); }

    Ref<TLBButton> btnBottom;
    Ref<UIView> viewTviewFooter;
    bool isLoaddata_ { false };
    std::optional<std::string> goodsNo;
    std::optional<std::string> curSkuId;
    // The goods page's return handler, called with nothing.
    std::function<void(const Ref<NSObject>&)> blockXinXi;
    // The goods page's two-screen scroll view this view sits in.
    WeakRef<UIScrollView> endScrollView;
    Json dataDictDetail;
    Ref<SBRequest> reqProductSummaryInfo;

private:
    Ref<UIWebView> makeTabView(int index);
    // Puts the hint's top edge there (points from the view's top); it shows only well below the top.
    void placeHint(double top);

    GoodsSummarySupport::Tabs _tabs;
};
