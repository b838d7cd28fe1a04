#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// The booking state codes: "010" and "020" can be cancelled, "030" and "040" booked again; the names shown are
// always the service's.
namespace TLJRBookState {
bool canCancel(const std::string& orderStatus);
bool canBookAgain(const std::string& orderStatus);
}

// The reply to a booking check: the booking id to use next, when the code went out and how long before another,
// the wallet gate on a refusal ("1" not opened, "2" balance too low, anything else shows the message), and the
// booking's state for a cancel check.
class TLMJRBookCheck : public SBModel {
    TULO_OBJECT(TLMJRBookCheck, SBModel)
public:
    std::string yuyueId;
    std::string rtnTime;
    std::string countDown;
    std::string yuyueAmount;
    std::string failType;
    std::string mobile;
    std::string yuyueLeftAmount;
    std::string orderStatus;
    std::string orderStatusNm;
    std::string showCancelOrderButton;
    std::string showOrderMoreButton;
};

// One booking of the list; the buttons flags are "1" when the list offers cancel or book again.
class TLMJRBookOrderModel : public SBModel {
    TULO_OBJECT(TLMJRBookOrderModel, SBModel)
public:
    std::string yuyueId;
    std::string userNo;
    std::string loginId;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string orderTm;
    std::string orderStatus;
    std::string orderStatusNm;
    std::string investedAmount;
    std::string investedAmountUnit;
    std::string showCancelOrderButton;
    std::string showOrderMoreButton;
    std::string businessType;
    std::string yuyueLeftAmount;
};

// One filter choice of the booking list: the code sent back and its name.
class TLMJRBookOrderStateModel : public SBModel {
    TULO_OBJECT(TLMJRBookOrderStateModel, SBModel)
public:
    std::string stat;
    std::string statNm;
};

// One page of the user's bookings with the list's filter choices.
class TLMJRBookOrderListModel : public SBModel {
    TULO_OBJECT(TLMJRBookOrderListModel, SBModel)
public:
    TLMJRBookOrderListModel();

    std::vector<Ref<TLMJRBookOrderModel>> orderList;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
    std::vector<Ref<TLMJRBookOrderStateModel>> orderStatList;
    std::string orderStat;
};

// One booking's detail: its label and value rows (arrays of texts) and its result groups (arrays of rows).
class TLMJRBookOrderDetailModel : public SBModel {
    TULO_OBJECT(TLMJRBookOrderDetailModel, SBModel)
public:
    std::string orderStatus;
    std::string yuyueLeftAmount;
    Json orderInfo;
    Json orderList;
};

// A booking's state after its cancel.
class TLMJRBookCancleOrderModel : public SBModel {
    TULO_OBJECT(TLMJRBookCancleOrderModel, SBModel)
public:
    std::string orderStatus;
    std::string orderStatusNm;
    std::string showCancelOrderButton;
    std::string showOrderMoreButton;
};
