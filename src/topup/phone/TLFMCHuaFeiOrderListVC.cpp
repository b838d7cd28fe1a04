/*
 * Loads the user's top-up orders page by page into one growing vector and shows each order as a
 * table section of its own. req_URL_OrderList asks for the page in `intReqCurrentPage`; success
 * appends its orders, and failure of a later page steps the number back. Paying an order or
 * opening its detail sets a flag that makes the next viewDidAppear start again from page 1. The
 * data list runs the same code and swaps in its own request, card and detail through the virtual
 * make methods and chargeKind.
 */
#include "src/topup/phone/TLFMCHuaFeiOrderListVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailVC.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListRequest.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <utility>

TULO_REGISTER_CLASS(TLFMCHuaFeiOrderListVC, TULO_PROPERTY(isWaitPay), TULO_PROPERTY(intReqCurrentPage),
    TULO_PROPERTY(prop27),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFMCHuaFeiOrderListVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))
TULO_REGISTER_CLASS(TLFMCLiuLiangOrderListVC)

void TLFMCHuaFeiOrderListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    maryHuaFeiOrderList.clear();
    intReqCurrentPage = 1;
    createNavBarViewWithTitle(listTitle());
    createNavLeftBtnWithItem(std::string(), { self<TLFMCHuaFeiOrderListVC>(), &TLFMCHuaFeiOrderListVC::btnClickBack });
    createTableViewWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        UITableViewStyle::Grouped, false, true, false);
    // Asked for last, because the reply handlers use the table created just above.
    req_URL_OrderList();
}

void TLFMCHuaFeiOrderListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // A payment or a detail opened from the list may have paid or cancelled one of its orders: back from it, the list
    // shows the orders as the store has them now, with no pay button for an order paid.
    if (std::exchange(_shouldReloadOnShow, false))
        reloadFromFirstPage();
}

void TLFMCHuaFeiOrderListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<TLFMCHuaFeiOrderListRequest> TLFMCHuaFeiOrderListVC::makeRequest() const
{
    return std::make_shared<TLFMCHuaFeiOrderListRequest>();
}

Ref<TLFMCHuaFeiOrderListCell> TLFMCHuaFeiOrderListVC::makeCell() const
{
    return std::make_shared<TLFMCHuaFeiOrderListCell>();
}

Ref<SBViewController> TLFMCHuaFeiOrderListVC::makeDetail() const
{
    return std::make_shared<TLFMCHuaFeiOrderDetailVC>();
}

void TLFMCHuaFeiOrderListVC::req_URL_OrderList()
{
    // The request is made once and reused, so the page number and filter are written again before
    // each send.
    if (!reqHuaFei)
        reqHuaFei = makeRequest();
    reqHuaFei->intStartIndex = static_cast<long long>(intReqCurrentPage);
    reqHuaFei->setNetHUDShowView(view());
    reqHuaFei->strOstat = isWaitPay ? "1" : "0";
    reqHuaFei->setHttpReqType(1);
    reqHuaFei->setReqMode(1);
    reqHuaFei->setCanCanCelForHUD(false);
    reqHuaFei->setCanClickNetViewForHUD(true);
    reqHuaFei->setIsNotShowToastView(true);
    reqHuaFei->setIsMask(true);
    // The callbacks hold the screen weakly: a reply that comes after the screen has gone is
    // dropped and does not keep it alive.
    auto weakSelf = this->weakSelf<TLFMCHuaFeiOrderListVC>();
    reqHuaFei->holdUntilEnded(_pageGuard);
    reqHuaFei->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_OrderList(static_cast<TLFMCHuaFeiOrderListRequest&>(request));
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_OrderList(static_cast<TLFMCHuaFeiOrderListRequest&>(request));
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCHuaFeiOrderListVC::reqSucc_URL_OrderList(TLFMCHuaFeiOrderListRequest& request)
{
    auto page = request.modeHuaFei;
    if (page) {
        for (const auto& order : page->olst) {
            // Null entries are left out here, so the code that later indexes the vector can use an
            // order without a null check.
            if (order)
                maryHuaFeiOrderList.push_back(order);
        }
    }
    // The empty notice is for a user with no orders at all, so it needs both an empty list and
    // page 1.
    if (maryHuaFeiOrderList.empty() && intReqCurrentPage == 1)
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("您还没有相关订单"));
    else
        hiddenWarningView();
    // With three pages in total, page 2 still has more and page 3 has not. A missing page model
    // counts as the end.
    if (sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(page && static_cast<long long>(intReqCurrentPage) < page->tpage);
    sbTableView->didLoadFinish();
    sbTableView->reloadData();
    TLFMCMaiMa::stateMobileChargeOrderListWithProp27(prop27);
}

void TLFMCHuaFeiOrderListVC::reqFail_URL_OrderList(TLFMCHuaFeiOrderListRequest& request)
{
    auto reply = request.idHandleredResult;
    // A reply that is no JSON object, as may happen when the network fails, gives code 0.
    auto code = reply.is_object() ? JsonDescription::intValue(reply.value("rpco", Json())) : 0;
    auto self = this->self<TLFMCHuaFeiOrderListVC>();
    auto message = TLMMCErrorInf::getErrorMessageWithReq(6, code, self, self);
    if (!message.empty())
        showToastWithView(view(), message);
    sbTableView->didLoadFinish();
    // A failed first page offers a reload that asks for page 1 again. A failed later page takes
    // back the step made by the pull-up: from 2 it rose to 3, falls back to 2, and the next
    // pull-up asks for 3 again, so no page is skipped.
    if (intReqCurrentPage == 1) {
        sbTableView->reloadData();
        showNoNetOnSelfWithReload(&TLFMCHuaFeiOrderListVC::req_URL_OrderList);
    } else {
        --intReqCurrentPage;
    }
}

void TLFMCHuaFeiOrderListVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() == PullRefreshView::pullUp) {
        // Must come before the page number is raised; a pull-up during a running load is ended
        // here without a request.
        if (pull.finishIfHeld(_pageGuard))
            return;
        ++intReqCurrentPage;
    }
    req_URL_OrderList();
}

void TLFMCHuaFeiOrderListVC::reloadFromFirstPage()
{
    // The orders and the page number are reset together. The success handler appends, so asking
    // for page 1 with the old orders still in place would show them twice.
    maryHuaFeiOrderList.clear();
    intReqCurrentPage = 1;
    sbTableView->reloadData();
    req_URL_OrderList();
}

void TLFMCHuaFeiOrderListVC::tldOp_loginSuccessAndWillDismiss() { reloadFromFirstPage(); }

void TLFMCHuaFeiOrderListVC::tldReHuaFeiDelegate(const NSIndexPath& path) { orderButtonTapped(path); }

void TLFMCLiuLiangOrderListVC::tldReLiuLiangDelegate(const NSIndexPath& path) { orderButtonTapped(path); }

// Both cards' delegate calls end here. The order's state decides between paying it and buying
// again.
void TLFMCHuaFeiOrderListVC::orderButtonTapped(const NSIndexPath& path)
{
    indexPath = path;
    auto section = static_cast<size_t>(path.section());
    // The list may have been emptied since the card was drawn. A negative section turns into a
    // huge size_t and is stopped by the same test.
    if (section >= maryHuaFeiOrderList.size())
        return;
    auto order = maryHuaFeiOrderList[section];
    switch (order->ostat) {
    case 1: {
        // Set before the pay check starts, so the list reloads on return however the payment
        // ended.
        _shouldReloadOnShow = true;
        auto weakSelf = this->weakSelf<TLFMCHuaFeiOrderListVC>();
        // The model that the check hands back is kept in `modelZhiFu`, where
        // alertViewClickedButtonAtIndex looks up the state.
        TLFMobileChargeZhiFuRequest::checkOrderOfScreen(self<SBViewController>(), reqZhiFu, order->oid, order->ots,
            chargeKind(), "1", [weakSelf](const Ref<TLMMobileChargeZhiFuModel>& model) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->modelZhiFu = model;
            });
        break;
    }
    // These are the states whose card reads "再次购买". States 2 and 5 have no button and fall to the
    // default.
    case 3:
    case 4:
    case 6:
        toTopUpHome();
        break;
    default:
        break;
    }
}

void TLFMCHuaFeiOrderListVC::toTopUpHome() const
{
    // The charge kind travels as text, "0" for phone credit or "1" for data.
    TLBCommonTool::sendMessageToPodManager("TLMMCManager",
        "toHomePhoneChargWitType:data:tempData:", { Value(std::to_string(chargeKind())), Value(), Value() });
}

void TLFMCHuaFeiOrderListVC::alertViewClickedButtonAtIndex(UIAlertView&, long)
{
    // State 6 is "已取消" in the card's table: such an order can only be bought anew. After any other
    // answer the list is loaded again.
    if (modelZhiFu && modelZhiFu->ostat == 6)
        toTopUpHome();
    else
        reloadFromFirstPage();
}

std::optional<long> TLFMCHuaFeiOrderListVC::numberOfSectionsInTableView(UITableView&)
{
    // One section per order lets the header height make the gap between cards, and makes the
    // section number the index into the vector.
    return static_cast<long>(maryHuaFeiOrderList.size());
}

long TLFMCHuaFeiOrderListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFMCHuaFeiOrderListVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    // Each kind has its own reuse identifier, matching the class that makeCell creates.
    auto identifier = chargeKind() == 0 ? "TLFMCHuaFeiOrderListCell" : "TLFMCLiuLiangOrderListCell";
    auto cell
        = std::dynamic_pointer_cast<TLFMCHuaFeiOrderListCell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = makeCell();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    cell->delegate = self<TLFMCHuaFeiOrderListVC>();
    // The data card tells only `liuLiangDelegate`; with `delegate` alone its button would reach
    // nobody.
    if (auto data = std::dynamic_pointer_cast<TLFMCLiuLiangOrderListCell>(cell))
        data->liuLiangDelegate = self<TLFMCHuaFeiOrderListVC>();
    // Set on each pass, since a reused card still carries its old path and its button reports
    // whatever path it holds.
    cell->setIndexPath(path);
    auto section = static_cast<size_t>(path.section());
    cell->setModel(section < maryHuaFeiOrderList.size() ? maryHuaFeiOrderList[section] : nullptr);
    return cell;
}

std::optional<CGFloat> TLFMCHuaFeiOrderListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 173;
}

std::optional<CGFloat> TLFMCHuaFeiOrderListVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // UIKit's grouped style takes a height of 0 as a request for its default spacing, hence the
    // tiny value for the first header and the footers.
    return section == 0 ? 0.001 : 15;
}

std::optional<CGFloat> TLFMCHuaFeiOrderListVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.001; }

void TLFMCHuaFeiOrderListVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    auto section = static_cast<size_t>(path.section());
    auto navigation = navigationController();
    if (section >= maryHuaFeiOrderList.size() || !navigation)
        return;
    auto order = maryHuaFeiOrderList[section];
    // Set only after the checks above, so a tap that opens nothing causes no reload.
    _shouldReloadOnShow = true;
    auto detail = makeDetail();
    detail->prop27 = "我的途洛:手机订单";
    // makeDetail returns the base screen type, so the order's id and time stamp are set by
    // property name; the stamp becomes text because `strOts` is a string.
    NamedSetters::setKey(*detail, "strOid", Value(order->oid));
    NamedSetters::setKey(*detail, "strOts", Value(std::to_string(order->ots)));
    navigation->pushViewController(detail, true);
}

Ref<TLFMCHuaFeiOrderListRequest> TLFMCLiuLiangOrderListVC::makeRequest() const
{
    return std::make_shared<TLFMCLiuLiangOrderListRequest>();
}

Ref<TLFMCHuaFeiOrderListCell> TLFMCLiuLiangOrderListVC::makeCell() const
{
    return std::make_shared<TLFMCLiuLiangOrderListCell>();
}

Ref<SBViewController> TLFMCLiuLiangOrderListVC::makeDetail() const
{
    return std::make_shared<TLFMCLiuLiangOrderDetailVC>();
}
