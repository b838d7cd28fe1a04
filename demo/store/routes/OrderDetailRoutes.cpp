// The demo store's order detail: the basic information of one order or shipping group of the user's orders (the
// order list's records), with the actions its state allows as head flags, and its shipping view. A few orders
// carry more than the list shows: a VAT invoice, a store pick-up with its sign-for code, coupons, gifts and an
// extended warranty on the first unpaid order; a contract phone on the first shipped group; a shop with online
// service and an electronic invoice on the shop's order; and one completed order is a prepaid card (kind 82).

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoGifts.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/OrderChangeData.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A coupon or a gift of an order; a gift shows the picture of the goods it is.
Json orderDetailCoupon(const char* name, double amount, long long quantity, const std::string& picture = "")
{
    return { { "type", "1" }, { "couponName", name }, { "couponAmount", amount }, { "couponQuantity", quantity },
        { "useInstruction", "全场通用" }, { "couponImgUrl", picture } };
}

// The list's goods lines as the detail's goods rows: gifts (item kind 2) go with the first goods row.
Json orderDetailGoods(const Json& products, const std::string& orderId)
{
    Json goods = Json::array();
    Json gifts = Json::array();
    for (const auto& product : products) {
        if (DemoJson::integer(product, "itemType", 1) == 2) {
            gifts.push_back(orderDetailCoupon(product.value("prodName", "").c_str(), 0,
                DemoJson::integer(product, "quantity", 1LL), DemoJson::text(product, "imageurl")));
            continue;
        }
        auto quantity = DemoJson::integer(product, "quantity", 1LL);
        auto price = DemoJson::text(product, "salePrice");
        Json row { { "imgUrl", DemoJson::text(product, "imageurl") }, { "name", DemoJson::text(product, "prodName") },
            { "price", price }, { "quantity", std::to_string(quantity) }, { "skuid", DemoJson::text(product, "skuid") },
            { "productID", DemoJson::text(product, "productid") },
            { "productid", DemoJson::text(product, "productid") }, { "subtotal", price }, { "activityId", "" },
            { "freeGiftForItem", Json::array() }, { "redCouponForItem", Json::array() },
            { "blueCouponForItem", Json::array() },
            { "extendedWarranty", product.value("extendedWarranty", Json::array()) },
            { "cutCouponForItem", Json::array() }, { "isShowContract", "N" } };
        if (product.value("isShowCardNoContractInfo", "N") == "Y") {
            const auto& contract = product.value("cardNoContractInfo", Json::object());
            row["isShowContract"] = "Y";
            // The fee its order chose; the store's seeded contract phone's is its plan's monthly fee.
            auto fee = DemoJson::text(contract, "contractFee");
            row["cardNoContract"] = { { "contractName", DemoJson::text(contract, "contractName") },
                { "contractPhoneNo", DemoJson::text(contract, "phoneNo") },
                { "contractCity", DemoJson::text(contract, "cityName") },
                { "contractFee", fee.empty() ? std::string("128元/月") : fee } };
        }
        goods.push_back(row);
    }
    if (!goods.empty() && !gifts.empty())
        goods[0]["freeGiftForItem"] = gifts;
    if (DemoOrderList::seedOf(orderId) == "5100000101" && !goods.empty()) {
        goods[0]["redCouponForItem"] = Json::array({ orderDetailCoupon("满1000减50红券", 50, 1) });
        goods[0]["blueCouponForItem"] = Json::array({ orderDetailCoupon("家电蓝券", 20, 1) });
    }
    return goods;
}

// The pieces of the goods rows (gifts apart), as the fill order counted them.
long long orderDetailPieces(const Json& goods)
{
    long long pieces = 0;
    for (const auto& row : goods)
        pieces += std::max(1LL, std::atoll(DemoJson::text(row, "quantity").c_str()));
    return pieces;
}

// The money part of the detail, from the order's record: the goods total (商品总价), the freight and the tax, what
// took off from them (订单优惠), and what the member pays. An unpaid order shows what is left to pay online, with
// what the balance and the prepaid cards took at the fill order (使用余额, 使用星点卡); a paid one what it cost the
// member, the balance's part included, as its list does. The lines then add up to the amount shown. A presale order
// is paid in its deposit and balance, which its own lines show, less the red coupons its deposit took.
Json orderDetailAmounts(const Json& order, const Json* group, const Json& goods, bool isUnpaid)
{
    bool isPresale = DemoJson::text(order, "ordertype") == "5";
    auto money = [](const std::string& text) { return text.empty() ? Decimal::zero() : Decimal::fromString(text); };
    auto left = money(group ? DemoJson::text(*group, "shippingActualPayAmount") : DemoJson::text(order, "restAmmount"));
    auto paidTotal = left;
    if (auto recorded = DemoJson::text(order, "paidTotal"); !group && !recorded.empty())
        paidTotal = money(recorded);
    // A shipment of an order of several shops' goods carries its own group's freight.
    auto freight = money(DemoJson::text(group ? *group : order, "freight"));
    auto tax = group ? Decimal::zero() : money(DemoJson::text(order, "tax"));
    Decimal goodsTotal;
    for (const auto& row : goods) {
        goodsTotal = goodsTotal
            + money(DemoJson::text(row, "price"))
                * Decimal::fromInteger(std::atoll(DemoJson::text(row, "quantity").c_str()));
        // An extended warranty bought with the goods is part of what they cost.
        for (const auto& warranty : row.value("extendedWarranty", Json::array()))
            goodsTotal = goodsTotal + money(DemoJson::text(warranty, "subtotal"));
    }
    // An order without goods lines (a scanned or virtual one) is its amount.
    if (goods.empty())
        goodsTotal = paidTotal - freight - tax;
    auto offTotal = goodsTotal + freight + tax - paidTotal;
    auto fromBalance = paidTotal - left;
    Json amounts { { "amount", DemoCatalogue::moneyText(goodsTotal) },
        { "needPayAmount", DemoCatalogue::moneyText(isUnpaid ? left : paidTotal) },
        { "shippingAmount", DemoCatalogue::moneyText(freight) },
        // What is left to pay is no money taken, as the list says.
        { "isShowActualPayAmount", isUnpaid ? "N" : "Y" } };
    if (isPresale) {
        amounts["depositsAmount"] = DemoJson::text(order, "depositAmount");
        amounts["balanceAmount"] = DemoJson::text(order, "balanceAmount");
        // The red coupons its fill order took off the deposit.
        if (auto red = DemoJson::text(order, "depositCouponAmount"); !red.empty())
            amounts.update({ { "isShowGiftCertPayAmount", "Y" }, { "giftCertPayAmount", red } });
        // Paid its deposit, the order asks nothing until its balance's time: it shows what the deposit cost. Cancelled
        // once that time closed unpaid, the deposit is still all it was paid.
        auto status = DemoOrderList::statusText(order);
        if (status == "定金已支付" || (status == "已取消" && order.value("isDepositPaid", false)))
            amounts.update({ { "needPayAmount",
                                 DemoCatalogue::moneyText(order.contains("depositPaidTotal")
                                         ? money(DemoJson::text(order, "depositPaidTotal"))
                                         : paidTotal) },
                { "isShowActualPayAmount", "Y" } });
        return amounts;
    }
    if (!tax.isZero())
        amounts.update({ { "isShowHwgOrderComprehensiveTaxAmount", "Y" },
            { "hwgOrderComprehensiveTaxAmount", DemoCatalogue::moneyText(tax) } });
    if (offTotal > Decimal::zero())
        amounts.update(
            { { "isShowOrderPromotionAmount", "Y" }, { "orderPromotionAmount", DemoCatalogue::moneyText(offTotal) } });
    // What the prepaid cards took is theirs (使用星点卡), the rest the balance's (the wallet's too): a member who paid
    // with a card alone sees no balance spent.
    auto fromCards = std::min(money(DemoJson::text(order, "prepaidCardAomount")), fromBalance);
    if (isUnpaid && fromCards > Decimal::zero())
        amounts.update(
            { { "isShowtuloECardPayAmount", "Y" }, { "tuloECardPayAmount", DemoCatalogue::moneyText(fromCards) } });
    if (isUnpaid && fromBalance - fromCards > Decimal::zero())
        amounts.update(
            { { "isShowVcPayAmount", "Y" }, { "vcPayAmount", DemoCatalogue::moneyText(fromBalance - fromCards) } });
    return amounts;
}

// The 闪星 the order gives (one for each whole ten yuan of its amount) and, for one shipment of an order shipped in
// several, that shipment's part of them by what it cost, the last taking what the rounding left: the shipments' details
// never add up to more than the order gives.
long long orderDetailBeans(const Json& order, const Json* group)
{
    auto total = DemoOrderList::pointsGiven(order);
    auto found = order.find("ships");
    if (!group || found == order.end() || !found->is_array() || found->size() < 2)
        return total;
    const auto& ships = *found;
    std::vector<Decimal> weights;
    size_t mine = ships.size();
    for (size_t index = 0; index < ships.size(); ++index) {
        auto cost = Decimal::fromString(DemoJson::text(ships[index], "shipamout"));
        weights.push_back(cost.isNaN() ? Decimal::zero() : cost);
        if (&ships[index] == group)
            mine = index;
    }
    auto sum = Decimal::zero();
    for (const auto& weight : weights)
        sum = sum + weight;
    long long given = 0;
    for (size_t index = 0; index + 1 < ships.size(); ++index) {
        auto part = sum.isZero() ? 0LL
                                 : std::atoll((Decimal::fromInteger(total) * weights[index] / sum)
                                                  .roundedToScale(0, RoundingMode::Down)
                                                  .toString()
                                                  .c_str());
        if (index == mine)
            return part;
        given += part;
    }
    return mine == ships.size() - 1 ? total - given : 0;
}

// The order or its group the call names: the group whose id it gives, else the whole order (of a split order too,
// in its own state, never its first parcel's).
struct OrderDetailPart {
    const Json* order { nullptr };
    const Json* group { nullptr };
};

// The goods lines of the whole order: a split order kept with none of its own has its parcels' goods.
Json orderDetailWholeProducts(const Json& order)
{
    auto products = order.value("orderProducts", Json::array());
    if (!products.empty() || order.value("isShip", "N") != "Y")
        return products;
    for (const auto& ship : order.value("ships", Json::array()))
        for (const auto& product : ship.value("shipProducts", Json::array()))
            products.push_back(product);
    return products;
}

OrderDetailPart orderDetailFind(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto orderId = DemoJson::text(body, "orderId");
    auto groupId = DemoJson::text(body, "shippingGroupId");
    // The older list's own orders open their detail too.
    for (const auto* each : DemoOrderList::allOrders(call, state)) {
        const auto& order = *each;
        if (order.value("orderId", "") != orderId)
            continue;
        OrderDetailPart part { &order, nullptr };
        // The groups in place: the part points into the user's orders.
        auto ships = order.find("ships");
        if (ships != order.end() && ships->is_array())
            for (const auto& ship : *ships)
                if (!groupId.empty() && ship.value("shipId", "") == groupId)
                    part.group = &ship;
        return part;
    }
    return {};
}

Json orderDetailHead(const Json& order, const Json& record, const std::string& orderType)
{
    auto status = DemoOrderList::statusText(record);
    // A presale order whose deposit is paid waits for its balance payment, 定金已支付 as in its list, with nothing
    // to pay until the balance's time opens; then its balance is due (待付尾款) until the time closes.
    bool isDepositPaid = status == "定金已支付";
    bool isBalanceDue = status == "待付尾款";
    bool isUnpaid = status == "待支付";
    bool isShipped = status == "已出库";
    bool isPaid = status == "已支付";
    bool isCompleted = status == "已完成";
    bool isCancelled = status == "已取消";
    // An order deleted into the recycle bin offers restoring and deleting for good.
    bool inBin = order.value("inBin", false);
    auto codeOf = isUnpaid              ? "state_pay"
        : isDepositPaid || isBalanceDue ? "state_fpay"
        : isPaid                        ? "state_ypay"
        : isShipped                     ? "state_send"
        : isCompleted                   ? "state_finish"
                                        : "state_cancel";
    // A presale order's payment is its deposit until that is paid, then its balance while its time is open; with
    // nothing to pay now it asks nothing, as an ordinary order.
    bool isPresale = orderType == "5";
    int payType = isPresale && isUnpaid ? 1 : isPresale && isBalanceDue ? 2 : 3;
    // One paid at the store waits for no online payment and has no time to pay in, as its cashier says.
    bool isRemittanceReported = DemoOrderList::isRemittanceReported(order);
    bool paysOnline = (isUnpaid && !DemoOrderList::isPaidAtStore(order) && !isRemittanceReported) || isBalanceDue;
    // A presale order whose balance time closed unpaid says why it was cancelled and where its deposit went.
    bool isDepositKept = orderType == "5" && record.value("isDepositPaid", false);
    // One paid on delivery or at a store says how it is paid until it is received, and then that it was.
    bool onDelivery = DemoJson::text(order, "orderPayType").starts_with("货到付款");
    bool isOffline = DemoOrderList::isPaidAtStore(order) && !isCancelled;
    auto tip = isBalanceDue || isDepositPaid || (isCancelled && isDepositKept) ? DemoPresale::balanceTip(record)
        : paysOnline               ? std::string("请在剩余时间内完成支付，超时订单将自动取消")
        : isRemittanceReported     ? std::string(DemoOrderList::remittanceCheckedTip)
        : isOffline && isCompleted ? std::string(onDelivery ? "已于收货时付款" : "已于到店时付款")
        : isOffline ? std::string(onDelivery ? "货到付款，收货时付款" : "门店自提，到店付款")
                    : std::string();
    auto amount = DemoJson::text(order, "orderTotalAmount");
    // The head names a presale order, paid as deposit and balance, by a kind of its own.
    Json head { { "orderType", isPresale ? std::string("10") : orderType },
        { "state", DemoOrderList::shownStatusText(record, &order) }, { "orderStatusCode", codeOf }, { "total", amount },
        { "payType", payType }, { "depositsAmount", DemoPresale::shownDeposit(order) },
        { "balanceAmount", DemoJson::text(order, "balanceAmount") },
        { "remainingPayTime", std::to_string(DemoOrderList::payRemaining(record)) },
        { "showRemainingPayTime", paysOnline }, { "payOrderNow", paysOnline }, { "modifyOrder", isUnpaid },
        { "cancelOrder",
            isUnpaid || (isPaid && DemoOrderList::isPaidAtStore(order)) || DemoOrderList::isCancellable(record) },
        { "isShowHistory", isShipped || isPaid ? "Y" : "N" }, { "orderConfirm", isShipped },
        { "appraisal", isCompleted }, { "isShowRebuybtn", isCompleted || isCancelled ? "Y" : "N" },
        { "isCanBedelete", isCompleted || isCancelled ? "Y" : "N" }, { "showReturnBtn", isCompleted },
        { "isShowRecoverOrder", inBin ? "Y" : "N" }, { "isShowDeleteForever", inBin ? "Y" : "N" },
        { "isHaveAuthentication", order.value("isHaveAuthentication", "Y") },
        { "submittedTime", DemoJson::text(order, "submitTime") }, { "orderStatusTip", tip },
        { "activation", record.value("hasActivation", false) },
        { "activationUrl", DemoJson::text(record, "activationUrl") }, { "showDecipheringCode", "N" },
        { "decipheringCode", "" } };
    return head;
}

DemoReply orderDetailBasic(const DemoCall& call, DemoState& state)
{
    // Read before the order is found: the returns keep records of their own.
    auto refunded = DemoReturns::returnedOf(call, state, DemoJson::text(call.body(), "orderId"));
    auto part = orderDetailFind(call, state);
    // A split gift's parcel, opened from the gift's detail, is read as an order of its own.
    auto giftParcel = part.order ? std::nullopt : DemoGifts::parcelOrder(call, state);
    if (giftParcel)
        part.order = &*giftParcel;
    if (!part.order)
        return DemoReply::failure("订单不存在");
    const auto& order = *part.order;
    const auto& record = part.group ? *part.group : order;
    auto orderId = DemoJson::text(order, "orderId");
    auto orderType
        = DemoOrderList::seedOf(orderId) == "5100000112" ? std::string("82") : DemoJson::text(order, "ordertype");
    auto head = orderDetailHead(order, record, orderType);
    // A cancelled order (or parcel) is never received, so it gives no 闪星 and promises none.
    head["tuloBeanSendCount"]
        = DemoOrderList::statusText(record) == "已取消" ? 0LL : orderDetailBeans(order, part.group);
    // A completed order whose goods went back says what after-sales paid back, as its list row says it was refunded.
    if (DemoJson::text(head, "state") == "已完成" && !part.group && refunded > Decimal::zero())
        head["orderStatusTip"] = "已退款¥" + DemoCatalogue::moneyText(refunded) + "，详情请在“退款/售后”中查看";
    // Its goods all back, it is named refunded as its list row is; nothing of it is left to apply for.
    if (!giftParcel)
        if (auto word = DemoReturns::refundedStatus(call, state, order, part.group); !word.empty())
            head.update({ { "state", word }, { "showReturnBtn", false } });
    // A cancelled order gave back what it took of the member's own money, which its amounts still list (使用余额,
    // 使用星点卡): the detail says where each went.
    if (DemoJson::text(head, "state") == "已取消" && !part.group) {
        // A tip of its own (a presale's deposit given back) says it already.
        if (auto back = DemoOrderList::ownMoneyBack(order);
            !back.empty() && DemoJson::text(head, "orderStatusTip").empty())
            head["orderStatusTip"] = "订单已取消，" + back;
        // A payment made after it was cancelled was not booked: the store gave it back, and the detail says so.
        if (auto late = DemoOrderList::lateMoneyBack(state, call.user, orderId); !late.empty())
            head["orderStatusTip"] = DemoJson::text(head, "orderStatusTip")
                + (DemoJson::text(head, "orderStatusTip").empty() ? "" : "；") + late;
    }
    if (record.value("isUncollected", false))
        head["orderStatusTip"] = "商品在门店保留" + std::to_string(DemoOrderList::pickUpKeptDays)
            + "天未提货，订单已取消" + (DemoOrderList::isPaidAtStore(order) ? "" : "，已付款项已原路退回");
    if (giftParcel) {
        // The parcel is on its way to the friend who claimed it: the sender follows it, the friend receives it.
        head.update({ { "state", DemoJson::text(order, "shippingState") }, { "orderConfirm", false },
            { "showReturnBtn", false }, { "isShowRebuybtn", "N" }, { "isCanBedelete", "N" } });
    }
    auto sgId = part.group ? DemoJson::text(record, "shipId") : DemoJson::text(order, "orderShipid");
    // A shipment names its own shop (an order of several shops' goods names none).
    const auto& seller = part.group ? record : order;
    auto shopId = DemoJson::text(seller, "shopid");
    bool isShop = !shopId.empty();
    auto goods = orderDetailGoods(part.group ? record["shipProducts"] : orderDetailWholeProducts(order), orderId);
    // Goods already applied for offer no second application; with none left the order offers none.
    bool anyReturnable = false;
    for (auto& row : goods) {
        bool open = !DemoReturns::hasApplied(state, call.user, orderId, DemoJson::text(row, "skuid"));
        row["isShowSubmitReturnRequestButton"] = open ? "Y" : "N";
        anyReturnable = anyReturnable || open;
    }
    head["showReturnBtn"] = head.value("showReturnBtn", false) && anyReturnable;
    // A completed order offers its review only while goods of it wait for one, as its list row does: goods returned
    // or already reviewed wait for none.
    head["appraisal"] = head.value("appraisal", false)
        && DemoAppraise::ordersWaitingForReview(call, state).contains(part.group ? sgId : orderId);

    Json invoice { { "isShowInvoice", "Y" }, { "type", "0" }, { "invoiceTypeStr", "普通发票" }, { "headType", "个人" },
        { "head", "个人" }, { "content", "明细" }, { "isShowElecInvoiceInfo", "N" },
        { "elecInvoiceInfoList", Json::array() } };
    Json delivery { { "confirm", "Y" }, { "isShowShippingDate", "N" }, { "mark", "" }, { "method", "快递配送" },
        { "shippingDate", "" }, { "type", "1" }, { "tulostoreaddress", "" },
        { "userDeliveryType", "工作日、双休日与节假日均可送货" } };
    Json detail { { "isTulo", isShop ? "N" : "Y" }, { "tuloCustomerServicePhone", "400-820-0000" },
        { "productInfos", goods },
        { "shopInfo",
            { { "bbcShopId", shopId }, { "bbcShopName", DemoJson::text(seller, "shopName") },
                { "shopHotLine", "010-12345678" }, { "bbcShopImgURL", DemoCatalogue::shopLogo(shopId) },
                { "showOnlineCustomerService", "Y" }, { "showShopName", isShop ? "Y" : "N" },
                { "shopActivityLink", "" } } },
        { "freeGiftForOrder", Json::array() }, { "redCouponForOrder", Json::array() },
        { "blueCouponForOrder", Json::array() }, { "shopCouponForOrder", Json::array() },
        { "orderProductTotalCount", orderDetailPieces(goods) } };
    if (DemoOrderList::seedOf(orderId) == "5100000101") {
        invoice.update({ { "type", "1" }, { "invoiceTypeStr", "增值税专用发票" }, { "headType", "单位" },
            { "companyName", "北京途洛示范科技有限公司" }, { "taxpayerNo", "91110105MA0000000X" },
            { "registeredAddr", "北京市朝阳区建国路88号" }, { "registeredPhone", "010-12345678" },
            { "taxpayerBank", "示范银行北京分行" }, { "account", "6222000000000000" },
            { "shippingAddress", "北京市朝阳区建国路88号财务部" }, { "shippingName", "王会计" },
            { "shippingPhone", DemoOrderChange::masked("13700002222") } });
        delivery.update(
            { { "type", "3" }, { "method", "门店自提" }, { "tulostoreaddress", DemoOrderList::pickUpStoreAddress } });
        // The code collects paid goods: an order not paid, or cancelled, has none to show.
        auto status = DemoOrderList::statusText(record);
        if (status == "已支付" || status == "已出库" || status == "已完成") {
            head["showDecipheringCode"] = true;
            head["decipheringCode"] = "6688";
        }
        detail["freeGiftForOrder"] = Json::array({ orderDetailCoupon(
            "订单赠品：电视挂架", 0, 1, DemoCatalogue::pictureAddress("/pictures/cart/goods.png")) });
        detail["redCouponForOrder"] = Json::array({ { { "couponName", "返10元红券" }, { "couponQuantity", 1 } } });
        detail["blueCouponForOrder"] = Json::array({ { { "couponName", "返5元蓝券" }, { "couponQuantity", 2 } } });
        detail["shopCouponForOrder"] = Json::array({ { { "couponName", "店铺满减券" }, { "couponQuantity", 1 } } });
    }
    // The invoice its fill order chose, where the order kept it.
    if (auto chosen = DemoOrderChange::invoiceOf(order); chosen.is_object()) {
        bool isVat = DemoJson::text(chosen, "type") == "2";
        invoice.update({ { "type", isVat ? "1" : "0" }, { "invoiceTypeStr", chosen["typeText"] },
            { "headType", chosen["headType"] }, { "head", chosen["head"] }, { "content", chosen["content"] } });
        if (isVat) {
            const std::pair<const char*, const char*> fields[] = { { "companyName", "companyName" },
                { "taxpayerNo", "taxpayerNo" }, { "registeredAddr", "regAddress" }, { "registeredPhone", "regTel" },
                { "taxpayerBank", "bankName" }, { "account", "bankAccount" }, { "shippingName", "shippingName" },
                { "shippingAddress", "shippingAddress" } };
            for (const auto& [shown, kept] : fields)
                invoice[shown] = DemoJson::text(chosen, kept);
            invoice["shippingPhone"] = DemoOrderChange::masked(DemoJson::text(chosen, "shippingPhone"));
        }
    }
    // What the user changed of the order this run.
    auto consignee = giftParcel ? order["consignee"] : DemoOrderChange::consigneeOf(call, state, orderId);
    if (consignee.contains("invoiceHead") && DemoJson::text(invoice, "type") != "1")
        invoice.update({ { "head", consignee["invoiceHead"] }, { "headType", consignee["invoiceHeadType"] } });
    auto deliveryIndex = static_cast<size_t>(DemoJson::integer(consignee, "deliveryIndex", 1LL));
    auto options = DemoOrderChange::deliveryOptionsOf(&order);
    if (deliveryIndex < options.size())
        delivery["userDeliveryType"] = options[deliveryIndex]["label"];
    // The delivery the fill order showed (a shipment's own), unless the user changed its time since.
    const auto& chosen = record.value("delivery", order.value("delivery", Json::object()));
    if (auto method = DemoJson::text(chosen, "method"); !method.empty())
        delivery["method"] = method;
    if (auto confirm = DemoJson::text(chosen, "confirm"); !confirm.empty())
        delivery["confirm"] = confirm;
    // A delivery picked up shows as one: the store it is picked up at, where the address would be.
    if (auto store = DemoJson::text(chosen, "tuloStore"); !store.empty())
        delivery.update({ { "type", "3" }, { "method", "门店自提" }, { "tulostoreaddress", store } });
    const auto& changes = state.section("orderchanges");
    auto mine = changes.find(call.user);
    bool isChanged = mine != changes.end() && mine->is_object() && mine->value(orderId, Json()).is_object();
    if (auto time = DemoJson::text(chosen, "time"); !time.empty() && !isChanged)
        delivery["userDeliveryType"] = time;
    invoice["isShowInvoice"] = consignee.value("needInvoice", "Y");
    auto status = DemoJson::text(head, "state");
    Json orderInfo { { "orderId", orderId }, { "sgId", sgId }, { "orderType", orderType },
        { "paymentMethod", DemoJson::text(order, "orderPayType") },
        { "paymentGroupCustomType", DemoJson::text(order, "paymentGroupCustomType") },
        { "tuloBeanTip", "闪星将在确认收货后发放到您的账户" },
        { "tuloECardValidateMobileNumber", orderType == "82" ? "138****5678" : "" } };
    // One paid on delivery or at a store asks what is left to pay until it is received, as its list does; one
    // cancelled after its payment shows what it cost, which went back.
    bool paysOnReceipt = DemoOrderList::isPaidAtStore(order) && status != "已完成";
    orderInfo.update(orderDetailAmounts(order, part.group, goods,
        paysOnReceipt || status == "待支付" || status == DemoOrderList::remittanceCheckedStatus
            || status == "定金已支付" || status == "待付尾款" || (status == "已取消" && !order.contains("paidAt"))));
    if (head["state"] == "已完成") {
        invoice["isShowElecInvoiceInfo"] = "Y";
        invoice["elecInvoiceInfoList"]
            = Json::array({ { { "elecinvoiceUrl", "https://m.tulo.example/invoice/" + orderId + ".html" } } });
    }
    return DemoReply::json(
        { { "isSuccess", "Y" }, { "headInfo", { { "orderHeadInfo", head }, { "groupNodes", Json::array() } } },
            { "orderInfo", orderInfo }, { "orderDetailInfoModel", detail },
            { "addressInfo",
                { { "address", consignee["address"] }, { "consignee", consignee["name"] }, { "email", "" },
                    { "phone", "" }, { "mobile", DemoOrderChange::masked(consignee["mobile"]) } } },
            { "deliveryInfo", delivery }, { "invoiceInfo", invoice } });
}

DemoReply orderDetailShipping(const DemoCall& call, DemoState& state)
{
    if (auto gift = DemoGifts::shippingNews(call, state))
        return *gift;
    auto part = orderDetailFind(call, state);
    if (!part.order)
        return DemoReply::failure("订单不存在");
    const auto& record = part.group ? *part.group : *part.order;
    // Only paid goods are on their way.
    auto status = DemoOrderList::statusText(record);
    if (status != "已支付" && status != "已出库" && status != "已完成")
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "orderTrackingInfo", Json::object() }, { "orderHistories", Json::array() } });
    auto orderId = DemoJson::text(*part.order, "orderId");
    auto products = part.group ? record.value("shipProducts", Json::array()) : orderDetailWholeProducts(record);
    Json pictures = Json::array();
    for (const auto& product : products)
        pictures.push_back(DemoJson::text(product, "imageurl"));
    Json summary { { "freightId", "TL" + orderId }, { "freightCompanyName", "途洛快运" },
        { "freightCompanyPhone", "400-820-0000" },
        { "shippingGroupId", part.group ? DemoJson::text(record, "shipId") : DemoJson::text(record, "orderShipid") },
        { "productImgUrl", pictures }, { "deliveryStaffName", "张师傅" }, { "deliveryStaffPhone", "13900001111" } };
    // The count comes as a number on some orders and as text on others; one courier gave no telephone number.
    if (part.group)
        summary["productQuantity"] = static_cast<long long>(products.size());
    else
        summary["productQuantity"] = std::to_string(products.size());
    if (DemoOrderList::seedOf(orderId) == "5100000107")
        summary.erase("deliveryStaffPhone");
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderTrackingInfo", summary },
        { "orderHistories", DemoOrderList::shippingHistory(record, part.order) } });
}
}

DEMO_STORE_ROUTES(orderdetail)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/profile/order/mainOrderViewBasic.jsp", Access::LoggedIn, orderDetailBasic);
    store.route("POST", "/mobile/profile/order/mainOrderViewShipping.jsp", Access::LoggedIn, orderDetailShipping);
}
