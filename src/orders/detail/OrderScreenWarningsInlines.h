#pragma once

#include "src/network/TLBaseDataRequest.h"
#include "src/orders/detail/OrderScreenWarnings.h"
#include "src/ui/base/SBReachability.h"

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace OrderScreenWarnings {

// Loads a shipping group's page ("orderId", "shippingGroupId") for a screen that keeps its request in `slot`.
// Without a network nothing is sent and the screen shows its no-network view; otherwise that view goes, the running
// request is cancelled and a new one sent from the screen's view. A reply that is a non-empty object reaches
// `loaded` while the screen lives; `loaded` returns false for a reply it cannot show, which shows the screen's
// load-failed view as any other reply or a failure does.
template <class Screen, class Request>
void loadShippingGroupPage(
    Screen& screen, Ref<Request> Screen::*slot, std::function<bool(Screen& screen, const Json& reply)> loaded)
{
    auto protectedScreen = screen.template self<Screen>();
    if (SBReachability::currentNetworkStatus() == 0) {
        screen.showNoNetWarningView();
        return;
    }
    screen.hiddenNoNetWarningView();
    auto& request = screen.*slot;
    if (request)
        request->cancelRequest();
    request = std::make_shared<Request>();
    WeakRef<Screen> weakScreen = protectedScreen;
    request->reqWithViewParamsUrl(
        screen.view(), Json { { "orderId", screen.strOrderId }, { "shippingGroupId", screen.strShippingGroupId } },
        std::string(),
        [weakScreen, loaded = std::move(loaded)](TLBaseDataRequest& done) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen)
                return;
            const auto& reply = done.idHandleredResult;
            if (!reply.is_object() || reply.empty() || !loaded(*strongScreen, reply))
                strongScreen->showLoadDataFailedView();
        },
        [weakScreen](TLBaseDataRequest&) {
            if (auto strongScreen = weakScreen.lock())
                strongScreen->showLoadDataFailedView();
        });
}

}
