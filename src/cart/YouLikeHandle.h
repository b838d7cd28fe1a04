#pragma once

#include "src/cart/Forward.h"

#include "platform/core/Json.h"

#include <functional>

// The cart screen's guess-you-like request, which reads nothing of the screen. Main thread.
namespace YouLikeHandle {

// Asks the recommendation service for the cart's slot: "box201" with the cart's goods and SKUs, or "box202" for
// an empty cart. Exactly one block is called, once: success with the model (nil when the service sent no
// lists), or failure.
void req_URL_YLHRecommed_ModelSCInfo(const Ref<TLMSCInfoModel>& info,
    std::function<void(const Ref<TLFSCGuessLikeModel>& model)> youLikeReqSussBlock,
    std::function<void()> youLikeReqFailedBlock);

// {"pid": the goods numbers, "sid": the SKU ids} of the cart's goods lines in cart order, each joined by ",";
// accessory goods are not counted.
Json getPSId(const TLMSCInfoModel& info);

}
