#include "src/finance/p2p/TLFP2PMineVC.h"

#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRHuanKuanInfoVC.h"
#include "src/finance/centre/TLFJRMineLiCaiVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/coupons/TLMFXCouponUsedInf.h"
#include "src/finance/coupons/TLMFXYHQFPopView.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/finance/p2p/TLCP2PMineCell.h"
#include "src/finance/p2p/TLFP2PMineRequest.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFP2PMineVC, TULO_PROPERTY(prop27),
    TULO_METHOD("showActionSheet",
        [](TLFP2PMineVC& screen, const Values&) {
            screen.showActionSheet();
            return Value();
        }),
    TULO_METHOD("pullDownRefreshRequest",
        [](TLFP2PMineVC& screen, const Values&) {
            screen.pullDownRefreshRequest();
            return Value();
        }),
    TULO_METHOD("categaryScrollBarDelegateScrollVC:withIndex:", [](TLFP2PMineVC& screen, const Values&) {
        screen.firstShow();
        return Value();
    }))

namespace {

constexpr double stateRowHeight = 45;

}

TLFP2PMineVC::~TLFP2PMineVC()
{
    if (reqMainP2P)
        reqMainP2P->cancelRequest();
}

void TLFP2PMineVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    isShowIndicator = true;
    intPage = 1;
    auto screen = UIScreen::mainScreen()->bounds().size;
    createTableViewWithFrame(
        CGRect { 0, 0, screen.width, screen.height - 109 }, UITableViewStyle::Grouped, false, true, false);
    sbTableView->scrollEnabled = false;
    tabvActionSheet = TLBTableView::getWithFrame(
        CGRect { 0, 0, screen.width, 132.5 }, self<NSObject>(), UITableViewStyle::Plain);
    tabvActionSheet->separatorStyle = UITableViewCellSeparatorStyle::SingleLine;
}

void TLFP2PMineVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

Ref<TLFJRMineLiCaiVC> TLFP2PMineVC::container() const
{
    return std::dynamic_pointer_cast<TLFJRMineLiCaiVC>(parentViewController());
}

void TLFP2PMineVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long) { firstShow(); }

void TLFP2PMineVC::firstShow()
{
    if (auto holder = container())
        holder->setEnumSubVC(1);
    if (!isNoReq) {
        req_URL_P2POrder();
        isNoReq = true;
    }
    showFilterButton();
}

void TLFP2PMineVC::showFilterButton()
{
    auto holder = container();
    if (auto filter = holder && holder->superNavBarView ? holder->superNavBarView->btnRight() : nullptr)
        filter->setHidden(!isShowSX);
}

void TLFP2PMineVC::pullDownRefreshRequest()
{
    intPage = 1;
    req_URL_P2POrder();
}

void TLFP2PMineVC::req_URL_P2POrder()
{
    if (reqMainP2P)
        reqMainP2P->cancelRequest();
    auto request = std::make_shared<TLFP2PMineRequest>();
    request->intStartIndex = intPage;
    request->strOrderStat = strReqState;
    reqMainP2P = request;
    auto holder = container();
    auto current = financeWhileCurrent(self<TLFP2PMineVC>(), &TLFP2PMineVC::reqMainP2P, request);
    request->reqVirtualWithView(
        isShowIndicator ? (holder ? holder->view() : view()) : nullptr, 0,
        [current](TLBaseDataRequest&) {
            if (auto screen = current()) {
                screen->isShowIndicator = false;
                screen->reqSucc_P2POrder(*screen->reqMainP2P);
            }
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->reqFail_URL_P2POrder(*screen->reqMainP2P);
        });
}

void TLFP2PMineVC::reqSucc_P2POrder(TLFP2PMineRequest& request)
{
    TLFPJMaiMa::stateMyLiCaiPageMaiMa(Json(prop27), Json("聚金盒理财"));
    auto reply = request.modelP2PMine;
    auto holder = container();
    if (intPage == 1) {
        maryP2POrderList.clear();
        if (holder && holder->sbTableView)
            holder->sbTableView->didLoadFinish();
    }
    if (reply)
        maryP2POrderList.insert(maryP2POrderList.end(), reply->orderList.begin(), reply->orderList.end());
    if (intPage == 1 && maryP2POrderList.empty()) {
        showEmptyViewWithImg(
            UIImage::imageNamed("MT_Empty_jinrong"), std::string("您还没有购买P2P理财产品，赶快去购买吧"), sbTableView);
        if (superViewWarning)
            superViewWarning->setWarningViewType(1);
    } else {
        hiddenWarningView();
        sbTableView->setHidden(false);
    }
    auto totalPage = reply ? std::atol(reply->totalPage.c_str()) : 0;
    if (sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(intPage < totalPage);
    if (reply && !reply->statList.empty()) {
        maryOrderState = reply->statList;
        tabvActionSheet->reloadData();
        isShowSX = true;
    } else {
        isShowSX = false;
    }
    showFilterButton();
    updateDefaultTableView();
    updateMoneyInf(request);
    didLoadFinishTableView();
}

void TLFP2PMineVC::updateMoneyInf(TLFP2PMineRequest& request)
{
    auto reply = request.modelP2PMine;
    auto holder = container();
    if (!reply || !holder)
        return;
    auto shown = [](const std::string& value, const std::string& unit) {
        return TLBExtension::tlSpaceTrimAll(value).empty() ? std::string("--") : value + " " + unit;
    };
    holder->setStrMyLiCaiMoney(shown(reply->totalAmount, reply->totalAmountUnit));
    holder->setStrAllSY(shown(reply->totalProfit, reply->totalProfitUnit));
    holder->setStrYQSY(shown(reply->totalPrematurityProfit, reply->totalPrematurityProfitUnit));
}

void TLFP2PMineVC::reqFail_URL_P2POrder(TLFP2PMineRequest&)
{
    didLoadFinishTableView();
    auto holder = container();
    if (intPage == 1) {
        updateDefaultTableView();
        WeakRef<TLFP2PMineVC> weakScreen = self<TLFP2PMineVC>();
        showLoadDataFailedOnView(view(), [weakScreen](long) {
            if (auto screen = weakScreen.lock())
                screen->req_URL_P2POrder();
        });
    } else {
        --intPage;
    }
    if (holder && holder->sbTableView)
        holder->sbTableView->didLoadFinish();
}

void TLFP2PMineVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() != 1)
        return;
    ++intPage;
    req_URL_P2POrder();
}

void TLFP2PMineVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (!sbTableView || &scrollView != sbTableView.get() || scrollView.contentOffset().y > -10)
        return;
    if (auto holder = container())
        holder->resetCategaryAllVCScrollEnable(false);
}

void TLFP2PMineVC::showActionSheet()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    if (!labTopActionSheet)
        labTopActionSheet = TLBLabel::getWithFrame(CGRect { 0, 0, screen.width, 45 }, "请选择状态",
            ControlStyle::rgbColor(38, 38, 38), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    viewActionSheet = std::make_shared<TLCActionSheet>();
    viewActionSheet->init();
    viewActionSheet->initTopViewWithView(labTopActionSheet);
    auto listHeight = static_cast<double>(maryOrderState.size()) * stateRowHeight;
    tabvActionSheet->setFrame(CGRect { 0, 0, screen.width, std::min(listHeight, screen.height / 3) });
    viewActionSheet->initMainViewWithView(tabvActionSheet);
    viewActionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    viewActionSheet->setEnumAnimationType(0);
    viewActionSheet->showInView(nullptr, nullptr);
}

std::optional<std::string> TLFP2PMineVC::contractAddress(const TLMP2POrderModel& holding)
{
    if (holding.contractUrl.empty())
        return std::nullopt;
    // The parts are a path on the finance mobile web host: anything that could name another host opens nothing.
    auto path = holding.contractUrlWap + holding.contractUrl;
    if (!path.starts_with("/") || path.starts_with("//") || path.find('\\') != std::string::npos)
        return std::nullopt;
    return ServiceHosts::setting("TLComUtil.host.financeMobile.production") + path;
}

void TLFP2PMineVC::LookAtTheContractWithIndex(const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= maryP2POrderList.size() || !maryP2POrderList[section])
        return;
    if (auto address = contractAddress(*maryP2POrderList[section]))
        TLMJinRongFManager::pushWebViewInteractionJS(self<TLFP2PMineVC>(), Json(*address), "");
}

std::vector<std::string> TLFP2PMineVC::couponLines(const TLMP2POrderModel& holding)
{
    return financeHoldingCouponLines(holding.couponInfo.get());
}

void TLFP2PMineVC::orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (!sbTableView || section >= maryP2POrderList.size() || !maryP2POrderList[section])
        return;
    auto row = sbTableView->convertRectToView(sbTableView->rectForRowAtIndexPath(indexPath), sbTableView->superview());
    auto button = sender.frame();
    auto pop = std::make_shared<TLMFXYHQFPopView>();
    pop->showInfEndWithInf(couponLines(*maryP2POrderList[section]),
        CGRect { row.origin.x + button.origin.x + button.size.width - 100,
            row.origin.y + button.origin.y + button.size.height - 5, 100, 50 },
        true, view());
}

std::optional<long> TLFP2PMineVC::numberOfSectionsInTableView(UITableView& tableView)
{
    if (&tableView == tabvActionSheet.get())
        return 1;
    return static_cast<long>(maryP2POrderList.size());
}

long TLFP2PMineVC::tableViewNumberOfRowsInSection(UITableView& tableView, long)
{
    if (&tableView == tabvActionSheet.get())
        return static_cast<long>(maryOrderState.size());
    return 1;
}

Ref<UITableViewCell> TLFP2PMineVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == tabvActionSheet.get()) {
        auto cell = std::dynamic_pointer_cast<SBTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier("cellStateIdentifier"));
        if (!cell) {
            cell = std::make_shared<SBTableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "cellStateIdentifier");
            cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
            auto arrow = std::make_shared<UIImageView>();
            arrow->initWithImage(UIImage::imageNamed("icon_jiantou_small"));
            cell->setAccessoryView(arrow);
            cell->textLabel()->setTextColor(ControlStyle::rgbColor(38, 38, 38));
            cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        }
        auto row = static_cast<size_t>(indexPath.row());
        cell->textLabel()->setText(
            row < maryOrderState.size() && maryOrderState[row] ? maryOrderState[row]->statNm : std::string());
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLCP2PMineCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCP2PMineCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLCP2PMineCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCP2PMineCell::reuseIdentifier, self<TLFP2PMineVC>());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->tableViewCell(tableView, indexPath, true);
        cell->setIsDivider(false);
    }
    cell->setIndexPath(indexPath);
    cell->deleget = self<TLFP2PMineVC>();
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryP2POrderList.size())
        cell->setModelP2POrder(maryP2POrderList[section]);
    return cell;
}

std::optional<CGFloat> TLFP2PMineVC::tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == tabvActionSheet.get())
        return stateRowHeight;
    auto section = static_cast<size_t>(indexPath.section());
    auto contract = section < maryP2POrderList.size() && maryP2POrderList[section]
        && TLCP2PMineCell::hasContract(*maryP2POrderList[section]);
    return contract ? 164 : 120;
}

std::optional<CGFloat> TLFP2PMineVC::tableViewHeightForHeaderInSection(UITableView& tableView, long)
{
    return &tableView == tabvActionSheet.get() ? financeNoHeight : 10;
}

void TLFP2PMineVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (&tableView == tabvActionSheet.get()) {
        auto row = static_cast<size_t>(indexPath.row());
        if (row >= maryOrderState.size() || !maryOrderState[row])
            return;
        if (viewActionSheet)
            viewActionSheet->close(nullptr);
        strReqState = maryOrderState[row]->stat;
        intPage = 1;
        isShowIndicator = true;
        req_URL_P2POrder();
        return;
    }
    auto section = static_cast<size_t>(indexPath.section());
    auto holder = container();
    if (section >= maryP2POrderList.size() || !maryP2POrderList[section])
        return;
    auto& holding = maryP2POrderList[section];
    auto schedule = std::make_shared<TLFJRHuanKuanInfoVC>();
    schedule->strOrderNo = holding->orderNo;
    schedule->strPackageNo = holding->packageNo;
    schedule->prop27 = pageName;
    auto nav = holder ? holder->navigationController() : navigationController();
    if (nav)
        nav->pushViewController(schedule, true);
}
