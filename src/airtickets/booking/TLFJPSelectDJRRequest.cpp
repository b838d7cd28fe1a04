/*
 * Fetches the stored passengers of the current user, named by `profileID` (empty without a user),
 * and turns the reply into models in `maryDengJiRenList`.
 */
#include "src/airtickets/booking/TLFJPSelectDJRRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPSelectDJRRequest)

std::string TLFJPSelectDJRRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("member/certificates/get"); }

Json TLFJPSelectDJRRequest::getDicParam()
{
    auto user = TLFUserInfo::shared();
    return TLFJPPublicUnit::getFJPRequestEncryptDict({ { "profileID", user ? user->profileID : std::string() } }, true);
}

void TLFJPSelectDJRRequest::handleReqSuccResult()
{
    // Cleared first so that another reply replaces the list; a reply without an array leaves it
    // empty.
    maryDengJiRenList.clear();
    auto data = TLFJPPublicUnit::dataOfReply(idHandleredResult);
    for (const auto& element : JsonShape::arrayOrEmpty(data)) {
        auto passenger = std::make_shared<TLFJPDengJiRenModel>();
        passenger->toSelfWithInsurance(element);
        // Set after the parse, so it holds whatever the reply said.
        passenger->gmbx = true;
        maryDengJiRenList.push_back(passenger);
    }
}
