/*
 * Turns an order-list reply into typed models and works out which blocks the list has to show.
 * TLMOrderListPage::fromReply reads the reply and fills its orders through toSelf.
 * TLMOrderListTableKey::blocksForOrders then flattens orders into keys, one per ship or one per
 * order. A key holds positions and not objects, so it is valid only while the order vector it was
 * built from keeps its order.
 */
#include "src/orders/list/TLMOrderListMain.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMOrderListPageInfo, TULO_PROPERTY(pagecount), TULO_PROPERTY(isShowPim3OrderTab),
    TULO_PROPERTY(totalRecords), TULO_PROPERTY(queryOrderIds), TULO_PROPERTY(isHasResult))

TULO_REGISTER_CLASS(TLMOrderCardNoContractInfo, TULO_PROPERTY(cityCode), TULO_PROPERTY(phoneNo),
    TULO_PROPERTY(cityName), TULO_PROPERTY(contractName))

TULO_REGISTER_CLASS(TLMOrderListPruduct, TULO_PROPERTY(proddetailurl), TULO_PROPERTY(itemType),
    TULO_PROPERTY(prodName), TULO_PROPERTY(productid), TULO_PROPERTY(skuid), TULO_PROPERTY(imageurl),
    TULO_PROPERTY(quantity), TULO_PROPERTY(salePrice), TULO_PROPERTY(cardNoContractInfo),
    TULO_PROPERTY(isShowCardNoContractInfo), TULO_PROPERTY(extendedWarranty))

TULO_REGISTER_CLASS(TLMOrderListBtn, TULO_PROPERTY(buttonName), TULO_PROPERTY(buttonCode), TULO_PROPERTY(buttonUrl),
    TULO_PROPERTY(buttonType))

TULO_REGISTER_CLASS(TLMOrderListCombine, TULO_PROPERTY(cancelFlag), TULO_PROPERTY(restAmmount),
    TULO_PROPERTY(combinepayTime), TULO_PROPERTY(payEntityId), TULO_PROPERTY(consigneeName), TULO_PROPERTY(payLink),
    TULO_PROPERTY(payRemainTime), TULO_PROPERTY(payDepositRemainTime), TULO_PROPERTY(payBalanceRemainTime),
    TULO_PROPERTY(depositDoneTip))

TULO_REGISTER_CLASS(TLMOrderShiped, TULO_PROPERTY(shopName), TULO_PROPERTY(activation2DBarcodeUrl),
    TULO_PROPERTY(isShowConfirmOrderButton), TULO_PROPERTY(isNPOPShip), TULO_PROPERTY(isTuloStore),
    TULO_PROPERTY(consigneeName), TULO_PROPERTY(shipStatus), TULO_PROPERTY(shipId), TULO_PROPERTY(shipamout),
    TULO_PROPERTY(isCanBedelete), TULO_PROPERTY(shipPayType), TULO_PROPERTY(shopid),
    TULO_PROPERTY(isShowShipHistoryButton), TULO_PROPERTY(isShowCreateROButton), TULO_PROPERTY(depositAmount),
    TULO_PROPERTY(isShowReBuyButton), TULO_PROPERTY(shipProducts), TULO_PROPERTY(isShowViewRefundButton),
    TULO_PROPERTY(isMobile), TULO_PROPERTY(isShowActivationButton), TULO_PROPERTY(isShowShowProdInfoButton),
    TULO_PROPERTY(activationUrl), TULO_PROPERTY(isShowCommentProductButton), TULO_PROPERTY(isShowViewOrderButton),
    TULO_PROPERTY(balanceAmount), TULO_PROPERTY(shipProductTotalCount), TULO_PROPERTY(shipButtons),
    TULO_PROPERTY(shippingActualPayAmount), TULO_PROPERTY(shopIconLinkMap))

TULO_REGISTER_CLASS(TLMOrderListMain, TULO_PROPERTY(siteId), TULO_PROPERTY(isShowPayBalanceButton),
    TULO_PROPERTY(isShowPayButton), TULO_PROPERTY(payExpiryTime), TULO_PROPERTY(isShowBalanceReminderInfo),
    TULO_PROPERTY(isHaveAuthentication), TULO_PROPERTY(shopid), TULO_PROPERTY(submitTime), TULO_PROPERTY(duration),
    TULO_PROPERTY(orderStatus), TULO_PROPERTY(isShowOrderCouponsButton), TULO_PROPERTY(paymentGroupCustomType),
    TULO_PROPERTY(orderId), TULO_PROPERTY(payBalanceRemainTime), TULO_PROPERTY(payDepositExpiryTime),
    TULO_PROPERTY(orderPayType), TULO_PROPERTY(ordertype), TULO_PROPERTY(isInstallmentPayment),
    TULO_PROPERTY(isShowVGOrderButton), TULO_PROPERTY(balanceAmount), TULO_PROPERTY(ships),
    TULO_PROPERTY(isShowSplitOrderMsg), TULO_PROPERTY(isShowPayExpiryTime), TULO_PROPERTY(isShowOrderHistoryButton),
    TULO_PROPERTY(isHasCombinePayOrderList), TULO_PROPERTY(shipcount), TULO_PROPERTY(restAmmount),
    TULO_PROPERTY(orderProducts), TULO_PROPERTY(isShowPayDepositButton), TULO_PROPERTY(cbcOrders),
    TULO_PROPERTY(payDepositRemainTime), TULO_PROPERTY(isShowCancelOrderButton), TULO_PROPERTY(isShowReBuyButton),
    TULO_PROPERTY(sortNum), TULO_PROPERTY(shopName), TULO_PROPERTY(isShowViewOrderButton),
    TULO_PROPERTY(isCanBedelete), TULO_PROPERTY(depositAmount), TULO_PROPERTY(isNPOPOrder),
    TULO_PROPERTY(orderShipid), TULO_PROPERTY(isShip), TULO_PROPERTY(orderTotalAmount),
    TULO_PROPERTY(isShowModifyOrderButton), TULO_PROPERTY(payBalanceExpiryTime), TULO_PROPERTY(isShowDepositAmount),
    TULO_PROPERTY(isShowBalanceAmount), TULO_PROPERTY(isShowActualPayAmount), TULO_PROPERTY(depositDoneTip),
    TULO_PROPERTY(orderProductTotalCount), TULO_PROPERTY(shopIconLinkMap), TULO_PROPERTY(orderButtons),
    TULO_PROPERTY(payRemainTime), TULO_PROPERTY(fightGroupPayTip), TULO_PROPERTY(intPage))

TULO_REGISTER_CLASS(TLMOrderListTableKey, TULO_PROPERTY(isOrder), TULO_PROPERTY(intOrderIndex),
    TULO_PROPERTY(intShipIndex), TULO_PROPERTY(intPrudctIndex))

TLMOrderShiped::TLMOrderShiped()
    : shipProducts { std::make_shared<TLMOrderListPruduct>() }
    , shipButtons { std::make_shared<TLMOrderListBtn>() }
{
}

// A new order holds one blank entry in each of these four lists, and its blank ship holds a blank
// product and button. Counting ships before toSelf has run therefore gives 1, not 0.
TLMOrderListMain::TLMOrderListMain()
    : ships { std::make_shared<TLMOrderShiped>() }
    , orderProducts { std::make_shared<TLMOrderListPruduct>() }
    , cbcOrders { std::make_shared<TLMOrderListCombine>() }
    , orderButtons { std::make_shared<TLMOrderListBtn>() }
{
}

// Takes a signed index, the type the table keys store, and returns null for a negative one or one
// past the end. The returned ship is shared with the order, so changes to it show there.
Ref<TLMOrderShiped> TLMOrderListMain::shipAt(long long index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= ships.size())
        return nullptr;
    return ships[static_cast<std::size_t>(index)];
}

// Builds keys for the orders from firstIndex on, which lets a caller add keys for newly appended
// orders alone. Order 0 with two ships and isShip "Y", followed by an unshipped order 1, gives
// three keys: order 0 ship 0, order 0 ship 1, and order 1 as a whole. A firstIndex at or past the
// end gives no keys.
std::vector<Ref<TLMOrderListTableKey>> TLMOrderListTableKey::blocksForOrders(
    const std::vector<Ref<TLMOrderListMain>>& orders, std::size_t firstIndex)
{
    std::vector<Ref<TLMOrderListTableKey>> keys;
    for (std::size_t index = firstIndex; index < orders.size(); ++index) {
        auto& order = orders[index];
        // A null order gets no key but still uses up its index, so the keys after it point at the
        // right orders.
        if (!order)
            continue;
        auto addKey = [&](bool isOrder, std::size_t shipIndex) {
            auto key = std::make_shared<TLMOrderListTableKey>();
            key->isOrder = isOrder;
            // The position in the full vector, not counted from firstIndex: starting at 15, the
            // first key holds 15.
            key->intOrderIndex = static_cast<long long>(index);
            key->intShipIndex = static_cast<long long>(shipIndex);
            keys.push_back(key);
        };
        // Only the exact text "Y" splits an order by ship; any other value, an empty one included,
        // gives one key for the whole order. A split order with no ships adds no key.
        if (order->isShip == "Y") {
            for (std::size_t ship = 0; ship < order->ships.size(); ++ship)
                addKey(false, ship);
        } else {
            // The ship index 0 is just a filler here and does not mean that a ship exists; isOrder
            // tells the two kinds apart.
            addKey(true, 0);
        }
    }
    return keys;
}

// Reads each part of the reply on its own, so a missing or mistyped part leaves the others usable.
TLMOrderListPage TLMOrderListPage::fromReply(const Json& reply)
{
    TLMOrderListPage page;
    if (!reply.is_object() || reply.empty())
        return page;
    // Separates a usable reply without orders from no usable reply: an object with an empty
    // orderlist is taken, while an empty object or a non-object returns above with taken unset.
    page.taken = true;
    // An info object is made only from a non-empty block, so readers must allow for a page without
    // one.
    if (auto info = reply.find("pageInfo"); info != reply.end() && info->is_object() && !info->empty()) {
        page.pageInfo = std::make_shared<TLMOrderListPageInfo>();
        page.pageInfo->toSelf(*info);
    }
    // Checks the type first because get throws on a value that is not a string; a number, a null
    // or a missing key gives "".
    auto text = [&](const char* key) {
        auto value = reply.find(key);
        return value != reply.end() && value->is_string() ? value->get<std::string>() : std::string();
    };
    page.fraudPreventionTip = text("fraudPreventionTip");
    page.fraudPreventionLink = text("fraudPreventionLink");
    if (auto list = reply.find("orderlist"); list != reply.end() && list->is_array()) {
        for (auto& element : *list) {
            // An empty object is skipped as well, since it would otherwise add an order built from
            // no data. The remaining orders keep the reply's sequence.
            if (!element.is_object() || element.empty())
                continue;
            auto order = std::make_shared<TLMOrderListMain>();
            order->toSelf(element);
            page.orders.push_back(order);
        }
    }
    return page;
}
