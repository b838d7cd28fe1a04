/*
 * Turns the advertising reply into the rows of the crowdfunding home. handleReqSuccResult reads
 * the reply into a new list model and passes each location through its setter; reSortModel then
 * sorts and groups that list in place.
 */
#include "src/finance/crowdfunding/TLFZCHPAdRequest.h"

#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

TULO_REGISTER_CLASS(TLFZCHomePageAdListModel, TULO_PROPERTY(reqMessageId), TULO_PROPERTY(resCode),
    TULO_PROPERTY(resDesc), TULO_PROPERTY(advertList))

TULO_REGISTER_CLASS(TLFZCHPAdRequest)

TLFZCHomePageAdListModel::TLFZCHomePageAdListModel()
    : advertList { std::make_shared<TLFZCHomePageAdItemModel>() }
{
}

void TLFZCHPAdRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    auto reply = std::make_shared<TLFZCHomePageAdListModel>();
    reply->toSelf(mergedReply());
    for (auto& position : reply->advertList)
        if (position)
            position->setLocation(position->location);
    model = reply;
    reSortModel();
}

// Meant to run once per reply: a second run would drop the activity row, whose advertSubList is
// empty.
void TLFZCHPAdRequest::reSortModel()
{
    if (!model)
        return;
    auto positions = model->advertList;
    // Nulls must go before the sort, whose comparison dereferences both sides.
    std::erase(positions, nullptr);
    // Stable, so positions with equal locations keep the order of the reply.
    std::stable_sort(positions.begin(), positions.end(),
        [](const auto& a, const auto& b) { return Text::caseInsensitiveCompare(a->location, b->location) < 0; });
    std::vector<Ref<TLFZCHomePageAdItemModel>> kept;
    std::vector<Ref<TLFZCHomePageAdItemModel>> activities;
    std::optional<size_t> activityIndex;
    for (auto& position : positions) {
        if (position->advertSubList.empty())
            continue;
        auto& location = position->location;
        if (location == "030" || location == "040" || location == "050") {
            if (!activityIndex)
                activityIndex = kept.size();
            activities.push_back(position);
            continue;
        }
        kept.push_back(position);
    }
    if (activities.empty()) {
        model->advertList = std::move(kept);
        return;
    }
    auto row = std::make_shared<TLFZCHomePageAdItemModel>();
    row->advertSubList.clear();
    row->enumPageType = 2;
    row->activityList = std::move(activities);
    // Sorted 010, 020, 030, 040, 060 give kept 010, 020, 060 and index 2; the cut leaves 010, 020,
    // and the activity row follows as the last one.
    kept.resize(*activityIndex);
    kept.push_back(row);
    model->advertList = std::move(kept);
}
