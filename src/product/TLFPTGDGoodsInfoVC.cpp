#include "src/product/TLFPTGDGoodsInfoVC.h"

#include "src/network/SBRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDGoodsInfoVC)

namespace {

constexpr double infoBackToTopSeconds = 0.3;
// Points of the goods page around this screen: its navigation bar and its bottom bar.
constexpr double infoNavBarHeight = 64;
constexpr double infoBottomBarHeight = 53;

enum InfoSection : long { infoHeader = 0, infoPromotion = 1, infoTabBar = 2, infoNothing = 3, infoWeb = 4, infoSections };

}

void TLFPTGDGoodsInfoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
}

void TLFPTGDGoodsInfoVC::initVariable() { adHeight = -1; }

void TLFPTGDGoodsInfoVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLFPTGDGoodsInfoVC::post_productSummaryInfo_URL()
{
    req_ProductSummaryInfo_URL(GoodsSummarySupport::summaryParams(goodsNo, curSkuId));
}

void TLFPTGDGoodsInfoVC::req_ProductSummaryInfo_URL(const Json& params)
{
    auto weakSelf = this->weakSelf<TLFPTGDGoodsInfoVC>();
    GoodsSummarySupport::sendSummaryRequest(
        reqProductSummaryInfo, params, nullptr, [weakSelf](TLBaseDataRequest& request, std::optional<Json> reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->reqProductSummaryInfo.get() != &request)
                return;
            if (reply)
                strongSelf->dataDictDetail = std::move(*reply);
            strongSelf->initTableView();
        });
}

GoodsSummarySupport::Header TLFPTGDGoodsInfoVC::header() const
{
    return GoodsSummarySupport::Header { goodMingChengStr, goodJiaGe, goodPicUrl };
}

void TLFPTGDGoodsInfoVC::initTableView()
{
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    // The measurements follow the values the goods page set last.
    if (goodCuXiaoYu != _measuredCuXiaoYu)
        adHeight = -1;
    auto topValues = goodMingChengStr + '\n' + goodJiaGe + '\n' + goodCuXiaoYu;
    if (topValues != _measuredTopValues) {
        topHeight = 0;
        _measuredTopValues = topValues;
    }
    if (tabvMain_) {
        tabvMain_->reloadData();
        return;
    }
    tabvMain_ = TLBTableView::getWithFrame(CGRectMake(0, 0, w, h - infoNavBarHeight - infoBottomBarHeight),
        self<TLFPTGDGoodsInfoVC>(), UITableViewStyle::Plain);
    view()->addSubview(tabvMain_);
    createUpToTopButtonAddTarget(TLBControlAction { self<TLFPTGDGoodsInfoVC>(), &TLFPTGDGoodsInfoVC::backToTopClick },
        CGRectMake(w - 54, h - infoNavBarHeight - infoBottomBarHeight - 54, 44, 44), view());
    view()->bringSubviewToFront(superUpToTopBtn);
    superUpToTopBtn->setHidden(true);
}

double TLFPTGDGoodsInfoVC::promotionRowHeight()
{
    if (!GoodsSummarySupport::hasPromotionRow(goodCuXiaoYu))
        return 0;
    if (adHeight < 0 || goodCuXiaoYu != _measuredCuXiaoYu) {
        adHeight = static_cast<float>(creatAdView()->frame().size.height);
        _measuredCuXiaoYu = goodCuXiaoYu;
    }
    return adHeight + 8;
}

Ref<UIView> TLFPTGDGoodsInfoVC::creatAdView()
{
    auto weakSelf = this->weakSelf<TLFPTGDGoodsInfoVC>();
    return GoodsSummarySupport::makePromotionView(goodCuXiaoYu, ControlStyle::screenWidth(), [weakSelf](const std::string& URL) {
        if (auto strongSelf = weakSelf.lock())
            GoodsSummarySupport::openPromotionLink(strongSelf, URL);
    });
}

std::optional<long> TLFPTGDGoodsInfoVC::numberOfSectionsInTableView(UITableView&) { return infoSections; }

long TLFPTGDGoodsInfoVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFPTGDGoodsInfoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    double w = ControlStyle::screenWidth();
    switch (indexPath.section()) {
    case infoHeader:
        return header().rowHeight(w);
    case infoPromotion:
        return promotionRowHeight();
    case infoTabBar:
        return GoodsSummarySupport::tabBarHeight;
    case infoWeb:
        return ControlStyle::screenHeight() - infoNavBarHeight - infoBottomBarHeight - GoodsSummarySupport::tabBarHeight;
    default:
        return 0;
    }
}

Ref<UITableViewCell> TLFPTGDGoodsInfoVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto identifier = std::to_string(indexPath.section()) + std::to_string(indexPath.row());
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->contentView()->setBackgroundColor(UIColor::whiteColor());
    }
    // Every configuration rebuilds the row from the values held now, so a reload shows the latest reply.
    auto content = cell->contentView();
    for (auto subviews = content->subviews(); auto& subview : subviews)
        subview->removeFromSuperview();
    buildRow(*content, indexPath.section());
    return cell;
}

void TLFPTGDGoodsInfoVC::buildRow(UIView& content, long section)
{
    double w = ControlStyle::screenWidth();
    switch (section) {
    case infoHeader:
        header().build(content, w);
        break;
    case infoPromotion:
        if (GoodsSummarySupport::hasPromotionRow(goodCuXiaoYu))
            content.addSubview(creatAdView());
        break;
    case infoTabBar:
        _typeBtnWidth = static_cast<long long>(std::floor(w / GoodsSummarySupport::tabCount));
        _tabs.build(content, w, static_cast<double>(_typeBtnWidth),
            TLBControlAction { self<TLFPTGDGoodsInfoVC>(), &TLFPTGDGoodsInfoVC::typeBtnClicked });
        break;
    case infoWeb:
        _webBgView = content.self<UIView>();
        _tabs.webViews = {};
        _tabs.webViews[0] = initIntroduceView();
        _tabs.curWebView = _tabs.webViews[0];
        break;
    default:
        break;
    }
}

Ref<UIWebView> TLFPTGDGoodsInfoVC::makeTabView(int index)
{
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    auto webView = GoodsSummarySupport::makeHTMLView(
        CGRectMake(0, 0, w, h - infoNavBarHeight - infoBottomBarHeight - 40), index, dataDictDetail,
        std::static_pointer_cast<UIWebViewDelegate>(self<TLFPTGDGoodsInfoVC>()),
        std::static_pointer_cast<UITableViewDelegate>(self<TLFPTGDGoodsInfoVC>()));
    if (_webBgView)
        _webBgView->addSubview(webView);
    return webView;
}

Ref<UIWebView> TLFPTGDGoodsInfoVC::initIntroduceView() { return makeTabView(0); }
Ref<UIWebView> TLFPTGDGoodsInfoVC::initGuigeView() { return makeTabView(1); }
Ref<UIWebView> TLFPTGDGoodsInfoVC::initBaozhuangView() { return makeTabView(2); }
Ref<UIWebView> TLFPTGDGoodsInfoVC::initShouhouView() { return makeTabView(3); }

void TLFPTGDGoodsInfoVC::typeBtnClicked(UIControl& sender)
{
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (!button)
        return;
    auto protectedSelf = self<TLFPTGDGoodsInfoVC>();
    _tabs.select(*button, ControlStyle::screenWidth(), [this](int index) {
        switch (index) {
        case 0:
            return initIntroduceView();
        case 1:
            return initGuigeView();
        case 2:
            return initBaozhuangView();
        default:
            return initShouhouView();
        }
    });
}

void TLFPTGDGoodsInfoVC::backToTopClick(UIControl&)
{
    auto table = tabvMain_;
    auto current = _tabs.curWebView;
    UIView::animateWithDuration(infoBackToTopSeconds, [table, current] {
        if (table)
            table->setContentOffset(CGPointMake(0, 0));
        if (current)
            current->scrollView()->setContentOffset(CGPointMake(0, 0));
    });
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
}

void TLFPTGDGoodsInfoVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (!tabvMain_)
        return;
    auto protectedSelf = self<TLFPTGDGoodsInfoVC>();
    bool isFromWebView = GoodsSummarySupport::handOverScroll(scrollView, *tabvMain_, _tabs.curWebView, topHeight,
        _isAutoScrollTableView, [this] {
            auto& table = *tabvMain_;
            return *tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, infoHeader))
                + *tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, infoPromotion));
        });
    if (isFromWebView && superUpToTopBtn && _tabs.curWebView) {
        auto currentScroll = _tabs.curWebView->scrollView();
        superUpToTopBtn->setHidden(!(currentScroll->contentOffset().y > currentScroll->frame().size.height));
    }
}

void TLFPTGDGoodsInfoVC::scrollViewWillBeginZooming(UIScrollView& scrollView, UIView*)
{
    if (scrollView.tag == GoodsSummarySupport::introductionScrollTag)
        _isAutoScrollTableView = false;
}

void TLFPTGDGoodsInfoVC::scrollViewDidEndZooming(UIScrollView& scrollView, UIView*, double)
{
    if (scrollView.tag == GoodsSummarySupport::introductionScrollTag)
        _isAutoScrollTableView = true;
}

bool TLFPTGDGoodsInfoVC::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType navigationType)
{
    return GoodsSummarySupport::allowsHTMLLoad(request, navigationType);
}
