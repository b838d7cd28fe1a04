/*
 * Registers the fill-order model and its invoice content types by property name. A new order model
 * already holds one blank content type, so a list that isn't empty does not prove that the server
 * sent any: until it is filled, its size is 1 and both texts of the entry are empty.
 */
#include "src/finance/crowdfunding/TLZCOrderModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMZCBillTypeModel, TULO_PROPERTY(invoiceContentType), TULO_PROPERTY(invoiceContentTypeNm))
TULO_REGISTER_CLASS(TLZCOrderModel, TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(gradeNo), TULO_PROPERTY(packageNm), TULO_PROPERTY(originateNm), TULO_PROPERTY(backDesc),
    TULO_PROPERTY(backTm), TULO_PROPERTY(note), TULO_PROPERTY(purchaseAmount), TULO_PROPERTY(sendAmount),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(zcDesc), TULO_PROPERTY(gradeType), TULO_PROPERTY(merType),
    TULO_PROPERTY(packageSubType), TULO_PROPERTY(donateAmount), TULO_PROPERTY(needInvoice),
    TULO_PROPERTY(donateMinAmount), TULO_PROPERTY(donateMaxAmount), TULO_PROPERTY(riskNote),
    TULO_PROPERTY(invoiceContentTypeList))

TLZCOrderModel::TLZCOrderModel()
    : invoiceContentTypeList { std::make_shared<TLMZCBillTypeModel>() }
{
}
