/*
 * Registers the models for booking checks, lists, details and cancels by property name, and
 * decides from a state code which action a booking allows. The codes are compared as exact texts,
 * so "10" or an empty code allows neither action.
 */
#include "src/finance/bookings/TLMJRBookOrder.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// The last four properties of TLMJRBookCheck match the whole of TLMJRBookCancleOrderModel. The
// cancel flow copies them one by one, so a field added to both needs a line there too.
TULO_REGISTER_CLASS(TLMJRBookCheck, TULO_PROPERTY(yuyueId), TULO_PROPERTY(rtnTime), TULO_PROPERTY(countDown),
    TULO_PROPERTY(yuyueAmount), TULO_PROPERTY(failType), TULO_PROPERTY(mobile), TULO_PROPERTY(yuyueLeftAmount),
    TULO_PROPERTY(orderStatus), TULO_PROPERTY(orderStatusNm), TULO_PROPERTY(showCancelOrderButton),
    TULO_PROPERTY(showOrderMoreButton))
TULO_REGISTER_CLASS(TLMJRBookOrderModel, TULO_PROPERTY(yuyueId), TULO_PROPERTY(userNo), TULO_PROPERTY(loginId),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(orderTm), TULO_PROPERTY(orderStatus),
    TULO_PROPERTY(orderStatusNm), TULO_PROPERTY(investedAmount), TULO_PROPERTY(investedAmountUnit),
    TULO_PROPERTY(showCancelOrderButton), TULO_PROPERTY(showOrderMoreButton), TULO_PROPERTY(businessType),
    TULO_PROPERTY(yuyueLeftAmount))
TULO_REGISTER_CLASS(TLMJRBookOrderStateModel, TULO_PROPERTY(stat), TULO_PROPERTY(statNm))
TULO_REGISTER_CLASS(TLMJRBookOrderListModel, TULO_PROPERTY(orderList), TULO_PROPERTY(totalPage),
    TULO_PROPERTY(startIndex), TULO_PROPERTY(totalCount), TULO_PROPERTY(orderStatList), TULO_PROPERTY(orderStat))
TULO_REGISTER_CLASS(TLMJRBookOrderDetailModel, TULO_PROPERTY(orderStatus), TULO_PROPERTY(yuyueLeftAmount),
    TULO_PROPERTY_CLASS(orderInfo, "NSArray"), TULO_PROPERTY_CLASS(orderList, "NSArray"))
TULO_REGISTER_CLASS(TLMJRBookCancleOrderModel, TULO_PROPERTY(orderStatus), TULO_PROPERTY(orderStatusNm),
    TULO_PROPERTY(showCancelOrderButton), TULO_PROPERTY(showOrderMoreButton))

bool TLJRBookState::canCancel(const std::string& orderStatus) { return orderStatus == "010" || orderStatus == "020"; }

// No code passes both this test and canCancel: "020" can only be cancelled, "030" only booked
// again.
bool TLJRBookState::canBookAgain(const std::string& orderStatus)
{
    return orderStatus == "030" || orderStatus == "040";
}

// A new model holds one blank booking and one blank filter choice, so both lists have size 1 until
// they are replaced.
TLMJRBookOrderListModel::TLMJRBookOrderListModel()
    : orderList { std::make_shared<TLMJRBookOrderModel>() }
    , orderStatList { std::make_shared<TLMJRBookOrderStateModel>() }
{
}
