#pragma once

#include "src/cinema/api/TLModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NSDate;
class TLProductitem;

// One cinema order of the order list. Texts are " " where the reply has nothing.
class TLOrderListItem : public NSObject {
    TULO_OBJECT(TLOrderListItem, NSObject)
public:
    // Stores the state and, for states 1 to 9, its text in payStateStr; any other state leaves the text as it is.
    void setOrderStatus(std::int32_t status);
    // Whether the order can still be paid: the store listed it waiting for payment and unpaid, and its time to pay
    // ("cancelOrderDate", by the device's clock) has not run out since; a list is the store's word of when it was read.
    bool canBePaid() const;
    // Seconds of the app's clock until an order waiting for its payment can no longer be paid; nothing for one that
    // waits for none or states no time.
    std::optional<double> secondsLeftToPay() const;

    std::string orderID;
    std::string siteOrderNo;
    std::string partnerName;
    std::string createDate;
    std::int32_t orderStatus { 0 }; // Set through setOrderStatus so that the text follows.
    std::int32_t payStatus { 0 }; // 0 not paid.
    std::int32_t orderType { 0 }; // 2 seat tickets, 3 vouchers.
    std::string mobile; // Never logged.
    std::string payTypeName;
    std::string productTotal; // Yuan, as the reply writes them.
    std::string discountTotal;
    std::string couponTotal;
    std::string balanceTotal;
    std::string total;
    bool canCancelOrder { false };
    bool canSendSMSDeliveryNotify { false };
    std::string cancelOrderDate; // "yyyy-MM-dd HH:mm:ss".
    std::vector<Ref<TLProductitem>> productList;
    std::string payStateStr; // "" until a state of the table is set.
};

// A page of the member's cinema orders ("order_getList").
class TLOrderListModel : public TLModel {
    TULO_OBJECT(TLOrderListModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLOrderListItem>> itemArray;
    bool hasMore { false };
};

// One cinema order as the detail gives it, with its pay countdown. The detail reads its balance under
// "banlanceTotal" and has no state text and no partner.
class TLOrderDetailItem : public NSObject {
    TULO_OBJECT(TLOrderDetailItem, NSObject)
public:
    std::string orderID;
    std::string siteOrderNo;
    std::string createDate;
    std::int32_t orderStatus { 0 };
    std::int32_t payStatus { 0 };
    std::int32_t orderType { 0 };
    std::string mobile; // Never logged.
    std::string payTypeName;
    std::string productTotal;
    std::string discountTotal;
    std::string couponTotal;
    std::string balanceTotal;
    std::string total;
    bool canCancelOrder { false };
    bool canSendSMSDeliveryNotify { false };
    std::string cancelOrderDate;
    std::vector<Ref<TLProductitem>> productList;
    std::string serverDate; // The server's time of the reply, "yyyy-MM-dd HH:mm:ss".
    long long daojishi { 0 }; // Seconds left to pay.
};

// One cinema order ("order_get"); no detailItem when the reply's body is no dictionary.
class TLOrderDetailModel : public TLModel {
    TULO_OBJECT(TLOrderDetailModel, TLModel)
public:
    void parse() override;
    // Seconds from the first date to the second, in single precision and rounded up to a whole second (899.2 →
    // 900, −3.5 → −3).
    static long long compareCurrentTime(const NSDate& current, const NSDate& end);

    Ref<TLOrderDetailItem> detailItem;
};
