/*
 * Asks the server how a set of orders can be paid and turns the JSON reply into a
 * TLSYTOrderSuccessModel. The general mapping runs first; the order id and the channel
 * descriptions are then set from the raw JSON. The page reads the finished model in its success
 * callback and passes its channels through filterOrderPayType.
 */
#include "src/payment/TLSYTOrderSuccessRequest.h"

#include "src/foundation/ReplyId.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/payment/TLSYTOrderSuccessModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLSYTOrderSuccessRequest)

std::string TLSYTOrderSuccessRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/cashier/queryCashierInfo.jsp";
}

Json TLSYTOrderSuccessRequest::getDicParam()
{
    if (aryOrderId.empty())
        return nullptr;
    return Json { { "orderIds", aryOrderId }, { "source", strSource } };
}

void TLSYTOrderSuccessRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // model stays null on a new request, which the page treats as a failure.
    if (idHandleredResult.is_null())
        return;
    // Kept local until the end, so that model never holds a reply that is only partly corrected.
    auto reply = std::make_shared<TLSYTOrderSuccessModel>();
    reply->toSelf(idHandleredResult);
    // Only a real id names the order to pay: the model would take a blank or a boolean ("1") as one.
    if (reply->cashierHeadInfo) {
        // value() throws on JSON that is not an object, hence the check. Without a real id the
        // field becomes empty, and the page refuses an online order in that state.
        auto header = idHandleredResult.is_object() ? idHandleredResult.value("cashierHeadInfo", Json()) : Json();
        reply->cashierHeadInfo->combinedPayOrder = ReplyId::idOf(header, "combinedPayOrder").value_or(std::string());
    }
    const auto& rows = idHandleredResult.is_object() ? idHandleredResult.value("payList", Json()) : Json();
    // Rows are paired by index, so this relies on the mapping keeping the reply's order and its
    // null places. A description that is not text is ignored, and the cell then shows the
    // channel's default.
    for (size_t index = 0; index < reply->payList.size(); ++index) {
        const auto& row = rows.is_array() && index < rows.size() ? rows[index] : Json();
        auto found = row.is_object() ? row.find("description") : row.end();
        if (row.is_object() && found != row.end() && found->is_string() && reply->payList[index])
            reply->payList[index]->strDescription = found->get<std::string>();
    }
    model = reply;
}

std::vector<Ref<TLSYTPayListModel>> TLSYTCommon::filterOrderPayType(const std::vector<Ref<TLSYTPayListModel>>& payList)
{
    // The result shares the row objects with the input. An id of "10abc" reads as 10 and is kept;
    // "" reads as 0 and is dropped, as are 2 and 7.
    std::vector<Ref<TLSYTPayListModel>> kept;
    for (auto& row : payList) {
        if (!row)
            continue;
        // The integer value of the text, as the server writes it: leading blanks and trailing letters are allowed.
        switch (std::atoll(row->payId.c_str())) {
        case 1: case 3: case 4: case 5: case 6: case 8: case 9: case 10:
            kept.push_back(row);
            break;
        default:
            break;
        }
    }
    return kept;
}
