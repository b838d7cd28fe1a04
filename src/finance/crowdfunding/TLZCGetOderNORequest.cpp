/*
 * Gathers the fields of a support order from an order model and a consignee address, then takes
 * the order number out of the reply. The two setters only copy texts into the optional fields;
 * ownParams reads those fields when it is called, so whatever is set later is left out of that
 * body. After a successful reply, handleReqSuccResult fills strOrderNo.
 */
#include "src/finance/crowdfunding/TLZCGetOderNORequest.h"

#include "src/finance/crowdfunding/TLZCOrderModel.h"
#include "src/foundation/ReplyId.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCGetOderNORequest)

void TLZCGetOderNORequest::setModelXMInf(const Ref<TLZCOrderModel>& model)
{
    modelXMInf = model;
    // A null model clears modelXMInf but leaves the seven texts of an earlier model in place.
    if (!model)
        return;
    // The model's texts are plain strings, so after this block all seven fields count as set, and
    // an empty one is sent as "".
    packageNo = model->packageNo;
    gradeNo = model->gradeNo;
    purchaseAmount = model->purchaseAmount;
    sendAmount = model->sendAmount;
    orderAmount = model->orderAmount;
    note = model->note;
    merType = model->merType;
}

void TLZCGetOderNORequest::setDicAddress(const Json& address)
{
    dicAddress = address;
    // The fallback to "" makes the name a set value, so its key is sent even for an address
    // without one. The mobile below has no fallback and its key drops out instead.
    consignerNm = replyText(address, "name").value_or("");
    consignerMobile = replyText(address, "mobile");
    consignerEamil = replyText(address, "email");
    zipCode = replyText(address, "zipCode");
    provinceCode = replyText(address, "provinceId");
    provinceNm = replyText(address, "provinceName");
    cityCode = replyText(address, "cityId");
    cityNm = replyText(address, "cityName");
    countyCode = replyText(address, "districtId");
    countyNm = replyText(address, "districtName");
    address4Code = replyText(address, "townId");
    address4Nm = replyText(address, "townName");
    consignerAddr = replyText(address, "address").value_or("");
    consigneeId = replyText(address, "id").value_or("");
}

Json TLZCGetOderNORequest::ownParams() const
{
    Json params { { "payType", "0001" } };
    const std::pair<const char*, const Text*> fields[] = {
        { "packageNo", &packageNo },
        { "gradeNo", &gradeNo },
        { "purchaseAmount", &purchaseAmount },
        { "sendAmount", &sendAmount },
        { "orderAmount", &orderAmount },
        { "consignerNm", &consignerNm },
        { "consignerMobile", &consignerMobile },
        { "consignerEamil", &consignerEamil },
        { "zipCode", &zipCode },
        { "note", &note },
        { "needInvoice", &needInvoice },
        { "headType", &headType },
        { "invoiceTitle", &invoiceTitle },
        { "invoiceContentType", &invoiceContentType },
        { "merType", &merType },
        { "provinceCode", &provinceCode },
        { "provinceNm", &provinceNm },
        { "cityCode", &cityCode },
        { "cityNm", &cityNm },
        { "countyCode", &countyCode },
        { "countyNm", &countyNm },
        { "address4Code", &address4Code },
        { "address4Nm", &address4Nm },
        { "consignerAddr", &consignerAddr },
        { "consigneeId", &consigneeId },
    };
    // Presence decides, not content: an unset needInvoice gives no key, while one set to "" is
    // sent as "".
    for (const auto& [key, value] : fields)
        if (*value)
            params[key] = **value;
    return params;
}

void TLZCGetOderNORequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    strOrderNo = ReplyId::idOf(openedReply(), "orderNo");
}
