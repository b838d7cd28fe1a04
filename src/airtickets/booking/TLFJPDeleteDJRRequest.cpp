/*
 * Supplies the service path and the wrapped body for removing a stored passenger, pairing id_ with
 * the profile of the user present when the body is built, or an empty profileID without one.
 */
#include "src/airtickets/booking/TLFJPDeleteDJRRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPDeleteDJRRequest, TULO_PROPERTY(id_))

std::string TLFJPDeleteDJRRequest::getStrRequestURL()
{
    return TLFJPPublicUnit::serviceURL("member/certificates/delete");
}

Json TLFJPDeleteDJRRequest::getDicParam()
{
    auto user = TLFUserInfo::shared();
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "profileID", user ? user->profileID : std::string() }, { "certId", id_ } }, true);
}
