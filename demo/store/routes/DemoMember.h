#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <optional>
#include <span>
#include <string>

class DemoState;
struct DemoCall;

// The member's own figures, one record for each member read by every page that shows them: the account tab, the fill
// orders, the balance and points pages and the payments that spend them; one member's spending never moves another's.
// The demo member starts from demo/data/account/funds.json; a member the accounts file marks fresh ("fresh": true) and
// an account registered during the run start with nothing (no balance, points or coupons of anyone else).
namespace DemoMember {

// The demo's own member, whose history the store's seeded records are. A state file of an earlier run kept some
// marks for the whole store by number alone (payments, cancellations, coupons taken, the profile picture): they were
// this member's, and are read as this member's.
constexpr const char* seedOwner = "tulo_demo";

// The member's own list at `key` of a state section (ids it took, cancelled, ...), made on first use. A guest keeps no
// list: the member is never empty.
Json& ownList(Json& section, const char* key, const std::string& member);
// A step of the migration of an earlier run's file, which kept one list at `key` for the whole store: it was the demo
// member's (named `seedKey` there), and becomes that member's own.
void keepListAsOwn(Json& section, const char* key, const std::string& seedKey = seedOwner);

// A section of an earlier run's state file that kept one record for the demo's members (the `sharedKeys` at its top)
// and the registered accounts' records under "newAccounts": each becomes its member's own under "members" (the shared
// one the demo member's), made by `own` from the kept record and whether it was the shared one; a member's record
// already there stays. Whether the section changed.
// A step of the migration of an earlier run's file.
bool keepAsMembers(Json& section, std::span<const char* const> sharedKeys, Json (*own)(Json kept, bool isShared));

// Whether the user's account was made during the run (a phone registration, a store member card's binding).
bool isNew(DemoState& state, const std::string& user);

// The member's phone number as its security records hold it now (a registered account's is its number); empty for a
// guest (defined with the account-security routes).
std::string phone(DemoState& state, const std::string& user);
// The account that holds the number now: the one whose login name it is or whose phone it is bound as; empty when
// the number is free to register or bind (defined with the account-security routes).
std::string phoneHolder(DemoState& state, const std::string& number);

// Whether the password is the one the account logs in with now: the one the run set last, else a registration's,
// else the account file's or the bound member card's (defined with the account-security routes).
bool passwordHolds(DemoState& state, const std::string& user, const std::string& password);
// What every login of the account answers with (a password, a member card, a registration, the automatic login): its
// profile as its records hold it now, its phone, nickname, level and pay-password state (defined with the login
// routes).
Json loginProfile(const DemoCall& call, DemoState& state, const std::string& user);

// The consignee every fill order starts from: the one the checkout keeps in the user's address book, its mobile
// masked; null when there is none (a new account before it saves an address). A member's book seeds itself here as
// on its first look (defined with the address-book routes).
Json checkoutConsignee(DemoState& state, const std::string& user);

// Whether the account the phone tried to log in with last has failed often enough that its next password login must
// carry the picture captcha: the one count the login keeps by account, which the captcha check answers (defined with
// the login routes).
bool loginNeedsCaptcha(DemoState& state);

// The member's nickname as its own pages show it: the one it chose in the run, else its account's, else its login name.
std::string nickname(DemoState& state, const std::string& user);

// The call's member's level on the store's one ladder (普通会员 / 金卡会员 / 白金会员), as its profile names it.
std::string gradeName(const DemoCall& call, DemoState& state);

// Whether the user's funds and coupons start empty: an account registered during the run, a seeded account marked
// fresh (tulo_fresh), or a guest. Any other member starts with the demo member's figures, as with its seeded orders.
bool startsEmpty(DemoState& state, const std::string& user);
// Whether the member has paid an order on any road: the demo's members have, with their seeded orders; a member that
// starts empty once a goods order was paid (by the cashier or in full by its own deductions), a cinema order in
// full by its balance and coupons, a finance order, or any order the payment provider took (air tickets, top-ups,
// cinema, the lottery, gifts...). A guest has not.
bool hasPaidAnOrder(DemoState& state, const std::string& user);
// Whether an earlier run's seeds go now from a record of a member that starts empty (an earlier run may have seeded
// it): the first time that member asks, which `marks` (one flag per member, kept beside the record) then holds, so
// that they go once and what the member adds afterwards stays.
// A step of the migration of an earlier run's file.
bool dropsEarlierSeedsNow(DemoState& state, Json& marks, const std::string& user);

// The user's funds record ("balance", "balanceAuthorized", "balanceRecords", "withdrawals", "storePoints",
// "bluePoints", "shanxing", and "blueExchanged" once it exchanged blue coupons: {coupon id: count}), made on first use
// and kept as the member's alone. A guest's is empty and never kept.
Json& funds(DemoState& state, const std::string& user);

Decimal balance(DemoState& state, const std::string& user);
// The store's points ("闪星") the user holds; 100 of them are worth ¥1 on an order.
long long shanxing(DemoState& state, const std::string& user);

// Moves the user's 闪星 by `signedPoints`, with a record of the movement as 我的闪星 lists it ("source", "date",
// "points" signed, "orderId"), dated `at` (seconds since 1970). A take stops at zero: points the member has spent
// meanwhile are not owed back. What it moved, signed; nothing for a guest.
long long moveShanxing(DemoState& state, const std::string& user, const std::string& source, long long signedPoints,
    double at, const std::string& orderId = {});
// The user's 闪星 movements of the run, newest first.
Json shanxingRecords(DemoState& state, const std::string& user);

// The store points ("门店积分") the user holds: the account tab's and the store-points page's figure, which the fill
// orders offer and their conversion to red coupons spends.
long long storePoints(DemoState& state, const std::string& user);

// A fill order's conversion of `amount` of the user's store points to a red coupon of one yuan a point, at most
// `perOrder` (and what the user holds) on one order and coupons of no more than its goods' amount (points beyond it
// would buy nothing): the points stay the user's, applied on the fill order's record ("storePointsApplied", the
// coupon's value in "storeCoupon"), until its order is submitted. The refusal, or nothing.
std::optional<std::string> applyStorePoints(DemoState& state, const std::string& user, Json& record,
    const Decimal& amount, long long perOrder, const Decimal& goodsAmount);
// The store points applied on a fill order's record, and what is left of the user's for the fill order to show.
long long appliedStorePoints(const Json& record);
long long storePointsLeft(DemoState& state, const std::string& user, const Json& record);
// Spends the store points applied on a fill order's record, as its order is submitted; false, with nothing taken,
// when the user holds fewer by now.
bool spendAppliedStorePoints(DemoState& state, const std::string& user, const Json& record);

// What a fill order offers of the user's points: an order takes up to 500, in hundreds, each hundred ¥1.
struct PointsOffer {
    long long held { 0 };
    long long usable { 0 };
    Decimal value {};
    // The fill order's line: "共860闪星，本单可用500闪星抵¥5.00".
    std::string text() const;
    // The points a deduction of `taken` (at most `value`; less when less was left to pay) spends, 100 a yuan.
    long long spentFor(const Decimal& taken) const;
};
PointsOffer pointsOffer(DemoState& state, const std::string& user);
// The offer on an order of `orderAmount`, which the points pay at most half of, as the points' rules say.
PointsOffer pointsOffer(DemoState& state, const std::string& user, const Decimal& orderAmount);

// Takes what an order paid from the balance and the points, with a record of the balance's movement; false, with
// nothing taken, when the user holds less than that.
bool spend(
    DemoState& state, const std::string& user, const Decimal& balance, long long shanxing, const std::string& orderId);
// Gives back to the balance what an order took from it, its order cancelled, with a record of the movement ("订单退款")
// dated `date` as the records write it ("2026/12/28").
void refund(DemoState& state, const std::string& user, const Decimal& balance, const std::string& orderId,
    const std::string& date);
// Pays `amount` into the balance with a record of the movement of that kind ("邮费返现"), for that order, dated `date`
// as the records write it.
void credit(DemoState& state, const std::string& user, const Decimal& amount, const std::string& type,
    const std::string& orderId, const std::string& date);

// What an order took of the member's own as it was submitted, kept on its record ("took") so that the order, cancelled
// unpaid or past its time to pay, gives each back once: the balance, the 闪星, the store points its fill order
// converted, the wallet's coupons (ticket ids), the prepaid cards' balances ([{"id", "amount"}]) and the wallet
// (稳钱袋) money.
struct Taken {
    Decimal balance {};
    long long shanxing { 0 };
    long long storePoints { 0 };
    Json coupons = Json::array();
    Json prepaidCards = Json::array();
    Decimal wallet {};
    Json record() const;
};
// Gives back what the order's record says it took ("took"; a record kept before orders said so names only
// "payBalance"), each to where it came from with the record its page shows, dated `at` (seconds since 1970): the
// balance's "订单退款", the store points' "订单取消退回积分", the coupons unused again, the cards' and the wallet's
// money. The caller marks the order given back.
void giveBack(DemoState& state, const std::string& user, const std::string& orderId, const Json& order, double at);
// Gives back what the order's record says it took that the whole order reached (its 闪星, its store points and its
// coupons), with records of those sources, dated `at`: its order called off, or every goods of it returned.
void giveBackReached(DemoState& state, const std::string& user, const std::string& orderId, const Json& order,
    double at, const std::string& shanxingSource, const std::string& pointSource);
// Gives back a parcel's part of the money its order took, the parcel called off alone: its shares of the balance,
// the wallet and the prepaid cards (`shares` as the order's submission shared them out: "payBalance",
// "usedWqdAmount", "prepaidCardAomount"), each where it came from, dated `at`. What goes back leaves the order's
// record ("took"), so that the order, called off whole later, gives back only the rest. The coupons, the 闪星 and the
// store points stay with the order: they were reached by the whole order, and go back only with it.
void giveBackShare(
    DemoState& state, const std::string& user, const std::string& orderId, Json& order, const Json& shares, double at);
// Whether the order's record says it took anything of the member's.
bool tookAny(const Json& order);

// The member's store-points movements, newest first, as the points detail lists them ("pointSource", "pointDate",
// "point" signed): the run's own, then the store's history of a member that does not start empty; together they add
// up to the points held.
Json& pointRecords(DemoState& state, const std::string& user);
void addPointRecord(
    DemoState& state, const std::string& user, const std::string& source, long long signedPoints, double at);

// How many coupons the user's wallet lists as unused (defined with the coupon routes): the account tab's figure.
long long couponCount(DemoState& state, const std::string& user);
// The wallet's unused coupons, as its list shows them: what a fill order's chooser offers from.
Json unusedCoupons(DemoState& state, const std::string& user);
// Moves the unused coupons of these ticket ids to the wallet's used list: an order spent them. The ids it moved.
Json useCoupons(DemoState& state, const std::string& user, const Json& ticketIds);
// Moves the coupons of these ticket ids from the wallet's used list back to its unused one: their order was cancelled.
void restoreCoupons(DemoState& state, const std::string& user, const Json& ticketIds);
// Adds a coupon of `amount` yuan of that kind to the member's wallet, unused, got by `source` ("门店积分兑换"). A
// discount voucher (星酷券) is listed on the fill order among the 星库券.
enum class CouponKind { Red, Blue, Discount };
void addCoupon(DemoState& state, const std::string& user, CouponKind kind, const std::string& amount,
    const std::string& desc, const std::string& source);
// Puts in the member's wallet the discount voucher of each of its voucher orders paid since (defined with the voucher
// routes): the wallet reads it before it lists or counts.
void issuePaidVouchers(DemoState& state, const std::string& user);

// The user's saved fill-order choices of one kind ("delivery", "invoice"), kept per account as the rest of a
// member's state: another account (or the guest) never sees them.
Json& choices(DemoState& state, const char* kind, const std::string& user);

// Whether the user has a pay password: one it set on the pay-password screen, or the store's own, which every
// member but one that starts empty (a new account, a fresh one, a guest) is given. What a fill order's
// "virtualAccountStatus" and the wallet's password check say (defined with the account security routes).
bool hasPayPassword(DemoState& state, const std::string& user);
// Whether the text is the user's pay password: the one it set on the pay-password screen (kept as a hash), else
// `storeDefault`, the pay password the store gives a member that has not set its own; never for a member without
// one (defined with the account security routes).
bool payPasswordHolds(
    DemoState& state, const std::string& user, const std::string& password, const std::string& storeDefault);
// The pay password the store gives its members at checkout (the checkout data's "payPassword"): the `storeDefault`
// of every store checkout's `payPasswordHolds`.
std::string storePayPassword();
// The fill orders' "virtualAccountStatus": "1" when the user has a pay password, else "0".
inline const char* payPasswordStatus(DemoState& state, const std::string& user)
{
    return hasPayPassword(state, user) ? "1" : "0";
}

// Today's date on the app's clock, as the funds records write it ("2026/12/28").
std::string today();

}
