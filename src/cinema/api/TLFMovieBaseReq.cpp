/*
 * Signs cinema requests, tracks whether they are loading and passes their outcome to the owner. A
 * subclass's getDicParam sets method and calls getReqSgin, which raises _sendsOnTheirWay; the
 * block that startFor adds lowers it when a send ends. isLoading falls back to false only when
 * that count reaches 0.
 */
#include "src/cinema/api/TLFMovieBaseReq.h"

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/TLFMovieReqParamTool.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMovieBaseReq, TULO_PROPERTY(method), TULO_PROPERTY(tag), TULO_PROPERTY(isLoading))

TLFMovieBaseReq::TLFMovieBaseReq() { setIgnoreCommentReqSign(true); }

std::string TLFMovieBaseReq::getStrRequestURL()
{
    // Without a text setting the address is empty, not the bare path.
    auto origin = NSBundle::mainBundle()->setting("TLFMovieBaseReq.host");
    return origin.is_string() ? origin.get<std::string>() + endpointPath : std::string();
}

Json TLFMovieBaseReq::getReqSgin(const Json& business)
{
    isLoading = true;
    // A count and not a flag: if a handler sends again before the first send's end block runs, the
    // count goes 1, 2, 1 and isLoading stays true until the second end.
    ++_sendsOnTheirWay;
    return TLFMovieReqParamTool::getReqParam(business, method);
}

void TLFMovieBaseReq::startFor(const WeakRef<TLFMovieRequestOwner>& owner)
{
    setReqMode(0);
    // Screens block a second tap while a request is loading; every end clears it, an expired session too, which
    // reaches neither of the owner's handlers.
    if (!_clearsLoadingWhenEnded) {
        // The block is added once per request object, however often startFor runs; a second one
        // would take two from the count for one end.
        _clearsLoadingWhenEnded = true;
        // Held weakly, so the block does not keep its own request alive.
        addBlockRequestEnded([weakRequest = weakSelf<TLFMovieBaseReq>()] {
            auto strongSelf = weakRequest.lock();
            if (!strongSelf || strongSelf->_sendsOnTheirWay == 0)
                return;
            // A handler may have sent this request again: it is loading until that send ends too.
            if (--strongSelf->_sendsOnTheirWay == 0)
                strongSelf->isLoading = false;
        });
    }
    reqSuccess(
        [owner](TLBaseDataRequest& request, long long) {
            // The locked reference keeps the owner alive until its handler returns.
            auto strongOwner = owner.lock();
            if (auto* movieRequest = dynamic_cast<TLFMovieBaseReq*>(&request); strongOwner && movieRequest)
                strongOwner->requestFinished(request.idHandleredResult, *movieRequest);
        },
        [owner](TLBaseDataRequest& request, long long) {
            auto strongOwner = owner.lock();
            if (auto* movieRequest = dynamic_cast<TLFMovieBaseReq*>(&request); strongOwner && movieRequest)
                strongOwner->requestFail(request.idHandleredResult, *movieRequest);
        },
        nullptr);
}

std::string TLFMovieBaseReq::userID(const char* fallback)
{
    auto info = TLFUserInfo::shared();
    // fallback must not be null, as a std::string is made from it.
    return info && !info->profileID.empty() ? info->profileID : std::string(fallback);
}
