#include "src/airtickets/booking/TLFJPAddDJRRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

namespace {

std::string addText(const Json& values, const char* key)
{
    auto value = values.is_object() ? values.value(key, Json()) : Json();
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() ? JsonDescription::describe(value) : std::string();
}

}

TULO_REGISTER_CLASS(TLFJPAddDJRRequest, TULO_PROPERTY(profileID), TULO_PROPERTY(certName), TULO_PROPERTY(sex),
    TULO_PROPERTY(certType), TULO_PROPERTY(certNum), TULO_PROPERTY(birthDay), TULO_PROPERTY(phone))

std::string TLFJPAddDJRRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("member/certificates/add"); }

void TLFJPAddDJRRequest::getAddDJRInf(const Json& values)
{
    auto user = TLFUserInfo::shared();
    profileID = user ? user->profileID : std::string();
    certName = addText(values, "certName");
    certType = JsonDescription::intValue(values.is_object() ? values.value("certType", Json()) : Json());
    certNum = addText(values, "certNum");
    birthDay = addText(values, "birthDay");
    phone = addText(values, "phone");
}

Json TLFJPAddDJRRequest::getDicParam()
{
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "profileID", profileID }, { "certName", certName }, { "certType", certType }, { "certNum", certNum },
            { "birthDay", birthDay } },
        true);
}
