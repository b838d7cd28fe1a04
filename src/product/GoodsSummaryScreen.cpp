/*
 * Shows a product summary as a table of single-row sections: header, promotion, tab bar and web
 * area. The reply to the summary request fills dataDictDetail, from which the HTML views of the
 * tabs are made, and then the table is set up. Row heights and row contents are worked out
 * separately from the same product values, so both must change together. The promotion height is
 * cached beside the text it was measured for. Scrolling is shared between the table and the
 * current HTML view through topHeight and _isAutoScrollTableView.
 */
#include "src/product/GoodsSummaryScreen.h"

#include "src/network/SBRequest.h"
#include "src/product/ProductRequestSupport.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(GoodsSummaryScreen)

void GoodsSummaryScreen::post_productSummaryInfo_URL()
{
    req_ProductSummaryInfo_URL(ProductRequestSupport::goodsParams(goodsNo, curSkuId));
}

void GoodsSummaryScreen::req_ProductSummaryInfo_URL(const Json& params)
{
    auto weakSelf = this->weakSelf<GoodsSummaryScreen>();
    GoodsSummarySupport::sendSummaryRequest(reqProductSummaryInfo, params, indicatorView(),
        [weakSelf](TLBaseDataRequest& request, std::optional<Json> reply) {
            // A reply counts only while its request is still the one held, so a late answer to a
            // replaced request can't overwrite newer data. Without a reply the old dataDictDetail
            // stays, and the table is set up all the same.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->reqProductSummaryInfo.get() != &request)
                return;
            if (reply)
                strongSelf->dataDictDetail = std::move(*reply);
            strongSelf->initTableView();
        });
}

// Drops cached heights whose source values have changed. _measuredCuXiaoYu is left alone here,
// because promotionRowHeight sets it when it measures again.
void GoodsSummaryScreen::resetMeasurementsForCurrentValues()
{
    if (goodCuXiaoYu != _measuredCuXiaoYu)
        adHeight = -1;
    // The line breaks keep neighbouring values apart: without them "ab" and "c" would join to the
    // same text as "a" and "bc", and the change would go unnoticed.
    auto topValues = goodMingChengStr + '\n' + goodJiaGe + '\n' + goodCuXiaoYu;
    if (topValues != _measuredTopValues) {
        topHeight = 0;
        _measuredTopValues = topValues;
    }
}

GoodsSummarySupport::Header GoodsSummaryScreen::header() const
{
    return GoodsSummarySupport::Header { goodMingChengStr, goodJiaGe, goodPicUrl };
}

double GoodsSummaryScreen::promotionRowHeight()
{
    if (!GoodsSummarySupport::hasPromotionRow(goodCuXiaoYu))
        return 0;
    // A negative adHeight means not measured yet, since 0 is a possible height. Measuring builds a
    // whole promotion view and discards it, hence the cache. A view 64 high gives a row of 72.
    if (adHeight < 0 || goodCuXiaoYu != _measuredCuXiaoYu) {
        adHeight = static_cast<float>(creatAdView()->frame().size.height);
        _measuredCuXiaoYu = goodCuXiaoYu;
    }
    return adHeight + 8;
}

Ref<UIView> GoodsSummaryScreen::creatAdView()
{
    // The link callback holds the screen weakly, because the screen can own the view that keeps
    // the callback; a strong reference could keep both alive for good.
    auto weakSelf = this->weakSelf<GoodsSummaryScreen>();
    return GoodsSummarySupport::makePromotionView(
        goodCuXiaoYu, ControlStyle::screenWidth(), [weakSelf](const std::string& URL) {
            if (auto strongSelf = weakSelf.lock())
                GoodsSummarySupport::openPromotionLink(strongSelf, URL);
        });
}

std::optional<long> GoodsSummaryScreen::numberOfSectionsInTableView(UITableView&) { return sectionCount; }

// One row per section lets buildRow choose the content by section alone.
long GoodsSummaryScreen::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> GoodsSummaryScreen::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case headerSection:
        return header().rowHeight(ControlStyle::screenWidth());
    case promotionSection:
        return promotionRowHeight();
    case tabBarSection:
        return GoodsSummarySupport::tabBarHeight;
    case webSection:
        return webRowHeight();
    default:
        return 0;
    }
}

Ref<UITableViewCell> GoodsSummaryScreen::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // Each section has its own identifier, such as "20" for section 2, row 0, so a reused cell
    // already holds the right kind of content and can be returned as it is unless rebuildsRows()
    // asks for new content.
    auto identifier = std::to_string(indexPath.section()) + std::to_string(indexPath.row());
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (cell && !rebuildsRows())
        return cell;
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->contentView()->setBackgroundColor(UIColor::whiteColor());
    }
    auto content = cell->contentView();
    // A reused cell still carries its old views; without this step the new ones would pile up on
    // top of them.
    for (auto subviews = content->subviews(); auto& subview : subviews)
        subview->removeFromSuperview();
    buildRow(*content, indexPath.section());
    return cell;
}

void GoodsSummaryScreen::buildRow(UIView& content, long section)
{
    double w = ControlStyle::screenWidth();
    switch (section) {
    case headerSection:
        header().build(content, w);
        break;
    case promotionSection:
        if (GoodsSummarySupport::hasPromotionRow(goodCuXiaoYu))
            content.addSubview(creatAdView());
        break;
    case tabBarSection:
        _typeBtnWidth = static_cast<std::int64_t>(std::floor(w / GoodsSummarySupport::tabCount));
        _tabs.build(content, w, static_cast<double>(_typeBtnWidth),
            TLBControlAction { self<GoodsSummaryScreen>(), &GoodsSummaryScreen::typeBtnClicked });
        break;
    // _webBgView must be set before initIntroduceView, because makeTabView adds the new view to
    // it.
    case webSection:
        // A rebuilt web row forgets every HTML view; the others are built again when their tab is chosen.
        _webBgView = content.self<UIView>();
        _tabs.webViews = {};
        _tabs.webViews[0] = initIntroduceView();
        _tabs.curWebView = _tabs.webViews[0];
        break;
    default:
        break;
    }
}

Ref<UIWebView> GoodsSummaryScreen::makeTabView(int index)
{
    auto webView = GoodsSummarySupport::makeHTMLView(CGRectMake(0, 0, ControlStyle::screenWidth(), htmlViewHeight()),
        index, dataDictDetail, std::static_pointer_cast<UIWebViewDelegate>(self<GoodsSummaryScreen>()),
        std::static_pointer_cast<UITableViewDelegate>(self<GoodsSummaryScreen>()));
    // Before the web row has been built there is no container, and the view is returned without a
    // parent.
    if (_webBgView)
        _webBgView->addSubview(webView);
    return webView;
}

Ref<UIWebView> GoodsSummaryScreen::initIntroduceView() { return makeTabView(0); }
Ref<UIWebView> GoodsSummaryScreen::initGuigeView() { return makeTabView(1); }
Ref<UIWebView> GoodsSummaryScreen::initBaozhuangView() { return makeTabView(2); }
Ref<UIWebView> GoodsSummaryScreen::initShouhouView() { return makeTabView(3); }

void GoodsSummaryScreen::typeBtnClicked(UIControl& sender)
{
    // The lambda captures a bare this, so the strong reference keeps the screen alive until select
    // returns.
    auto protectedSelf = self<GoodsSummaryScreen>();
    _tabs.select(sender, ControlStyle::screenWidth(), [this](int index) { return makeTabView(index); });
}

void GoodsSummaryScreen::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto table = summaryTable();
    if (!table)
        return;
    auto protectedSelf = self<GoodsSummaryScreen>();
    // The callback gives the height above the tab bar as header row plus promotion row. It
    // dereferences both optionals, so the height method must go on returning a value for these
    // sections.
    bool isFromHTMLView = GoodsSummarySupport::handOverScroll(
        scrollView, *table, _tabs.curWebView, topHeight, _isAutoScrollTableView, [this, table] {
            return *tableViewHeightForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, headerSection))
                + *tableViewHeightForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, promotionSection));
        });
    if (isFromHTMLView)
        htmlViewDidScroll();
}

void GoodsSummaryScreen::scrollViewWillBeginZooming(UIScrollView& scrollView, UIView*)
{
    // Automatic table scrolling is switched off while the introduction view is being zoomed and on
    // again when the zoom ends; other scroll views leave the flag alone.
    if (scrollView.tag == GoodsSummarySupport::introductionScrollTag)
        _isAutoScrollTableView = false;
}

void GoodsSummaryScreen::scrollViewDidEndZooming(UIScrollView& scrollView, UIView*, double)
{
    if (scrollView.tag == GoodsSummarySupport::introductionScrollTag)
        _isAutoScrollTableView = true;
}

bool GoodsSummaryScreen::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType navigationType)
{
    return GoodsSummarySupport::allowsHTMLLoad(request, navigationType);
}
