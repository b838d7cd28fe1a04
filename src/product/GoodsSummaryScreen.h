#pragma once

#include "src/product/Forward.h"
#include "src/product/GoodsSummarySupport.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/web/UIWebView.h"

#include <cstdint>
#include <optional>
#include <string>

// What the goods details page and the goods information screen share: one table of the goods header, the
// promotion words, the tab bar and the HTML text of the chosen tab, filled from the goods summary request. The
// table pins with the tab bar at the top once scrolled up to it; the HTML view then scrolls, and pulling it down
// frees the table. Each screen says where its table lies, how tall its rows are and whether a reply rebuilds them.
// Main thread.
class GoodsSummaryScreen : public SBViewController, public UIWebViewDelegate {
    TULO_OBJECT(GoodsSummaryScreen, SBViewController)
public:
    void post_productSummaryInfo_URL();
    void req_ProductSummaryInfo_URL(const Json& params);
    // Builds the table after each answer of the request.
    virtual void initTableView() = 0;
    Ref<UIView> creatAdView();
    void typeBtnClicked(UIControl& sender);
    Ref<UIWebView> initIntroduceView();
    Ref<UIWebView> initGuigeView();
    Ref<UIWebView> initBaozhuangView();
    Ref<UIWebView> initShouhouView();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginZooming(UIScrollView& scrollView, UIView* view) override;
    void scrollViewDidEndZooming(UIScrollView& scrollView, UIView* view, double scale) override;
    bool webViewShouldStartLoadWithRequest(
        UIWebView& webView, const NSURLRequest& request, UIWebViewNavigationType navigationType) override;

    // The HTML view of the chosen tab, and the one of each tab once built.
    const Ref<UIWebView>& curWebView() const { return _tabs.curWebView; }
    Ref<UIWebView> webViewAt(int index) const { return _tabs.webViews[static_cast<size_t>(index)]; }
    std::int64_t typeBtnWidth() const { return _typeBtnWidth; }

    std::string goodMingChengStr;
    std::string goodJiaGe;
    std::string goodPicUrl;
    std::string goodCuXiaoYu;
    // False while the introduction is pinched.
    bool _isAutoScrollTableView { true };
    // Height of the header and promotion rows, where the table pins; 0 until measured.
    float topHeight { 0 };
    // Height of the promotion view for the words; -1 until measured.
    float adHeight { -1 };
    std::optional<std::string> goodsNo;
    std::optional<std::string> curSkuId;
    // The reply of the last good answer.
    Json dataDictDetail;
    Ref<SBRequest> reqProductSummaryInfo;

protected:
    enum Section : long {
        headerSection = 0,
        promotionSection = 1,
        tabBarSection = 2,
        webSection = 4,
        sectionCount = 5
    };

    // The screen's table, once built.
    virtual Ref<UITableView> summaryTable() const = 0;
    // Where the request shows its indicator and failure toast; nothing for neither.
    virtual Ref<UIView> indicatorView() { return nullptr; }
    // Points: the web row's height and its HTML views' height.
    virtual double webRowHeight() const = 0;
    virtual double htmlViewHeight() const = 0;
    // Whether every configuration of a row rebuilds it from the values held (else a row keeps what its cell was
    // built with, HTML views included).
    virtual bool rebuildsRows() const = 0;
    // After a scroll event of an HTML view, the hand-over done.
    virtual void htmlViewDidScroll() { }
    // Forgets the measurements made for other header values.
    void resetMeasurementsForCurrentValues();

private:
    GoodsSummarySupport::Header header() const;
    double promotionRowHeight();
    Ref<UIWebView> makeTabView(int index);
    void buildRow(UIView& content, long section);

    GoodsSummarySupport::Tabs _tabs;
    std::int64_t _typeBtnWidth { 0 };
    Ref<UIView> _webBgView;
    // The words adHeight was measured for, and the header values topHeight was measured for.
    std::string _measuredCuXiaoYu;
    std::string _measuredTopValues;
};
