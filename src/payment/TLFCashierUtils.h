#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SBViewController;
class TLMCashierDeskModel;
class TLMPayManagerModel;

// Groups the desk's pay rows into what the cashier lists.
class TLFCashierUtils : public NSObject {
    TULO_OBJECT(TLFCashierUtils, NSObject)
public:
    using PayGroups = std::vector<std::vector<Ref<TLMPayManagerModel>>>;

    // The top group, then the others, each only when not empty. Rows with a code the cashier does not list are
    // dropped but still count in the positions; unless showAll, the walk stops after the last shown row with a more
    // row appended to the other group.
    static PayGroups filterOrderPayType(const TLMCashierDeskModel& desk, bool showAll);
    // The service name of a listed code ("" for any other code).
    static std::string getBankName(const std::string& bankCode, const std::string& payMode);

    // The store's own words when its answer refused ("failReason", not empty); none for a reply that says nothing
    // or no reply.
    static std::optional<std::string> refusalReason(const Json& reply);
    // A cashier or pay page that could not load: the warning below the bar says the store's reason when it gave
    // one (an unknown order is no network fault), else that the network failed; its button asks again.
    static void showLoadFailure(
        SBViewController& screen, const std::optional<std::string>& reason, std::function<void(long)> retry);
};
