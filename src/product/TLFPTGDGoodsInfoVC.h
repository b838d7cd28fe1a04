#pragma once

#include "src/product/Forward.h"
#include "src/product/GoodsSummarySupport.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/web/UIWebView.h"

#include <optional>
#include <string>

// The details page beside the goods page: a header of picture, name and price, the promotion words, four tabs
// and the HTML text of the chosen tab, in one table. Scrolling the table up pins it with the tab bar at the top;
// the HTML view then scrolls, and pulling it down frees the table. The goods page sets the inputs after every
// inventory reply and sends the request. Main thread.
class TLFPTGDGoodsInfoVC : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLFPTGDGoodsInfoVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void post_productSummaryInfo_URL();
    void req_ProductSummaryInfo_URL(const Json& params);
    // Builds the table the first time; later calls reload it.
    void initTableView();
    Ref<UIView> creatAdView();
    void typeBtnClicked(UIControl& sender);
    void backToTopClick(UIControl& sender);
    Ref<UIWebView> initIntroduceView();
    Ref<UIWebView> initGuigeView();
    Ref<UIWebView> initBaozhuangView();
    Ref<UIWebView> initShouhouView();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginZooming(UIScrollView& scrollView, UIView* view) override;
    void scrollViewDidEndZooming(UIScrollView& scrollView, UIView* view, double scale) override;
    bool webViewShouldStartLoadWithRequest(UIWebView& webView, const NSURLRequest& request,
        UIWebViewNavigationType navigationType) override;

    // The HTML view of the chosen tab, and the one of each tab once built.
    const Ref<UIWebView>& curWebView() const { return _tabs.curWebView; }
    Ref<UIWebView> webViewAt(int index) const { return _tabs.webViews[static_cast<size_t>(index)]; }
    long long typeBtnWidth() const { return _typeBtnWidth; }

    Ref<TLBTableView> tabvMain_;
    bool _isAutoScrollTableView { true };
    float topHeight { 0 };
    float adHeight { -1 };
    std::optional<std::string> goodsNo;
    std::optional<std::string> curSkuId;
    std::string goodMingChengStr;
    std::string goodJiaGe;
    std::string goodPicUrl;
    std::string goodCuXiaoYu;
    Ref<SBRequest> reqProductSummaryInfo;
    Json dataDictDetail;

private:
    void initVariable();
    GoodsSummarySupport::Header header() const;
    double promotionRowHeight();
    Ref<UIWebView> makeTabView(int index);
    void buildRow(UIView& content, long section);

    GoodsSummarySupport::Tabs _tabs;
    long long _typeBtnWidth { 0 };
    Ref<UIView> _webBgView;
    // The promotion words adHeight was measured for, and the header values topHeight was measured for.
    std::string _measuredCuXiaoYu;
    std::string _measuredTopValues;
};
