/*
 * Requests an order's delivery history and hands it on sorted. The reply is mapped, a leftover
 * prototype and empty entries are removed, and only then is the list sorted and published.
 */
#include "src/finance/qianhe/TLRQHOrderTrackRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/qianhe/TLMQHOrderTrackStatusHistoriesModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLMQHOrderTrackModel, TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(orderStatusList), TULO_PROPERTY(statusHistoriesList))
TULO_REGISTER_CLASS(TLRQHOrderTrackRequest, TULO_PROPERTY(strProOrderId))

TLMQHOrderTrackModel::TLMQHOrderTrackModel()
    : statusHistoriesList { std::make_shared<TLMQHOrderTrackStatusHistoriesModel>() }
{
}

Json TLRQHOrderTrackRequest::ownParams() const
{
    Json params { { "proOrderId", strProOrderId } };
    if (financeUserLoggedIn())
        params["userNo"] = TLFUserInfo::shared()->profileID;
    return params;
}

void TLRQHOrderTrackRequest::handleReqSuccResult()
{
    TLRQHBaseRequest::handleReqSuccResult();
    auto track = std::make_shared<TLMQHOrderTrackModel>();
    auto opened = openedReply();
    track->toSelf(opened);
    // Without a list in the reply the constructor's default element would remain and show up as a
    // history entry.
    if (!opened.is_object() || !opened.value("statusHistoriesList", Json()).is_array())
        track->statusHistoriesList.clear();
    auto& entries = track->statusHistoriesList;
    // Has to precede the sort, whose comparison dereferences both entries. Entries with the same
    // date keep the reply's order, as the sort is stable.
    std::erase(entries, nullptr);
    // Dates are texts whose text order is their time order: the greater text is the newer entry.
    std::stable_sort(
        entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->statusDate > b->statusDate; });
    modelTrack = track;
}
