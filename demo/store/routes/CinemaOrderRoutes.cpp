// The demo cinema API's seat maps, seat locks and the member's cinema orders. Every showtime has the same hall of
// 12 seats a row over 10 rows, with an aisle for its fourth row, sold and locked seats and couple seats; locks
// last until they are given up or 15 minutes of the run's clock have passed. The member has 13 seat orders, two of
// them issued today, and 12 voucher orders; the orders count from the run's first look at them. The seat and
// voucher orders the run makes join them, newest first.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/CinemaRoutes.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoCouponChooser.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPayLimits.h"
#include "demo/store/routes/DemoShownFigures.h"
#include "demo/store/routes/PayKitRoutes.h"


#include "platform/core/Decimal.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int seatsPerRow = 12; // "seatRowCount": the extent along seatX.
constexpr int rowCount = 10; // "seatColumnCount": the extent along seatY.
constexpr int aisleY = 4;
constexpr double lockSeconds = DemoPayLimits::seconds(DemoPayLimits::Kind::CinemaSeats);
constexpr double daySeconds = 24 * 60 * 60;
constexpr const char* otherBuyer = "another buyer";

double demoNow() { return DemoClock::now(); }

std::string demoSeatID(int x, int y)
{
    char text[16];
    std::snprintf(text, sizeof text, "S%02d%02d", y, x);
    return text;
}

// The row number a person reads: the aisle has none.
int demoRowNumber(int y) { return y < aisleY ? y : y - 1; }

struct DemoSeat {
    int x;
    int y;
    int type; // 1 single, 2 and 3 the halves of a couple seat.
    int status; // 1 on sale.
    int lock; // Held when the hall was set up.
};

// The hall: a sold block, a locked pair, couple seats in the last row, a broken pair (a left half whose right
// neighbour is a single seat) and a left half in the last column.
std::vector<DemoSeat> demoHall()
{
    std::vector<DemoSeat> seats;
    for (int y = 1; y <= rowCount; ++y) {
        if (y == aisleY)
            continue;
        for (int x = 1; x <= seatsPerRow; ++x) {
            DemoSeat seat { x, y, 1, 1, 0 };
            if (y == 5 && x >= 5 && x <= 7)
                seat.status = 2;
            if (y == 6 && (x == 6 || x == 7))
                seat.lock = 1;
            if (y == rowCount && x >= 3 && x <= 10)
                seat.type = x % 2 == 1 ? 2 : 3;
            if (y == rowCount && x == seatsPerRow)
                seat.type = 2;
            if (y == rowCount - 1 && x == 11)
                seat.type = 2;
            seats.push_back(seat);
        }
    }
    return seats;
}

// The live locks of the run: {"no", "foretellID", "seats", "member", "until"}; expired ones are dropped.
Json& demoLocks(DemoState& state)
{
    auto& locks = state.section("cinemaSeatLocks");
    if (!locks.is_object())
        locks = Json::object();
    if (!locks.contains("list"))
        locks["list"] = Json::array();
    auto isLive = [now = demoNow()](const Json& lock) { return lock.value("until", 0.0) > now; };
    auto& list = locks["list"];
    // Dropped where they lie: every seat page and seat order asks for the locks.
    if (list.is_array()) {
        auto ended = std::remove_if(list.begin(), list.end(), [&](const Json& lock) { return !isLive(lock); });
        list.erase(ended, list.end());
        return locks;
    }
    Json live = Json::array();
    for (auto& lock : list)
        if (isLive(lock))
            live.push_back(lock);
    list = std::move(live);
    return locks;
}

Json& demoSavedSection(DemoState& state);
double demoPayWindow(const Json& order);

// The hall and time a showtime id names, "<cinema>-<yyyy>-<MM>-<dd>-<index>": the id of a film's list adds the film,
// but every film's showtime of that place in a day's programme is in the same hall at the same time, so its seats
// are one hall's seats, whichever film's seat page sells them.
std::string demoShowingPlace(const std::string& foretellID)
{
    size_t cut = 0;
    for (int dash = 0; dash < 5; ++dash) {
        cut = foretellID.find('-', dash == 0 ? 0 : cut + 1);
        if (cut == std::string::npos)
            return foretellID;
    }
    return foretellID.substr(0, cut);
}

// The seats held by a live lock, or by a seat order of the run that is paid or still waits for its payment: a paid
// order's seats stay sold once its lock has run out. Seats are held in a hall at a time, for every film shown there,
// so these are the seats held in the hall and at the time of the showtime. A seat map asks of every seat at once.
std::set<std::string> demoSeatsHeld(DemoState& state, const std::string& foretellID)
{
    std::set<std::string> seats;
    auto take = [&seats](const Json& held) {
        if (held.is_string())
            seats.insert(held.get<std::string>());
    };
    auto place = demoShowingPlace(foretellID);
    for (auto& lock : demoLocks(state)["list"])
        if (demoShowingPlace(lock.value("foretellID", "")) == place)
            for (auto& held : lock["seats"])
                take(held);
    for (auto& order : demoSavedSection(state)["orders"]) {
        if (demoShowingPlace(DemoJson::text(order, "foretellID")) != place || order.value("cancelled", false))
            continue;
        bool waits = demoNow() < order.value("created", 0.0) + demoPayWindow(order);
        if (!order.value("paid", false) && !waits)
            continue;
        for (const auto& held : JsonShape::arrayAt(order, "seatIDs"))
            take(held);
    }
    return seats;
}

std::vector<std::string> demoSplit(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        auto part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty())
            parts.push_back(part);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// The member a call acts for: the one of the call's session, when the app sent that one's id.
std::string demoOrderMember(const Json& params)
{
    auto member = DemoCinema::callerProfileID();
    return !member.empty() && DemoJson::string(params, "userID") == member ? member : std::string();
}

// The store's own seat and voucher orders are the demo members' history: an account registered during the run has
// only the orders it made.
bool demoHasSeededOrders(DemoState& state, const std::string& member, const std::string& user)
{
    return !member.empty() && !DemoMember::startsEmpty(state, user);
}
bool demoHasSeededOrders(DemoState& state, const std::string& member)
{
    return demoHasSeededOrders(state, member, DemoCinema::callerUser());
}

std::string demoCode(const std::string& code)
{
    auto key = DemoCrypto::key("keyOfLogin");
    return DemoCrypto::desSealHex(code, key, key).value_or("");
}

struct DemoOrder {
    int status;
    int type; // 2 seat tickets, 3 vouchers.
    double createdAgo; // Seconds before the run's first look.
    const char* film;
    const char* seats;
    int quantity;
};

// The hall of the store's own seat orders.
constexpr int demoSeededHall = 3;

constexpr DemoOrder demoOrderTable[] = {
    { 1, 2, 60, "长安夜行", "6排3座 6排4座", 2 },
    { 5, 2, 30, "星河归途", "5排8座 5排9座", 2 },
    { 5, 2, 20, "北城旧事", "7排1座", 1 },
    { 2, 2, 1 * daySeconds, "海上烟火", "3排6座 3排7座", 2 },
    { 4, 2, 1 * daySeconds + 600, "追风少年", "2排5座", 1 },
    { 5, 2, 2 * daySeconds, "雪落无声", "8排2座 8排3座 8排4座", 3 },
    { 8, 2, 3 * daySeconds, "山海之间", "4排9座", 1 },
    { 9, 2, 4 * daySeconds, "末班列车", "5排1座 5排2座", 2 },
    { 5, 2, 5 * daySeconds, "迷雾侦探", "6排10座", 1 },
    { 2, 2, 6 * daySeconds, "归来的猫", "3排3座 3排4座", 2 },
    { 4, 2, 7 * daySeconds, "夏日终章", "1排6座", 1 },
    { 8, 2, 8 * daySeconds, "午夜电台", "2排2座 2排3座", 2 },
    { 9, 2, 9 * daySeconds, "远方来信", "7排7座", 1 },
    { 1, 3, 120, "2D通兑券1", "", 2 },
    { 5, 3, 2 * daySeconds + 300, "2D通兑券2", "", 1 },
    { 5, 3, 3 * daySeconds + 300, "2D通兑券3", "", 1 },
    { 1, 3, 3 * daySeconds + 600, "2D通兑券1", "", 1 },
    { 5, 3, 4 * daySeconds, "2D通兑券2", "", 3 },
    { 5, 3, 5 * daySeconds, "2D通兑券4", "", 1 },
    { 5, 3, 6 * daySeconds, "2D通兑券1", "", 2 },
    { 5, 3, 7 * daySeconds, "2D通兑券5", "", 1 },
    { 5, 3, 8 * daySeconds, "2D通兑券3", "", 1 },
    { 5, 3, 9 * daySeconds, "2D通兑券2", "", 2 },
    { 5, 3, 10 * daySeconds, "2D通兑券1", "", 1 },
    { 5, 3, 11 * daySeconds, "2D通兑券6", "", 1 },
};

// The run's first look at the orders, kept so that their times and countdowns hold still between calls.
double demoOrdersBase(DemoState& state)
{
    auto& section = state.section("cinemaOrders");
    if (!section.is_object())
        section = Json::object();
    if (!section.contains("base"))
        section["base"] = demoNow();
    return section["base"].get<double>();
}

// The store's own orders the member cancelled, by the member's profile id: every member with the store's orders has
// its own copies of them under the same ids.
Json& demoCancelledOrders(DemoState& state, const std::string& member)
{
    return DemoMember::ownList(state.section("cinemaOrders"), "cancelled", member);
}

bool demoOrderCancelled(DemoState& state, const std::string& member, const std::string& orderID)
{
    const auto& cancelled = demoCancelledOrders(state, member);
    return std::find(cancelled.begin(), cancelled.end(), orderID) != cancelled.end();
}

// When one of the store's own orders stops taking its payment: a seat order's quarter of an hour (the first with a
// minute left at the run's first look), a voucher order's twelve hours, as its detail tells the member.
double demoSeededPayDeadline(DemoState& state, size_t index)
{
    const auto& order = demoOrderTable[index];
    return demoOrdersBase(state) - order.createdAgo
        + (index == 0             ? 120
                : order.type == 3 ? static_cast<double>(DemoPayLimits::seconds(DemoPayLimits::Kind::CinemaVouchers))
                                  : lockSeconds);
}

// The number the pay apps know one of the store's own orders by.
std::string demoSeededSiteOrderNo(DemoState& state, size_t index)
{
    return DemoClock::textAt(demoOrdersBase(state), "%Y%m%d") + std::to_string(30001 + index);
}

// One order as the list gives it; the detail adds its own keys.
Json demoOrderRecord(DemoState& state, const std::string& member, size_t index, bool detail)
{
    const auto& order = demoOrderTable[index];
    double base = demoOrdersBase(state);
    double created = base - order.createdAgo;
    auto orderID = "MO" + std::to_string(1001 + index);
    // An unpaid order closes when its kind's time to pay is over, as the run's own orders do (a seat order's
    // quarter of an hour, the first with a minute left at the run's first look; a voucher order's twelve hours, as
    // its detail tells the member): past its deadline it is cancelled, and pays no more.
    double payDeadline = demoSeededPayDeadline(state, index);
    // One the member paid in the run, in its time, is paid (and issued half a minute on), as the run's own orders.
    auto siteOrderNo = demoSeededSiteOrderNo(state, index);
    auto paidAt = order.status == 1 && !demoOrderCancelled(state, member, orderID)
        ? demoPayKitsPaidAt(state, DemoCinema::callerUser(), siteOrderNo)
        : std::nullopt;
    bool isPaidInRun = paidAt && static_cast<double>(*paidAt) < payDeadline;
    int status = isPaidInRun ? (demoNow() >= static_cast<double>(*paidAt) + 30 ? 5 : 4)
        : demoOrderCancelled(state, member, orderID) || (order.status == 1 && demoNow() >= payDeadline) ? 9
                                                                                                        : order.status;
    bool tickets = order.type == 2;
    // A voucher order is of the voucher its name gives, at the price the cinema's voucher panel sells it.
    std::string voucherID;
    for (size_t number = 0; !tickets && number < 20 && voucherID.empty(); ++number)
        if (DemoCinema::voucherName("T" + std::to_string(101 + number)) == order.film)
            voucherID = "T" + std::to_string(101 + number);
    auto voucherPrice = DemoCinema::voucherPrice(voucherID);
    // A seat order is of a showtime in the hall it names, at the price the programme sells that hall's seats.
    int price = static_cast<int>(
        std::lround((tickets ? DemoCinema::programmePrice(demoSeededHall) : voucherPrice.value_or(30)) * 100));
    int mallPrice = price + (tickets ? 1000 : 500);
    int marketPrice = price + (tickets ? 3000 : 4000);
    auto total = DemoCatalogue::fenText(price * order.quantity);
    Json line { { "productID", tickets ? "C201-F" + std::to_string(index) : voucherID }, { "productName", order.film },
        { "cinemaName", "途洛影城（王府井店）" }, { "productMarketPrice", DemoCatalogue::fenText(marketPrice) },
        { "productMallPrice", DemoCatalogue::fenText(mallPrice) }, { "productPrice", DemoCatalogue::fenText(price) },
        { "productTotal", total }, { "productQuantity", order.quantity }, { "productExtend", "" } };
    if (tickets) {
        // A ticket is for the hall's next showtime of the programme after it was bought, at the time of day the
        // cinema's pages list that hall's showtime.
        line["foretellShowDate"] = DemoClock::fullTime(DemoCinema::programmeStart(state, created, demoSeededHall));
        line["hallName"] = std::to_string(demoSeededHall) + "号厅";
        line["seatName"] = order.seats;
    } else {
        line["ticketEnableDay"] = 90;
        // Some vouchers give their last day with its last second.
        line["ticketExpiresDate"] = DemoClock::day(90, index % 2 == 0 ? "%Y-%m-%d" : "%Y-%m-%d 23:59:59");
    }
    if (status == 5) {
        line["ticketCode"] = demoCode("88" + std::to_string(100200 + index * 37));
        if (detail) {
            line["ticketOrderID"] = demoCode("TK" + std::to_string(5000 + index));
            if (!tickets)
                line["thirdTicketCode"] = demoCode("QT" + std::to_string(700 + index));
        }
    }
    if (detail) {
        line["filmID"] = tickets ? "F" + std::to_string(1001 + index) : "";
        line["filmName"] = tickets ? order.film : "";
    }
    Json record { { "orderID", orderID }, { "siteOrderNo", siteOrderNo },
        { "createDate", DemoClock::fullTime(created) }, { "orderStatus", status },
        { "payStatus", order.status == 1 && !isPaidInRun ? 0 : 1 },
        // One issued order has no phone on record: its codes go wherever the member types. The others were sent to
        // the member's own phone, as its security records hold it.
        { "orderType", order.type },
        { "mobile", index == 2 ? std::string() : DemoMember::phone(state, DemoCinema::callerUser()) },
        { "payTypeName", order.status == 1 && !isPaidInRun ? "" : "支付宝" }, { "productTotal", total },
        { "discountTotal", "0.00" }, { "couponTotal", "0.00" }, { "total", total },
        { "canCancelOrder", status == 1 ? "1" : "0" }, { "canSendSMSDeliveryNotify", status == 5 ? "1" : "0" },
        { "cancelOrderDate", DemoClock::fullTime(payDeadline) }, { "productList", { line } } };
    if (detail) {
        record["banlanceTotal"] = "0.00";
        record["serverDate"] = DemoClock::fullTime(demoNow());
    } else {
        record["balanceTotal"] = "0.00";
        record["partnerName"] = "途洛影业";
    }
    return record;
}

// MARK: - Pricing and the orders the run makes

constexpr const char* demoTicketPrice = "35.50";

Json& demoSavedSection(DemoState& state)
{
    auto& section = state.section("cinemaSavedOrders");
    if (!section.is_object())
        section = Json::object();
    for (auto* key : { "orders", "spentCoupons" })
        if (!section[key].is_array())
            section[key] = Json::array();
    return section;
}

Decimal demoMoneyValue(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

// The member's one balance, which every fill order of the store offers and spends.
Decimal demoBalanceLeft(DemoState& state)
{
    auto user = DemoCinema::callerUser();
    return user.empty() ? Decimal::zero() : DemoMember::balance(state, user);
}

// "S0305" names row 3, seat 5; seats are joined by a space, as the seeded orders write them, so that a long list
// wraps between seats.
std::string demoSeatNames(const std::string& ids)
{
    std::string names;
    for (auto& id : demoSplit(ids)) {
        int y = 0;
        int x = 0;
        if (std::sscanf(id.c_str(), "S%2d%2d", &y, &x) != 2)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "%d排%d座", demoRowNumber(y), x);
        names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
}

// The showtime's second one of a day is the one sold at the activity price ("降").
bool demoIsPromotion(DemoState& state, const std::string& foretellID)
{
    if (auto shown = DemoCinema::showtime(state, foretellID))
        return DemoJson::text(*shown, "isPromotion") == "1";
    return foretellID.ends_with("-1");
}

// What a ticket of the showtime costs, and where and when it shows: the showtime list's own figures for a showtime
// it gave, the demo hall's for any other id.
struct DemoShowing {
    std::string price { demoTicketPrice };
    std::string mallPrice { "45.50" };
    std::string marketPrice { "65.50" };
    std::string filmID { "F1001" };
    std::string filmName { "长安夜行" };
    std::string cinemaName { "途洛影城（王府井店）" };
    std::string hallID { "H3" };
    std::string hallName { "3号厅" };
    std::string showDate {};
    std::string saleEndDate {};
};

DemoShowing demoShowingOf(DemoState& state, const std::string& foretellID, double fallbackStart)
{
    DemoShowing showing;
    showing.showDate = DemoClock::fullTime(fallbackStart);
    showing.saleEndDate = DemoClock::fullTime(fallbackStart - 900);
    auto shown = DemoCinema::showtime(state, foretellID);
    if (!shown)
        return showing;
    auto money = [&](const char* key) { return DemoCatalogue::moneyText(demoMoneyValue(DemoJson::text(*shown, key))); };
    showing.price = money("foretellPrice");
    showing.mallPrice = money("foretellMallPrice");
    showing.marketPrice = money("foretellMarketPrice");
    showing.filmID = DemoJson::text(*shown, "filmID");
    showing.filmName = DemoJson::text(*shown, "filmName");
    showing.cinemaName = DemoJson::text(*shown, "cinemaName");
    showing.hallID = DemoJson::text(*shown, "hallID");
    showing.hallName = DemoJson::text(*shown, "hallName");
    showing.showDate = DemoJson::text(*shown, "foretellShowDate");
    showing.saleEndDate = DemoJson::text(*shown, "foretellSaleEndDate");
    return showing;
}

// The showing an order of the run recorded when it was placed, so that its film, cinema, time and prices stay what
// its confirmation showed however the programme's days move on.
DemoShowing demoRecordedShowing(const Json& order)
{
    auto recorded = order.value("showing", Json::object());
    DemoShowing showing;
    showing.price = DemoJson::text(recorded, "price");
    showing.mallPrice = DemoJson::text(recorded, "mallPrice");
    showing.marketPrice = DemoJson::text(recorded, "marketPrice");
    showing.filmID = DemoJson::text(recorded, "filmID");
    showing.filmName = DemoJson::text(recorded, "filmName");
    showing.cinemaName = DemoJson::text(recorded, "cinemaName");
    showing.hallID = DemoJson::text(recorded, "hallID");
    showing.hallName = DemoJson::text(recorded, "hallName");
    showing.showDate = DemoJson::text(recorded, "showDate");
    showing.saleEndDate = DemoJson::text(recorded, "saleEndDate");
    return showing;
}

Json demoShowingRecord(const DemoShowing& showing)
{
    return { { "price", showing.price }, { "mallPrice", showing.mallPrice }, { "marketPrice", showing.marketPrice },
        { "filmID", showing.filmID }, { "filmName", showing.filmName }, { "cinemaName", showing.cinemaName },
        { "hallID", showing.hallID }, { "hallName", showing.hallName }, { "showDate", showing.showDate },
        { "saleEndDate", showing.saleEndDate } };
}

struct DemoPrice {
    Json reply;
    Json appliedCoupons = Json::array();
    Decimal balanceTotal;
    Decimal total;
};

// A voucher's price, "" for an id the panel does not sell.
std::string demoVoucherPriceText(const std::string& ticketID)
{
    auto price = DemoCinema::voucherPrice(ticketID);
    return price ? DemoCatalogue::moneyText(Decimal::fromString(std::to_string(static_cast<long long>(*price))))
                 : std::string();
}

// The line of a voucher order: the voucher, its price and its validity.
Json demoVoucherLine(const std::string& ticketID, long long quantity, const std::string& productTotal)
{
    auto price = demoVoucherPriceText(ticketID);
    auto market = DemoCatalogue::moneyText(demoMoneyValue(price) + demoMoneyValue("40"));
    return { { "productID", ticketID }, { "productName", DemoCinema::voucherName(ticketID) },
        { "cinemaName", "途洛影城（王府井店）" }, { "productQuantity", quantity }, { "productPrice", price },
        { "productMallPrice", DemoCatalogue::moneyText(demoMoneyValue(price) + demoMoneyValue("5")) },
        { "productMarketPrice", market }, { "productTotal", productTotal }, { "productExtend", "" },
        { "ticketEnableDay", 90 }, { "ticketExpiresDate", DemoClock::day(90, "%Y-%m-%d 23:59:59") } };
}

// The vouchers or seats an order asks for: a whole number from one to the order's most; nothing for any other count.
std::optional<long long> demoQuantityAsked(const Json& product, bool vouchers)
{
    return DemoJson::piecesAsked(
        product, "productQuantity", vouchers ? DemoCinema::vouchersMostPerOrder : DemoCinema::seatsMostPerOrder);
}

constexpr const char* demoQuantityRefusal = "购买数量有误";

DemoPrice demoPriceOf(
    DemoState& state, const Json& product, const Json& sentCoupons, bool useBalance, bool vouchers = false)
{
    auto foretellID = DemoJson::text(product, "productID");
    auto quantity = std::max<long long>(0, DemoJson::number(product, "productQuantity", 0));
    auto seats = DemoJson::text(product, "seatID");
    auto count = Decimal::fromInteger(quantity);
    auto showing = demoShowingOf(state, foretellID, demoNow() + 3 * 3600);
    auto unitPrice = vouchers ? demoVoucherPriceText(foretellID) : showing.price;
    auto productTotal = demoMoneyValue(unitPrice) * count;
    auto discount = !vouchers && demoIsPromotion(state, foretellID) ? demoMoneyValue(DemoCinema::promotionCut) * count
                                                                    : Decimal::zero();
    auto payable = productTotal - discount;
    std::vector<std::string> wanted;
    for (auto& coupon : sentCoupons)
        wanted.push_back(DemoJson::text(coupon, "couponID"));
    DemoPrice price;
    Json coupons = Json::array();
    Decimal couponTotal;
    long long applied = 0;
    // The member's cinema coupons of the account's one wallet, one a ticket, each as its "满N元" rule allows.
    auto user = DemoCinema::callerUser();
    for (auto& coupon : user.empty() ? Json::array() : DemoCouponChooser::cinemaCoupons(state, user)) {
        auto id = DemoJson::text(coupon, "ticketID");
        auto amount = demoMoneyValue(DemoJson::text(coupon, "ticketAmount"));
        bool chosen = std::find(wanted.begin(), wanted.end(), id) != wanted.end();
        bool checked
            = chosen && DemoCouponChooser::isUsable(coupon, payable) && applied < quantity && couponTotal < payable;
        if (checked) {
            ++applied;
            couponTotal = std::min(payable, couponTotal + amount);
            price.appliedCoupons.push_back(id);
        }
        coupons.push_back({ { "couponID", id }, { "couponNumber", "NO" + id },
            { "couponAmount", std::stod(DemoCatalogue::moneyText(amount)) },
            { "couponExpirationDate", DemoJson::text(coupon, "endDate").substr(0, 10) },
            { "isChecked", checked ? "1" : "0" } });
    }
    auto left = payable - couponTotal;
    auto balance = demoBalanceLeft(state);
    price.balanceTotal = useBalance ? std::min(balance, left) : Decimal::zero();
    price.total = left - price.balanceTotal;
    Json line = vouchers ? demoVoucherLine(foretellID, quantity, DemoCatalogue::moneyText(productTotal))
                         : Json { { "productID", foretellID }, { "productName", showing.filmName },
                               { "cinemaName", showing.cinemaName }, { "hallName", showing.hallName },
                               { "seatName", demoSeatNames(seats) }, { "foretellShowDate", showing.showDate },
                               { "productQuantity", quantity }, { "productPrice", showing.price },
                               { "productMallPrice", showing.mallPrice }, { "productMarketPrice", showing.marketPrice },
                               { "productTotal", DemoCatalogue::moneyText(productTotal) }, { "productExtend", "" } };
    price.reply = { { "productList", { line } }, { "couponList", coupons },
        { "productTotal", DemoCatalogue::moneyText(productTotal) },
        { "discountTotal", DemoCatalogue::moneyText(discount) },
        { "couponTotal", DemoCatalogue::moneyText(couponTotal) },
        { "balanceTotal", DemoCatalogue::moneyText(price.balanceTotal) },
        { "total", DemoCatalogue::moneyText(price.total) },
        { "balance",
            { { "balance", DemoCatalogue::moneyText(balance) },
                { "remaining", DemoCatalogue::moneyText(balance - price.balanceTotal) },
                { "subtract", DemoCatalogue::moneyText(price.balanceTotal) } } } };
    return price;
}

Json demoJsonText(const Json& params, const char* key)
{
    auto text = DemoJson::text(params, key);
    auto parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json() : parsed;
}

// How long an order the run made may wait for its payment: a voucher order twelve hours, seats their lock.
double demoPayWindow(const Json& order)
{
    return DemoJson::integer(order, "type", 2) == 3 ? DemoPayLimits::seconds(DemoPayLimits::Kind::CinemaVouchers)
                                                    : lockSeconds;
}

// How a paid order was paid: an order its coupons and balance covered whole took nothing online, and says what
// paid it.
std::string demoCinemaPaidByText(const Json& order)
{
    auto amount = [&order](const char* key) { return demoMoneyValue(DemoJson::text(order, key)); };
    if (!amount("total").isZero())
        return "在线支付";
    std::string parts;
    if (!amount("couponTotal").isZero())
        parts = "优惠券";
    if (!amount("balanceTotal").isZero())
        parts += parts.empty() ? "余额" : "+余额";
    return parts.empty() ? "在线支付" : parts + "支付";
}

// One order the run made, as the detail gives it: paid once the provider says so (issued 30 seconds later), or
// cancelled when 15 minutes pass unpaid.
Json demoSavedRecord(DemoState& state, Json& order)
{
    double now = demoNow();
    double created = order.value("created", now);
    auto siteOrderNo = DemoJson::text(order, "siteOrderNo");
    // The payment is the member's who made the order; an order an earlier run kept without its login name is read
    // only by its own member.
    auto user = order.contains("user") ? DemoJson::string(order, "user") : DemoCinema::callerUser();
    if (!order.value("paid", false) && demoPayKitsIsPaid(state, user, siteOrderNo)) {
        order["paid"] = true;
        order["paidAt"]
            = static_cast<double>(demoPayKitsPaidAt(state, user, siteOrderNo).value_or(static_cast<long long>(now)));
    }
    bool paid = order.value("paid", false);
    bool vouchers = DemoJson::integer(order, "type", 2) == 3;
    Json lineOfVouchers;
    int status = 1;
    if (paid)
        status = now >= order.value("paidAt", now) + 30 ? 5 : 4;
    else if (order.value("cancelled", false) || now >= created + demoPayWindow(order))
        status = 9;
    // A walk's switch answers the order as it says, whatever the run did with it.
    switch (DemoOrderStates::of(state, "cinema")) {
    case DemoOrderStates::State::AsStored:
        break;
    case DemoOrderStates::State::Paid:
        paid = true;
        status = 4;
        break;
    case DemoOrderStates::State::Unpaid:
        paid = false;
        status = 1;
        break;
    case DemoOrderStates::State::Expired:
        paid = false;
        status = 8;
        break;
    case DemoOrderStates::State::Cancelled:
        paid = false;
        status = 9;
        break;
    }
    if (vouchers) {
        auto voucher = demoVoucherLine(DemoJson::text(order, "foretellID"), DemoJson::integer(order, "quantity", 1),
            DemoJson::text(order, "productTotal"));
        if (status == 5) {
            voucher["ticketCode"] = demoCode("66" + siteOrderNo.substr(siteOrderNo.size() - 4));
            voucher["ticketOrderID"] = demoCode("TK" + siteOrderNo);
            voucher["thirdTicketCode"] = demoCode("QT" + siteOrderNo.substr(siteOrderNo.size() - 4));
        }
        lineOfVouchers = voucher;
    }
    auto showing = demoRecordedShowing(order);
    Json line { { "productID", order["foretellID"] }, { "productName", showing.filmName },
        { "cinemaName", showing.cinemaName }, { "hallName", showing.hallName }, { "seatName", order["seatName"] },
        { "foretellShowDate", showing.showDate }, { "productQuantity", order["quantity"] },
        { "productPrice", showing.price }, { "productMallPrice", showing.mallPrice },
        { "productMarketPrice", showing.marketPrice }, { "productTotal", order["productTotal"] },
        { "productExtend", "" }, { "filmID", showing.filmID }, { "filmName", showing.filmName } };
    if (status == 5) {
        line["ticketCode"] = demoCode("88" + siteOrderNo.substr(siteOrderNo.size() - 4));
        line["ticketOrderID"] = demoCode("TK" + siteOrderNo);
    }
    if (vouchers)
        line = lineOfVouchers;
    return { { "orderID", order["orderID"] }, { "siteOrderNo", siteOrderNo },
        { "createDate", DemoClock::fullTime(created) }, { "orderStatus", status }, { "payStatus", paid ? 1 : 0 },
        { "orderType", vouchers ? 3 : 2 }, { "mobile", order["mobile"] }, { "payTypeName", paid ? demoCinemaPaidByText(order) : "" },
        { "productTotal", order["productTotal"] }, { "discountTotal", order["discountTotal"] },
        { "couponTotal", order["couponTotal"] }, { "banlanceTotal", order["balanceTotal"] },
        { "total", order["total"] }, { "canCancelOrder", status == 1 ? "1" : "0" },
        { "canSendSMSDeliveryNotify", status == 5 ? "1" : "0" },
        { "cancelOrderDate", DemoClock::fullTime(created + demoPayWindow(order)) },
        { "serverDate", DemoClock::fullTime(now) }, { "productList", { line } } };
}

}

DEMO_CINEMA_METHOD(foretell_get)
{
    // Only a showtime of the programme has a seat map: any other id would show a showing no list offers.
    auto foretellID = DemoJson::text(params, "foretellID");
    if (foretellID.empty() || !DemoCinema::showtime(state, foretellID))
        return { .failReason = "排期不存在" };
    double now = demoNow();
    auto held = demoSeatsHeld(state, foretellID);
    Json seats = Json::array();
    for (auto& seat : demoHall()) {
        auto id = demoSeatID(seat.x, seat.y);
        char name[32];
        std::snprintf(name, sizeof name, "%d排%d座", demoRowNumber(seat.y), seat.x);
        seats.push_back({ { "seatID", id }, { "seatName", name }, { "seatX", seat.x }, { "seatY", seat.y },
            { "seatType", seat.type }, { "seatStatus", seat.status },
            { "seatLock", seat.lock || held.contains(id) ? 1 : 0 } });
    }
    // Just after the first look at a showtime another buyer takes a seat the map showed as free.
    auto& locks = demoLocks(state);
    auto& looked = locks["looked"];
    if (!looked.is_array())
        looked = Json::array();
    if (std::find(looked.begin(), looked.end(), Json(foretellID)) == looked.end()) {
        looked.push_back(foretellID);
        locks["list"].push_back({ { "no", "X" + foretellID }, { "foretellID", foretellID },
            { "seats", { demoSeatID(1, 8) } }, { "member", otherBuyer }, { "until", now + lockSeconds } });
    }
    // The showtime the list gave, in its own formats.
    auto showing = demoShowingOf(state, foretellID, now + 3 * 3600);
    auto shown = DemoCinema::showtime(state, foretellID);
    Json formats = shown ? shown->value("foretellDimensional", Json::array()) : Json::array({ "3" });
    return { .data
        = { { "foretellID", foretellID }, { "foretellName", DemoCinema::showFormatName(formats) },
            { "foretellLanguage", "国语" }, { "foretellPrice", showing.price },
            { "foretellMallPrice", showing.mallPrice }, { "foretellMarketPrice", showing.marketPrice },
            { "foretellShowDate", showing.showDate }, { "foretellSaleEndDate", showing.saleEndDate },
            { "hallID", showing.hallID }, { "hallName", showing.hallName }, { "filmID", showing.filmID },
            { "filmName", showing.filmName }, { "cinemaName", showing.cinemaName }, { "foretellDimensional", formats },
            { "seatRowCount", seatsPerRow }, { "seatColumnCount", rowCount }, { "seatList", seats } } };
}

DEMO_CINEMA_METHOD(foretell_lock)
{
    auto member = demoOrderMember(params);
    auto foretellID = DemoJson::text(params, "foretellID");
    auto wanted = demoSplit(DemoJson::text(params, "seatID"));
    Json refused { { "lockResult", "0" }, { "siteOrderNo", "" } };
    // One to the order's most seats, each once.
    if (member.empty() || foretellID.empty() || wanted.empty()
        || static_cast<long long>(wanted.size()) > DemoCinema::seatsMostPerOrder
        || std::set<std::string>(wanted.begin(), wanted.end()).size() != wanted.size())
        return { .data = refused };
    // Seats are sold only for a showtime of the programme, until its sale ends.
    auto shown = DemoCinema::showtime(state, foretellID);
    if (!shown || DemoJson::text(*shown, "foretellSaleEndDate") <= DemoClock::fullTime(demoNow()))
        return { .failReason = "该场次已停止售票" };
    auto hall = demoHall();
    auto held = demoSeatsHeld(state, foretellID);
    for (auto& id : wanted) {
        auto seat = std::find_if(
            hall.begin(), hall.end(), [&](const DemoSeat& place) { return demoSeatID(place.x, place.y) == id; });
        if (seat == hall.end() || seat->status != 1 || seat->lock || held.contains(id))
            return { .data = refused };
    }
    auto& locks = demoLocks(state);
    auto number = DemoJson::integer(locks, "next", 1);
    locks["next"] = number + 1;
    auto siteOrderNo = "L" + DemoClock::textAt(demoNow(), "%Y%m%d") + std::to_string(7000 + number);
    locks["list"].push_back({ { "no", siteOrderNo }, { "foretellID", foretellID }, { "seats", wanted },
        { "member", member }, { "until", demoNow() + lockSeconds } });
    return { .data = { { "lockResult", "1" }, { "siteOrderNo", siteOrderNo } } };
}

DEMO_CINEMA_METHOD(foretell_unlock)
{
    // Only the member who holds the seats gives them up (the call names no member: the session's does); another
    // buyer's lock, or another member's, stays.
    auto member = DemoCinema::callerProfileID();
    auto number = DemoJson::text(params, "siteOrderNo");
    auto& locks = demoLocks(state);
    Json kept = Json::array();
    bool released = false;
    for (auto& lock : locks["list"]) {
        if (!member.empty() && !number.empty() && lock.value("no", "") == number && lock.value("member", "") == member)
            released = true;
        else
            kept.push_back(lock);
    }
    locks["list"] = kept;
    return { .data = { { "unlockResult", released ? "1" : "0" } } };
}

DEMO_CINEMA_METHOD(user_order_getPrice)
{
    if (demoOrderMember(params).empty())
        return { .failReason = "请先登录" };
    auto products = demoJsonText(params, "productList");
    if (!products.is_array() || products.empty())
        return { .failReason = "订单商品不存在" };
    auto coupons = params.contains("couponList") ? demoJsonText(params, "couponList") : Json::array();
    bool vouchers = DemoJson::number(params, "orderType", 2) == 3;
    if (vouchers && !DemoCinema::voucherPrice(DemoJson::text(products[0], "productID")))
        return { .failReason = "兑换券不存在" };
    if (!demoQuantityAsked(products[0], vouchers))
        return { .failReason = demoQuantityRefusal };
    if (!vouchers && !DemoCinema::showtime(state, DemoJson::text(products[0], "productID")))
        return { .failReason = "该场次已停止售票" };
    auto price = demoPriceOf(state, products[0], coupons.is_array() ? coupons : Json::array(),
        DemoJson::number(params, "isUseBanlance", 0) == 1, vouchers);
    return { .data = price.reply };
}

DEMO_CINEMA_METHOD(user_order_save)
{
    auto member = demoOrderMember(params);
    if (member.empty())
        return { .failReason = "请先登录" };
    bool vouchers = DemoJson::number(params, "orderType", 2) == 3;
    auto siteOrderNo = DemoJson::text(params, "siteOrderNo");
    Json* lock = nullptr;
    for (auto& held : demoLocks(state)["list"])
        if (!siteOrderNo.empty() && held.value("no", "") == siteOrderNo && held.value("member", "") == member)
            lock = &held;
    if (!lock && !vouchers)
        return { .failReason = "锁座已失效，请重新选座" };
    // A lock outlives its showtime's place in the programme when the day turns: the order is priced and recorded
    // by the programme's showtime, so none is placed for one it no longer gives.
    if (lock && !DemoCinema::showtime(state, DemoJson::text(*lock, "foretellID")))
        return { .failReason = "该场次已停止售票" };
    // A lock makes one order: a second save of it (a retried tap, a reply lost on the way) is answered with the order
    // the first one made, neither charged nor recorded again.
    if (lock) {
        for (const auto& order : demoSavedSection(state)["orders"]) {
            if (DemoJson::text(order, "siteOrderNo") == siteOrderNo && DemoJson::text(order, "member") == member
                && DemoJson::number(order, "type", 2) == 2 && !order.value("cancelled", false))
                return { .data = { { "orderID", order.value("orderID", "") },
                             { "payStatus", order.value("paid", false) ? 1 : 0 }, { "siteOrderNo", siteOrderNo } } };
        }
    }
    auto mobile = DemoJson::text(params, "mobile");
    if (mobile.size() != 11 || mobile[0] != '1'
        || !std::all_of(mobile.begin(), mobile.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return { .failReason = "手机号码格式不正确" };
    auto products = demoJsonText(params, "productList");
    if (!products.is_array() || products.empty())
        return { .failReason = "订单商品不存在" };
    auto coupons = demoJsonText(params, "couponList");
    bool useBalance = DemoJson::number(params, "isUseBanlance", 0) == 1;
    auto product = products[0];
    product["seatID"] = DemoJson::text(product, "seatID");
    // A seat order is priced by the showtime and seats its lock holds, which it records: the product sent cannot
    // name another showtime or more seats than were locked.
    if (!vouchers) {
        std::string lockedSeats;
        for (auto& seat : (*lock)["seats"])
            lockedSeats += (lockedSeats.empty() ? "" : ",") + seat.get<std::string>();
        product["productID"] = DemoJson::text(*lock, "foretellID");
        product["seatID"] = lockedSeats;
        product["productQuantity"] = (*lock)["seats"].size();
    }
    if (vouchers && !DemoCinema::voucherPrice(DemoJson::text(product, "productID")))
        return { .failReason = "兑换券不存在" };
    // Checked again where the order is made, whatever price call came before.
    auto voucherCount = vouchers ? demoQuantityAsked(product, true) : std::nullopt;
    if (vouchers && !voucherCount)
        return { .failReason = demoQuantityRefusal };
    auto price = demoPriceOf(state, product, coupons.is_array() ? coupons : Json::array(), useBalance, vouchers);
    // The order charges what its confirmation showed, which it sends: the coupons' part and what is left to pay.
    if (!DemoJson::text(params, "total").empty()) {
        auto figures = [](const std::string& coupons, const std::string& total) {
            auto money = [](const std::string& text) {
                auto value = Decimal::fromString(text);
                return value.isNaN() ? Decimal::zero() : value;
            };
            return DemoShownFigures::Figures().amount("优惠券抵用", money(coupons)).amount("应付金额", money(total));
        };
        if (auto refusal
            = DemoShownFigures::refusal(figures(DemoJson::text(params, "couponTotal"), DemoJson::text(params, "total")),
                figures(DemoJson::text(price.reply, "couponTotal"), DemoCatalogue::moneyText(price.total))))
            return { .failReason = *refusal };
    }
    if (!price.appliedCoupons.empty() || useBalance) {
        auto key = DemoCrypto::key("keyOfLogin");
        auto password = DemoCrypto::desOpenHex(DemoJson::text(params, "payPassword"), key, key);
        if (!password
            || !DemoMember::payPasswordHolds(
                state, DemoCinema::callerUser(), *password, DemoMember::storePayPassword()))
            return { .failReason = "支付密码错误" };
    }
    auto& section = demoSavedSection(state);
    auto number = section["orders"].size() + 1;
    auto orderID = "MO" + std::to_string(2000 + number);
    if (!price.balanceTotal.isZero()
        && !DemoMember::spend(state, DemoCinema::callerUser(), price.balanceTotal, 0, orderID))
        return { .failReason = "账户余额不足" };
    // The coupons the order took leave the wallet's unused list, as every fill order's do; they and the balance's part
    // come back should the order be cancelled unpaid.
    DemoMember::Taken taken { .balance = price.balanceTotal,
        .coupons = DemoMember::useCoupons(state, DemoCinema::callerUser(), price.appliedCoupons) };
    bool paid = price.total.isZero();
    auto foretellID = vouchers ? DemoJson::text(product, "productID") : DemoJson::text(*lock, "foretellID");
    std::string seatIDs;
    if (lock)
        for (auto& seat : (*lock)["seats"])
            seatIDs += (seatIDs.empty() ? "" : ",") + seat.get<std::string>();
    if (vouchers)
        siteOrderNo = "V" + DemoClock::textAt(demoNow(), "%Y%m%d") + std::to_string(8000 + number);
    Json quantity = vouchers ? Json(*voucherCount) : Json((*lock)["seats"].size());
    section["orders"].push_back({ { "orderID", orderID }, { "siteOrderNo", siteOrderNo }, { "member", member },
        { "user", DemoCinema::callerUser() }, { "created", demoNow() }, { "foretellID", foretellID },
        { "seatName", demoSeatNames(seatIDs) }, { "seatIDs", lock ? (*lock)["seats"] : Json::array() },
        { "showing", demoShowingRecord(demoShowingOf(state, foretellID, demoNow() + 3 * 3600)) },
        { "type", vouchers ? 3 : 2 }, { "quantity", quantity }, { "mobile", mobile },
        { "productTotal", price.reply["productTotal"] }, { "discountTotal", price.reply["discountTotal"] },
        { "couponTotal", price.reply["couponTotal"] }, { "balanceTotal", DemoCatalogue::moneyText(price.balanceTotal) },
        { "total", DemoCatalogue::moneyText(price.total) }, { "paid", paid }, { "paidAt", demoNow() },
        { "took", taken.record() } });
    // The seats now belong to the order: the lock gives way to it.
    if (lock)
        (*lock)["until"] = demoNow() + lockSeconds;
    return { .data = { { "orderID", orderID }, { "payStatus", paid ? 1 : 0 }, { "siteOrderNo", siteOrderNo } } };
}

std::string DemoCinema::promotionRule()
{
    auto cut = DemoCatalogue::moneyText(demoMoneyValue(promotionCut));
    while (cut.back() == '0')
        cut.pop_back();
    if (cut.back() == '.')
        cut.pop_back();
    return "每天标“降”的场次每张票立减" + cut + "元";
}

std::optional<std::string> DemoCinema::seatOrderAmount(
    DemoState& state, const std::string& siteOrderNo, const std::string& user)
{
    auto member = DemoCinema::profileIDOf(user);
    for (auto& order : demoSavedSection(state)["orders"])
        if (!member.empty() && DemoJson::text(order, "member") == member
            && DemoJson::text(order, "siteOrderNo") == siteOrderNo && !order.value("paid", false)
            && !order.value("cancelled", false) && demoNow() < order.value("created", 0.0) + demoPayWindow(order))
            return DemoJson::text(order, "total");
    return std::nullopt;
}

std::vector<std::string> DemoCinema::cinemasOfOrders(DemoState& state, const std::string& member)
{
    std::vector<std::string> cinemas;
    auto add = [&](const std::string& cinema) {
        if (std::find(cinemas.begin(), cinemas.end(), cinema) == cinemas.end())
            cinemas.push_back(cinema);
    };
    auto& saved = demoSavedSection(state)["orders"];
    for (auto order = saved.rbegin(); !member.empty() && order != saved.rend(); ++order) {
        if (DemoJson::text(*order, "member") != member)
            continue;
        // A seat order's showtime id begins with its cinema's; vouchers are sold by the one cinema that sells them.
        auto foretellID = DemoJson::text(*order, "foretellID");
        add(DemoJson::integer(*order, "type", 2) == 3 ? DemoCinema::voucherCinema
                                                      : foretellID.substr(0, foretellID.find('-')));
    }
    // The store's own orders, every one at the voucher cinema.
    if (demoHasSeededOrders(state, member))
        add(DemoCinema::voucherCinema);
    return cinemas;
}

bool DemoCinema::isSeatOrderCancelled(DemoState& state, const std::string& siteOrderNo, const std::string& user)
{
    auto member = DemoCinema::profileIDOf(user);
    for (auto& order : demoSavedSection(state)["orders"])
        if (!member.empty() && DemoJson::text(order, "member") == member
            && DemoJson::text(order, "siteOrderNo") == siteOrderNo && !order.value("paid", false))
            return order.value("cancelled", false) || demoNow() >= order.value("created", 0.0) + demoPayWindow(order);
    return false;
}

namespace {

// Whether a seat order's show is over: its showtime's start and the film's running time are behind the clock. A
// voucher order's tickets have no show.
bool demoShowIsOver(const Json& record)
{
    if (DemoJson::integer(record, "orderType", 0) != 2)
        return false;
    const auto& line = record.value(Json::json_pointer("/productList/0"), Json::object());
    auto start = DemoJson::text(line, "foretellShowDate");
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (start.size() < 19 || std::sscanf(start.c_str() + 11, "%d:%d:%d", &hours, &minutes, &seconds) != 3)
        return false;
    auto begins = DemoClock::dayStartOf(start) + hours * 3600 + minutes * 60 + seconds;
    return begins + DemoCinema::filmMinutes(DemoJson::text(line, "filmID")) * 60 <= demoNow();
}

// The member's seat and voucher orders as the order list gives them, of one type and status (0 for any) and made
// within the days from `from` to `to` (both "" for any), with `unexpired` only the seat orders whose show is not over
// (today's tickets): the run's own first, the newest on top, then the store's.
std::vector<Json> demoOrdersOf(DemoState& state, const std::string& member, const std::string& user, long long type,
    long long status, const std::string& from, const std::string& to, bool unexpired = false)
{
    std::vector<Json> matching;
    auto& saved = demoSavedSection(state)["orders"];
    for (auto order = saved.rbegin(); !member.empty() && order != saved.rend(); ++order) {
        if (DemoJson::text(*order, "member") != member)
            continue;
        auto record = demoSavedRecord(state, *order);
        record["balanceTotal"] = record["banlanceTotal"];
        record["partnerName"] = "途洛影业";
        if ((type != 0 && record["orderType"] != type) || (status != 0 && record["orderStatus"] != status))
            continue;
        auto day = record["createDate"].get<std::string>().substr(0, 10);
        if (!from.empty() && !to.empty() && (day < from || day > to))
            continue;
        if (unexpired && demoShowIsOver(record))
            continue;
        matching.push_back(record);
    }
    for (size_t index = 0; demoHasSeededOrders(state, member, user) && index < std::size(demoOrderTable); ++index) {
        auto record = demoOrderRecord(state, member, index, false);
        auto day = record["createDate"].get<std::string>().substr(0, 10);
        if ((type != 0 && record["orderType"] != type) || (status != 0 && record["orderStatus"] != status))
            continue;
        if (!from.empty() && !to.empty() && (day < from || day > to))
            continue;
        if (unexpired && demoShowIsOver(record))
            continue;
        matching.push_back(record);
    }
    // A list card shows one amount, "productTotal": what the order comes to, its tickets at the price they were sold
    // at (the showtime's activity cut taken off). Coupons and the balance are ways it was paid, which its detail lists.
    for (auto& record : matching)
        record["productTotal"] = DemoCatalogue::moneyText(demoMoneyValue(DemoJson::text(record, "productTotal"))
            - demoMoneyValue(DemoJson::text(record, "discountTotal")));
    // A list of every kind mixes them, the newest first.
    if (type == 0)
        std::stable_sort(matching.begin(), matching.end(), [](const Json& one, const Json& other) {
            return one["createDate"].get<std::string>() > other["createDate"].get<std::string>();
        });
    return matching;
}

}

DEMO_CINEMA_METHOD(order_getList)
{
    auto member = demoOrderMember(params);
    auto pageIndex = DemoJson::number(params, "pageIndex", 1);
    auto pageSize = DemoJson::number(params, "pageSize", 10);
    auto matching = demoOrdersOf(state, member, DemoCinema::callerUser(), DemoJson::number(params, "orderType", 0),
        DemoJson::number(params, "orderStatus", 0), DemoJson::text(params, "createDateStart"),
        DemoJson::text(params, "createDateEnd"),
        params.contains("isExpiration") && DemoJson::text(params, "isExpiration") == "0");
    Json list = Json::array();
    if (pageIndex >= 1 && pageSize >= 1)
        for (auto index = static_cast<size_t>((pageIndex - 1) * pageSize);
             index < matching.size() && index < static_cast<size_t>(pageIndex * pageSize); ++index)
            list.push_back(matching[index]);
    return {
        .data = { { "list", list },
            { "page", { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "recordCount", matching.size() } } } }
    };
}

namespace {

// The member's own order of that id, as its detail gives it: one of the store's own (the member's history) or one the
// member made in the run; nothing for another member's or an unknown one.
std::optional<Json> demoMembersOrder(DemoState& state, const std::string& member, const std::string& orderID)
{
    for (size_t index = 0; demoHasSeededOrders(state, member) && index < std::size(demoOrderTable); ++index)
        if ("MO" + std::to_string(1001 + index) == orderID)
            return demoOrderRecord(state, member, index, true);
    for (auto& order : demoSavedSection(state)["orders"])
        if (!member.empty() && DemoJson::text(order, "orderID") == orderID && DemoJson::text(order, "member") == member)
            return demoSavedRecord(state, order);
    return std::nullopt;
}

}

DEMO_CINEMA_METHOD(order_get)
{
    if (auto order = demoMembersOrder(state, demoOrderMember(params), DemoJson::text(params, "orderID")))
        return { .data = *order };
    return { .failReason = "订单不存在" };
}

DEMO_CINEMA_METHOD(order_cancel)
{
    auto member = demoOrderMember(params);
    auto orderID = DemoJson::text(params, "orderID");
    for (size_t index = 0; demoHasSeededOrders(state, member) && index < std::size(demoOrderTable); ++index) {
        if ("MO" + std::to_string(1001 + index) != orderID)
            continue;
        if (demoOrderRecord(state, member, index, false)["orderStatus"] != 1)
            break;
        demoCancelledOrders(state, member).push_back(orderID);
        return { .data = { { "cancelResult", 1 } } };
    }
    for (auto& order : demoSavedSection(state)["orders"]) {
        if (member.empty() || DemoJson::text(order, "orderID") != orderID || DemoJson::text(order, "member") != member)
            continue;
        if (demoSavedRecord(state, order)["orderStatus"] != 1)
            break;
        order["cancelled"] = true;
        order["cancelledAt"] = demoNow();
        return { .data = { { "cancelResult", 1 } } };
    }
    return { .data = { { "cancelResult", 0 } } };
}

DEMO_CINEMA_METHOD(order_SMSDeliveryNotify)
{
    // The one number the SMS gateway refuses. The ticket's codes go out only for the caller's own order (the call
    // names no member: the session's does).
    bool sent = DemoJson::text(params, "mobile") != "13800000000"
        && demoMembersOrder(state, DemoCinema::callerProfileID(), DemoJson::text(params, "orderID"));
    return { .data = { { "notifyResult", sent ? 1 : 0 } } };
}

namespace {

// What a person reads of an order's status, as the cinema's own order list words it.
const char* demoStatusText(long long status)
{
    static const char* const texts[] { "等待支付", "支付成功", "支付失败", "等待出票", "出票成功", "部分出票成功",
        "出票失败", "过期关闭", "已取消" };
    return status >= 1 && status <= static_cast<long long>(std::size(texts)) ? texts[status - 1] : "";
}

// The account's "电影票订单" page: the member's seat and voucher orders, from the records the cinema's own order
// list reads, each its film and status (a link into the cinema channel, where the order's detail is), then its
// cinema, showtime and seats and the amount paid.
std::string demoMemberOrdersPage(DemoState& state, const std::string& user)
{
    constexpr const char* channel = "https://m.tulo.example/film.html";
    std::string body = "<h1>电影票订单</h1>";
    if (user.empty()) {
        body += "<p>请先登录后查看电影票订单</p>";
    } else {
        auto orders = demoOrdersOf(state, DemoCinema::profileIDOf(user), user, 0, 0, "", "");
        if (orders.empty())
            body += "<p>暂无电影票订单</p>";
        for (const auto& order : orders) {
            auto lines = order.value("productList", Json::array());
            auto line = lines.empty() ? Json::object() : lines.front();
            // Short lines, each whole on a phone's width: the film with the order's state, the place, the show and
            // its seats, the amount.
            auto film = DemoJson::text(line, "productName") + " "
                + demoStatusText(DemoJson::integer(order, "orderStatus", 0LL));
            body += "<p><a href=\"" + std::string(channel) + "\">" + film + "</a></p>";
            std::string place = DemoJson::text(line, "cinemaName");
            if (DemoJson::integer(order, "orderType", 2) == 2) {
                place += " " + DemoJson::text(line, "hallName");
                body += "<p>" + place + "</p><p>" + DemoJson::text(line, "foretellShowDate").substr(0, 16) + " "
                    + DemoJson::text(line, "seatName") + "</p>";
            } else {
                body += "<p>" + place + "</p>";
            }
            body += "<p>¥" + DemoJson::text(order, "productTotal") + "（" + DemoJson::text(line, "productQuantity")
                + "张）</p>";
        }
    }
    body += "<p><a href=\"" + std::string(channel)
        + "\">进入电影票频道</a></p><p>客服电话：400-820-0000（每天 8:00-22:00）</p>";
    return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head><meta "
           "charset=\"utf-8\"><title>电影票订单</title></head>\n<body>"
        + body + "</body>\n</html>\n";
}

}

// The cinema orders of a file of an earlier run: its one list of the store's cancelled orders for the whole store was
// the demo member's, and an order kept without the showing it was placed for records the programme's showing of its
// id as it is now.
DEMO_STATE_MIGRATION(cinemaOrders, 1)
{
    auto& sections = state.keptSections();
    if (auto found = sections.find("cinemaOrders"); found != sections.end())
        DemoMember::keepListAsOwn(found->second, "cancelled", DemoCinema::profileIDOf(DemoMember::seedOwner));
    auto found = sections.find("cinemaSavedOrders");
    if (found == sections.end() || !found->second.is_object() || !found->second.contains("orders")
        || !found->second["orders"].is_array())
        return;
    for (auto& order : found->second["orders"])
        if (order.is_object() && !order.value("showing", Json()).is_object())
            order["showing"] = demoShowingRecord(demoShowingOf(
                state, DemoJson::text(order, "foretellID"), order.value("created", demoNow()) + 3 * 3600));
}

DEMO_STORE_ROUTES(cinemaOrderPage)
{
    store.route("GET", "/movie_orders.html", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        return DemoReply { .contentType = "text/html; charset=utf-8", .body = demoMemberOrdersPage(state, call.user) };
    });
}

// A seat or voucher order of the run cancelled unpaid, by its member or when its time to pay ran out, gives back
// what it took of the member's (the balance's part, the coupons), once, dated by its cancellation; a paid one keeps
// it.
DEMO_CLOCK_SETTLEMENT(cinemaOrders)
{
    auto& orders = demoSavedSection(state)["orders"];
    if (!orders.is_array())
        return;
    for (auto& order : orders) {
        if (DemoJson::string(order, "user") != user || order.value("isSettled", false) || !DemoMember::tookAny(order))
            continue;
        auto siteOrderNo = DemoJson::text(order, "siteOrderNo");
        if (order.value("paid", false) || demoPayKitsIsPaid(state, user, siteOrderNo)) {
            order["isSettled"] = true;
            continue;
        }
        auto closesAt = order.value("created", demoNow()) + demoPayWindow(order);
        if (!order.value("cancelled", false) && demoNow() < closesAt)
            continue;
        order["isSettled"] = true;
        auto at = order.value("cancelled", false) ? order.value("cancelledAt", closesAt) : closesAt;
        DemoMember::giveBack(state, user, DemoJson::text(order, "orderID"), order, std::min(at, demoNow()));
    }
}

// A seat or voucher order of the run takes a payment only while it waits for one: not once cancelled, nor once its
// time to pay ran out (the seats' lock then let go of them).
DEMO_PAY_CHECK(cinemaOrders)
{
    // One of the store's own unpaid orders, likewise: the member's, until cancelled or its time ran out.
    auto member = DemoCinema::profileIDOf(user);
    for (size_t index = 0; demoHasSeededOrders(state, member, user) && index < std::size(demoOrderTable); ++index) {
        if (demoOrderTable[index].status != 1 || demoSeededSiteOrderNo(state, index) != orderId)
            continue;
        if (demoOrderCancelled(state, member, "MO" + std::to_string(1001 + index)))
            return std::string("订单已取消");
        if (demoNow() >= demoSeededPayDeadline(state, index))
            return std::string("订单已超时取消");
    }
    for (const auto& order : demoSavedSection(state)["orders"]) {
        if (DemoJson::text(order, "siteOrderNo") != orderId
            || (order.contains("user") && DemoJson::string(order, "user") != user) || order.value("paid", false))
            continue;
        if (order.value("cancelled", false))
            return std::string("订单已取消");
        if (demoNow() >= order.value("created", demoNow()) + demoPayWindow(order))
            return std::string("订单已超时取消");
    }
    return std::nullopt;
}
