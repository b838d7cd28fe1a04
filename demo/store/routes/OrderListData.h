#pragma once

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoPayLimits.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <iterator>
#include <string>
#include <vector>

// The demo store's orders as the order list keeps them, for the other order routes (the order detail). A record
// holds the list reply's fields plus "state" ("unpaid", "shipped", "completed", "cancelled") and, while unpaid,
// "deadline" (seconds since 1970); a split order has its groups in "ships", each with its own "state". A paid order
// keeps "paidAt" (seconds since 1970; the store's own orders were paid soon after they were placed): from then it
// moves on with the app's clock. A run's order keeps "paidTotal", what it costs the member with the balance's part.
namespace DemoOrderList {

// The invoice a fill order chose, as its order records it: its invoice screen's saved choice of the fill order's
// own (a single-item fill order's under its business type), an ordinary personal invoice before any was saved.
Json chosenInvoice(DemoState& state, const std::string& user, const std::string& singleType = "");

// The time an unpaid order paid online has to be paid from its creation, in seconds.
constexpr long long paySeconds = DemoPayLimits::seconds(DemoPayLimits::Kind::Ordinary);
// The time the order (a record of the order list, or a run's order as its submission kept it) has to be paid from
// its creation: a day for one paid by a bank or post-office remittance, as its pages promise, else `paySeconds`.
long long paySecondsOf(const Json& order);

// A paid order is "已支付" until its goods leave the warehouse, this long after the payment.
constexpr long long shippedAfterSeconds = 2 * 3600;

// The way of a paid order's goods to the buyer: each step's text and when it happens, in seconds after the payment.
struct ShippingStep {
    long long afterPaidSeconds;
    const char* text;
};
inline constexpr ShippingStep shippingSteps[] = {
    { 0, "您的订单已提交，等待出库" },
    { shippedAfterSeconds, "包裹已到达北京分拣中心" },
    { 8 * 3600, "北京站已发出，站点电话010-12345678，投诉请拨010-12345678" },
    { 20 * 3600, "配送员张师傅正在为您派送，电话13900001111" },
};

// A delivered order is signed for this long after its payment when nothing else says when: the store's own
// completed orders, and those an earlier run's file kept without the moment they were received.
constexpr long long receivedAfterSeconds = 22 * 3600;
// The last step of goods collected at a pick-up store in place of the courier's: they wait at the store, then the
// member collects them.
inline constexpr const char* pickUpArrivedText = "商品已到达自提门店，请凭短信或电子签收码到门店提货";
// Goods for a pick-up reach the store at the courier's last step, and the store keeps them this many days: an order
// still uncollected then is cancelled, what it was paid given back.
constexpr long long pickUpArrivedAfterSeconds
    = std::size(shippingSteps) > 0 ? shippingSteps[std::size(shippingSteps) - 1].afterPaidSeconds : 0;
constexpr long long pickUpKeptDays = 7;
// The store a pick-up order of the store's own is collected at, as its detail names it.
inline constexpr const char* pickUpStoreAddress
    = "北京市朝阳区建国路88号途洛门店，门店电话010-12345678，店长手机13812345678";
inline constexpr const char* pickedUpText = "您已在门店提货，感谢您对途洛的支持，欢迎再次光临";
inline constexpr const char* signedForText = "您的订单已签收，感谢您对途洛的支持，欢迎再次光临";
// A shipped order whose receipt the member never confirmed is received by itself this long after its payment: ten
// days after its goods left the warehouse, as the help centre states. Its tracking then ends with this step.
constexpr long long autoReceiptDays = 10;
constexpr long long autoReceivedAfterSeconds = shippedAfterSeconds + autoReceiptDays * 86400;
inline constexpr const char* autoReceivedText = "您在商品出库后10天内未确认收货，系统已自动为您确认收货";

// The tracking's history of the order or shipping group ("orderHistoryInfo", "orderHistoryTime"), oldest first,
// told by its own state on the app's clock: a paid record's steps reached by now, a received one's up to its receipt
// and then its signing ("receivedAt", else `receivedAfterSeconds` after the payment), a pick-up order's at the store;
// one received by itself ("autoReceivedAt") is signed for and then received at that moment.
// A group reads its order's payment and delivery (`order`). An order without "paidAt" has gone every step at its
// submission; a virtual one ("isVirtual", a voucher), one unpaid and one cancelled have none.
Json shippingHistory(const Json& record, const Json* order = nullptr);
// The time of the latest step of that history that wrote one ("2026-01-01 10:00:00"); empty without any.
std::string lastTrackedTime(const Json& record, const Json* order = nullptr);

// Whether the store's own orders, after-sales records and refunds are the user's history: the demo member's (and a
// test's member of no account file); never an account that starts empty (registered in the run, marked fresh).
bool holdsStoreHistory(DemoState& state, const std::string& user);
// The user's orders: the seeds on first use, with the run's own orders from checkout on top.
Json& orders(const DemoCall& call, DemoState& state);
// The orders of the order list, then the older list's own and the prepaid-card orders, whose details the order detail
// shows. Pointers into the state, valid until it next changes.
std::vector<const Json*> allOrders(const DemoCall& call, DemoState& state);
// Those of them the member sees in either list, outside the recycle bin and not virtual (a voucher or a prepaid card
// has nothing to review): the ones whose completed goods wait for the member's review.
std::vector<const Json*> reviewableOrders(const DemoCall& call, DemoState& state);
// The counts of the account tab's order entries, from the same records the list shows: "waitPayOrderNum" (the
// 待支付 tab) and "readyConfirmOrderNum" (the shipped orders to receive), as text.
Json counts(const DemoCall& call, DemoState& state);
// The status text of an order or group record: "待支付", "已支付", "已出库", "已完成" or "已取消". An unpaid order is
// cancelled once its deadline passed (unless it is paid at a store or offline), a presale order whose balance time
// closed unpaid once it closed.
std::string statusText(const Json& record);
// The status as the lists and the detail show it: the status text, but an order paid on delivery or at a store
// says so while it is on its way, "待发货（货到付款）" before its goods leave, then "已出库（到店付款）" and the like,
// since nothing is paid until it is received. A group's record reads its order's way of paying.
std::string shownStatusText(const Json& record, const Json* order = nullptr);
// The amount the order lists show of a record: what a paid order cost the member, the balance's part included; what
// is left to pay of an unpaid one.
std::string shownAmount(const Json& record);
// The store's word for a cancelled order wherever it is asked to be paid: the cashier shows it in place of the pay
// rows and every pay step refuses with it.
inline constexpr const char* cancelledMessage = "订单已取消";
// Whether the user's order of that number, of the order list, the sent gifts or the top-up service, is cancelled: by
// its buyer, or when its time to pay ran out.
bool isCancelled(const DemoCall& call, DemoState& state, const std::string& orderId);
// Where a cancelled order's money went, in the words its pages say it: what it took of the member's own money (the
// balance, the wallet, prepaid cards) back to the account ("使用的余额¥20.00已退回原账户"), and a payment made after it
// was cancelled back the way it came ("订单取消后收到的付款¥99.00已原路退回"); each empty when there was none.
std::string ownMoneyBack(const Json& order);
std::string lateMoneyBack(DemoState& state, const std::string& user, const std::string& orderId);
// The cashier's note under a cancelled order's 订单已取消: both of those, or that nothing was taken; with
// `isOwnMoneySaid` (a presale's message says its deposit went back) only a late payment's.
std::string cancelledMoneyNote(
    DemoState& state, const std::string& user, const std::string& orderId, const Json& order, bool isOwnMoneySaid);
// The same of each of the user's orders, in their order: the first is asked as isCancelled asks, which brings the
// user's records up to date, and the rest read the gifts and lists made once after it.
std::vector<bool> areCancelled(const DemoCall& call, DemoState& state, const std::vector<std::string>& orderIds);
// Whether the buyer may still call the record's order off: while it waits for its payment, or paid (online, on
// delivery or at a store) until its goods leave the warehouse.
bool isCancellable(const Json& record);
// Whether the record's order is paid at a store (its fill order chose the pay store or paying on pick-up): it waits
// for no online payment and has no time to pay in.
bool isPaidAtStore(const Json& record);
// Whether the member reported the offline remittance of the record's unpaid order: the store's staff match it by
// hand, so the order asks no payment and has no time to pay in while they check it, its pages saying so.
bool isRemittanceReported(const Json& record);
// The status word and the detail's tip of such an order.
inline constexpr const char* remittanceCheckedStatus = "正在核实";
inline constexpr const char* remittanceCheckedTip = "已填写付款确认信息，正在核实";
// The 闪星 an order gives once received, one for each whole ten yuan it cost the member (the balance's, the wallet's
// and the prepaid cards' parts with the online payment): what its detail promises.
long long pointsGiven(const Json& order);
// Whether the record's goods are collected at a pick-up store (its delivery's method, a shipment's own or else its
// order's): received only when the member collects them.
bool isPickUp(const Json& record, const Json& order);
bool isPickUp(const Json& record);
// Whole seconds left to pay an unpaid record online; 0 for any other.
long long payRemaining(const Json& record);
// The number the user's copy of the store's own order or package `seed` (the seeds' own number) carries: the seeds'
// own for the demo member and for a list an earlier run kept under them, one of the member's own for every other
// member, so that no two members hold one number.
std::string seedNumber(DemoState& state, const std::string& user, const std::string& seed);
// The seeds' own number of the store's order or package that a member's number is a copy of; any other number as it
// is.
std::string seedOf(const std::string& number);
// The next order number of the store's one sequence, for every road that places an order (kept in the state).
std::string nextOrderId(DemoState& state);
// The moment by which an order placed now must be paid, on the app's clock (seconds since 1970): every order's
// one deadline, which the cashier, the list's countdown and the detail read. One paid by the way its fill order chose
// ("payModeID") has that way's limit.
long long payDeadline();
long long payDeadline(const std::string& payModeID);
// The time left to pay as the cashier words it, in hours and minutes a person reads ("1小时", "59分钟",
// "71小时58分钟"), whole minutes rounded up.
std::string payWindowText(long long remainingSeconds);
// Seconds left until that deadline; 0 once it passed.
long long secondsUntil(long long deadline);

// A total shared by weights, in cents: each share its weight's part rounded down, the last taking what the rounding
// left (all of it when the weights add up to nothing). The shares add up to the total.
std::vector<Decimal> shares(const Decimal& total, const std::vector<Decimal>& weights);

// An order of goods of several shops ships each shop's goods apart. One shipment's part of the order as its
// submission shares it out: its goods, its freight and its shop's own promotions in; what it is given of the order's
// other deductions (coupons, points), what it then costs, and its part of each way the order was paid.
struct ShipPart {
    Decimal goods {};
    Decimal freight {};
    Decimal promotion {};
    Decimal deduction {};
    Decimal cost {};
    std::vector<Decimal> payments {};
};
// Shares the order's other deductions by what each shipment's goods and freight come to after its promotions, then
// each payment (in the order given, the last the one paid online) by what each shipment costs. The costs add up to
// what the order costs, each payment's parts to that payment, and each shipment's parts to its cost (the last
// payment's part of each but the last shipment takes that shipment's rounding).
void shareOut(std::vector<ShipPart>& parts, const Decimal& otherDeductions, const std::vector<Decimal>& payments);

}
