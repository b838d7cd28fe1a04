#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <string_view>

class SBRequest;
class UINavigationController;

// What every request of the top-up service shares: the one HTTPS host (a setting, whatever environment the app
// is set to), the JSON transport without a signature, the terminal id, and fen shown as yuan. Main thread.
namespace TLMCService {

// The terminal id that the price, coupon and order requests send as "tmid" (hexadecimal 30002001).
constexpr long long terminalID = 805314561;

// The top-up service's origin, e.g. "https://recharge.tulo.example".
std::string host();
// host() followed by the path.
std::string url(std::string_view path);
// Whether the top-up host is an https origin: the only host that may hear a pay password.
bool isSecureHost();
// The store's web host of the help and coupon pages, and the base of the promotion pages ("/digital" joined).
std::string webHost();
std::string promotionPageBase();

// JSON mode over HTTPS; `isQuery`: a GET with the parameters in the URL query, else a POST of a JSON body.
void configure(SBRequest& request, bool isQuery);

// Fen as yuan with two decimals, exactly (no binary floating point): 1 gives "0.01", 100000005 "1000000.05".
std::string yuanOfFen(long long fen);
// The same for fen written as text; nothing unless the text is an integer ("-" allowed).
std::optional<std::string> yuanOfFenText(std::string_view fen);
// A positive amount of fen written only with digits ("990"); nothing for anything else ("", "0", "9.9", "价格变动").
std::optional<long long> positiveFen(std::string_view text);

// Hands an order to the host cashier through the module manager's bus message. `orderSource` 8 phone credit, 9 data,
// 10 game, with `pageType` 1, 2, 3; `fromFillOrder` 1 from a fill order (closing the cashier goes back there), 2
// otherwise; `fromOrder` "Y" for an order reopened from the orders, "N" for a new one; `fen` the amount due.
void openCashier(const Ref<UINavigationController>& nav, const std::string& orderId, long long ots,
    long long orderSource, long long fromFillOrder, long long pageType, const std::string& buyNum, long long fen,
    const std::string& fromOrder, const std::string& prop27);

// The manager opens the top-up entry screen on a tab (0 phone credit, 1 data, 2 game), through the bus.
void toTopUpTab(long long tab);

// A text entry of an order list's summary (`osum`, the text of a JSON object): a string as it is, an integer
// written out, "" otherwise.
std::string orderSummaryText(const std::string& osum, const char* key);

// A reply's "body", null without one.
Json replyBody(const Json& reply);

// A failed reply's "rpco" as an integer (0 without a reply) and its "failReason" as text (a number written out).
void readFailure(const Json& reply, int& code, std::string& reason);

}
