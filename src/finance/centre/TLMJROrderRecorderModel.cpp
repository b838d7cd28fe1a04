/*
 * Registers the trade page and its single records, and seeds tradeList with one default record, so
 * a page not yet mapped holds one blank trade, not none.
 */
#include "src/finance/centre/TLMJROrderRecorderModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJROrderRecodInfoModel, TULO_PROPERTY(tender), TULO_PROPERTY(tenderTm),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(isYuyueOrder))
TULO_REGISTER_CLASS(TLMJROrderRecorderModel, TULO_PROPERTY(tradeList), TULO_PROPERTY(totalPageCount),
    TULO_PROPERTY(currPageNum), TULO_PROPERTY(totalRecordCount))

TLMJROrderRecorderModel::TLMJROrderRecorderModel()
    : tradeList { std::make_shared<TLMJROrderRecodInfoModel>() }
{
}
