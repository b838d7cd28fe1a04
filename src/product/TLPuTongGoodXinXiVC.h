#pragma once

#include "src/product/Forward.h"
#include "src/product/GoodsSummarySupport.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/web/UIWebView.h"

#include <cstdint>
#include <optional>
#include <string>

// "商品信息": the goods details as a screen of their own, pushed by the rush-buy and group-buy goods pages: the
// header of picture, name and price from the opener's goods dictionary, the promotion words, four tabs and the
// HTML text of the chosen tab, in one table. Main thread.
class TLPuTongGoodXinXiVC : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(TLPuTongGoodXinXiVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initNecessaryViews();
    void btnClickBack(UIControl& sender);
    void post_productSummaryInfo_URL();
    void req_ProductSummaryInfo_URL(const Json& params);
    // Builds the table once.
    void initTableView();
    Ref<UIView> creatAdView();
    void typeBtnClicked(UIControl& sender);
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

    const Ref<UIWebView>& curWebView() const { return _tabs.curWebView; }
    Ref<UIWebView> webViewAt(int index) const { return _tabs.webViews[static_cast<size_t>(index)]; }
    std::int64_t typeBtnWidth() const { return _typeBtnWidth; }

    Ref<UITableView> _tableView;
    std::string goodMingChengStr;
    std::string goodJiaGe;
    std::string goodPicUrl;
    std::string goodCuXiaoYu;
    bool _isAutoScrollTableView { true };
    float topHeight { 0 };
    float adHeight { -1 };
    // The opener's goods dictionary: "skuName", "skuPriceDesc", "skuGrouponPriceDesc", "ad", "skuThumbImgUrl".
    Json dataDict;
    std::optional<std::string> goodsNo;
    std::optional<std::string> curSkuId;
    Json dataDictDetail;
    // Non-empty for a group-buy product.
    std::string strIsTuanGou;
    std::string strImagUrl;
    // A reservation price text; "非预约" means none.
    std::string strIsYuYuePrice;
    Ref<SBRequest> reqProductSummaryInfo;

private:
    void initVariable();
    GoodsSummarySupport::Header header() const;
    double promotionRowHeight();
    Ref<UIWebView> makeTabView(int index);
    void buildRow(UIView& content, long section);

    GoodsSummarySupport::Tabs _tabs;
    std::int64_t _typeBtnWidth { 0 };
    Ref<UIView> _webBgView;
};
