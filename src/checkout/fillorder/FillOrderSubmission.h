#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SBViewController;
class TLCusomAlertViewDelegate;
class UIAlertViewDelegate;
class UIViewController;

// What the fill orders' submissions share: the pay password and device parameters they send, the refusal texts
// and system alerts of a failed submission, and the hand-off to the cashier.
namespace FillOrderSubmission {

// The server's refusal codes whose alert offers the way back to the cart, and the one that offers to go on
// without the gifts it removes.
inline constexpr const char* giftRemovedCode = "0010300010";
bool isGoBackCode(const std::string& code);
// The server's refusal of a submission whose figures (coupons, points, promotions, postage, what is left to pay)
// changed since the fill order showed them: its reason names each change.
inline constexpr const char* figuresChangedCode = "0010300050";
// Shows that refusal in the server's words and reads the fill order again (`reload`), so the screen shows what the
// order would now charge; false, with nothing done, for any other reply.
bool showFiguresChanged(SBViewController& screen, const Json& reply, const std::function<void()>& reload);

// The system alerts' tags of a refused submission.
inline constexpr long outOfStockTag = 100;
inline constexpr long giftOutOfStockTag = 101;
inline constexpr long shortOfStockTag = 102;
inline constexpr long outOfShippingTag = 103;
inline constexpr long outOfPickingupTag = 104;

// The consignee has a name, the receiver, province, city, district and street address.
bool isConsigneeComplete(const Json& address);
// Whether the checkout detail has a complete consignee and a payment method; otherwise the screen shows an alert
// of the title naming what is missing.
bool hasConsigneeAndPayment(SBViewController& screen, const Json& detail, const std::string& alertTitle);
// Adds "payPassword" to the parameters; false, with the screen's alert of the title, for a blank password.
bool addPayPassword(Json& params, const std::string& password, SBViewController& screen, const std::string& alertTitle);
// The custom alert of a refusal that offers the way back (`backTitle`) to the cart, or to go on without the gifts it
// removes, tagged with the code as a number; false for any other code.
bool showGoBackRefusal(const std::string& code, const std::string& reason,
    const WeakRef<TLCusomAlertViewDelegate>& delegate, const std::string& backTitle);
// What a button of the alert showGoBackRefusal showed asks for.
enum class RefusalAnswer { None, GoBack, Resubmit };
RefusalAnswer goBackRefusalAnswer(long tag, long buttonIndex);
// The checkout detail's "virtualAccountStatus" as a number (1 usable, 0 and -2 none set, -1 locked).
long accountStatus(const Json& detail);
// What a submission that needs the pay password asks first, by the account status: to set a password (0, -2),
// the password itself (1, through `askPassword`), or nothing but the locked account's reason (-1). Nothing
// without a status.
void askForPayPassword(const Json& detail, SBViewController& screen, const WeakRef<TLCusomAlertViewDelegate>& delegate,
    long setPasswordTag, const std::function<void()>& askPassword);
// The screen that sets a first pay password, while the account still has none; nullptr otherwise.
Ref<UIViewController> setPayPasswordScreen(const Json& detail);
// The suggestion lines above the goods a refused submission names.
struct GoodsRefusalHints {
    std::string pickUp;
    std::string shipping;
};
// The alert of a refusal for goods that cannot be picked up, cannot reach the address or are short of stock;
// false when the reply is none of these.
bool showGoodsRefusal(const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate, const GoodsRefusalHints& hints);
// The goods refusal of the fill orders sending store goods: only when the reply says "isSuccess" "N", with the hints
// to use the store's delivery or remove the goods; false when it is not shown.
bool showOrdinaryGoodsRefusal(const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate);
// The question whether to submit without the gifts out of stock; false when the reply does not ask it.
bool showGiftOutOfStockQuestion(const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate);
// What the fill orders sending store goods answer first to a refused submission, in this order: a reply that is no
// object (nothing came, or nothing readable: the toast of that failure when `toastsFailure`, nothing in the subsidy
// order), the goods refusal and the question about gifts out of stock. False when the reply is none of these.
bool showStoreGoodsRefusal(
    SBViewController& screen, const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate, bool toastsFailure);
// "payPassword": the password trimmed of blanks, DES under the shared key, as Base64; nullopt for a blank one.
std::optional<std::string> encryptedPayPassword(const std::string& password);
// "extendParams": the device id as "phoneMac" and "phoneImei", and the partner app's ids while they are valid.
Json extendParams();
// Forgets the referee number the fill orders remember.
void clearRememberedReferee();
// The texts joined with ",".
std::string joined(const Json& strings);
// The "skuName" of every entry of the reply's list, each followed by a line break.
std::string nameLines(const Json& reply, const char* key);
// "name(仅剩n件)" lines for the entries of "outOfStockList" with a count left other than 0.
std::string shortStockLines(const Json& reply);
void showSystemAlert(const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
    const std::optional<std::string>& cancel, const std::vector<std::string>& others, long tag);
// Asks the user to set a pay password first ("取消", "去设置" in red at index 1).
void showSetPayPasswordAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate, long tag);
// The cashier for the order, with the page name and, when not null, the tracking dictionary; nullptr when the
// cashier cannot be made.
Ref<UIViewController> cashier(const std::string& orderId, const std::string& prop27, const Json& tracking);

// The goods a fill order's detail orders ("shopGoodsList", or without one each shop's of "shopCartInfoList"), by
// "skuID", with their counts; empty for a detail of none.
std::map<std::string, long long> goodsCountsOf(const Json& detail);
// The newest order of an order list page ("orderlist") that holds those goods in those counts (its gifts aside),
// by its "orderId": the order a submit whose answer was lost made of them. Nothing when none does.
std::optional<std::string> orderOfGoods(const Json& orderListPage, const std::map<std::string, long long>& goods);
// The page of unpaid goods orders asked for it (the order list's 待支付 tab, its first page).
Json unpaidOrdersQuery();

// A submit whose answer never came may have made the order all the same: until the store says, a fill order keeps
// the goods it sent, and a fill order read again that orders nothing (its goods went into that order) or is refused
// asks the store's unpaid orders which order holds them, rather than show an order of nothing.
class LostSubmit {
public:
    // A failed submit's reply that is no object (nothing came) starts a lost submit of the detail's goods; the first
    // one is kept while it is unsettled (a second send of the same order carries the same goods).
    void noteFailure(const Json& reply, const Json& detail);
    bool isPending() const { return _pending; }
    // Whether the fill order read again is to ask the store what the lost submit made rather than be shown.
    bool asksAfter(const Json& detail) const { return _pending && goodsCountsOf(detail).empty(); }
    // The order the unpaid orders page names for the goods, the lost submit settled either way.
    std::optional<std::string> settle(const Json& unpaidOrders);
    void clear();

private:
    bool _pending { false };
    std::map<std::string, long long> _goods;
};

// What a fill order forgets of the referee it remembers once the server took its order: the presale order keeps
// it, the ordinary order forgets only the number (its switch is its own), the others forget the switch too.
enum class RefereeMemory { Keep, ForgetNumber, ForgetAll };
// The hand-off of a submission the server took: the referee forgotten as `referee` says, "提交成功" and the
// order's cashier pushed (the page name and, when not null, the tracking dictionary). False, with nothing done,
// when the reply names no order: a success without an order cannot be paid.
bool handOffToCashier(SBViewController& screen, const Json& reply, const std::string& prop27,
    const std::function<Json()>& tracking, RefereeMemory referee);

}
