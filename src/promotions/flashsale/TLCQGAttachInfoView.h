#pragma once

#include "src/product/GoodsSummarySupport.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"
#include "platform/web/UIWebView.h"

#include <functional>

class SBRequest;
class TLBButton;
class TLCQGBaseWebView;
class TLMQGDetailGoodsInfoData;

// The graphic details below the rush-buy goods page: four tabs ("商品介绍", "规格参数", "包装清单", "售后服务")
// over one page each, filled from one goods summary request, a back-to-top button, and a pull-down that returns
// to the goods page. The pages show the server's HTML without a base URL and with no script bridge; a tapped link
// goes nowhere. Main thread.
class TLCQGAttachInfoView : public TLBView, public UIWebViewDelegate, public UIScrollViewDelegate {
    TULO_OBJECT(TLCQGAttachInfoView, TLBView)
public:
    // Points a page is pulled down to go back to the goods page.
    static constexpr double pullBackDistance = 80;

    // Builds the tabs and the button and sends the summary request at once.
    static Ref<TLCQGAttachInfoView> qgAttachInfoViewWithParams(const Ref<TLMQGDetailGoodsInfoData>& goodsInfo);
    void setupAttachInfoView();
    void setupTop4Menu();
    void setupBack2TopButton();
    // Cancels the request in flight and asks for the shown record's summary.
    void req_WebData_URL();
    // Another SKU's record drops the pages and asks again; the record's own SKU changes nothing.
    void req_WebData_URLWithGoodsInfoData(const Ref<TLMQGDetailGoodsInfoData>& goodsInfo);
    // Builds the first tab's page from the reply held and puts it on top.
    void jiaZaiIntroduceView();
    void clearView();
    void btnClickSelect(UIControl& sender);
    void btnClickBack2Top(UIControl& sender);
    void setBlockScroll2Top(std::function<void()> block) { blockScroll2Top = std::move(block); }
    void setBlockBtnClick2Top(std::function<void()> block) { blockBtnClick2Top = std::move(block); }

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    bool webViewShouldStartLoadWithRequest(
        UIWebView& webView, const NSURLRequest& request, UIWebViewNavigationType navigationType) override;

    Ref<TLMQGDetailGoodsInfoData> modelDetailGoodsInfo;
    Json dictWebData;
    Ref<SBRequest> requestWebData;
    Ref<TLBView> viewTop4Menu;
    Ref<TLBButton> btnBack2Top;
    // They must not hold the page strongly.
    std::function<void()> blockScroll2Top;
    std::function<void()> blockBtnClick2Top;

    // The page of tab 0 to 3 once built, and the one on top.
    Ref<TLCQGBaseWebView> pageAt(int index) const;
    Ref<TLCQGBaseWebView> viewCurrentSelected() const;
    Ref<UIButton> btnCurSelected() const { return _tabs.curTypeBtn; }
    Ref<UIView> viewSelectedIndex() const { return _tabs.selectView; }

private:
    Ref<UIWebView> makePage(int index);

    GoodsSummarySupport::Tabs _tabs;
};
