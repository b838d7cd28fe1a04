/*
 * Carries out what a card in the order list offers: delete, confirm receipt, buy again, pay,
 * follow, review and open the detail. Delete, receipt and buy again go through one guarded sender,
 * so a second one started while the first is pending is dropped. Delete and receipt first ask in
 * an alert, whose answer comes back through one delegate method that tells the alerts apart by
 * address. Accepted deletes and receipts, and reports from the order detail, meet in
 * shuaXinLieBiao, which edits the loaded models and reloads the table. The ids behind an alert
 * live in members, so they must be stored before it is shown and stay unchanged until it is
 * answered.
 */
#include "src/orders/list/TLOrderListAllVC.h"

#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/list/OrderListByName.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/RefreshTableView.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"

#include <cstdlib>

namespace {

// The account page of the order list on its "待评价" tab.
constexpr long long olderListReviewPage = 203;

// A screen of another part of the app, reached by name; nothing when the app has no such screen.
Ref<UIViewController> olderListScreen(const std::string& className)
{
    // The cast also gives null when the class exists but is not a view controller, so a result
    // must be checked before properties are set on it; pushScreen itself accepts null.
    return std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
}

}

void TLOrderListAllVC::pushScreen(const Ref<UIViewController>& screen)
{
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

// Sends one guarded store operation and runs succeeded only if this request is still the current
// one. When the guard is already taken it returns silently: nothing is queued and succeeded is
// never called. A failed request changes nothing in the list, since the failure block is empty.
void TLOrderListAllVC::sendOperation(const std::string& path, const Json& params, std::function<void()> succeeded)
{
    if (!operationGuard.take())
        return;
    auto request = std::make_shared<SBRequest>();
    reqOperate = request;
    // Ties the guard to the end of the request rather than to the success block, so a failure also
    // lets the next operation through.
    request->releaseWhenEnded(operationGuard);
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    // Held weakly because the block belongs to the request itself; a strong reference here could
    // make the request keep itself alive.
    WeakRef<SBRequest> weakRequest = request;
    request->reqWithViewParamsUrl(
        view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
        [weakSelf, weakRequest, succeeded = std::move(succeeded)](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            // A request a newer action replaced reports nothing.
            if (strongSelf && strongSelf->reqOperate && strongSelf->reqOperate == weakRequest.lock())
                succeeded();
        },
        [](TLBaseDataRequest&) {});
}

// Asks before deleting. With an operation pending the question is not even shown, because
// sendOperation would drop the confirmed delete without a word. The order meant is whatever
// deleteID and deleteShippingId hold when the answer arrives.
void TLOrderListAllVC::cellDidClickDeleteBtn()
{
    if (operationGuard.isHeld())
        return;
    deleteAlter = std::make_shared<TLCusomAlertView>();
    deleteAlter->initWithContentView(nullptr, std::string("删除订单"),
        std::string("订单删除后，无法进行评价晒单和退换货"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLOrderListAllVC>()), std::string("取消"), { "确定" });
    deleteAlter->show();
}

void TLOrderListAllVC::showConfirmReceipt()
{
    if (operationGuard.isHeld())
        return;
    alertOfConfirmReceipt = std::make_shared<TLCusomAlertView>();
    alertOfConfirmReceipt->initWithContentView(nullptr, std::nullopt, std::string("您确定要确认收货吗？"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLOrderListAllVC>()), std::string("取消"), { "确认" });
    // Index 1 is the confirming button, the same index customAlertViewClickedButtonAtIndex tests
    // before it sends the receipt.
    alertOfConfirmReceipt->setButtonTitleColor(ControlStyle::rgbColor(239, 48, 48), 1);
    alertOfConfirmReceipt->show();
}

// Routes an answer by comparing the alert's address with the three kept references, so an alert
// that has since been replaced matches none of them and does nothing.
void TLOrderListAllVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& answered, long buttonIndex)
{
    // Keeps the screen alive until the chosen action returns, as it may navigate or replace
    // members.
    auto protectedSelf = self<TLOrderListAllVC>();
    if (&answered == deleteAlter.get()) {
        if (buttonIndex != 0)
            sendDeleteReq_WithOrderID(deleteID, deleteShippingId, 1);
    } else if (&answered == alertOfConfirmReceipt.get()) {
        if (buttonIndex == 1)
            sendShouHuoReq_WithOrderId(strConfirmReceiptID, strConfirmReceiptShippingId);
    } else if (&answered == alert.get()) {
        // This is the message shown after an accepted receipt. Index 0, put the review off, is the
        // answer that applies the receipt to the loaded order; the other button opens the review
        // tab.
        if (buttonIndex == 0)
            shuaXinLieBiao(Json { { "orderId", strConfirmReceiptID }, { "operateType", "2" },
                { "shippingId", strConfirmReceiptShippingId } });
        else
            openReviewPage();
    }
}

// The ids are copied into the block, so a later change to deleteID cannot redirect the local
// removal. The server gets operateType as passed, while the list always applies kind "1", a
// delete.
void TLOrderListAllVC::sendDeleteReq_WithOrderID(
    const std::string& orderId, const std::string& shipId, long long operateType)
{
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    sendOperation("/profile/order/orderOperate.jsp",
        Json { { "orderId", orderId }, { "shippingId", shipId }, { "operateType", operateType } },
        [weakSelf, orderId, shipId] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->shuaXinLieBiao(
                    Json { { "orderId", orderId }, { "operateType", "1" }, { "shippingId", shipId } });
        });
}

// Success only shows the follow-up alert; the models are not touched here but when that alert is
// answered. The server names the package "sgId", unlike the other operations.
void TLOrderListAllVC::sendShouHuoReq_WithOrderId(const std::string& orderId, const std::string& shipId)
{
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    sendOperation("/order/orderprocessing/confirmReceiveOrderNew.jsp",
        Json { { "orderId", orderId }, { "sgId", shipId } }, [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->alert = std::make_shared<TLCusomAlertView>();
            strongSelf->alert->initWithContentView(nullptr, std::nullopt, std::string("已成功确认收货!"), false,
                std::static_pointer_cast<TLCusomAlertViewDelegate>(strongSelf), std::string("稍后评价"),
                { "去评价晒单" });
            strongSelf->alert->show();
        });
}

void TLOrderListAllVC::buyGoodsAgainWithOrderId(
    const std::string& orderId, const std::string& shipId, const Ref<TLOrderListBaseModel>& order)
{
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    // An order that is gone by the time the answer arrives costs only the analytics call; the cart
    // opens all the same. The SKUs reported are those in arrSkuIds at that moment, not at the tap.
    WeakRef<TLOrderListBaseModel> weakOrder = order;
    sendOperation("/profile/order/reBuyOrderGoods.jsp", Json { { "orderId", orderId }, { "shippingGroupId", shipId } },
        [weakSelf, weakOrder] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            TLBAppInfo::shared()->isFromGoodsDetail = true;
            VCJump::toNewGouWuCheVCFromNav(
                strongSelf->navigationController(), Value(Json { { "prop27", "实物订单" } }));
            if (auto strongOrder = weakOrder.lock())
                TLMyTuloBCL::sendMaiMaBuyGoodsAgainWithGoodsDict(
                    strongSelf->getMaimaParamsWithOrderModel(*strongOrder, strongSelf->arrSkuIds));
        });
}

Json TLOrderListAllVC::getMaimaParamsWithOrderModel(
    const TLOrderListBaseModel& order, const std::vector<std::string>& skuIds) const
{
    Json goods { { "eVar50", getOrderTypeWithOrderNumType(order.ordertype) } };
    // Any value other than "Y", an empty one included, counts as the store's own goods, and then
    // no eVar35 is set.
    if (order.isNPOPOrder == "Y") {
        goods["eVar33"] = "联营";
        goods["eVar35"] = order.shopid;
    } else {
        goods["eVar33"] = "自营";
    }
    goods["arrSkuIds"] = skuIds;
    return goods;
}

// Builds the analytics product string. One product "A1", quantity "2", in an order totalling
// "99.00" gives ";A1;2;99.00,", and the last comma is then cut. The amount is the order's total,
// not a product price. A null product leaves its SKU and quantity empty, and an order without
// products yields just ";".
Json TLOrderListAllVC::transferMaimaDictWithModel(const TLOrderListBaseModel& order)
{
    std::string products = ";";
    for (auto& product : order.orderProducts) {
        products += (product ? product->skuid : std::string()) + ";";
        products += (product ? product->quantity : std::string()) + ";";
        products += order.orderTotalAmount + ",";
    }
    if (products.size() > 1 && products.back() == ',')
        products.pop_back();
    return Json { { "products", products } };
}

// Picks one of three payment routes, and the order of the tests matters: an order of type "14"
// with authentication "N" goes to the identity screen before any payment page is considered. A
// route once chosen is final, so if its screen does not exist nothing opens, rather than falling
// through to the cashier.
void TLOrderListAllVC::gotoPayMoney(const Ref<TLOrderListBaseModel>& order)
{
    if (!order)
        return;
    auto protectedSelf = self<TLOrderListAllVC>();
    if (order->ordertype == "14" && order->isHaveAuthentication == "N") {
        if (auto screen = olderListScreen("TLFYanZhengShenFenVC")) {
            OrderListByName::set(*screen, "vcFromType", Value(1LL));
            OrderListByName::set(*screen, "strOrderID", Value(order->orderId));
            pushScreen(screen);
        }
        return;
    }
    if (!order->paymentGroupCustomType.empty()) {
        auto screen = olderListScreen("TLFSCDaiZhiFuVC");
        if (screen && screen->respondsToSelector("pushSCDaiZhiFuVCWithOrderId:payAmount:payType:")) {
            // The arguments must match the selector's order: id, amount, type. Custom type "1" is
            // passed as pay type 0, every other non-empty value as 1.
            ClassRegistry::shared().performOn(*screen, "pushSCDaiZhiFuVCWithOrderId:payAmount:payType:",
                { Value(order->orderId), Value(order->restAmmount),
                    Value(order->paymentGroupCustomType == "1" ? 0LL : 1LL) });
            pushScreen(screen);
        }
        return;
    }
    auto model = TLMCashierModel::cashierModel(order->orderId, 2, 1, std::nullopt);
    auto cashier = TLFCashierVC::cashierWithModel(model, {}, {}, {});
    cashier->prop27 = "我的途洛:订单查询:全部订单:实物订单:订单详情页";
    cashier->maimaDict(transferMaimaDictWithModel(*order));
    pushScreen(cashier);
}

void TLOrderListAllVC::orderFollowWithOrderId(const std::string& orderId, const std::string& shipId)
{
    auto screen = olderListScreen("TLFDingDanGenZongVC");
    if (!screen)
        return;
    OrderListByName::set(*screen, "strOrderId", Value(orderId));
    OrderListByName::set(*screen, "strShippingGroupId", Value(shipId));
    pushScreen(screen);
}

void TLOrderListAllVC::openReviewPage()
{
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->nav = navigationController();
    parameter->jumpToMyTuloVCType = olderListReviewPage;
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

// An empty address is ignored, so a caller need not check the order's field first.
void TLOrderListAllVC::openActivation(const std::string& url)
{
    if (url.empty())
        return;
    auto scheme = std::make_shared<TLFSchemeModel>();
    scheme->strURL = url;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(navigationController(), scheme, Json());
}

void TLOrderListAllVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // A negative row turns into a huge unsigned number, so the one comparison below rejects both
    // ends.
    auto row = static_cast<std::size_t>(indexPath.row());
    if (row >= models.size())
        return;
    auto order = models[row];
    // An order in several packages has no single package to open, so a tap on the card as a whole
    // does nothing.
    if (order->ships.size() > 1 && order->isShip != "N")
        return;
    std::string shipId = order->orderShipid;
    // Past the check above, an order with isShip "Y" has at most one package, so back() is that
    // package; with none the id stays empty. Other orders use their own orderShipid.
    if (order->isShip == "Y")
        shipId = order->ships.empty() ? std::string() : order->ships.back()->shipId;
    openOrderDetail(order, shipId);
}

void TLOrderListAllVC::openOrderDetail(const Ref<TLOrderListBaseModel>& order, const std::string& shipId)
{
    auto screen = olderListScreen("TLFDingDanXiangQingVC");
    if (!screen || !order)
        return;
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    // The detail may outlive this list, so its report block holds the list weakly. A report
    // without arguments, or whose first one is not JSON, is ignored.
    OrderListByName::set(*screen, "refreshOrderListBlock", Value(Value::Callback([weakSelf](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        auto* operation = arguments.empty() ? nullptr : arguments[0].json();
        if (strongSelf && operation)
            strongSelf->shuaXinLieBiao(*operation);
        return Value();
    })));
    OrderListByName::set(*screen, "strOrderId", Value(order->orderId));
    OrderListByName::set(*screen, "strShippingGroupId", Value(shipId));
    OrderListByName::set(*screen, "intDuration", Value(static_cast<long long>(duration)));
    OrderListByName::set(*screen, "payBalanceExpiryTime", Value(order->payBalanceExpiryTime));
    OrderListByName::set(*screen, "payDepositExpiryTime", Value(order->payDepositExpiryTime));
    auto orderType = std::strtol(order->ordertype.c_str(), nullptr, 10);
    // Only these two order types hand over payExpiryTime. Text that is not a number parses as 0
    // and so does not qualify.
    if (orderType == 3 || orderType == 4)
        OrderListByName::set(*screen, "payExpiryTime", Value(order->payExpiryTime));
    auto page = TLBAppInfo::shared()->strMaiMaMyTuloAndMore + ":订单查询:全部订单:实物订单";
    if (auto own = std::dynamic_pointer_cast<SBViewController>(screen))
        own->prop27 = page;
    else
        OrderListByName::set(*screen, "prop27", Value(page));
    pushScreen(screen);
}

// Applies a finished operation to the loaded orders without asking the server. A report that is no
// object, names an order not loaded, or has an unknown kind leaves list and table as they are.
void TLOrderListAllVC::shuaXinLieBiao(const Json& operation)
{
    if (!operation.is_object())
        return;
    auto protectedSelf = self<TLOrderListAllVC>();
    auto kind = JsonField::textOrInteger(operation, "operateType");
    // The order detail reports with its button codes and names the group "shippingGroupId".
    if (kind == "btn_del")
        kind = "1";
    else if (kind == "btn_cfm")
        kind = "2";
    else if (kind == "btn_cel")
        kind = "3";
    auto orderId = JsonField::textOrInteger(operation, "orderId");
    auto shipId = operation.contains("shippingId") ? JsonField::textOrInteger(operation, "shippingId")
                                                   : JsonField::textOrInteger(operation, "shippingGroupId");
    // Entries are dereferenced unchecked, here and on a row tap, so models must never hold a null
    // order.
    auto found = std::find_if(models.begin(), models.end(), [&](auto& each) { return each->orderId == orderId; });
    if (found == models.end())
        return;
    auto order = *found;
    auto operationKind = std::strtol(kind.c_str(), nullptr, 10);
    if (operationKind == 1) {
        // An unshipped or single-package order goes as a whole, without comparing the package id.
        // With packages A and B, deleting A leaves the card with B; deleting B then finds one
        // package and removes the order.
        if (order->isShip == "N" || order->ships.size() == 1) {
            models.erase(found);
        } else {
            auto& ships = order->ships;
            ships.erase(std::remove_if(ships.begin(), ships.end(), [&](auto& ship) { return ship->shipId == shipId; }),
                ships.end());
        }
        if (models.empty())
            showEmptyView();
    } else if (operationKind == 2) {
        // Only the package with the reported id swaps its receipt and tracking buttons for review
        // and buy again; its siblings keep theirs. The status text belongs to the whole order.
        for (auto& ship : order->ships) {
            if (ship->shipId != shipId)
                continue;
            order->orderStatus = "已收货待确认";
            ship->isShowCommentProductButton = "Y";
            ship->isShowReBuyButton = "Y";
            ship->isShowShipHistoryButton = "N";
            ship->isShowConfirmOrderButton = "N";
        }
        // Filter 1 keeps the order in view. Under any other filter it is taken out, unless it has
        // two or more packages, since the others may still be awaiting receipt.
        if (type != 1 && order->ships.size() < 2)
            models.erase(found);
    } else if (operationKind == 3) {
        // A cancel applies only to an order that has not shipped; otherwise it returns before the
        // reload.
        if (order->isShip != "N")
            return;
        order->orderStatus = "已取消";
        // Type "14" orders do not offer buy again after a cancel. The flags below withdraw the
        // countdown and all three pay buttons together, so that a cancelled order cannot still be
        // paid from its card.
        order->isShowReBuyButton = order->ordertype == "14" ? "N" : "Y";
        order->isShowPayButton = "N";
        order->isShowPayExpiryTime = "N";
        order->isShowPayDepositButton = "N";
        order->isShowPayBalanceButton = "N";
        order->isShowOrderHistoryButton = "N";
        order->isCanBedelete = "Y";
        if (type != 1)
            models.erase(found);
    } else {
        return;
    }
    // Rows are read from models, so the table must reload after an erase or its row count would no
    // longer match.
    if (tabView)
        tabView->reloadData();
}
