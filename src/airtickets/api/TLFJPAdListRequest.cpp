/*
 * Asks the air-ticket service for the advertisements of one slot and turns each entry of the
 * reply's "data" array into a model.
 */
#include "src/airtickets/api/TLFJPAdListRequest.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPAdListModel, TULO_PROPERTY(aid), TULO_PROPERTY(name), TULO_PROPERTY(ts), TULO_PROPERTY(desc),
    TULO_PROPERTY(pul), TULO_PROPERTY(plk), TULO_PROPERTY(wn), TULO_PROPERTY(cg), TULO_PROPERTY(fm), TULO_PROPERTY(dt),
    TULO_PROPERTY(pr))
TULO_REGISTER_CLASS(TLFJPAdListRequest, TULO_PROPERTY(strCode), TULO_PROPERTY(callFrom))

std::string TLFJPAdListRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("tuload/getAd"); }

Json TLFJPAdListRequest::getDicParam()
{
    return TLFJPPublicUnit::getFJPRequestEncryptDict({ { "code", strCode }, { "callFrom", callFrom } }, false);
}

void TLFJPAdListRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    std::vector<Ref<TLFJPAdListModel>> ads;
    auto data = TLFJPPublicUnit::dataOfReply(idHandleredResult);
    if (data.is_array()) {
        for (auto& entry : data) {
            auto ad = std::make_shared<TLFJPAdListModel>();
            ad->toSelf(entry);
            ads.push_back(ad);
        }
    }
    // Replaced as a whole: a second reply never adds to the first, and one whose "data" is missing
    // or is no array leaves the list empty.
    maryAdList = std::move(ads);
}
