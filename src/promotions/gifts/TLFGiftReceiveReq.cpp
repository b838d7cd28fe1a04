/*
 * Turns a received-gifts reply into gift records and builds the parameters that confirm receipt of
 * one.
 */
#include "src/promotions/gifts/TLFGiftReceiveReq.h"

#include "src/promotions/gifts/TLFGiftReceiveModel.h"
#include "src/shell/JumpSupport.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGiftReceiveReq)

void TLFGiftReceiveReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Any other "isSuccess" leaves gifts untouched, which on a new request means empty.
    if (JsonField::textOrNumber(idHandleredResult, "isSuccess") != "Y")
        return;
    gifts = ModelVusk::instanceArrayWithKeyValuesArray<TLFGiftReceiveModel>(
        JumpSupport::valueFor(idHandleredResult, "receiveGiftList"))
                .value_or(std::vector<Ref<TLFGiftReceiveModel>>());
}

Json TLFGiftReceiveReq::confirmParams(const TLFGiftReceiveModel& gift)
{
    // An order "A1" without a shipping group gives {"orderId": "A1"}; with group "S2" it also
    // carries "sgId": "S2".
    Json params { { "orderId", gift.orderId } };
    if (!gift.orderShipid.empty())
        params["sgId"] = gift.orderShipid;
    return params;
}
