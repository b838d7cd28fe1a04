/*
 * Registers the air-ticket order models with their properties and builds an order from reply data.
 * fromData accepts only a JSON object, creates the order and lets toSelf fill it. The constructors
 * put one blank element into each model array beforehand, which shows the mapping the element
 * type. These elements nest: a new order holds a blank ticket, which in turn holds a blank
 * stopover.
 */
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"

#include "src/airtickets/lists/TLFJPTuiQianReq.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// Each registration names all the data fields its class declares in the header, under the exact
// member names. A renamed or added field has to be changed in both places to keep the two lists in
// step.
TULO_REGISTER_CLASS(TLFJPOrderDetailPriceInfoModel, TULO_PROPERTY(adTkCnt), TULO_PROPERTY(adFareTulo),
    TULO_PROPERTY(adConstFee), TULO_PROPERTY(adFuelFee), TULO_PROPERTY(chdTkCnt), TULO_PROPERTY(chdFareTulo),
    TULO_PROPERTY(chdConstFee), TULO_PROPERTY(chdFuelFee), TULO_PROPERTY(total))

TULO_REGISTER_CLASS(TLFJPOrderDetailCku, TULO_PROPERTY(cfcsm), TULO_PROPERTY(ddcsm), TULO_PROPERTY(hkgsm),
    TULO_PROPERTY(hbh), TULO_PROPERTY(gx), TULO_PROPERTY(qfjcm), TULO_PROPERTY(qfhzl), TULO_PROPERTY(qfsj),
    TULO_PROPERTY(ddjcm), TULO_PROPERTY(ddhzl), TULO_PROPERTY(ddsj), TULO_PROPERTY(xcls))

TULO_REGISTER_CLASS(TLFJPOrderDetailJT, TULO_PROPERTY(qf), TULO_PROPERTY(dd), TULO_PROPERTY(jcm))

TULO_REGISTER_CLASS(TLFJPOrderDetailTicketModel, TULO_PROPERTY(cfrq), TULO_PROPERTY(ddrq), TULO_PROPERTY(cs),
    TULO_PROPERTY(jxdm), TULO_PROPERTY(jxdx), TULO_PROPERTY(c), TULO_PROPERTY(zc), TULO_PROPERTY(cku),
    TULO_PROPERTY(jtcs), TULO_PROPERTY(jt), TULO_PROPERTY(fareCalc), TULO_PROPERTY(tgqgz))

TULO_REGISTER_CLASS(TLFJPOrderDetailPeopleInfoModel, TULO_PROPERTY(certId), TULO_PROPERTY(certName),
    TULO_PROPERTY(certType), TULO_PROPERTY(certNum), TULO_PROPERTY(birthDay), TULO_PROPERTY(phone),
    TULO_PROPERTY(ageType), TULO_PROPERTY(tickets), TULO_PROPERTY(insuranceCount), TULO_PROPERTY(gmbx))

TULO_REGISTER_CLASS(TLFJPOrderDetailContact, TULO_PROPERTY(name), TULO_PROPERTY(phone), TULO_PROPERTY(email),
    TULO_PROPERTY(certId), TULO_PROPERTY(favorite), TULO_PROPERTY(profileID))

TULO_REGISTER_CLASS(TLFJPOrderDetailBaoXiaoInfoModel, TULO_PROPERTY(deliver), TULO_PROPERTY(counterId),
    TULO_PROPERTY(name), TULO_PROPERTY(phone), TULO_PROPERTY(city), TULO_PROPERTY(detail), TULO_PROPERTY(postCode))

TULO_REGISTER_CLASS(TLFJPOrderDetailCouponUse, TULO_PROPERTY(couponid), TULO_PROPERTY(price))

TULO_REGISTER_CLASS(TLFJPOrderDetailModel, TULO_PROPERTY(orderFrom), TULO_PROPERTY(fromCps), TULO_PROPERTY(orderId),
    TULO_PROPERTY(gys), TULO_PROPERTY(travelType), TULO_PROPERTY(cancelTime), TULO_PROPERTY(orderStatus),
    TULO_PROPERTY(orderTime), TULO_PROPERTY(payTime), TULO_PROPERTY(fareTotal), TULO_PROPERTY(balanceUse),
    TULO_PROPERTY(payTotal), TULO_PROPERTY(couponTotal), TULO_PROPERTY(insCount), TULO_PROPERTY(insPrice),
    TULO_PROPERTY(contact), TULO_PROPERTY(itinerary), TULO_PROPERTY(passengers), TULO_PROPERTY(tickets),
    TULO_PROPERTY(couponUse), TULO_PROPERTY(payType))

TLFJPOrderDetailTicketModel::TLFJPOrderDetailTicketModel()
    : jt { std::make_shared<TLFJPOrderDetailJT>() }
{
}

// A model that was never filled has `deliver` 0 and therefore gets the empty text, just like an
// unknown kind.
std::string TLFJPOrderDetailBaoXiaoInfoModel::deliverText(std::int32_t deliver)
{
    switch (deliver) {
    case 1:
        return "不需要报销凭证";
    case 2:
        return "快递到付";
    case 3:
        return "邮寄";
    case 4:
        return "机场自取";
    default:
        return {};
    }
}

// A model made directly, not from a reply, also starts with these single blank elements. Its
// passenger, ticket and coupon lists are thus not empty, and code that fills them by hand should
// replace the contents, not append.
TLFJPOrderDetailModel::TLFJPOrderDetailModel()
    : passengers { std::make_shared<TLFJPOrderDetailPeopleInfoModel>() }
    , tickets { std::make_shared<TLFJPOrderDetailTicketModel>() }
    , couponUse { std::make_shared<TLFJPOrderDetailCouponUse>() }
{
}

// Null, an array or a plain value gives nullptr, so callers must test the result. An empty object
// still gives an order.
Ref<TLFJPOrderDetailModel> TLFJPOrderDetailModel::fromData(const Json& data)
{
    if (!data.is_object())
        return nullptr;
    auto order = std::make_shared<TLFJPOrderDetailModel>();
    order->toSelf(data);
    return order;
}
