/*
 * Turns two loosely typed parts of a page reply into answers the list can use: a page count that
 * is not negative, and whether a list is really there.
 */
#include "src/finance/fixedincome/FinanceTradeInfo.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>

TULO_REGISTER_CLASS(FinanceTradeInfo, TULO_PROPERTY(orderNo), TULO_PROPERTY(orderStat), TULO_PROPERTY(orderStatNm),
    TULO_PROPERTY(packageNm), TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(buyTime),
    TULO_PROPERTY(leftTime), TULO_PROPERTY(packageNo), TULO_PROPERTY(isYuyueOrder))
TULO_REGISTER_CLASS(FinanceStateInfo, TULO_PROPERTY(stat), TULO_PROPERTY(statNm))

long financePageCount(const std::string& totalPage)
{
    // strtol reports overflow only through errno and leaves it alone on success, so an earlier
    // error has to be cleared first.
    errno = 0;
    auto count = std::strtol(totalPage.c_str(), nullptr, 10);
    return errno == 0 && count > 0 ? count : 0;
}

bool financeReplyHasList(const Json& reply, const char* key)
{
    return reply.is_object() && reply.contains(key) && reply[key].is_array();
}
