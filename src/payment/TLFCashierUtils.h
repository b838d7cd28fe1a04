#pragma once

#include "platform/core/NSObject.h"

#include <vector>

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
};
