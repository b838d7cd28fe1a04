/*
 * Sends the edited data of a stored passenger together with the profile of the user present when
 * the body is built.
 */
#include "src/airtickets/booking/TLFJPModifyDJRRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPModifyDJRRequest, TULO_PROPERTY(certId), TULO_PROPERTY(certName), TULO_PROPERTY(sex),
    TULO_PROPERTY(certType), TULO_PROPERTY(certNum), TULO_PROPERTY(birthDay), TULO_PROPERTY(phone))

std::string TLFJPModifyDJRRequest::getStrRequestURL()
{
    return TLFJPPublicUnit::serviceURL("member/certificates/update");
}

Json TLFJPModifyDJRRequest::getDicParam()
{
    auto user = TLFUserInfo::shared();
    // No value is checked or left out here: without a user profileID goes as an empty text,
    // whereas order creation omits the key.
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "profileID", user ? user->profileID : std::string() }, { "certId", certId }, { "certName", certName },
            { "certType", certType }, { "certNum", certNum }, { "birthDay", birthDay }, { "phone", phone } },
        true);
}
