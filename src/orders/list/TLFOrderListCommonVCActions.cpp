/*
 * Runs what the user does with a section of the order list. An action code arrives in
 * orderListOperationType together with a position key, and the code picks a confirmation alert, a
 * request, a link or another screen. Delete, cancel and receipt take two steps: the key is parked
 * in modelCurtTblCellKey, and the press on the alert's confirm button sends the request. After a
 * success, a report from the detail screen or a pay timeout, the order models are changed in
 * place, then finishLocalUpdate rebuilds the keys and reloads the table. Keys are positions in
 * maryOrderList, so a change to that list has to end with that rebuild.
 */
#include "src/orders/list/TLFOrderListCommonVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/network/RequestFailure.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLFOrderListMainVC.h"
#include "src/orders/list/TLFOrderListRealGoodVC.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// What an action reads of a section: the order's own value for an order section, the group's for a group.
struct OrderSectionFields {
    std::string orderId;
    std::string shipId;
    std::vector<Ref<TLMOrderListPruduct>> products;
    std::vector<Ref<TLMOrderListBtn>>* buttons { nullptr };
    // A group's shipamout or an order's orderTotalAmount; cashierProducts repeats it for each
    // product.
    std::string sectionAmount;
    // Handed to the TLFSCDaiZhiFuVC screen: shippingActualPayAmount of a group, restAmmount of an
    // order.
    std::string payAmount;
    std::string shopId;
    Json storeLinks;
    // Filled for a group alone; an order section leaves it empty.
    std::string activationUrl;
    std::string orderType;
    // "N" on an order of type "14" sends the user to the identity screen instead of a payment.
    std::string identityVerified;
    // A non-empty value leads payment away from the cashier, and "1" is told apart from the rest.
    std::string offlinePayType;
    // "Y" marks the rebuy record as joint and adds the shop; other values, empty included, count
    // as the store's own.
    std::string jointOperation;
};

// Needs a non-null order; a null ship means that the key stands for the whole order. Order number,
// type, identity mark, payment group type and joint mark come from the order in both cases. The
// rest is taken from one side without mixing: when a group's shopid is empty, shopId stays empty
// and does not fall back to the order's.
OrderSectionFields orderSectionFields(const Ref<TLMOrderListMain>& order, const Ref<TLMOrderShiped>& ship)
{
    OrderSectionFields fields;
    fields.orderId = order->orderId;
    fields.orderType = order->ordertype;
    fields.identityVerified = order->isHaveAuthentication;
    fields.offlinePayType = order->paymentGroupCustomType;
    fields.jointOperation = order->isNPOPOrder;
    if (ship) {
        fields.shipId = ship->shipId;
        fields.products = ship->shipProducts;
        fields.buttons = &ship->shipButtons;
        fields.sectionAmount = ship->shipamout;
        fields.payAmount = ship->shippingActualPayAmount;
        fields.shopId = ship->shopid;
        fields.storeLinks = ship->shopIconLinkMap;
        fields.activationUrl = ship->activationUrl;
    } else {
        fields.shipId = order->orderShipid;
        fields.products = order->orderProducts;
        fields.buttons = &order->orderButtons;
        fields.sectionAmount = order->orderTotalAmount;
        fields.payAmount = order->restAmmount;
        fields.shopId = order->shopid;
        fields.storeLinks = order->shopIconLinkMap;
    }
    return fields;
}

// A screen of another part of the app, reached by name; nothing when the app has no such screen.
Ref<UIViewController> orderActionScreen(const std::string& className, const std::string& prop27)
{
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (!screen)
        return nullptr;
    // An SBViewController has prop27 as a field, so it is set directly; other screens get it by
    // property name.
    if (auto own = std::dynamic_pointer_cast<SBViewController>(screen))
        own->prop27 = prop27;
    else
        OrderListByName::set(*screen, "prop27", Value(prop27));
    return screen;
}

// Hands values to a screen known only by its class name. A selector the screen does not answer is
// skipped, so the screen can still be pushed without that value.
void orderActionCall(UIViewController& screen, const std::string& selector, const Values& arguments)
{
    if (screen.respondsToSelector(selector))
        ClassRegistry::shared().performOn(screen, selector, arguments);
}

// Gives the eVar50 text of the rebuy record. Types other than "3", "4", "5" and "11" fall through
// to 普, an empty type too.
std::string rebuyOrderTypeLetter(const std::string& orderType)
{
    if (orderType == "3")
        return "团";
    if (orderType == "4")
        return "抢";
    if (orderType == "5")
        return "预售";
    if (orderType == "11")
        return "惠";
    return "普";
}

struct OrderActionName {
    const char* code;
    const char* trackingName; // nullptr: no action record.
};

// Codes whose tap is recorded. A code absent from this table, such as btn_pay or btn_buyaga,
// leaves no record through the loop in orderListOperationType.
constexpr OrderActionName orderActionNames[] = {
    { "btn_cel", "取消订单按钮" },
    { "btn_mfy", "修改订单按钮" },
    { "btn_del", "删除订单按钮" },
    { "btn_cfm", "确认收货按钮" },
    { "btn_act", "去激活按钮" },
};

}

// Entry point for taps on a section and for its pay timeout. The branches compare the code in turn
// and an unknown code does nothing. A code listed in orderActionNames is recorded after its
// branch, so for cancel, delete and receipt the record means that the alert was opened, not that
// the user confirmed.
void TLFOrderListCommonVC::orderListOperationType(const std::string& code, const Ref<TLMOrderListTableKey>& key)
{
    // Keeps the page alive until the call ends: btn_ars can pop it off the navigation stack while
    // this method is still running.
    auto protectedSelf = self<TLFOrderListCommonVC>();
    // The branches below pass the order on to orderSectionFields, which reads through it without a
    // null check, so a key without an order has to stop here.
    if (!orderOfKey(key))
        return;
    if (code == "btn_cel") {
        // Parked before the alert opens, because the alert's answer brings only the alert and a
        // button index.
        modelCurtTblCellKey = key;
        alertCancel = confirm("您确定要取消订单吗？", std::nullopt, "确定");
    } else if (code == "btn_del") {
        modelCurtTblCellKey = key;
        alertDelete = confirm("确认删除订单么？", std::string("订单删除后，无法进行评价晒单和退换货"), "确认");
    } else if (code == "btn_buyaga") {
        rebuyOrder(key);
    } else if (code == "btn_ars") {
        btnClickedApraise();
    } else if (code == "btn_cfm") {
        modelCurtTblCellKey = key;
        alertConfrimRecipt = confirm("您确定要确认收货吗？", std::nullopt, "确认");
    } else if (code == "btn_return") {
        pushScreen(orderActionScreen("TLFWdtlTHHMainVC", strPageName));
    } else if (code == "btn_pay" || code == "btn_dpay" || code == "btn_fpay") {
        btnClickedGotoPay(key);
    } else if (code == "btn_act") {
        // Order sections have no activation link, so only a group with a non-empty one opens
        // something.
        auto ship = shipOfKey(key);
        if (ship && !ship->activationUrl.empty())
            openLink(ship->activationUrl, false);
    } else if (code == "btn_track") {
        auto fields = orderSectionFields(orderOfKey(key), shipOfKey(key));
        if (auto screen = orderActionScreen("TLFDingDanGenZongVC", strPageName)) {
            orderActionCall(*screen, "setStrOrderId:", { Value(fields.orderId) });
            orderActionCall(*screen, "setStrShippingGroupId:", { Value(fields.shipId) });
            pushScreen(screen);
        }
    } else if (code == "GotoShop") {
        auto fields = orderSectionFields(orderOfKey(key), shipOfKey(key));
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLDPHomeVC"));
        if (screen) {
            // The initializer is called by name before prop27 is written, so that it cannot
            // overwrite the page name; orderActionScreen would write prop27 first.
            orderActionCall(*screen, "initWithMerchantId:", { Value(fields.shopId) });
            OrderListByName::set(*screen, "prop27", Value(strPageName));
            pushScreen(screen);
        }
    } else if (code == "GotoMall") {
        auto fields = orderSectionFields(orderOfKey(key), shipOfKey(key));
        auto& links = fields.storeLinks;
        // The link is opened only when the store links are an object whose entry "2" is a
        // non-empty string; a missing entry or another type is ignored.
        if (links.is_object() && links.contains("2") && links["2"].is_string() && !links["2"].get<std::string>().empty())
            openLink(links["2"].get<std::string>(), true);
    } else if (code == "GotoOrderDetail") {
        btnClickedGotoDetail(key);
    } else if (code == "payTimeOut") {
        payTimeOut(key);
    }
    for (auto& entry : orderActionNames) {
        if (code == entry.code) {
            sendActionTracking(entry.trackingName);
            break;
        }
    }
}

// Shows an alert with 取消 and one confirming button, and returns it so that the caller can keep it
// in its own field. customAlertViewClickedButtonAtIndex recognises the alert by comparing its
// address with those fields, so an alert that is not stored there would be taken for none of the
// actions.
Ref<TLCusomAlertView> TLFOrderListCommonVC::confirm(
    const std::string& title, const std::optional<std::string>& message, const std::string& confirmTitle)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, title, message, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFOrderListCommonVC>()), std::string("取消"),
        { confirmTitle });
    alert->show();
    return alert;
}

void TLFOrderListCommonVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Index 1 is the confirming button; the other button just ends the dialogue.
    if (buttonIndex != 1)
        return;
    auto protectedSelf = self<TLFOrderListCommonVC>();
    // A copy of the reference, because another alert may replace modelCurtTblCellKey before the
    // answer comes. The callbacks thus act on the key that was confirmed here.
    auto key = modelCurtTblCellKey;
    WeakRef<TLFOrderListCommonVC> weakSelf = protectedSelf;
    auto order = orderOfKey(key);
    // Handled before the order check: in the waiting-for-receipt tab the confirmed section has
    // just been removed, so the key may point at nothing, while the move to the review tab needs
    // no order.
    if (&alert == alertAppraise.get()) {
        if (auto container = categaryBarManagerVC.lock(); container && container->categaryBar)
            container->categaryBar->automaticScroll(waitReview);
        return;
    }
    if (!order)
        return;
    auto fields = orderSectionFields(order, shipOfKey(key));
    // The guard is taken only after the order was found and only for these three alerts. Nothing
    // below returns before a request has been given the guard; an early return added after take()
    // would keep it held and block later confirmations.
    bool isOperation = &alert == alertDelete.get() || &alert == alertCancel.get() || &alert == alertConfrimRecipt.get();
    if (isOperation && !_operationGuard.take())
        return;
    // A cancel or a receipt whose answer was lost may have been made: the list is read again from its first page,
    // so that it shows what the store holds. The request stack told the failure.
    auto readAgain = [weakSelf](TLBaseDataRequest& request, long long) {
        request.failure().readAgainIfLost([&weakSelf] {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->intCurrentPage = 0;
                strongSelf->req_URL_Orderlist();
            }
        });
    };
    // A failed delete leaves the list as it is, whereas cancel and receipt pass readAgain as their
    // failure handler.
    if (&alert == alertDelete.get()) {
        if (reqOperate)
            reqOperate->cancelRequest();
        reqOperate = std::make_shared<TLROrderOperation>();
        reqOperate->setNetHUDShowView(sbTableView);
        // Ties the guard to the end of this request. No other line here gives it back, so each of
        // the three branches needs this call.
        reqOperate->releaseWhenEnded(_operationGuard);
        reqOperate->orderId = fields.orderId;
        reqOperate->operateType = 1;
        reqOperate->shippingId = fields.shipId;
        reqOperate->reqSuccess(
            [weakSelf, key](TLBaseDataRequest&, long long) {
                if (auto strongSelf = weakSelf.lock()) {
                    strongSelf->showToastWithMessage(std::string("删除成功"));
                    strongSelf->deleteOrder(key);
                }
            },
            [](TLBaseDataRequest&, long long) { }, [](TLBaseDataRequest&) { });
    } else if (&alert == alertCancel.get()) {
        if (reqCancel)
            reqCancel->cancelRequest();
        reqCancel = std::make_shared<TLROrderCancel>();
        reqCancel->setNetHUDShowView(sbTableView);
        reqCancel->releaseWhenEnded(_operationGuard);
        // Cancelling names the order alone; delete and receipt also send the shipping group.
        reqCancel->orderId = fields.orderId;
        reqCancel->reqSuccess(
            [weakSelf, key](TLBaseDataRequest&, long long) {
                if (auto strongSelf = weakSelf.lock()) {
                    // The record after a cancel carries the delete button's name, as the reports expect.
                    strongSelf->sendActionTracking("删除订单按钮");
                    strongSelf->showToastWithMessage(std::string("取消成功"));
                    strongSelf->cancelOrder(key);
                }
            },
            readAgain, [](TLBaseDataRequest&) {});
    } else if (&alert == alertConfrimRecipt.get()) {
        if (reqConfirmReceipt)
            reqConfirmReceipt->cancelRequest();
        reqConfirmReceipt = std::make_shared<TLRConfirmReceipt>();
        reqConfirmReceipt->setNetHUDShowView(sbTableView);
        reqConfirmReceipt->releaseWhenEnded(_operationGuard);
        reqConfirmReceipt->orderId = fields.orderId;
        reqConfirmReceipt->sgId = fields.shipId;
        reqConfirmReceipt->reqSuccess(
            [weakSelf, key](TLBaseDataRequest&, long long) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                // The list is updated before the next alert opens, so the user sees the new state
                // behind it.
                strongSelf->conformReceiptSucc(key);
                // A second record under the name already sent at the tap: the first stands for the
                // opened alert, this one for the confirmed receipt.
                strongSelf->sendActionTracking("确认收货按钮");
                // Not built with confirm(), because its first button reads 稍后评价 instead of 取消.
                // Button 1 returns to the alertAppraise branch above.
                auto alert = std::make_shared<TLCusomAlertView>();
                alert->initWithContentView(nullptr, std::string("已成功确认收货!"), std::nullopt, false,
                    std::static_pointer_cast<TLCusomAlertViewDelegate>(strongSelf), std::string("稍后评价"),
                    { "去评价晒单" });
                alert->show();
                strongSelf->alertAppraise = alert;
            },
            readAgain, [](TLBaseDataRequest&) {});
    }
}

// Chooses one of three ways to pay, in a fixed order: the identity screen, the TLFSCDaiZhiFuVC
// screen, then the cashier. The first two return even when their screen does not exist, so an
// order that belongs there does not slip through to the cashier.
void TLFOrderListCommonVC::btnClickedGotoPay(const Ref<TLMOrderListTableKey>& key)
{
    auto order = orderOfKey(key);
    if (!order)
        return;
    auto fields = orderSectionFields(order, shipOfKey(key));
    // Comes first, so that an unverified order of type "14" reaches neither payment screen.
    if (fields.orderType == "14" && fields.identityVerified == "N") {
        if (auto screen = orderActionScreen("TLFYanZhengShenFenVC", strPageName)) {
            orderActionCall(*screen, "setVcFromType:", { Value(1LL) });
            orderActionCall(*screen, "setStrOrderID:", { Value(fields.orderId) });
            pushScreen(screen);
        }
        return;
    }
    if (!fields.offlinePayType.empty()) {
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFSCDaiZhiFuVC"));
        if (screen) {
            // The payment group type is turned into a number: "1" becomes 0, and any other
            // non-empty value, such as "2", becomes 1.
            orderActionCall(*screen, "pushSCDaiZhiFuVCWithOrderId:payAmount:payType:",
                { Value(fields.orderId), Value(fields.payAmount),
                    Value(fields.offlinePayType == "1" ? 0LL : 1LL) });
            OrderListByName::set(*screen, "prop27", Value(strPageName));
            pushScreen(screen);
        }
        return;
    }
    // The cashier gets the number of the whole order, also when the key is a group; only the
    // products value below is limited to the group.
    auto model = TLMCashierModel::cashierModel(fields.orderId, 2, 1, std::nullopt);
    auto cashier = TLFCashierVC::cashierWithModel(model, {}, {}, {});
    cashier->prop27 = strPageName;
    cashier->maimaDict(Json { { "products", cashierProducts(fields.products, fields.sectionAmount) } });
    pushScreen(cashier);
}

// Two products A (quantity 2) and B (quantity 1) in a section of 99.00 give
// ";A;2;99.00,;B;1;99.00". The amount is the section's, not the product's. A null product keeps
// its place as ";;;99.00".
std::string TLFOrderListCommonVC::cashierProducts(
    const std::vector<Ref<TLMOrderListPruduct>>& products, const std::string& sectionAmount)
{
    std::string value;
    for (auto& product : products) {
        // An entry begins with a semicolon and so is not empty, which makes this test true from
        // the second product on.
        if (!value.empty())
            value += ",";
        value += ";" + (product ? product->skuid : std::string()) + ";"
            + (product ? std::to_string(product->quantity) : std::string()) + ";" + sectionAmount;
    }
    return value;
}

// Leads to the waiting-for-review tab. Inside the tabbed list it only scrolls the category bar. On
// a screen of its own it goes back to an order list already on the stack, so that no second one
// piles up, and pushes a new one only when none is found.
void TLFOrderListCommonVC::btnClickedApraise()
{
    if (!isOwnScreen()) {
        if (auto container = categaryBarManagerVC.lock(); container && container->categaryBar)
            container->categaryBar->automaticScroll(waitReview);
        return;
    }
    auto navigation = actualNavigation();
    if (!navigation)
        return;
    // auto makes a copy, so the loop does not walk a list that the pop changes.
    auto stack = navigation->viewControllers();
    for (auto& screen : stack) {
        if (auto host = std::dynamic_pointer_cast<TLFOrderListMainVC>(screen)) {
            navigation->popToViewController(host, true);
            host->changeSegment(0, waitReview);
            return;
        }
    }
    auto host = std::make_shared<TLFOrderListMainVC>();
    host->segementViewType = 0;
    host->realGoodType = waitReview;
    host->prop27 = strPageName;
    navigation->pushViewController(host, true);
}

// Opens the detail screen by name and leaves it a callback for reporting its own action. Without
// an order or a screen nothing happens.
void TLFOrderListCommonVC::btnClickedGotoDetail(const Ref<TLMOrderListTableKey>& key)
{
    auto order = orderOfKey(key);
    auto screen = orderActionScreen("TLFDingDanXiangQingVC", strPageName);
    if (!order || !screen)
        return;
    auto fields = orderSectionFields(order, shipOfKey(key));
    orderActionCall(*screen, "setStrOrderId:", { Value(fields.orderId) });
    orderActionCall(*screen, "setStrShippingGroupId:", { Value(fields.shipId) });
    orderActionCall(*screen, "setIntDuration:", { Value(4LL) });
    // Held weakly, so that the detail screen's callback does not keep this page alive; once the
    // page is gone, a report is dropped.
    WeakRef<TLFOrderListCommonVC> weakSelf = self<TLFOrderListCommonVC>();
    orderActionCall(*screen, "setRefreshOrderListBlock:", { Value(Value::Callback([weakSelf](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        // The first argument must be JSON; an empty call or another type gives a null pointer and
        // is ignored.
        auto* operation = arguments.empty() ? nullptr : arguments[0].json();
        if (strongSelf && operation)
            strongSelf->refreshFromDetail(*operation);
        return Value();
    })) });
    pushScreen(screen);
}

// Applies an action already done on the detail screen, so only the local list changes and no
// request is sent. The ids are turned into a fresh key, as the position may have moved since the
// screen opened. An unknown operateType changes nothing.
void TLFOrderListCommonVC::refreshFromDetail(const Json& operation)
{
    if (!operation.is_object() || operation.empty())
        return;
    // A missing or non-string field reads as an empty string instead of throwing.
    auto text = [&](const char* name) {
        auto found = operation.find(name);
        return found != operation.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    auto key = getModelTableKeyFormOrderID(text("orderId"), text("shippingGroupId"));
    if (!key)
        return;
    auto type = text("operateType");
    if (type == "btn_cel")
        cancelOrder(key);
    else if (type == "btn_del")
        deleteOrder(key);
    else if (type == "btn_cfm")
        conformReceiptSucc(key);
}

// Searches in list order and returns the first match, or null. For a split order the group id must
// match: order 7 with groups a and b, asked for "7" and "b", gives a group key with intShipIndex
// 1. An order that is not split also accepts an empty group id, so "7" and "" is enough there.
Ref<TLMOrderListTableKey> TLFOrderListCommonVC::getModelTableKeyFormOrderID(
    const std::string& orderId, const std::string& shipId) const
{
    for (size_t index = 0; index < maryOrderList.size(); ++index) {
        auto& order = maryOrderList[index];
        auto key = std::make_shared<TLMOrderListTableKey>();
        key->intOrderIndex = static_cast<long long>(index);
        if (order->isShip == "Y") {
            if (order->orderId != orderId)
                continue;
            for (size_t group = 0; group < order->ships.size(); ++group) {
                if (order->ships[group] && order->ships[group]->shipId == shipId) {
                    key->isOrder = false;
                    key->intShipIndex = static_cast<long long>(group);
                    return key;
                }
            }
            continue;
        }
        if (order->orderId == orderId && (shipId.empty() || order->orderShipid == shipId)) {
            key->isOrder = true;
            return key;
        }
    }
    return nullptr;
}

// Shifts the positions behind the removed entry, so the caller must run finishLocalUpdate
// afterwards. Removing a group leaves the order itself in maryOrderList.
void TLFOrderListCommonVC::removeSection(const Ref<TLMOrderListTableKey>& key)
{
    auto order = orderOfKey(key);
    if (!order)
        return;
    if (key->isOrder)
        maryOrderList.erase(maryOrderList.begin() + key->intOrderIndex);
    else
        order->ships.erase(order->ships.begin() + key->intShipIndex);
}

void TLFOrderListCommonVC::restyleSection(const Ref<TLMOrderListTableKey>& key,
    const std::vector<std::pair<std::string, std::string>>& buttons, const std::string& status)
{
    auto order = orderOfKey(key);
    if (!order)
        return;
    auto ship = shipOfKey(key);
    // A reference into the model, so that the new buttons are what the reloaded table shows. A
    // section without buttons stays without them, yet its status still changes.
    auto& current = ship ? ship->shipButtons : order->orderButtons;
    if (!current.empty()) {
        current.clear();
        for (auto& [code, name] : buttons) {
            auto button = std::make_shared<TLMOrderListBtn>();
            button->buttonCode = code;
            button->buttonName = name;
            current.push_back(button);
        }
    }
    (ship ? ship->shipStatus : order->orderStatus) = status;
}

// Common last step of the local updates. The keys come first: after order 1 is removed, the old
// order 2 sits at index 1, and reloading with the old keys would show the wrong sections.
void TLFOrderListCommonVC::finishLocalUpdate()
{
    maryTableCellRelation = createTableCellRelation(maryOrderList, 0);
    if (maryTableCellRelation.empty())
        showEmptyView();
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFOrderListCommonVC::cancelOrder(const Ref<TLMOrderListTableKey>& key)
{
    if (!orderOfKey(key))
        return;
    // Only the all-orders tab still has a place for a cancelled order; there it stays, with delete
    // and buy-again buttons.
    if (realGoodType != allOrders)
        removeSection(key);
    else
        restyleSection(key, { { "btn_del", "删除订单" }, { "btn_buyaga", "再次购买" } }, "已取消");
    finishLocalUpdate();
}

// A deleted order leaves the list in whichever tab it is shown, so unlike the other updates this
// one does not look at realGoodType.
void TLFOrderListCommonVC::deleteOrder(const Ref<TLMOrderListTableKey>& key)
{
    if (!orderOfKey(key))
        return;
    removeSection(key);
    finishLocalUpdate();
}

// In the waiting-for-receipt tab the section goes, in the all-orders tab it gets the buttons of a
// received order. Other tabs return early and are not reloaded.
void TLFOrderListCommonVC::conformReceiptSucc(const Ref<TLMOrderListTableKey>& key)
{
    if (!orderOfKey(key))
        return;
    if (realGoodType == waitReceipt)
        removeSection(key);
    else if (realGoodType == allOrders)
        restyleSection(
            key, { { "btn_ars", "评价得闪星" }, { "btn_buyaga", "再次购买" }, { "btn_return", "申请售后" } }, "已完成");
    else
        return;
    finishLocalUpdate();
}

// The waiting-for-payment tab drops the section and the all-orders tab restyles it. In other tabs
// the orders stay unchanged, but the keys are still rebuilt and the table reloaded.
void TLFOrderListCommonVC::payTimeOut(const Ref<TLMOrderListTableKey>& key)
{
    if (!orderOfKey(key))
        return;
    if (realGoodType == waitPay)
        removeSection(key);
    else if (realGoodType == allOrders)
        restyleSection(key, { { "btn_del", "删除" }, { "btn_buyaga", "再次购买" } }, "已完成");
    finishLocalUpdate();
}

// Relies on the order check in orderListOperationType, since the fields are read without one here.
// A rebuy still running is cancelled first; _operationGuard plays no part, so a rebuy can run
// beside a delete, cancel or receipt.
void TLFOrderListCommonVC::rebuyOrder(const Ref<TLMOrderListTableKey>& key)
{
    auto fields = orderSectionFields(orderOfKey(key), shipOfKey(key));
    if (reqRebuy)
        reqRebuy->cancelRequest();
    reqRebuy = std::make_shared<TLROrderRebuy>();
    reqRebuy->setNetHUDShowView(sbTableView);
    reqRebuy->orderId = fields.orderId;
    reqRebuy->shippingGroupId = fields.shipId;
    WeakRef<TLFOrderListCommonVC> weakSelf = self<TLFOrderListCommonVC>();
    reqRebuy->reqSuccess(
        [weakSelf, key](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->rebuySucceeded(key);
        },
        [](TLBaseDataRequest&, long long) { }, [](TLBaseDataRequest&) { });
}

void TLFOrderListCommonVC::rebuySucceeded(const Ref<TLMOrderListTableKey>& key)
{
    // Set before the jump, so that the cart screen finds the flag already in place.
    TLBAppInfo::shared()->isFromGoodsDetail = true;
    VCJump::toNewGouWuCheVCFromNav(actualNavigation(), Value(Json { { "prop27", strPageName } }));
    // Looked up only after the jump: if the order has left the list meanwhile, the cart still
    // opens and just the record is skipped.
    auto order = orderOfKey(key);
    if (!order)
        return;
    auto fields = orderSectionFields(order, shipOfKey(key));
    Json goods { { "eVar50", rebuyOrderTypeLetter(fields.orderType) } };
    bool joint = fields.jointOperation == "Y";
    goods["eVar33"] = joint ? "联营" : "自营";
    // The shop goes into the record for joint orders only.
    if (joint)
        goods["eVar35"] = fields.shopId;
    if (!fields.products.empty()) {
        Json skus = Json::array();
        // A null product adds an empty string, so the array has one entry per product; with no
        // products the field is left out altogether.
        for (auto& product : fields.products)
            skus.push_back(product ? product->skuid : std::string());
        goods["arrSkuIds"] = skus;
    }
    TLMyTuloBCL::sendMaiMaBuyGoodsAgainWithGoodsDict(goods);
}
