#include "src/finance/qianhe/TLFQHJiaoYiDanListVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/qianhe/TLMQHFManager.h"
#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"
#include "src/finance/qianhe/TLRQHJiaoYiDanRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFQHJiaoYiDanListVC, TULO_PROPERTY(prop27), TULO_PROPERTY(maryOrderState),
    TULO_METHOD("setDelegete:",
        [](TLFQHJiaoYiDanListVC& screen, const Values& arguments) {
            screen.delegete = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("setFltControllerH:",
        [](TLFQHJiaoYiDanListVC& screen, const Values& arguments) {
            auto height = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            screen.fltControllerH = height.is_number() ? height.get<double>() : 0;
            return Value();
        }),
    TULO_METHOD("setIsWaitPay:",
        [](TLFQHJiaoYiDanListVC& screen, const Values& arguments) {
            screen.isWaitPay = !arguments.empty() && arguments[0].isYes();
            return Value();
        }),
    TULO_METHOD(
        "maryOrderState", [](TLFQHJiaoYiDanListVC& screen, const Values&) { return Value(screen.maryOrderState); }),
    TULO_METHOD("reqQianHeJiaoYiDan:",
        [](TLFQHJiaoYiDanListVC& screen, const Values& arguments) {
            screen.reqQianHeJiaoYiDan(arguments.empty() ? Value() : arguments[0]);
            return Value();
        }),
    TULO_METHOD("closeQianHeTimer",
        [](TLFQHJiaoYiDanListVC& screen, const Values&) {
            screen.closeQianHeTimer();
            return Value();
        }),
    TULO_METHOD(
        "categaryScrollBarDelegateScrollVC:withIndex:", [](TLFQHJiaoYiDanListVC& screen, const Values& arguments) {
            auto index = arguments.size() < 2 ? Json() : arguments[1].jsonOr(Json());
            screen.passIndexToDelegate(JsonNumber::integerOr<long>(index, 0));
            return Value();
        }))

TLFQHJiaoYiDanListVC::~TLFQHJiaoYiDanListVC()
{
    if (reqJiaoYiDan)
        reqJiaoYiDan->cancelRequest();
    if (timerQH)
        timerQH->stopTimer();
}

void TLFQHJiaoYiDanListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    maryOrderList.clear();
    maryOrderState = Json::array();
    timerQH = std::make_shared<TLCTimer>();
    timerQH->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLFQHJiaoYiDanListVC>());
    intReqCurrentPage = 1;
    isShuaXin = false;
    auto screen = UIScreen::mainScreen()->bounds().size;
    view()->setFrame(CGRect { 0, screen.height - fltControllerH, screen.width, fltControllerH });
    createTableViewWithFrame(
        CGRect { 0, 0, screen.width, fltControllerH }, UITableViewStyle::Grouped, true, true, false);
    sbTableView->setRowHeight(165);
    req_URL_QH_JiaoYiDan();
}

void TLFQHJiaoYiDanListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFQHJiaoYiDanListVC::willMoveToParentViewController(const Ref<UIViewController>& parent)
{
    SBViewController::willMoveToParentViewController(parent);
    // Taken off its container: nothing is left to count down for.
    if (!parent)
        closeQianHeTimer();
}

void TLFQHJiaoYiDanListVC::reqQianHeJiaoYiDan(const Value& state)
{
    std::string stat;
    if (auto model = state.objectAs<TLMQianHeJiaoYiDanStateModel>())
        stat = model->stat;
    else if (auto json = state.jsonOr(Json()); json.is_object() && json.value("stat", Json()).is_string())
        stat = json["stat"].get<std::string>();
    strReqState = stat;
    intReqCurrentPage = 1;
    isShuaXin = false;
    req_URL_QH_JiaoYiDan();
}

void TLFQHJiaoYiDanListVC::closeQianHeTimer()
{
    if (timerQH)
        timerQH->stopTimer();
}

void TLFQHJiaoYiDanListVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    passIndexToDelegate(index);
}

void TLFQHJiaoYiDanListVC::passIndexToDelegate(long index) { financeTradeTellTab(delegete, index); }

void TLFQHJiaoYiDanListVC::req_URL_QH_JiaoYiDan()
{
    auto request = std::make_shared<TLRQHJiaoYiDanRequest>();
    request->intStartIndex = static_cast<long>(intReqCurrentPage);
    request->strOrderStat = isWaitPay ? std::string("B001") : strReqState;
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    request->setCanCanCelForHUD(false);
    request->setCanClickNetViewForHUD(true);
    request->setIsMask(true);
    financeSendLatest(self<TLFQHJiaoYiDanListVC>(), &TLFQHJiaoYiDanListVC::reqJiaoYiDan, request,
        isShuaXin ? nullptr : view(), &TLFQHJiaoYiDanListVC::reqSucc_URLQHJiaoYiDan,
        &TLFQHJiaoYiDanListVC::reqFail_URL_QHJiaoYiDan);
}

void TLFQHJiaoYiDanListVC::reqSucc_URLQHJiaoYiDan(TLRQHJiaoYiDanRequest& request)
{
    TLFPJMaiMa::stateMyOrderPageMaiMa(Json(prop27), Json("千合理财"));
    auto reply = request.modelReqResult;
    auto firstPage = intReqCurrentPage == 1;
    financeTradeTakePage(maryOrderList, *timerQH, firstPage, reply ? &reply->orderList : nullptr,
        reply ? reply->serverTime : std::string());
    auto totalPage = reply ? std::atol(reply->totalPage.c_str()) : 0;
    financeTradeShowPage(*this, firstPage && maryOrderList.empty(), static_cast<long>(intReqCurrentPage) < totalPage);
    if (reply && financeTradeTakeStates(maryOrderState, reply->orderStatList))
        passIndexToDelegate(3);
    didLoadFinishTableView();
    updateDefaultTableView();
}

void TLFQHJiaoYiDanListVC::reqFail_URL_QHJiaoYiDan(TLRQHJiaoYiDanRequest&)
{
    WeakRef<TLFQHJiaoYiDanListVC> weakScreen = self<TLFQHJiaoYiDanListVC>();
    financeTradePageFailed(*this, intReqCurrentPage, [weakScreen] {
        if (auto screen = weakScreen.lock())
            screen->req_URL_QH_JiaoYiDan();
    });
}

void TLFQHJiaoYiDanListVC::didBeginLoadData(PullRefreshView& view)
{
    if (!financeTradePull(view, intReqCurrentPage))
        return;
    isShuaXin = true;
    req_URL_QH_JiaoYiDan();
}

void TLFQHJiaoYiDanListVC::setCellOrderState(
    TLCQHJiaoYiDanListCell& cell, const Ref<TLMQianHeJiaoYiDanInfoModel>& order)
{
    if (!order)
        return;
    if (order->orderStat != "B001") {
        cell.setCellOrderState(order, std::string(), false);
        return;
    }
    cell.setCellOrderState(
        order, financeTradeRestTime(*timerQH, order->leftTime, static_cast<long>(order->intPageNum)), true);
}

void TLFQHJiaoYiDanListVC::tldOpDelayTime(const std::vector<double>&)
{
    financeTradeTick<TLCQHJiaoYiDanListCell>(sbTableView.get(), maryOrderList,
        [this](TLCQHJiaoYiDanListCell& cell, const Ref<TLMQianHeJiaoYiDanInfoModel>& order) {
            setCellOrderState(cell, order);
        });
}

void TLFQHJiaoYiDanListVC::jumpToQHOrderDetailVC(long section)
{
    if (section < 0 || static_cast<size_t>(section) >= maryOrderList.size())
        return;
    TLMQHFManager::pushQHOrderDetailVCFromNav(
        navigationController(), maryOrderList[static_cast<size_t>(section)]->orderNo, pageName);
}

void TLFQHJiaoYiDanListVC::tldReClickQianHeJiaoYiDanCellBtn(const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= maryOrderList.size())
        return;
    auto& order = maryOrderList[static_cast<size_t>(section)];
    if (financeTradeCardPays<TLCQHJiaoYiDanListCell>(sbTableView.get(), indexPath, order->orderStat)) {
        auto cashier = financeScreen("TLFYBPOrderMainVC",
            { { "strOrderNo", Value(order->orderNo) }, { "strOrderType", Value(std::string("38")) },
                { "prop27", Value(std::string(pageName)) }, { "strPackageID", Value(order->packageNo) } });
        if (auto nav = navigationController(); nav && cashier)
            nav->pushViewController(cashier, true);
        return;
    }
    jumpToQHOrderDetailVC(section);
}

std::optional<long> TLFQHJiaoYiDanListVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryOrderList.size());
}

long TLFQHJiaoYiDanListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFQHJiaoYiDanListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "JiaoYiDanCellIdentifier";
    auto cell
        = std::dynamic_pointer_cast<TLCQHJiaoYiDanListCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCQHJiaoYiDanListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->delegate = std::static_pointer_cast<TLDQHJiaoYiDanCellDeleget>(self<TLFQHJiaoYiDanListVC>());
        cell->tableViewCell(tableView, indexPath, true);
        cell->setIsDivider(false);
    }
    cell->setIndexPath(indexPath);
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryOrderList.size()) {
        cell->setCellContent(maryOrderList[section]);
        setCellOrderState(*cell, maryOrderList[section]);
    }
    return cell;
}

std::optional<CGFloat> TLFQHJiaoYiDanListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 165;
}

std::optional<CGFloat> TLFQHJiaoYiDanListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void TLFQHJiaoYiDanListVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    jumpToQHOrderDetailVC(indexPath.section());
}
