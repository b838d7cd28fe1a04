/*
 * Fetches one page of reservations and turns it into models before telling the delegate. A reply
 * counts as good only when it is an object whose "isSuccess" is "Y"; other replies end in
 * callRequestFailed, as transport failures do. `models` holds just the last good page, so joining
 * pages is left to the caller.
 */
#include "src/account/history/TLMyYuYueRequest.h"

#include "src/account/history/TLMyYuYueModel.h"
#include "src/foundation/ModelVusk.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMyYuYueRequest)

TLMyYuYueRequest::~TLMyYuYueRequest()
{
    if (reqTotal)
        reqTotal->cancelRequest();
}

void TLMyYuYueRequest::request(long page, bool isMore)
{
    if (reqTotal)
        reqTotal->cancelRequest();
    auto transport = std::make_shared<SBRequest>();
    reqTotal = transport;
    transport->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + path);
    transport->setReqParams(Json { { "currentPage", page }, { "pageSize", pageSize } });
    // This object holds the transport, which holds the callbacks; a strong capture would close a
    // cycle.
    WeakRef<TLMyYuYueRequest> weakSelf = self<TLMyYuYueRequest>();
    transport->reqSuccess(
        [weakSelf, isMore](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& reply = finished.idHandleredResult;
            // `contains` comes before the subscript because subscripting a mutable JSON object
            // inserts a missing key as null.
            if (!reply.is_object() || !reply.contains("isSuccess") || reply["isSuccess"] != "Y") {
                strongSelf->callRequestFailed(Value(reply));
                return;
            }
            // A good reply without a "goodsList" array counts as an empty page, not as a failure.
            Json list
                = reply.contains("goodsList") && reply["goodsList"].is_array() ? reply["goodsList"] : Json::array();
            strongSelf->models.clear();
            for (auto& entry : list) {
                auto model = std::make_shared<TLMyYuYueModel>();
                model->toSelf(entry);
                strongSelf->models.push_back(model);
            }
            if (isMore)
                strongSelf->callRequestMoreFinished(Value(list));
            else
                strongSelf->callRequestFinished(Value(list));
        },
        [weakSelf](TLBaseDataRequest& failed, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->callRequestFailed(Value(failed.idHandleredResult));
        },
        [](TLBaseDataRequest&) {});
}
