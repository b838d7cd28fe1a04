#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DemoState;

// The demo finance service: one endpoint, "/services.json" on the finance host, every call a raw JSON envelope
// whose parameters travel encrypted under "encReqInfo" and signed. The store opens and checks the envelope as the
// real service does and hands the parameters to the handler of their "reqType". Each finance feature adds its
// request types with one registration in its own route file:
//     DEMO_FINANCE_REQUEST(P100000011) { ... return DemoFinance::Answer { .data = payload }; }
namespace DemoFinance {

// What a handler answers: the business data (sent encrypted as "encReqInfo"), and for a refusal the service's
// text ("isSuccess" "N", "resDesc"), with the data still sent.
struct Answer {
    Json data = Json::object();
    std::string resDesc {};
    // Bytes of a PNG sent as the whole reply in place of the envelope (a verification picture).
    std::string picture {};
};
// The parameters as the app sent them (envelope checked, "userNo" that of the logged-in member when sent).
using Handler = std::function<Answer(const Json& params, DemoState& state)>;

bool registerRequest(const std::string& reqType, Handler handler);
// A request type that every product family answers for itself, told apart by the "packageType" it sends ("020"
// P2P, "040" fixed income): the store hands it to that family's handler and refuses a family without one.
bool registerFamilyRequest(const std::string& reqType, const std::string& packageType, Handler handler);
// The crowdfunding service's request types ("/gfsz/services.json", its own keys).
bool registerCrowdfundingRequest(const std::string& reqType, Handler handler);
// The login name of the member whose session the call being answered carries; "" without one.
std::string callerLoginName();
// The session cookie "SCN" of the call being answered; "" without one.
std::string callerSessionCookie();
// The cashier service's key of a session cookie, made as the app makes it from the positions of the setting;
// "" for a cookie under 32 characters.
std::string cashierKey(const std::string& sessionCookie, const char* positionsSetting);
// The service's encryption of a text, as the app opens it.
std::string sealed(const std::string& text);
std::string crowdfundingSealed(const std::string& text);
// The amount of a crowdfunding pay trade id ("payType" "7" at the older pay dispatcher) of the user's own order;
// nothing for another id or another member's order.
std::optional<std::string> crowdfundingTradeAmount(
    DemoState& state, const std::string& tradeId, const std::string& user);
// The amount to pay for a purchase of `amount` of a product of `packageType` ("010" bills, "020" P2P, "040" fixed
// income) with the member's coupon `couponId` (the amount less the coupon's value, in decimal); nothing for a coupon
// the member does not hold, has spent, or that this purchase cannot use (too small, another family's product).
std::optional<std::string> couponPayAmount(
    DemoState& state, const std::string& couponId, const std::string& amount, const std::string& packageType);
// Whether the store gives rate coupons ("+1.0%") that serve products of `packageType`: only then may a product of the
// family be tagged "加息".
bool rateCouponServes(const std::string& packageType);
// How many of the calling member's coupons a purchase of a product of `packageType` can use at some amount, as the
// fill order counts them ("2"): unused or about to expire, serving that family.
std::string couponCountFor(DemoState& state, const std::string& packageType);
// What an order of that amount pays with the coupon its fill order sent (the first of "couponArray"; every family's
// order reads it the same way): the amount itself without one; nothing when the coupon cannot apply.
std::optional<std::string> orderPayAmount(
    DemoState& state, const Json& params, const std::string& amount, const std::string& packageType);
// What the coupon an order is placed with gives it, as the order records it and its detail and holding read it: a rate
// coupon's added rate ("delayAddrateAmount" "加息1.0%", with its line in "couponListDelay"), a cash coupon's cut
// ("timelyAmount" "立减20元"); an empty object without a coupon.
Json orderCouponInfo(DemoState& state, const Json& params);
// The coupon an order placed with was spent on it: from now on it is "使用中" for that order and no other purchase
// can use it. Nothing for an order placed without one.
void spendOrderCoupon(DemoState& state, const Json& params, const std::string& orderNo);
// The offers of a family's campaign, one rule for every family: the products its list tags "返现" promise them on
// their detail ("activityPackageTitle"), and an order of such a product lending at least an offer's `from` gets the
// offer: a cash back paid with the principal when the order matures (its 本息合计 and its detail's coupon lines count
// it), or a finance coupon of `value` yuan given to the member when the order is first paid.
struct Offer {
    bool isCoupon;
    const char* from;
    const char* value;
    const char* title;
};
const std::vector<Offer>& offersOf(const std::string& packageType);
bool inCampaign(const Json& product);
// The detail's rows of the family's campaign; empty for a product outside it.
Json offerTitles(const Json& product);
// Writes on a new order of the product what the campaign gives it ("offers": "cashBack", "coupon", in yuan).
void recordOffers(Json& order, const Json& product);
// The coupon an order's campaign gives, into the member's finance coupons; once, on its first payment.
void giveOfferCoupon(DemoState& state, const std::string& orderNo, const Json& order);
// An order placed during the run ("B001" P2P orders): its amounts and whether it can still be paid ("failType" "1"
// until its pay time is over, then "2"); nothing for any other order.
std::optional<Json> runOrder(DemoState& state, const std::string& orderNo);
// Whether the member invested before: the store's seeded history, or an order of any family paid or still waiting
// for payment (one that lapsed unpaid invested nothing). A guest has not.
bool investedBefore(DemoState& state, const std::string& user);
// Why the member may not buy the product: a newcomer product is reserved for a first investment; none otherwise.
std::optional<std::string> newcomerRefusal(DemoState& state, const Json& product, const std::string& user);
// What a P2P package's "新用户首投立减" activity takes off the member's first investment: its "reduce" for a member
// that has not invested before; zero otherwise.
Decimal firstLendingOff(DemoState& state, const std::string& packageNo, const std::string& user);
// `runOrder` when the order is the member's own; nothing for another member's, as for a number no order has.
std::optional<Json> membersRunOrder(DemoState& state, const std::string& orderNo, const std::string& user);
// A seed awaiting its owner's payment made the owner's order of the run under the number its trade shows (dated by
// when its pay time began, `deadline` less `paySeconds`), so that the cashier finds and pays it at the seed's amount;
// `order` holds the family's own fields. A seed already made an order stays as it is. Its number.
std::string adoptPendingSeed(
    Json& orders, const Json& seed, const std::string& user, double deadline, double paySeconds, Json order);
// An order of the run whose pay time passed unpaid is closed: what it took of its product's stock is on sale again
// (its coupon is free again by its state). Each family's stock reads after this; every finance call starts with it.
void closeLapsedOrders(DemoState& state);
// A paid order of the run whose maturity day the app's clock has reached is repaid, once: its principal with its
// earnings and any cash back (`maturityRepayment`) go into the owner's wallet, where its product's page says they go,
// as a trade of the wallet; an owner whose wallet is not open has them back on what paid the order. From then on the
// order is "B003" and its holding ended ("02"), so the totals count its earnings as received. Every finance call
// starts with it, after `closeLapsedOrders`.
void matureRunOrders(DemoState& state);
// The member's seeded holdings are repaid so too when their maturity day comes, once: what their detail's 本息合计
// says goes into the member's open wallet as a trade of it (else back on what paid them); from then on they are
// ended and their trades repaid. Every finance call of the member starts with it, after `matureRunOrders`, which
// repays the caller's seeds due before each of its orders first, so that the wallet's income of every day is paid on
// the balance of that day; `upTo` (now when not given) is the last moment repaid.
void matureSeeds(DemoState& state, const std::string& user, std::optional<double> upTo = std::nullopt);
// What an order of the run pays back when it matures: what was lent with its earnings at the rate and over the term it
// was placed with (its coupon's added rate too) and its campaign's cash back.
Decimal maturityRepayment(const Json& order);
// A text telling where an order's money goes when it matures ("…自动转入您的稳钱袋") as it goes for that order: an
// order paid by a member without an open wallet goes back to what paid it ("…自动退回您的途洛银行(尾号2222)").
std::string toRepaymentChannel(std::string text, const Json& order);
// The cashier took the payment of an order placed during the run: it is "B002" from now on; nothing for another.
// The payer's holdings grow by the order's payment from the first payment on (`payer` "" counts for nobody).
// `channel` names what paid it, as its trade's detail shows it ("稳钱袋", "途洛银行(尾号2222)").
void markRunOrderPaid(
    DemoState& state, const std::string& orderNo, const std::string& payer = {}, const std::string& channel = {});
// The wallet cashier's own record of the orders it took the member's payment of, by order number: each member's own.
Json& walletPaidOrders(DemoState& state, const std::string& user);
// The finance service's clock, "yyyyMMddHHmmss", as its screens count from it.
std::string serverTime();
// Whether a product of a family's list is one of its newcomer products ("新手专区", "GS20268001"): only those are
// tagged "新手".
bool isNewcomerProduct(const Json& product);
// The tags a detail shows of a product on sale: its list row's own first (so the row's tag is the detail's), then
// what every product of its family is ("银行承兑", "稳健"), then "新手" for a newcomer product.
Json detailTags(const Json& product);
// What a bill or fixed-income detail shows of its product's sale beside its own terms: the tags while it sells
// (packageStat "05"), and the campaign its list row names, as the family's notice (`notice` its short name, `page` its
// web page) and the titles of what it promises.
void addSaleTagsAndCampaign(Json& detail, const Json& product, const char* notice, const std::string& page);
// A product of a family's list ("GS20260012") as the run has left it; null for a number no list holds.
Json familyProductOf(const std::string& packageNo, DemoState& state);
// What the run's P2P orders took of the package.
Decimal p2pTaken(DemoState& state, const std::string& packageNo);
// The purchases a product of the 100000-yuan issue has had, as its detail counts its buyers: before the run one for
// each thousand yuan sold, then each order of the run that still holds its amount (`left` is what is left now).
std::string purchaseCount(DemoState& state, const std::string& packageNo, const Decimal& left);
// The run's orders that `purchaseCount` counts, in the order the run placed them: each with its "orderMoney", its
// "buyTime" and its "user".
Json runPurchases(DemoState& state, const std::string& packageNo);
// The buyers `purchaseCount` counts before the run: one for each thousand yuan sold that no order of the run took.
long long purchasesBefore(DemoState& state, const std::string& packageNo, const Decimal& left);
// What is open of a product now, as its detail and fill order show it.
Decimal productLeft(DemoState& state, const std::string& packageNo);
// The principal and interest the whole issue pays back at the product's rate over its term.
std::string issueRepayment(const std::string& ratePercent, const std::string& days);
// The balance of the member's wallet in this run ("12345.67"); nothing when the member has no open wallet.
std::optional<std::string> walletBalance(DemoState& state, const std::string& user);
// The balance as the wallet's record holds it, before the member's bookings are brought up to the clock (what the
// bookings' own settling reads).
std::optional<std::string> recordedWalletBalance(DemoState& state, const std::string& user);
// The balance the member's wallet starts the run with; nothing when the member starts without one.
std::optional<std::string> walletStartingBalance(DemoState& state, const std::string& user);
// What the member holds of each kind of finance product, as its own records say: the P2P holdings (seeds and the
// run's paid orders), the QianHe deposits paid and not yet returned, and the wallet money bookings keep frozen (what
// the wallet's freeze records, "1", add up to: each booking's freeze less its unfreezes).
Json p2pHoldings(DemoState& state, const std::string& user);
Decimal qianHeDeposits(DemoState& state, const std::string& user);
Decimal bookingsReserved(DemoState& state, const std::string& user);
// What the bookings made in this run and still open keep booked, every member's: the finance home's "已预约金额" is the
// service's figure and these.
Decimal bookedInTheRun(DemoState& state);
// Brings the member's bookings up to the app's clock: the demo member's seeds on first use, a booking whose seven days
// passed uninvested expires and gives its part back to the wallet, and every booking has its freeze, unfreeze and
// investment in the wallet's trades (those of an earlier state file's bookings are written now, at their times).
void settleBookings(DemoState& state, const std::string& user);
// The wallet pays its income at the start of every day, on the balance it holds then and at the 万份收益 its card
// shows, into the balance with an income record. Each day from the first look at the member's open wallet up to
// `upTo` (now when not given) is paid once; every read or move of the wallet's balance starts with it.
void settleWalletIncome(DemoState& state, const std::string& user, std::optional<double> upTo = std::nullopt);
// The member's total wealth: the wallet's balance, the holdings of every family still held, the QianHe deposits and
// the booked amounts. A payment from the wallet into a product leaves it as it is; one for goods lowers it.
Decimal totalWealth(DemoState& state, const std::string& user);
// The member an order of the run belongs to ("user"; an order kept before orders named theirs is the demo
// member's), and whether the member owns the data files' seeded trades, holdings, wallet and bookings: every member
// that holds the store's seeded history (`DemoMember::startsEmpty` decides it for every module alike).
std::string orderOwner(const Json& order);
bool ownsSeeds(DemoState& state, const std::string& user);
// What a holding of `amount` yields at `ratePercent` a year over `days`, rounded to the cent: its expected earnings.
Decimal expectedProfit(const Decimal& amount, const std::string& ratePercent, const std::string& days);
// The member's finance summary as the my-finance tab shows it: "wqdStat" "2" with an open wallet (else "0"), the
// total wealth, the earnings received ("totalIncome": the ended holdings') and the earnings still to come
// ("totalPrematurityProfit": the held ones'), each added up from the member's own records.
Json financeSummary(DemoState& state, const std::string& user);
// The earnings of holdings: those the ended ones ("02") have paid and those the held ones ("01") still owe.
struct Earnings {
    Decimal received = Decimal::zero();
    Decimal expected = Decimal::zero();
};
void addEarnings(const Json& holdings, Earnings& earnings);
// An amount of money as every finance figure is written, from the wallet's balance to a trade's amount and the total
// wealth: two decimals, no grouping ("12345.67"), the form the app's own fill orders and cashier write, so that one
// amount reads the same on every page. An amount read from a text, a grouping ("1,000.00", an older state's) ignored.
std::string money(const Decimal& amount);
Decimal moneyOf(const std::string& text);
// The number of a new record of the finance services (an order, a booking): the prefix, the app's day ("20260101") and
// the serial in `digits` digits, "PJO202601010001". A seeded record placed `dayOffset` days from today (negative:
// before) is numbered by its own day.
std::string recordNumber(const std::string& prefix, long long serial, int digits = 4, double dayOffset = 0);
// A seeded record's number: each member that holds seeds numbers them in a series of its own (the demo member's is 0,
// every other one's is given on its first ask and kept in the state), so that no two members hold a record of one
// number; the number is dated by the record's own day on the app's clock (`dayOffset` days from today) and its serial
// (`seedSerialBase` and on, above any count the run's own records reach in a day) keeps it apart from those.
constexpr long long seedSerialBase = 9000;
long long seedSeries(DemoState& state, const std::string& user);
std::string seedNumber(const std::string& prefix, long long own, double dayOffset, long long series);
// The data files' seeded records as the member's own: the numbers the data file gives them (the demo member's), each in
// the member's series; the demo member's as they are.
Json ownedSeeds(const Json& data, DemoState& state, const std::string& user);
// A seeded record's number dated by the day of `at` (seconds since 1970): a seed awaiting payment is placed when its
// pay time began, which its countdown counts from.
std::string seedNumberOn(const std::string& number, double at);
// The demo member's number of a seeded record the data files write ("JR201612180001"), dated on the app's clock today.
std::string seededNumber(const std::string& written);
// A record of the member's wallet trades ("tradeDetails.jsp"): its kind ("1" 冻结, "4" 支付, ...) and the kind's
// name when it is not the kind's own ("解冻"), the signed amount (what leaves the available balance is negative),
// what it belongs to ("稳钱袋", a booking's number) and when, on the app's clock.
struct WalletTrade {
    std::string typeCode;
    std::string typeName {};
    Decimal amount = Decimal::zero();
    std::string belongsTo;
    double at = 0;
};
void addWalletTrade(DemoState& state, const std::string& user, const WalletTrade& trade);
// The member's wallet trades, oldest first.
Json walletTrades(DemoState& state, const std::string& user);
// Sets the balance of the member's open wallet (plain decimal text).
void setWalletBalance(DemoState& state, const std::string& user, const std::string& balance);
// Pays a goods order's wallet share ("使用稳钱袋") from the member's open wallet, with a payment in its trade records;
// false, with nothing taken, when the wallet is not open or holds less.
bool walletPay(DemoState& state, const std::string& user, const Decimal& amount);
// Gives back to the member's wallet what a goods order's wallet share took, its order cancelled unpaid: a reversal
// ("撤消") in its trade records, at `at` (seconds since 1970). Nothing when the wallet is not open.
void walletRefund(DemoState& state, const std::string& user, const Decimal& amount, double at);
// The run's one-yuan draw order of the member waiting at the host cashier ("orderId", "payAmount", ...); null for
// any other order.
Json drawCashierOrder(DemoState& state, const std::string& user, const std::string& orderId);
// The finance site's confirmation page of the caller's draw order, which the draw plug-in's order page moves on to.
std::string drawConfirmationAddress();
// The finance site's page of the caller's draw records, which the draw plug-in's 我的夺宝 moves on to.
std::string drawRecordsAddress();
// The number of the draw order waiting at the cashier, as the draw plug-in's pages link it: "DB", the day before the
// run first asked for it on the app's clock, "001"; kept from then on.
std::string drawOrderNo(DemoState& state);
// The number of the member's own draw order: the run's number above for the demo member's seeded order (and an order
// recorded before each had its own), else the one its first confirmation gave; empty for no member.
std::string drawOrderNoOf(DemoState& state, const std::string& user);
// The member's own number for a number the draw plug-in links for every member, when the member has a draw order;
// any other number as it is. The payment provider keeps its marks under the member's own number.
std::string drawOwnOrderNo(DemoState& state, const std::string& user, const std::string& orderId);
// The content page of a finance page key (demo/data/finance/pages/KEY.json); nothing for any other key.
std::optional<Json> contentPage(const std::string& keyProms);
// One page of a family's list of the member's rows ("startIndex" from 1, "pageSize" rows): "orderList" with
// "startIndex", "totalPage" and "totalCount".
Json listPage(const Json& rows, const Json& params);
// The rows whose `key` is the state; all of them for an empty state.
Json rowsInState(const Json& rows, const char* key, const std::string& stat);
// A trade's figures from what was lent at a rate (percent) over a term (days) with the coupon it used ("couponInfo":
// "delayAddrateAmount" "加息0.5%" adds to the rate; a "立减" takes off only what was paid): the earnings (the added
// rate's part in `addedInterest`) and 本息合计, what was lent with its earnings.
struct TradeFigures {
    Decimal interest;
    Decimal addedInterest;
    Decimal total;
};
TradeFigures tradeFigures(
    const Decimal& principal, const std::string& rate, const std::string& days, const Json& couponInfo);
// A finance data file (demo/data/finance/NAME.json) as an object, empty when the file is missing or no object. Its
// dates are written as of one day and placed on the app's clock, as every date the store gives.
Json dataFile(const char* name);
// Figures made from a data file, written as of its day, placed on the app's clock as `dataFile` places the file.
Json placed(Json data);
// Data placed as the caller's seeded records are: on the days they had when the member first read them.
Json placedAsSeeds(Json data);
// The member's seeded records (trades, holdings and their orders) were placed on the day the member's finance
// history was first read, kept in the state, and age from then as the run's own do: the seconds of the whole days
// since then for the caller (none for a guest or outside a finance call), which seeds awaiting payment were placed
// before their countdown's first ask too.
double seedsAge();
// A family's seeds (demo/data/finance/NAME.json), as `dataFile` gives them.
Json familyData(const char* name);
// One page of a family's holdings in the asked state ("orderStat") with the states to filter on and the totals of
// all the holdings, summed in decimal: the amounts, the earnings of the ended ("02") and of the held ("01") ones.
Json holdingsPage(const Json& holdings, const Json& params, const Json& states);
// One trade's detail of a family whose data has "tradeDetail" (the common terms) and "tradeDetailsOf" (each trade's
// own entries): the trade's state and amounts, and for an order placed in this run (`placed`, else null) its own
// terms (`placedOrderTerms`). Nothing when no trade has the number.
std::optional<Json> tradeDetail(const Json& trades, const std::string& orderNo, const Json& data, const Json& placed);
// The terms an order of the run was placed with, over a detail's common ones: its buy time, the rate and period its
// fill order showed, the day it matures (the period's days after it was bought) and, once paid, what paid it.
void placedOrderTerms(Json& detail, const Json& order, bool isPaid);
// The day an order of the run matures, "2026-04-01": `days` after the day of its "buyTime"; empty when either is
// unknown. The holding, the trade's detail and the fill order tell one day.
std::string maturityDay(const Json& order, const std::string& days);
// A holding of the run's order with its maturity day as the holdings page writes it: "packageStopTm" "2026-04-01" and
// "packageStopDt" "20260401" (both empty when it is unknown).
void setHoldingMaturity(Json& holding, const Json& order, const std::string& days);

}

#define DEMO_FINANCE_REQUEST(reqType)                                                                                  \
    static DemoFinance::Answer demoFinanceRequest_##reqType(const Json& params, DemoState& state);                     \
    [[maybe_unused]] static const bool demoFinanceRequestRegistered_##reqType                                          \
        = DemoFinance::registerRequest(#reqType, &demoFinanceRequest_##reqType);                                       \
    static DemoFinance::Answer demoFinanceRequest_##reqType(                                                           \
        [[maybe_unused]] const Json& params, [[maybe_unused]] DemoState& state)
#define DEMO_FINANCE_FAMILY_REQUEST(reqType, family)                                                                   \
    static DemoFinance::Answer demoFinanceRequest_##reqType##_##family(const Json& params, DemoState& state);          \
    [[maybe_unused]] static const bool demoFinanceRequestRegistered_##reqType##_##family                               \
        = DemoFinance::registerFamilyRequest(#reqType, #family, &demoFinanceRequest_##reqType##_##family);             \
    static DemoFinance::Answer demoFinanceRequest_##reqType##_##family(                                                \
        [[maybe_unused]] const Json& params, [[maybe_unused]] DemoState& state)
#define DEMO_CROWDFUNDING_REQUEST(reqType)                                                                             \
    static DemoFinance::Answer demoCrowdfundingRequest_##reqType(const Json& params, DemoState& state);                \
    [[maybe_unused]] static const bool demoCrowdfundingRequestRegistered_##reqType                                     \
        = DemoFinance::registerCrowdfundingRequest(#reqType, &demoCrowdfundingRequest_##reqType);                      \
    static DemoFinance::Answer demoCrowdfundingRequest_##reqType(                                                      \
        [[maybe_unused]] const Json& params, [[maybe_unused]] DemoState& state)
