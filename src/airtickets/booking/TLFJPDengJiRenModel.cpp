/*
 * Holds a passenger's data and converts it both ways, from a service reply and into request
 * parameters. An editor can work on a copy and hand the result back through takeStoredFields,
 * which leaves the insurance choice alone.
 */
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPDengJiRenModel, TULO_PROPERTY(ageType), TULO_PROPERTY(birthDay), TULO_PROPERTY(certId),
    TULO_PROPERTY(certName), TULO_PROPERTY(certType), TULO_PROPERTY(sex), TULO_PROPERTY(gmbx), TULO_PROPERTY(certNum))

std::string TLFJPDengJiRenModel::certTypeText(std::int32_t code)
{
    static const char* const texts[]
        = { "身份证", "护照", "军官证", "回乡证", "台胞证", "港澳通行证", "户口本、出生证" };
    // Codes start at 1 and the array at 0, so code 1 reads texts[0] and code 7 reads texts[6].
    if (code < 1 || code > 7)
        return {};
    return texts[code - 1];
}

void TLFJPDengJiRenModel::toSelfWithInsurance(const Json& reply)
{
    toSelf(reply);
    auto count = reply.is_object() ? reply.value("insuranceCount", Json()) : Json();
    // Runs after toSelf so that the count has the last word on gmbx.
    gmbx = JsonDescription::intValue(count) > 0;
}

Ref<TLFJPDengJiRenModel> TLFJPDengJiRenModel::copy() const
{
    auto copied = std::make_shared<TLFJPDengJiRenModel>();
    // The copy relies on takeStoredFields, so a new stored field has to be added there to reach
    // both uses; gmbx is the one field copied separately.
    copied->takeStoredFields(*this);
    copied->gmbx = gmbx;
    return copied;
}

void TLFJPDengJiRenModel::takeStoredFields(const TLFJPDengJiRenModel& saved)
{
    ageType = saved.ageType;
    birthDay = saved.birthDay;
    certId = saved.certId;
    certName = saved.certName;
    certType = saved.certType;
    sex = saved.sex;
    certNum = saved.certNum;
}

Json TLFJPDengJiRenModel::getParams() const
{
    Json params { { "ageType", ageType }, { "certId", certId }, { "certType", certType }, { "gmbx", gmbx } };
    // The mapper reads a missing text as empty, so an empty text is an absent one.
    if (!birthDay.empty())
        params["birthDay"] = birthDay;
    if (!certName.empty())
        params["certName"] = certName;
    if (!certNum.empty())
        params["certNum"] = certNum;
    return params;
}
