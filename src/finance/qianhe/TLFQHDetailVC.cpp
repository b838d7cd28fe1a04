#include "src/finance/qianhe/TLFQHDetailVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLMQHMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLCQHDetailBottomV.h"
#include "src/finance/qianhe/TLCQHDetailImgV.h"
#include "src/finance/qianhe/TLCQHDetailInfCell.h"
#include "src/finance/qianhe/TLCQHFloorCell.h"
#include "src/finance/qianhe/TLCQHPopView.h"
#include "src/finance/qianhe/TLCQHRuleCell.h"
#include "src/finance/qianhe/TLMCMSImgInf.h"
#include "src/finance/qianhe/TLMFloorImg.h"
#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/finance/qianhe/TLMQHDetailTZTimeDB.h"
#include "src/finance/qianhe/TLMQHTZFS.h"
#include "src/finance/qianhe/TLMQHWebDetailDB.h"
#include "src/finance/qianhe/TLRQHDetail.h"
#include "src/finance/qianhe/TLRQHDetailAD.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

namespace {

constexpr long qianHeInfoRows = 6;
constexpr double qianHeHeaderHeight = 55;

UIControl* qianHeSender(const Values& arguments)
{
    auto object = arguments.empty() ? nullptr : arguments[0].objectAs<UIControl>();
    return object.get();
}

bool qianHeHasItems(const Json& list) { return list.is_array() && !list.empty(); }

}

TULO_REGISTER_CLASS(TLFQHDetailVC, TULO_PROPERTY(strProductId), TULO_PROPERTY(strSkuid), TULO_PROPERTY(prop27),
    TULO_PROPERTY(strPageName),
    TULO_METHOD("btnQHTouZi:",
        [](TLFQHDetailVC& page, const Values& arguments) {
            page.btnQHTouZi(qianHeSender(arguments));
            return Value();
        }),
    TULO_METHOD("btnLookQHRuleDetail:",
        [](TLFQHDetailVC& page, const Values& arguments) {
            page.btnLookQHRuleDetail(qianHeSender(arguments));
            return Value();
        }),
    TULO_METHOD("toImgAndContentDetailVC",
        [](TLFQHDetailVC& page, const Values&) {
            page.toImgAndContentDetailVC();
            return Value();
        }),
    TULO_METHOD("setStrSkuid:",
        [](TLFQHDetailVC& page, const Values& arguments) {
            auto* value = arguments.empty() ? nullptr : arguments[0].json();
            if (value && value->is_string())
                page.strSkuid = value->get<std::string>();
            return Value();
        }),
    TULO_METHOD("showSheetChoice:",
        [](TLFQHDetailVC& page, const Values& arguments) {
            auto* value = arguments.empty() ? nullptr : arguments[0].json();
            page.showSheetChoice(value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt);
            return Value();
        }),
    TULO_METHOD("req_URL_QHGoodInf:",
        [](TLFQHDetailVC& page, const Values& arguments) {
            page.req_URL_QHGoodInf(!arguments.empty() && arguments[0].isYes());
            return Value();
        }),
    TULO_METHOD("changeTZTimeAndUpdatePriceInf:",
        [](TLFQHDetailVC& page, const Values& arguments) {
            if (!arguments.empty())
                if (auto period = arguments[0].objectAs<TLMQHTZFS>())
                    page.changeTZTimeAndUpdatePriceInf(period);
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFQHDetailVC& page, const Values&) {
            page.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFQHDetailVC& page, const Values&) {
        page.tldOp_noLoginAndCancel();
        return Value();
    }))

TLFQHDetailVC::~TLFQHDetailVC()
{
    if (reqQHDetail)
        reqQHDetail->cancelRequest();
    if (reqQHFloorInf)
        reqQHFloorInf->cancelRequest();
}

void TLFQHDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initMainViews();
    initNavView();
    req_URL_QHGoodInf(false);
    req_URL_QHDetailFloorAD();
}

void TLFQHDetailVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    if (auto tabs = tabBarController()) {
        tabs->tabBar()->setHidden(true);
        if (tabs->respondsToSelector("setIsHiddenTabBar:"))
            tabs->performSelector("setIsHiddenTabBar:", { Value(true) });
    }
}

void TLFQHDetailVC::initVariable()
{
    modWebDetailDB = std::make_shared<TLMQHWebDetailDB>();
    modWebDetailDB->initWithQHDetail(self<TLFQHDetailVC>());
    modTZTimeDB = std::make_shared<TLMQHDetailTZTimeDB>();
    modTZTimeDB->initWithVC(self<SBViewController>());
}

void TLFQHDetailVC::initMainViews()
{
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    // The table slides out above the screen for the web detail: what leaves the screen is not seen.
    view()->setClipsToBounds(true);
    createOrUpdateDefaultTableView();
    auto frame = sbTableView->frame();
    frame.size.height -= bottomBarHeight;
    sbTableView->setFrame(frame);
    sbTableView->setHidden(true);

    viewImgs = std::make_shared<TLCQHDetailImgV>();
    viewImgs->initWithFrame(CGRect { 0, 0, width, width }, self<NSObject>());
    sbTableView->setTableHeaderView(viewImgs);

    viewBottom = std::make_shared<TLCQHDetailBottomV>();
    viewBottom->initWithFrame(CGRect { 0, height - bottomBarHeight, width, bottomBarHeight }, self<NSObject>());
    viewBottom->setHidden(true);
    view()->addSubview(viewBottom);

    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, 50 });
    footer->setBackgroundColor(UIColor::clearColor());
    footer->addSubview(
        TLBImageView::getWithFrame(CGRect { width / 2 - 70, 18, 15, 15 }, UIImage::imageNamed("Details_Btn_Up")));
    labTS = TLBLabel::getWithFrame(CGRect { 0, 10, width, 30 }, "上拉展示图文详情",
        ControlStyle::rgbColor(132, 137, 139), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    footer->addSubview(labTS);
    sbTableView->setTableFooterView(footer);
}

void TLFQHDetailVC::initNavView()
{
    auto target = self<TLFQHDetailVC>();
    createNavBarViewWithTitle("千合详情");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLFQHDetailVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(UIImage::imageNamed("nav_share_shop")), TLBControlAction { target, &TLFQHDetailVC::btnRightShare });
    if (auto share = superNavBarView ? superNavBarView->btnRight() : nullptr) {
        share->accessibilityLabel = "分享";
        share->setHidden(true);
    }
}

// MARK: - Loading

void TLFQHDetailVC::req_URL_QHGoodInf(bool isCheck)
{
    if (!reqQHDetail) {
        reqQHDetail = std::make_shared<TLRQHDetail>();
        reqQHDetail->setReqMode(1);
        reqQHDetail->setHttpReqType(0);
        reqQHDetail->setIsNotShowToastView(true);
    }
    // One product at a time: a newer choice replaces the send still on its way.
    reqQHDetail->cancelRequest();
    reqQHDetail->setNetHUDShowView(view());
    reqQHDetail->strProductId = strProductId;
    reqQHDetail->strSkuId = strSkuid;
    reqQHDetail->isCheck = isCheck;
    WeakRef<TLFQHDetailVC> weakSelf = self<TLFQHDetailVC>();
    reqQHDetail->reqSuccess(
        [weakSelf, isCheck](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->modQHGoonInf = static_cast<TLRQHDetail&>(request).modQHGoonInf;
            strongSelf->productAnswered(isCheck);
        },
        [weakSelf, isCheck](TLBaseDataRequest& failed, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->productFailed(isCheck, failed.failure());
        },
        [weakSelf, isCheck](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->productFailed(isCheck, RequestFailure::network());
        });
}

void TLFQHDetailVC::productAnswered(bool isCheck)
{
    auto product = modQHGoonInf;
    if (!product)
        return;
    if (!isCheck) {
        if (auto share = superNavBarView ? superNavBarView->btnRight() : nullptr)
            share->setHidden(false);
        if (sbTableView && sbTableView->isHidden()) {
            sbTableView->setHidden(false);
            viewBottom->setHidden(false);
        }
        viewImgs->setMaryImgs(product->mainProImages);
        if (!product->periodPeriodunit.empty())
            modShowTZInf = product->periodPeriodunit.front();
        modTZTimeDB->setAryAllQX(product->periodPeriodunit);
        sbTableView->reloadData();
        viewBottom->setModQHDetail(product);
        TLMQHMaiMa::stateQianHeGoodDetailVCGoodName(Json(product->proNm), Json(prop27), Json(product->productId));
        strPageName = "途洛金融:千合:" + product->proNm;
        return;
    }
    if (viewPop)
        viewPop->setModQHGoodInf(product);
    if (modShowTZInf) {
        Ref<TLMQHTZFS> same;
        for (const auto& period : product->periodPeriodunit)
            if (period && period->periodAndUnit == modShowTZInf->periodAndUnit) {
                same = period;
                break;
            }
        if (same)
            modShowTZInf = same;
        else if (!product->periodPeriodunit.empty())
            modShowTZInf = product->periodPeriodunit.front();
    }
    modTZTimeDB->setAryAllQX(product->periodPeriodunit);
    viewBottom->setModQHDetail(product);
    if (viewPop) {
        viewPop->setModQHGoodInf(product);
        viewPop->setStrPrice(modShowTZInf ? modShowTZInf->buyMoney_column : std::string());
    }
    sbTableView->reloadSections({ 0 }, UITableViewRowAnimation::Automatic);
    viewImgs->setMaryImgs(product->mainProImages);
    sbTableView->setTableHeaderView(viewImgs);
}

void TLFQHDetailVC::productFailed(bool isCheck, const RequestFailure& failure)
{
    if (isCheck) {
        // The page stays as it was; the sheet goes back to the product it showed.
        if (viewPop)
            viewPop->setModQHGoodInf(modQHGoonInf);
        return;
    }
    if (auto share = superNavBarView ? superNavBarView->btnRight() : nullptr)
        share->setHidden(true);
    sbTableView->setHidden(true);
    viewBottom->setHidden(true);
    WeakRef<TLFQHDetailVC> weakSelf = self<TLFQHDetailVC>();
    showRequestFailureOnSelf(failure, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->req_URL_QHGoodInf(false);
            strongSelf->req_URL_QHDetailFloorAD();
        }
    });
}

void TLFQHDetailVC::req_URL_QHDetailFloorAD()
{
    if (!reqQHFloorInf) {
        reqQHFloorInf = std::make_shared<TLRQHDetailAD>();
        reqQHFloorInf->setIsNotShowToastView(true);
    }
    reqQHFloorInf->cancelRequest();
    WeakRef<TLFQHDetailVC> weakSelf = self<TLFQHDetailVC>();
    reqQHFloorInf->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& floor = static_cast<TLRQHDetailAD&>(request);
            strongSelf->modFloorImgs = floor.modQHDetailFloor;
            strongSelf->strFloorTitle = floor.strTitle;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        nullptr, nullptr);
}

// MARK: - Choices

void TLFQHDetailVC::changeTZTimeAndUpdatePriceInf(const Ref<TLMQHTZFS>& period)
{
    modShowTZInf = period;
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFQHDetailVC::showSheetChoice(const std::optional<std::string>& values)
{
    if (strSheetChoice == values)
        return;
    strSheetChoice = values;
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFQHDetailVC::chooseTouZiDateAction(UIControl&) { modTZTimeDB->showTimeSelectView(); }

void TLFQHDetailVC::showQHMoreSkuInf()
{
    if (!viewPop) {
        viewPop = std::make_shared<TLCQHPopView>();
        viewPop->initWithSuperVC(self<NSObject>());
    }
    viewPop->setModQHGoodInf(modQHGoonInf);
    viewPop->setStrPrice(modShowTZInf ? modShowTZInf->buyMoney_column : std::string());
    // A choice left incomplete in the sheet buys nothing: once it closes, 已选 names the detail's SKU again.
    WeakRef<TLFQHDetailVC> weakSelf = self<TLFQHDetailVC>();
    viewPop->setBlockCloseCompletion([weakSelf](const Ref<NSObject>&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showSheetChoice(std::nullopt);
    });
    viewPop->showInView(view(), nullptr);
}

void TLFQHDetailVC::btnQHTouZi(UIControl*)
{
    auto protectedSelf = self<TLFQHDetailVC>();
    if (!financeUserLoggedIn()) {
        _isWaitingForLogin = true;
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
        return;
    }
    if (!viewPop && modQHGoonInf && qianHeHasItems(modQHGoonInf->salesPropertyList)) {
        showQHMoreSkuInf();
        return;
    }
    auto fillOrder = financeScreen("TLFQHFillOrderVC",
        { { "strInvestPeriod", Value(modShowTZInf ? modShowTZInf->investPeriod : std::string()) },
            { "strInvestPeriodUnit", Value(modShowTZInf ? modShowTZInf->investPeriodUnit : std::string()) },
            { "strSkuID", Value(modQHGoonInf ? modQHGoonInf->skuId : std::string()) },
            { "strProductId", Value(modQHGoonInf ? modQHGoonInf->productId : std::string()) },
            { "prop27", Value(strPageName) } });
    auto nav = navigationController();
    if (fillOrder && nav)
        nav->pushViewController(fillOrder, true);
}

void TLFQHDetailVC::tldOp_loginSuccessAndWillDismiss()
{
    // The sheet may report one login twice; the tap that opened it goes on once.
    if (!_isWaitingForLogin)
        return;
    _isWaitingForLogin = false;
    if (financeUserLoggedIn())
        btnQHTouZi(nullptr);
}

void TLFQHDetailVC::tldOp_noLoginAndCancel() { _isWaitingForLogin = false; }

// MARK: - Pages

void TLFQHDetailVC::jumpWebViewWithTitle(const std::string& title, const std::string& URL)
{
    if (!qianHeIsWebAddress(URL))
        return;
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(self<UIViewController>()), Value(URL), Value(title), Value(strPageName), Value(true) });
}

void TLFQHDetailVC::toImgAndContentDetailVC()
{
    jumpWebViewWithTitle("商品详情", modQHGoonInf ? modQHGoonInf->shareItemHref : std::string());
}

void TLFQHDetailVC::btnLookQHRuleDetail(UIControl*)
{
    jumpWebViewWithTitle("玩法解读", TLComUtilReqURL::wapDefaultUrl() + "/qianhe-jiedu.html");
}

Json TLFQHDetailVC::shareBody() const
{
    auto product = modQHGoonInf;
    auto name = product ? product->proNm : std::string();
    auto link = product ? product->shareDetailHref : std::string();
    return Json { { "title", "千合" },
        { "placeHolder",
            "我在 @途洛在线 发现这个东东不错~，快来看看吧！【" + name + "】" + link
                + "\r\n下载途洛在线iPhone客户端:" + TLComUtilReqURL::wapDefaultUrl() },
        { "shareUrl", link }, { "goodName", name },
        { "thumbImgUrlSet", product ? qianHeFirstImage(product->mainProImages) : std::string() },
        { "productId", product ? product->productId : std::string() } };
}

void TLFQHDetailVC::btnRightShare(UIControl&)
{
    if (!shareDB) {
        shareDB = std::make_shared<TLShareHelper>();
        shareDB->initWithRootVC(self<UIViewController>(), shareBody());
    }
    shareDB->show();
}

void TLFQHDetailVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// MARK: - Table

bool TLFQHDetailVC::floorHasPictures() const { return modFloorImgs && !modFloorImgs->imgList.empty(); }

double TLFQHDetailVC::getCellHeightSection0WithIndex(long row) const
{
    switch (row) {
    case 0:
        return TLCQHDetailInfCell::getCellHeightWithInfType(0, modQHGoonInf ? modQHGoonInf->proNm : std::string(),
            modShowTZInf ? modShowTZInf->proDesc : std::string());
    case 1:
        return modQHGoonInf && qianHeHasItems(modQHGoonInf->salesPropertyList) ? 44 : 0;
    case 5:
        return TLCQHDetailInfCell::getCellHeightWithInfType(
            5, std::string(), modQHGoonInf ? modQHGoonInf->serverMessage : std::string());
    default:
        return TLCQHDetailInfCell::getCellHeightWithInfType(4, std::string(), std::string());
    }
}

std::optional<long> TLFQHDetailVC::numberOfSectionsInTableView(UITableView&) { return 3; }

long TLFQHDetailVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? qianHeInfoRows : section == 1 || section == 2 ? 1 : 0;
}

Ref<UITableViewCell> TLFQHDetailVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        static const std::string identifier = "TLCQHDetailInfCell";
        auto cell
            = std::dynamic_pointer_cast<TLCQHDetailInfCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = std::make_shared<TLCQHDetailInfCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier);
            cell->btnTouZiDate->addTarget(
                self<TLFQHDetailVC>(), &TLFQHDetailVC::chooseTouZiDateAction, UIControlEvents::TouchUpInside);
        }
        cell->setModTZInf(modShowTZInf);
        cell->setModDetailInfo(modQHGoonInf);
        cell->strSheetChoice = strSheetChoice;
        cell->setContent(modQHGoonInf, indexPath.row());
        return cell;
    }
    if (indexPath.section() == 1) {
        static const std::string identifier = "TLCQHRuleCell";
        auto cell = std::dynamic_pointer_cast<TLCQHRuleCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = std::make_shared<TLCQHRuleCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier, self<NSObject>());
        }
        return cell;
    }
    static const std::string identifier = "TLCQHFloorCell";
    auto cell = std::dynamic_pointer_cast<TLCQHFloorCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCQHFloorCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier, self<NSObject>());
    }
    cell->strPageName = strPageName;
    cell->strTempletName = "热门推荐";
    cell->strFloorActionName = "千合详情";
    if (floorHasPictures())
        cell->setModFloorImg(modFloorImgs);
    return cell;
}

std::optional<CGFloat> TLFQHDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case 0:
        return getCellHeightSection0WithIndex(indexPath.row());
    case 1:
        return TLCQHRuleCell::getHeightOfQHRuleHeight();
    default:
        return floorHasPictures() ? TLCQHFloorCell::getCellHeightWith(modFloorImgs) : 0;
    }
}

Ref<UIView> TLFQHDetailVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto width = ControlStyle::screenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, width, qianHeHeaderHeight });
    header->setBackgroundColor(UIColor::clearColor());
    if (section == 2 && floorHasPictures() && modQHGoonInf) {
        auto title = "    " + (strFloorTitle.empty() ? std::string("热门推荐") : strFloorTitle);
        auto label = TLBLabel::getWithFrame(
            CGRect { 0, 10, width, 45 }, title, ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14));
        label->setBackgroundColor(UIColor::whiteColor());
        header->addSubview(label);
    }
    return header;
}

std::optional<CGFloat> TLFQHDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return financeNoHeight;
    if (section == 1)
        return 10;
    return floorHasPictures() ? qianHeHeaderHeight : financeNoHeight;
}

void TLFQHDetailVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() != 0)
        return;
    if (indexPath.row() == 0)
        toImgAndContentDetailVC();
    else if (indexPath.row() == 1 && modQHGoonInf && qianHeHasItems(modQHGoonInf->salesPropertyList))
        showQHMoreSkuInf();
}

void TLFQHDetailVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != sbTableView.get() || !modWebDetailDB || modWebDetailDB->isShowDetail())
        return;
    auto end = std::max(0.0, scrollView.contentSize().height - scrollView.frame().size.height);
    if (scrollView.contentOffset().y - end > 60)
        modWebDetailDB->showQHDetailViewWithURL(modQHGoonInf ? modQHGoonInf->shareItemHref : std::string());
}
