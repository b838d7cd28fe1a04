/*
 * Adds a passenger for the logged-in member: getAddDJRInf has to copy the entered values into the
 * fields before getDicParam wraps them for sending.
 */
#include "src/airtickets/booking/TLFJPAddDJRRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPAddDJRRequest, TULO_PROPERTY(profileID), TULO_PROPERTY(certName), TULO_PROPERTY(sex),
    TULO_PROPERTY(certType), TULO_PROPERTY(certNum), TULO_PROPERTY(birthDay), TULO_PROPERTY(phone))

std::string TLFJPAddDJRRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("member/certificates/add"); }

void TLFJPAddDJRRequest::getAddDJRInf(const Json& values)
{
    // Without a user the id is emptied, so one from an earlier call can't stay behind.
    auto user = TLFUserInfo::shared();
    profileID = user ? user->profileID : std::string();
    certName = JsonField::textOrNumber(values, "certName");
    // Values that are no object are replaced by null first, since value() would throw on them.
    certType = JsonDescription::intValue(values.is_object() ? values.value("certType", Json()) : Json());
    certNum = JsonField::textOrNumber(values, "certNum");
    birthDay = JsonField::textOrNumber(values, "birthDay");
    phone = JsonField::textOrNumber(values, "phone");
}

Json TLFJPAddDJRRequest::getDicParam()
{
    // The login envelope is asked for, so the fields are signed. The id inside them dates from
    // getAddDJRInf, the envelope's own from this moment.
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "profileID", profileID }, { "certName", certName }, { "certType", certType }, { "certNum", certNum },
            { "birthDay", birthDay } },
        true);
}
