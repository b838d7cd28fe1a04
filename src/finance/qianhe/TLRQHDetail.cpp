/*
 * Requests one product by its three ids and, on success, maps the opened reply into a new model
 * that replaces the last one whole, so nothing from an earlier answer stays.
 */
#include "src/finance/qianhe/TLRQHDetail.h"

#include "src/finance/qianhe/TLMQHDetail.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRQHDetail, TULO_PROPERTY(strProId), TULO_PROPERTY(strProductId), TULO_PROPERTY(strSkuId))

Json TLRQHDetail::ownParams() const
{
    return Json { { "proId", strProId }, { "productId", strProductId }, { "skuId", strSkuId } };
}

void TLRQHDetail::handleReqSuccResult()
{
    TLRQHBaseRequest::handleReqSuccResult();
    auto detail = std::make_shared<TLMQHDetail>();
    detail->toSelf(openedReply());
    modQHGoonInf = detail;
}
