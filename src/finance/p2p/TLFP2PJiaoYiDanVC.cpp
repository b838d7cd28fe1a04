#include "src/finance/p2p/TLFP2PJiaoYiDanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanCell.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanRequest.h"
#include "src/finance/p2p/TLMP2PFManager.h"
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

TULO_REGISTER_CLASS(TLFP2PJiaoYiDanVC, TULO_PROPERTY(prop27), TULO_PROPERTY(maryOrderState),
    TULO_METHOD("setDelegate:",
        [](TLFP2PJiaoYiDanVC& screen, const Values& arguments) {
            screen.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("setFltControllerH:",
        [](TLFP2PJiaoYiDanVC& screen, const Values& arguments) {
            auto height = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            screen.fltControllerH = height.is_number() ? height.get<double>() : 0;
            return Value();
        }),
    TULO_METHOD("setIsWaitPay:",
        [](TLFP2PJiaoYiDanVC& screen, const Values& arguments) {
            auto flag = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            screen.isWaitPay = flag.is_boolean() ? flag.get<bool>() : flag.is_number() && flag.get<double>() != 0;
            return Value();
        }),
    TULO_METHOD(
        "maryOrderState", [](TLFP2PJiaoYiDanVC& screen, const Values&) { return Value(screen.maryOrderState); }),
    TULO_METHOD("reqP2PJiaoYiDan:",
        [](TLFP2PJiaoYiDanVC& screen, const Values& arguments) {
            screen.reqP2PJiaoYiDan(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("closeP2PTimer",
        [](TLFP2PJiaoYiDanVC& screen, const Values&) {
            screen.closeP2PTimer();
            return Value();
        }),
    TULO_METHOD("categaryScrollBarDelegateScrollVC:withIndex:", [](TLFP2PJiaoYiDanVC& screen, const Values& arguments) {
        auto index = arguments.size() < 2 ? Json() : arguments[1].jsonOr(Json());
        screen.passIndexToDelegate(index.is_number() ? index.get<long>() : 0);
        return Value();
    }))

TLFP2PJiaoYiDanVC::~TLFP2PJiaoYiDanVC()
{
    if (reqJiaoYiDan)
        reqJiaoYiDan->cancelRequest();
    if (timerP2P)
        timerP2P->stopTimer();
}

void TLFP2PJiaoYiDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    intReqCurrentPage = 1;
    timerP2P = std::make_shared<TLCTimer>();
    timerP2P->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLFP2PJiaoYiDanVC>());
    isShuaXin = false;
    auto screen = UIScreen::mainScreen()->bounds().size;
    view()->setFrame(CGRect { 0, screen.height - fltControllerH, screen.width, fltControllerH });
    createTableViewWithFrame(
        CGRect { 0, 0, screen.width, fltControllerH }, UITableViewStyle::Grouped, true, true, false);
    sbTableView->setRowHeight(165);
    req_URL_P2PJiaoYiDan();
}

void TLFP2PJiaoYiDanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFP2PJiaoYiDanVC::reqP2PJiaoYiDan(const Json& state)
{
    auto stat = state.is_object() ? state.value("stat", Json()) : Json();
    strReqState = stat.is_string() ? stat.get<std::string>() : std::string();
    intReqCurrentPage = 1;
    isShuaXin = false;
    req_URL_P2PJiaoYiDan();
}

void TLFP2PJiaoYiDanVC::closeP2PTimer()
{
    if (timerP2P)
        timerP2P->stopTimer();
}

void TLFP2PJiaoYiDanVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    passIndexToDelegate(index);
}

void TLFP2PJiaoYiDanVC::passIndexToDelegate(long index) { financeTradeTellTab(delegate, index); }

void TLFP2PJiaoYiDanVC::req_URL_P2PJiaoYiDan()
{
    auto request = std::make_shared<TLFP2PJiaoYiDanRequest>();
    request->intStartIndex = static_cast<long>(intReqCurrentPage);
    request->strOrderStat = isWaitPay ? std::string("B001") : strReqState;
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    financeSendLatest(self<TLFP2PJiaoYiDanVC>(), &TLFP2PJiaoYiDanVC::reqJiaoYiDan, request,
        isShuaXin ? nullptr : view(), &TLFP2PJiaoYiDanVC::reqSucc_URL_P2PJiaoYiDan,
        &TLFP2PJiaoYiDanVC::reqFail_URL_P2PJiaoYiDan);
}

void TLFP2PJiaoYiDanVC::reqSucc_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest& request)
{
    TLFPJMaiMa::stateMyOrderPageMaiMa(Json(prop27), Json("聚金盒理财"));
    auto reply = request.modelReqResult;
    auto firstPage = intReqCurrentPage == 1;
    financeTradeTakePage(maryOrderList, *timerP2P, firstPage, reply ? &reply->orderList : nullptr,
        reply ? reply->serverTime : std::string());
    auto totalPage = reply ? std::atol(reply->totalPage.c_str()) : 0;
    financeTradeShowPage(*this, firstPage && maryOrderList.empty(), static_cast<long>(intReqCurrentPage) < totalPage);
    if (reply && financeTradeTakeStates(maryOrderState, reply->orderStatList))
        passIndexToDelegate(1);
    didLoadFinishTableView();
    updateDefaultTableView();
}

void TLFP2PJiaoYiDanVC::reqFail_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest&)
{
    WeakRef<TLFP2PJiaoYiDanVC> weakScreen = self<TLFP2PJiaoYiDanVC>();
    financeTradePageFailed(*this, intReqCurrentPage, [weakScreen] {
        if (auto screen = weakScreen.lock())
            screen->req_URL_P2PJiaoYiDan();
    });
}

void TLFP2PJiaoYiDanVC::didBeginLoadData(PullRefreshView& view)
{
    if (!financeTradePull(view, intReqCurrentPage))
        return;
    isShuaXin = true;
    req_URL_P2PJiaoYiDan();
}

std::optional<std::string> TLFP2PJiaoYiDanVC::countdownOf(const TLMP2PJiaoYiDanInfoModel& order)
{
    if (order.orderStat != "B001")
        return std::nullopt;
    return financeTradeRestTime(*timerP2P, order.leftTime, order.intPageNum);
}

void TLFP2PJiaoYiDanVC::setCellOrderState(TLFP2PJiaoYiDanCell& cell, const Ref<TLMP2PJiaoYiDanInfoModel>& order)
{
    if (!order)
        return;
    auto time = countdownOf(*order);
    cell.setCellOrderState(order, time, time.has_value());
}

void TLFP2PJiaoYiDanVC::tldOpDelayTime(const std::vector<double>&)
{
    financeTradeTick<TLFP2PJiaoYiDanCell>(sbTableView.get(), maryOrderList,
        [this](
            TLFP2PJiaoYiDanCell& cell, const Ref<TLMP2PJiaoYiDanInfoModel>& order) { setCellOrderState(cell, order); });
}

void TLFP2PJiaoYiDanVC::openDetail(long section)
{
    if (section < 0 || static_cast<size_t>(section) >= maryOrderList.size())
        return;
    auto& order = maryOrderList[static_cast<size_t>(section)];
    TLMP2PFManager::pushP2POrderDetailVCFromNav(navigationController(), order->packageNo, order->orderNo, pageName);
}

void TLFP2PJiaoYiDanVC::tldReClickP2PJiaoYiDanCellBtn(const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= maryOrderList.size())
        return;
    auto& order = maryOrderList[static_cast<size_t>(section)];
    if (financeTradeCardPays<TLFP2PJiaoYiDanCell>(sbTableView.get(), indexPath, order->orderStat)) {
        auto cashier = financeScreen("TLFYBPOrderMainVC",
            { { "strOrderNo", Value(order->orderNo) }, { "strOrderAmount", Value(order->orderAmount) },
                { "strOrderType", Value("31") }, { "strPackageID", Value(order->packageNo) },
                { "prop27", Value(pageName) } });
        if (auto nav = navigationController(); nav && cashier)
            nav->pushViewController(cashier, true);
        return;
    }
    openDetail(section);
}

std::optional<long> TLFP2PJiaoYiDanVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryOrderList.size());
}

long TLFP2PJiaoYiDanVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFP2PJiaoYiDanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFP2PJiaoYiDanCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFP2PJiaoYiDanCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFP2PJiaoYiDanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFP2PJiaoYiDanCell::reuseIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->delegate = self<TLFP2PJiaoYiDanVC>();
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

std::optional<CGFloat> TLFP2PJiaoYiDanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 165;
}

std::optional<CGFloat> TLFP2PJiaoYiDanVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void TLFP2PJiaoYiDanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    openDetail(indexPath.section());
}
