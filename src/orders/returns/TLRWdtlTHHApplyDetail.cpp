/*
 * Asks for the application page of one order item and splits the reply into two models, the form
 * and the items. Both models are made together once a non-empty object arrives, and each is filled
 * only if its own part is present.
 */
#include "src/orders/returns/TLRWdtlTHHApplyDetail.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRWdtlTHHApplyDetail, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strShipId),
    TULO_PROPERTY(strCommerceItemId), TULO_PROPERTY(strDetailId), TULO_PROPERTY(strSkuID))

std::string TLRWdtlTHHApplyDetail::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRWdtlTHHApplyDetail::getDicParam()
{
    Json params = Json::object();
    // The pairs hold pointers to the members, so no text is copied before the empty check; with
    // only strOrderId set, the result holds just "orderId".
    for (auto& [key, value] : { std::pair { "orderId", &strOrderId }, std::pair { "shipId", &strShipId },
             std::pair { "commerceItemId", &strCommerceItemId }, std::pair { "detailId", &strDetailId },
             std::pair { "skuID", &strSkuID } }) {
        if (!value->empty())
            params[key] = *value;
    }
    return params;
}

void TLRWdtlTHHApplyDetail::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto& reply = idHandleredResult;
    // Leaving here keeps both models as they were, which is null on a fresh request.
    if (!reply.is_object() || reply.empty())
        return;
    modelDetail = std::make_shared<TLMWdtlTHHApplyDetail>();
    modelProduct = std::make_shared<TLMWdtlTHHApplyDetailProductOverall>();
    // Gives a copy of the named part, or a null Json when it is absent, not an object or empty.
    auto part = [&reply](const char* key) {
        auto found = reply.find(key);
        return found != reply.end() && found->is_object() && !found->empty() ? *found : Json();
    };
    if (auto page = part("submitROPageInitInfo"); !page.is_null())
        modelDetail->toSelf(page);
    if (auto items = part("returnItemInfo"); !items.is_null())
        modelProduct->toSelf(items);
}
