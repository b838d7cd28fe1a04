/*
 * Collects pages of orders in maryOrder and shows each order as a section with one row, so a
 * section number is also the index into maryOrder. intReqCurrentPage is the page asked for: a
 * pull-up raises it before the request, a failed later page lowers it again, and a successful
 * reply appends its orders. Opening a payment or a detail marks the list stale, and the next
 * appearance empties it and starts again at page 1. The table has to exist before the first
 * request, since both reply handlers use it.
 */
#include "src/topup/game/TLFMCGameOrderVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/game/TLCMCGameOrderCell.h"
#include "src/topup/game/TLFMCGameOderDetailVC.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/game/TLRMCGameOrderRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <utility>

TULO_REGISTER_CLASS(TLFMCGameOrderVC, TULO_PROPERTY(isWaitPay), TULO_PROPERTY(intReqCurrentPage), TULO_PROPERTY(prop27),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFMCGameOrderVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

void TLFMCGameOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    intReqCurrentPage = 1;
    maryOrder.clear();
    createNavBarViewWithTitle("游戏订单");
    createNavLeftBtnWithItem(std::string(), { self<TLFMCGameOrderVC>(), &TLFMCGameOrderVC::btnClickBack });
    TLFMCMaiMa::shareMCMMObj()->enumChargeType = 2;
    TLFMCMaiMa::stateMobileChargeGameOrderListWithProp27(Json(prop27));
    createTableViewWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        UITableViewStyle::Grouped, false, true, false);
    sbTableView->setRowHeight(173);
    req_URL_GameOrder();
}

void TLFMCGameOrderVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // A payment or a detail opened from the list may have paid or cancelled one of its orders: back from it, the list
    // shows the orders as the store has them now, with no pay button for an order paid.
    if (std::exchange(_shouldReloadOnShow, false)) {
        // Successful replies append, so without emptying the list page 1 would follow the old
        // orders and show them twice. The table is reloaded at once so that its sections match the
        // emptied list while the request runs.
        maryOrder.clear();
        intReqCurrentPage = 1;
        sbTableView->reloadData();
        req_URL_GameOrder();
    }
}

void TLFMCGameOrderVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMCGameOrderVC::req_URL_GameOrder()
{
    // These settings are made once, with the request; the values further down can change between
    // loads and are written each time.
    if (!reqOrder) {
        reqOrder = std::make_shared<TLRMCGameOrderRequest>();
        reqOrder->setReqMode(1);
        reqOrder->setHttpReqType(1);
        reqOrder->setIsNotShowToastView(true);
    }
    // Loading more shows no indicator: the pull-up view says it.
    reqOrder->setNetHUDShowView(maryOrder.empty() || intReqCurrentPage == 1 ? view() : nullptr);
    reqOrder->setIsMask(true);
    reqOrder->intOrderSTATus = isWaitPay ? 1 : 0;
    reqOrder->intStartIndex = static_cast<int>(intReqCurrentPage);
    auto weakSelf = this->weakSelf<TLFMCGameOrderVC>();
    // Has to come before reqSuccess, so that the guard is already held when the load starts.
    reqOrder->holdUntilEnded(_pageGuard);
    reqOrder->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_GameOrder(static_cast<TLRMCGameOrderRequest&>(request));
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_GameOrder(static_cast<TLRMCGameOrderRequest&>(request));
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCGameOrderVC::reqSucc_URL_GameOrder(TLRMCGameOrderRequest& request)
{
    auto page = request.modelGameOrder;
    // Null entries are dropped here, which lets payBtnClick and the row tap use an order after
    // checking only its index. A reply with no page adds nothing.
    if (page) {
        for (const auto& order : page->olst) {
            if (order)
                maryOrder.push_back(order);
        }
    }
    if (maryOrder.empty() && intReqCurrentPage == 1)
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("您还没有相关订单"));
    else
        hiddenWarningView();
    // With tpage 3, page 2 leaves more to load and page 3 does not; a reply with no page ends the
    // paging.
    if (sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(page && intReqCurrentPage < page->tpage);
    sbTableView->didLoadFinish();
    sbTableView->reloadData();
}

void TLFMCGameOrderVC::reqFail_URL_GameOrder(TLRMCGameOrderRequest& request)
{
    auto reply = request.idHandleredResult;
    auto code = reply.is_object() ? JsonDescription::intValue(reply.value("rpco", Json())) : 0;
    auto self = this->self<TLFMCGameOrderVC>();
    auto message = TLMMCGameErrorInf::getErrorMessageWithReq(8, code, self, self);
    if (!message.empty())
        showToastWithView(view(), message);
    sbTableView->didLoadFinish();
    if (intReqCurrentPage <= 1) {
        sbTableView->reloadData();
        showNoNetOnSelfWithReload(&TLFMCGameOrderVC::req_URL_GameOrder);
    } else {
        // Takes back the step made by the pull-up: if page 3 fails, the number returns to 2 and
        // the next pull-up asks for 3 again. Page 1 is not lowered, so the retry view asks for
        // page 1 once more.
        --intReqCurrentPage;
    }
}

void TLFMCGameOrderVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() == PullRefreshView::pullUp) {
        // Asked before the number is raised; the early return also keeps a second request from
        // starting.
        if (pull.finishIfHeld(_pageGuard))
            return;
        ++intReqCurrentPage;
    }
    req_URL_GameOrder();
}

void TLFMCGameOrderVC::payBtnClick(const NSIndexPath& path)
{
    indexPathSelect = path;
    // A negative section becomes a very large size_t, so the one comparison below rejects it as
    // well as a section past the end.
    auto section = static_cast<size_t>(path.section());
    if (section >= maryOrder.size())
        return;
    auto order = maryOrder[section];
    // Set before the check, whose outcome is not known here; if nothing gets paid, the list is
    // merely loaded once more.
    _shouldReloadOnShow = true;
    auto weakSelf = this->weakSelf<TLFMCGameOrderVC>();
    TLFMobileChargeZhiFuRequest::checkOrderOfScreen(self<SBViewController>(), reqPay, order->oid, order->ots, 2, "",
        [weakSelf](const Ref<TLMMobileChargeZhiFuModel>& model) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->modelPay = model;
        });
}

void TLFMCGameOrderVC::aginBtnClick() { TLMCService::toTopUpTab(2); }

void TLFMCGameOrderVC::alertViewClickedButtonAtIndex(UIAlertView&, long) { TLMCService::toTopUpTab(2); }

std::optional<long> TLFMCGameOrderVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryOrder.size());
}

long TLFMCGameOrderVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFMCGameOrderVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    auto cell = std::dynamic_pointer_cast<TLCMCGameOrderCell>(table.dequeueReusableCellWithIdentifier("GameOrderIde"));
    if (!cell) {
        cell = std::make_shared<TLCMCGameOrderCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "GameOrderIde");
    }
    auto section = static_cast<size_t>(path.section());
    cell->setModelOrderInf(section < maryOrder.size() ? maryOrder[section] : nullptr);
    // payBtnClick finds the order by the tapped path alone, so a recycled cell needs its new path,
    // or a tap could pay for the order of an earlier row.
    cell->setIndexPath(path);
    cell->setIsShowDivider(false);
    auto weakSelf = this->weakSelf<TLFMCGameOrderVC>();
    cell->blockPayBtnClick = [weakSelf](const NSIndexPath& tapped) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->payBtnClick(tapped);
    };
    cell->blockAgainBtnClick = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->aginBtnClick();
    };
    return cell;
}

std::optional<CGFloat> TLFMCGameOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Same figure as the row height set in viewDidLoad; the two have to change together.
    return 173;
}

std::optional<CGFloat> TLFMCGameOrderVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 0.001 : 15;
}

std::optional<CGFloat> TLFMCGameOrderVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.001; }

void TLFMCGameOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    auto section = static_cast<size_t>(path.section());
    auto navigation = navigationController();
    // Checked before the flag is set, so a tap that opens nothing causes no reload.
    if (section >= maryOrder.size() || !navigation)
        return;
    _shouldReloadOnShow = true;
    auto detail = std::make_shared<TLFMCGameOderDetailVC>();
    // Filled in before the push, because the detail's viewDidLoad reads them for its first
    // request. The detail keeps the time stamp as text, hence the conversion.
    detail->strOrderID = maryOrder[section]->oid;
    detail->strOrderTimeStamp = std::to_string(maryOrder[section]->ots);
    detail->prop27 = "我的途洛:游戏订单";
    navigation->pushViewController(detail, true);
}
