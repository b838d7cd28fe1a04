#pragma once

#include "src/network/LatestRequest.h"
#include "src/network/TLBaseDataRequest.h"

#include "platform/core/Json.h"

#include <string>

namespace FillOrderSubmission {

// Sends the order over verified HTTPS (the pay password rides in it) as the screen's latest submission, kept in
// `slot`; its reply goes to the screen's `success` or `failure` handler while the screen lives and the request is
// still the one kept.
template <class Screen, class Request>
void sendSubmission(Screen& screen, Ref<Request> Screen::*slot, const Ref<Request>& request, const Json& params,
    const std::string& url, void (Screen::*success)(const Json&), void (Screen::*failure)(const Json&))
{
    auto current = keepAsLatestRequest(screen.template self<Screen>(), slot, request);
    request->reqWithViewParamsUrlIsHTTPS(
        screen.view(), params, url, true,
        [current, weakRequest = std::weak_ptr(request), success](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                ((*screen).*success)(request->idHandleredResult);
        },
        [current, weakRequest = std::weak_ptr(request), failure](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                ((*screen).*failure)(request->idHandleredResult);
        });
}

}
