/*
 * Builds the addresses, transport settings and money texts that the top-up requests share, and
 * sends the calls that open the cashier or a top-up tab. The functions keep no state of their own:
 * hosts are read from the bundle's settings at each call, and fen become yuan through Decimal and
 * then twoDecimals.
 */
#include "src/topup/common/TLMCService.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/network/SBRequest.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

// Two decimals, rounded half up: "10" gives "10.00", "9.5" gives "9.50".
std::string twoDecimals(const Decimal& value)
{
    auto text = value.roundedToScale(2, RoundingMode::Plain).toString();
    auto point = text.find('.');
    if (point == std::string::npos)
        return text + ".00";
    // Pads to two places: "9.5" has one digit after the point and gets one zero, "12.34" gets
    // none. The min keeps the unsigned subtraction from wrapping.
    return text + std::string(2 - std::min<size_t>(2, text.size() - point - 1), '0');
}

std::string settingText(const char* key)
{
    auto value = NSBundle::mainBundle()->setting(key);
    // A setting that is not text becomes "", and url() then yields the bare path.
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

namespace TLMCService {

std::string host() { return settingText("TLMCService.host"); }

std::string url(std::string_view path) { return host() + std::string(path); }

// rfind from position 0 can match only at the start, so this is a prefix test; it is
// case-sensitive, and an empty host fails it.
bool isSecureHost() { return host().rfind("https://", 0) == 0; }

std::string webHost() { return settingText("TLMCService.webHost"); }

std::string promotionPageBase() { return settingText("TLMCService.promotionWebHost") + "/digital"; }

void configure(SBRequest& request, bool isQuery)
{
    request.setReqMode(1);
    request.setHttpReqType(isQuery ? 1 : 0);
    request.setIsHttpsReq(true);
}

void openCashier(const Ref<UINavigationController>& nav, const std::string& orderId, long long ots,
    long long orderSource, long long fromFillOrder, long long pageType, const std::string& buyNum, long long fen,
    const std::string& fromOrder, const std::string& prop27)
{
    // The manager's method is named by text, so the twelve values must keep the order of its
    // twelve labels. The order id goes in twice, as orderId and orderNo, and the amount goes as
    // yuan text: 990 fen is sent as "9.90".
    TLBCommonTool::sendMessageToPodManager("TLMMCManager",
        "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:pageType:buyNum:totalPrice:"
        "orderNo:fromOrder:pro27:",
        { Value(nav), Value(orderId), Value(2LL), Value(orderSource), Value(ots), Value(fromFillOrder), Value(pageType),
            Value(buyNum), Value(yuanOfFen(fen)), Value(orderId), Value(fromOrder), Value(prop27) });
}

void toTopUpTab(long long tab)
{
    TLBCommonTool::sendMessageToPodManager(
        "TLMMCManager", "toHomePhoneChargWitType:data:tempData:", { Value(std::to_string(tab)), Value(), Value() });
}

std::string orderSummaryText(const std::string& osum, const char* key)
{
    auto parsed = JsonDescription::parse(osum);
    if (!parsed || !parsed->is_object())
        return {};
    // A missing key yields null, which ends in the empty text below, as do fractions and booleans.
    auto value = parsed->value(key, Json());
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return JsonDescription::describe(value);
    return {};
}

Json replyBody(const Json& reply) { return reply.is_object() ? reply.value("body", Json()) : Json(); }

std::string yuanOfFen(long long fen)
{
    return twoDecimals(Decimal::fromInteger(fen).divide(Decimal::fromInteger(100)));
}

std::optional<std::string> yuanOfFenText(std::string_view fen)
{
    std::string_view digits = fen;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    // "-" alone leaves no digits and is refused, as is a text of more than 30 digits; "-50" passes
    // and gives "-0.50".
    if (digits.empty() || digits.size() > 30 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return twoDecimals(Decimal::fromString(fen).divide(Decimal::fromInteger(100)));
}

std::optional<long long> positiveFen(std::string_view text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for long long is an error to from_chars and gives nothing instead of a
    // wrong amount; "007" gives 7.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

void readFailure(const Json& reply, int& code, std::string& reason)
{
    // Both outputs are set whatever the reply holds, so a reused request keeps no code or reason
    // from an earlier failure.
    code = reply.is_object() ? JsonDescription::intValue(reply.value("rpco", Json())) : 0;
    auto text = reply.is_object() ? reply.value("failReason", Json()) : Json();
    reason = text.is_string() ? text.get<std::string>() : text.is_number() ? JsonDescription::describe(text) : "";
}

}
