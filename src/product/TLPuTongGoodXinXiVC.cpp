#include "src/product/TLPuTongGoodXinXiVC.h"

#include "src/network/SBRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLPuTongGoodXinXiVC, TULO_PROPERTY(dataDict), TULO_PROPERTY(strIsTuanGou),
    TULO_PROPERTY(strImagUrl), TULO_PROPERTY(strIsYuYuePrice))

namespace {

constexpr double xinXiNavBarHeight = 64;

enum XinXiSection : long {
    xinXiHeader = 0,
    xinXiPromotion = 1,
    xinXiTabBar = 2,
    xinXiNothing = 3,
    xinXiWeb = 4,
    xinXiSections
};

// A dictionary value as text; anything but a text gives "".
std::string xinXiText(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return {};
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}

void TLPuTongGoodXinXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initNecessaryViews();
    post_productSummaryInfo_URL();
}

void TLPuTongGoodXinXiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLPuTongGoodXinXiVC::initVariable()
{
    goodMingChengStr = xinXiText(dataDict, "skuName");
    if (!strIsYuYuePrice.empty())
        goodJiaGe = strIsYuYuePrice == "非预约" ? xinXiText(dataDict, "skuPriceDesc") : strIsYuYuePrice;
    else
        goodJiaGe = xinXiText(dataDict, strIsTuanGou.empty() ? "skuPriceDesc" : "skuGrouponPriceDesc");
    goodCuXiaoYu = xinXiText(dataDict, "ad");
    if (!strImagUrl.empty())
        goodPicUrl = strImagUrl;
    else
        goodPicUrl = xinXiText(dataDict, "skuThumbImgUrl");
    _isAutoScrollTableView = true;
    adHeight = -1;
}

void TLPuTongGoodXinXiVC::initNecessaryViews()
{
    createNavBarViewWithTitle("商品信息");
    createNavLeftBtnWithItem(std::string(), { self<TLPuTongGoodXinXiVC>(), &TLPuTongGoodXinXiVC::btnClickBack });
}

void TLPuTongGoodXinXiVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLPuTongGoodXinXiVC::post_productSummaryInfo_URL()
{
    req_ProductSummaryInfo_URL(GoodsSummarySupport::summaryParams(goodsNo, curSkuId));
}

void TLPuTongGoodXinXiVC::req_ProductSummaryInfo_URL(const Json& params)
{
    auto weakSelf = this->weakSelf<TLPuTongGoodXinXiVC>();
    GoodsSummarySupport::sendSummaryRequest(
        reqProductSummaryInfo, params, view(), [weakSelf](TLBaseDataRequest& request, std::optional<Json> reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->reqProductSummaryInfo.get() != &request)
                return;
            if (reply)
                strongSelf->dataDictDetail = std::move(*reply);
            strongSelf->initTableView();
        });
}

GoodsSummarySupport::Header TLPuTongGoodXinXiVC::header() const
{
    return GoodsSummarySupport::Header { goodMingChengStr, goodJiaGe, goodPicUrl };
}

void TLPuTongGoodXinXiVC::initTableView()
{
    if (_tableView)
        return;
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    _tableView = std::make_shared<UITableView>();
    _tableView->initWithFrame(CGRectMake(0, xinXiNavBarHeight, w, h - xinXiNavBarHeight), UITableViewStyle::Plain);
    _tableView->setBackgroundColor(UIColor::clearColor());
    _tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    _tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPuTongGoodXinXiVC>()));
    _tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLPuTongGoodXinXiVC>()));
    view()->addSubview(_tableView);
}

double TLPuTongGoodXinXiVC::promotionRowHeight()
{
    if (!GoodsSummarySupport::hasPromotionRow(goodCuXiaoYu))
        return 0;
    if (adHeight < 0)
        adHeight = static_cast<float>(creatAdView()->frame().size.height);
    return adHeight + 8;
}

Ref<UIView> TLPuTongGoodXinXiVC::creatAdView()
{
    auto weakSelf = this->weakSelf<TLPuTongGoodXinXiVC>();
    return GoodsSummarySupport::makePromotionView(goodCuXiaoYu, ControlStyle::screenWidth(), [weakSelf](const std::string& URL) {
        if (auto strongSelf = weakSelf.lock())
            GoodsSummarySupport::openPromotionLink(strongSelf, URL);
    });
}

std::optional<long> TLPuTongGoodXinXiVC::numberOfSectionsInTableView(UITableView&) { return xinXiSections; }

long TLPuTongGoodXinXiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLPuTongGoodXinXiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case xinXiHeader:
        return header().rowHeight(ControlStyle::screenWidth());
    case xinXiPromotion:
        return promotionRowHeight();
    case xinXiTabBar:
        return GoodsSummarySupport::tabBarHeight;
    case xinXiWeb:
        return ControlStyle::screenHeight() - xinXiNavBarHeight;
    default:
        return 0;
    }
}

Ref<UITableViewCell> TLPuTongGoodXinXiVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto identifier = std::to_string(indexPath.section()) + std::to_string(indexPath.row());
    if (auto cell = tableView.dequeueReusableCellWithIdentifier(identifier))
        return cell;
    // A row's content is built with its cell and then kept as it is.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->contentView()->setBackgroundColor(UIColor::whiteColor());
    buildRow(*cell->contentView(), indexPath.section());
    return cell;
}

void TLPuTongGoodXinXiVC::buildRow(UIView& content, long section)
{
    double w = ControlStyle::screenWidth();
    switch (section) {
    case xinXiHeader:
        header().build(content, w);
        break;
    case xinXiPromotion:
        if (GoodsSummarySupport::hasPromotionRow(goodCuXiaoYu))
            content.addSubview(creatAdView());
        break;
    case xinXiTabBar:
        _typeBtnWidth = static_cast<std::int64_t>(std::floor(w / GoodsSummarySupport::tabCount));
        _tabs.build(content, w, static_cast<double>(_typeBtnWidth),
            TLBControlAction { self<TLPuTongGoodXinXiVC>(), &TLPuTongGoodXinXiVC::typeBtnClicked });
        break;
    case xinXiWeb:
        _webBgView = content.self<UIView>();
        _tabs.webViews[0] = initIntroduceView();
        _tabs.curWebView = _tabs.webViews[0];
        break;
    default:
        break;
    }
}

Ref<UIWebView> TLPuTongGoodXinXiVC::makeTabView(int index)
{
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    auto webView = GoodsSummarySupport::makeHTMLView(CGRectMake(0, 0, w, h - xinXiNavBarHeight - 40), index,
        dataDictDetail, std::static_pointer_cast<UIWebViewDelegate>(self<TLPuTongGoodXinXiVC>()),
        std::static_pointer_cast<UITableViewDelegate>(self<TLPuTongGoodXinXiVC>()));
    if (_webBgView)
        _webBgView->addSubview(webView);
    return webView;
}

Ref<UIWebView> TLPuTongGoodXinXiVC::initIntroduceView() { return makeTabView(0); }
Ref<UIWebView> TLPuTongGoodXinXiVC::initGuigeView() { return makeTabView(1); }
Ref<UIWebView> TLPuTongGoodXinXiVC::initBaozhuangView() { return makeTabView(2); }
Ref<UIWebView> TLPuTongGoodXinXiVC::initShouhouView() { return makeTabView(3); }

void TLPuTongGoodXinXiVC::typeBtnClicked(UIControl& sender)
{
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (!button)
        return;
    auto protectedSelf = self<TLPuTongGoodXinXiVC>();
    _tabs.select(*button, ControlStyle::screenWidth(), [this](int index) { return makeTabView(index); });
}

void TLPuTongGoodXinXiVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (!_tableView)
        return;
    auto protectedSelf = self<TLPuTongGoodXinXiVC>();
    GoodsSummarySupport::handOverScroll(scrollView, *_tableView, _tabs.curWebView, topHeight, _isAutoScrollTableView, [this] {
        auto& table = *_tableView;
        return *tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, xinXiHeader))
            + *tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, xinXiPromotion));
    });
}

void TLPuTongGoodXinXiVC::scrollViewWillBeginZooming(UIScrollView& scrollView, UIView*)
{
    if (scrollView.tag == GoodsSummarySupport::introductionScrollTag)
        _isAutoScrollTableView = false;
}

void TLPuTongGoodXinXiVC::scrollViewDidEndZooming(UIScrollView& scrollView, UIView*, double)
{
    if (scrollView.tag == GoodsSummarySupport::introductionScrollTag)
        _isAutoScrollTableView = true;
}

bool TLPuTongGoodXinXiVC::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType navigationType)
{
    return GoodsSummarySupport::allowsHTMLLoad(request, navigationType);
}
