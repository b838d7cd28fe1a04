#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class SBViewController;
class TLAddress4LevelDataManager;
class TLAddress4levelView;
class TLAddress4levelViewCompleteDelegate;
class TLAddressModel;

// Small readings shared by the consignee screens.

// The platform's boolValue of a dictionary's key; false when the key is missing.
bool consigneeFlagIsTrue(const Json& dictionary, std::string_view key);
// The mobile number as the address and checkout endpoints take it: the base64 text of its DES encryption
// under the phone key of the settings ("" when the cipher gives nothing). Never log either side.
std::string consigneeEncryptedMobile(const std::string& mobile);
// The screen width of the device profile, in points.
double consigneeScreenWidth();
// The order-modification parameters: the order's editable data (email, invoice need, order id, delivery-time
// options), the invoice of the order query's reply, and the form's name, phone (sent encrypted, as both numbers)
// and detail address; every missing value is the empty text.
Json consigneeOrderModifyParameters(const Json& orderData, const Json& queryReply, const std::string& name,
    const std::string& phone, const std::string& detail);
// Shows "保存中..." over the key window, or takes it away; shown, it goes with the screen in front.
void consigneeShowSavingIndicator(bool show);
// Looks up the towns of the district off the main thread (the lookup blocks) and hands the first one
// ({"divisionCode", "divisionName"}) to `done` on the main thread: nothing when the district has no towns or the
// lookup failed. `done` holds its screen weakly.
void consigneeFirstTownOf(const Ref<TLAddress4LevelDataManager>& manager, const std::string& district,
    std::function<void(const std::optional<Json>& town)> done);
// The four-level area picker on the store's address service, telling the delegate the address confirmed.
Ref<TLAddress4levelView> consigneeAreaPicker(const WeakRef<TLAddress4levelViewCompleteDelegate>& delegate);
// Whether the area level above `level` has its code and name, as levels 2 to 4 need before they can be chosen;
// otherwise the screen's toast "请选择上一级地址". Level 1 always can.
bool consigneeHasUpperLevel(SBViewController& screen, const TLAddressModel& model, long level);
// Pops back to the fill-order screen below: the presale one for a presale order, else the first of the other
// fill-order screens; nothing when none is there.
void consigneePopToFillOrder(UINavigationController& navigation, bool isPresale);
// What the fill orders open from their consignee row, given the address list's reply: the consignee list of the
// business type with its addresses and current address, or the address editor when there is no address.
Ref<UIViewController> consigneeScreenForAddressList(const Json& reply, unsigned long businessType);
