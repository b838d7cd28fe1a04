#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

class DemoState;

// What a fill order last showed the person, kept as the store answers its detail, so that its submission charges what
// the person agreed to. A coupon that lapsed, points, a promotion or the postage that changed while the screen waited
// refuse the order in words naming each change; the fill order then reads its detail again and shows the new figures.
// Every fill order of the store keeps its figures here and checks its submission here.
namespace DemoShownFigures {

// The code of that refusal, by which the fill orders know to read their detail again.
inline constexpr const char* changedCode = "0010300050";

// The figures of one fill order, in the order its screen shows them.
class Figures {
public:
    // An amount the fill order shows, by the label it shows it under ("运费", "应付金额").
    Figures& amount(const std::string& label, const Decimal& value);
    // The names of what the fill order applies of one kind ("优惠券"), in any order.
    Figures& names(const std::string& label, std::vector<std::string> names);
    // The figures as the state keeps them: [{"label", "amount" or "names"}].
    const Json& record() const { return _record; }

private:
    Json _record = Json::array();
};

// The figures of a goods fill order's detail in the mobile checkout's shape (the ordinary one, a purchase at once, the
// single-item carts, the subsidy purchase): the coupons it applies by name, then the postage, promotions, coupons,
// tax, points, balance, wallet and cards it takes and what is left to pay, each only where the detail gives it.
Figures ofCheckoutDetail(const Json& detail, std::vector<std::string> couponNames);
// Keeps the figures the fill order (a name of its own: "checkout", "overseas", ...) just showed the user, with the
// choices the person had made on it (its coupons, points, balance, delivery...) as its records hold them.
void remember(DemoState& state, const std::string& user, const std::string& fillOrder, const Figures& figures,
    const Json& choices);
// The store's words (sent with `changedCode`) for a submission whose figures differ from those the fill order last showed, naming each change
// ("优惠券「¥100 家电满2000元可用」已失效", "应付金额由¥6981.80变为¥7081.80"); nothing when they agree, or when the
// fill order never showed any. Figures the person's own choices changed since (the fill order reads its detail again
// after each) are not the store's change: only figures that moved while the choices stayed are refused.
std::optional<std::string> refusal(
    DemoState& state, const std::string& user, const std::string& fillOrder, const Figures& now, const Json& choices);
// The same words for a fill order that sends the figures it showed with its submission (the cinema's).
std::optional<std::string> refusal(const Figures& shown, const Figures& now);
// Forgets what the fill order showed: its order was taken.
void forget(DemoState& state, const std::string& user, const std::string& fillOrder);

}
