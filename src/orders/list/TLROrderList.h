#pragma once

#include "src/network/SBRequest.h"
#include "src/orders/list/TLMOrderListMain.h"

#include <optional>
#include <string>
#include <vector>

// The requests of the order list tabs: one page of orders, and the actions on an order. Each sends only the
// keys its caller set, except the page request's defaults.

// One page of orders. Unset, "duration" goes as 4, "pageSize" 10, "currentPage" 1 and "orderStatus" 1;
// "orderType" only when set.
class TLROrderList : public SBRequest {
    TULO_OBJECT(TLROrderList, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::optional<long long> orderType;
    std::optional<long long> currentPage;
    std::optional<long long> orderStatus;
    std::optional<long long> duration;
    std::optional<long long> pageSize;

    // Filled by a successful reply; a reply that is not a non-empty object leaves them unset.
    std::optional<std::vector<Ref<TLMOrderListMain>>> maryOrderList;
    Ref<TLMOrderListPageInfo> modelPageInfo;
    std::optional<std::string> fraudPreventionLink;
    std::optional<std::string> fraudPreventionTip;
};

// Deletes into the recycle bin ("operateType" 1), deletes for good (2) or restores (3).
class TLROrderOperation : public SBRequest {
    TULO_OBJECT(TLROrderOperation, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::optional<std::string> orderId;
    std::optional<long long> operateType;
    std::optional<std::string> shippingId;
};

// Puts an order's goods into the cart again.
class TLROrderRebuy : public SBRequest {
    TULO_OBJECT(TLROrderRebuy, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::optional<std::string> orderId;
    std::optional<std::string> shippingGroupId;
};

// Cancels an unpaid order.
class TLROrderCancel : public SBRequest {
    TULO_OBJECT(TLROrderCancel, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::optional<std::string> orderId;
};

// Confirms that a shipping group arrived.
class TLRConfirmReceipt : public SBRequest {
    TULO_OBJECT(TLRConfirmReceipt, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::optional<std::string> orderId;
    std::optional<std::string> sgId;
};
