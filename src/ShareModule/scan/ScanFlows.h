#pragma once

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <optional>
#include <string>

class TLQRScan_ScanResultVC;

// What the scanner's screens share: the time of a record, product pages, result screens and the lookup path.
namespace ScanFlows {

// Seconds the scanner waits before it pushes the screen a code opens.
constexpr double pushDelaySeconds = 0.5;
// The bar-code lookup's mobile-API path.
constexpr const char* barcodePath = "/barcode/barcode.jsp";

// Local time as the history shows it: "yyyy-MM-dd hh : mm" (12-hour hours).
std::string scanTimeText();
// The mobile API base followed by the path.
std::string mobileURL(const char* path);
// Pushes the goods page of the goods and SKU, with the referrer page name given.
void pushProductPage(const Ref<UINavigationController>& navigation, const std::string& goodsNo,
    const std::string& skuId, const std::string& prop27);
// A result screen for a lookup reply (or for a record's stored reply): the type, the code, the goods list as it
// stands for type 1 and, for the other types, the list when it is a non-empty array and "gscnProductName".
Ref<TLQRScan_ScanResultVC> resultScreen(long long scanResultType, const std::string& code, const Json& reply);
// Sends the selector to the application delegate; what it answers, nothing without a delegate that takes it.
Value callAppDelegate(const char* selector);
// The compact JSON text of a reply, as the history keeps it.
std::string dataText(const Json& reply);
// A stored reply: the JSON object of the text; null for an empty text or one that is no JSON object.
Json storedReply(const std::string& dataText);

}
