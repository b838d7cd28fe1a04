/*
 * Builds the parameters for the order list and the order detail. getDicParam names the server
 * method and hands the business keys to getReqSgin for signing; for the list, businessParameters
 * picks the keys from what the query has filled.
 */
#include "src/cinema/orders/TLOrderListRequest.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLOrderListParam, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(orderType),
    TULO_PROPERTY(orderStatus))
TULO_REGISTER_CLASS(TLOrderListRequest)
TULO_REGISTER_CLASS(TLOrderDetailRequest, TULO_PROPERTY(orderID), TULO_PROPERTY(userID))

std::string TLOrderListParam::today()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter.stringFromDate(NSDate::date());
}

Ref<TLOrderListParam> TLOrderListParam::todaysIssuedTickets()
{
    auto query = std::make_shared<TLOrderListParam>();
    query->pageIndex = 1;
    query->pageSize = 1000;
    query->orderType = 2;
    query->orderStatus = 5;
    // One call fills both ends, so they can't fall on different days around midnight.
    query->createDateStart = query->createDateEnd = today();
    query->isExpiration = "0";
    return query;
}

TLOrderListRequest::TLOrderListRequest()
    : param(std::make_shared<TLOrderListParam>())
{
}

Json TLOrderListRequest::businessParameters() const
{
    auto query = param ? param : std::make_shared<TLOrderListParam>();
    Json business { { "pageIndex", query->pageIndex }, { "pageSize", query->pageSize },
        { "userID", TLFMovieBaseReq::userID(" ") } };
    // The first condition that holds decides, and the rest of the query isn't sent. A state of 1
    // with type 2 and no days sends the state alone; a state of 5 without days is dropped, and
    // with type 0 the query then asks for every order.
    if (query->createDateStart && query->createDateEnd) {
        business["orderType"] = query->orderType;
        business["orderStatus"] = query->orderStatus;
        business["createDateStart"] = *query->createDateStart;
        business["createDateEnd"] = *query->createDateEnd;
        business["isExpiration"] = query->isExpiration.value_or("0");
    } else if (query->orderStatus == 1) {
        business["orderStatus"] = query->orderStatus;
    } else if (query->orderType != 0) {
        business["orderType"] = query->orderType;
    }
    return business;
}

Json TLOrderListRequest::getDicParam()
{
    method = "order_getList";
    return getReqSgin(businessParameters());
}

Json TLOrderDetailRequest::getDicParam()
{
    method = "order_get";
    // The class name is needed: this class's own userID field hides the base function.
    return getReqSgin({ { "orderID", orderID }, { "userID", TLFMovieBaseReq::userID(" ") } });
}
