/*
 * Builds the requests that fetch a seat map, lock seats and release a lock, and reads the outcome
 * of a lock. The three belong in sequence: joinedSeatIDs() yields text for a lock's seat ids,
 * lockOrderNumber() takes the order number from the reply, and the unlock request names the lock
 * by such a number.
 */
#include "src/cinema/api/TLZuoWeiListRequest.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLModel.h"
#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/foundation/ReplyId.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZuoWeiListRequest, TULO_PROPERTY(pageIndex), TULO_PROPERTY(pageSize), TULO_PROPERTY(foretellID))
TULO_REGISTER_CLASS(TLLockSeatRequest, TULO_PROPERTY(foretellID), TULO_PROPERTY(seatID))
TULO_REGISTER_CLASS(TLUnLockSeatRequest, TULO_PROPERTY(siteOrderNo))

Json TLZuoWeiListRequest::getDicParam()
{
    method = "foretell_get";
    return getReqSgin({ { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "foretellID", foretellID } });
}

Json TLLockSeatRequest::getDicParam()
{
    method = "foretell_lock";
    return getReqSgin({ { "foretellID", foretellID }, { "seatID", seatID }, { "userID", userID(" ") } });
}

std::string TLLockSeatRequest::joinedSeatIDs(const std::vector<Ref<TLZuoWeiListItem>>& pickedInOrder)
{
    std::string joined;
    for (const auto& seat : pickedInOrder) {
        if (!seat)
            continue;
        // Tests the text rather than the position, so a null seat skipped at the front leaves no
        // leading comma: null, "a1", "a2" gives "a1,a2".
        if (!joined.empty())
            joined += ',';
        joined += seat->seatID;
    }
    return joined;
}

std::optional<std::string> TLLockSeatRequest::lockOrderNumber(const Json& reply)
{
    TLModel model;
    model.initWithJSON(reply);
    // The checks run left to right, so lockResult is looked up only in a body known to be an
    // object.
    if (model.success != "Y" || !model.body.is_object() || JSON::tlfunStringForKey(model.body, "lockResult") != "1")
        return std::nullopt;
    // A lock that names no order holds nothing: the confirmation would submit and unlock "".
    return ReplyId::idOf(model.body, "siteOrderNo");
}

Json TLUnLockSeatRequest::getDicParam()
{
    method = "foretell_unlock";
    return getReqSgin({ { "siteOrderNo", siteOrderNo } });
}
