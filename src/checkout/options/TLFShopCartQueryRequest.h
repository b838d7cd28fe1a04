#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>

// The goods groups of the order being filled in, for the checkout goods list: from type 0 the ordinary checkout,
// 1 presale, 2 overseas purchase (any other sends nothing); "shippingId" "G3PP" asks for the g3pp goods only.
// Every successful reply records the goods list's page view.
class TLFShopCartQueryRequest : public SBRequest {
    TULO_OBJECT(TLFShopCartQueryRequest, SBRequest)
public:
    using FinishBlock = std::function<void()>;

    static Ref<TLFShopCartQueryRequest> getRequestWithFromType(long fromType, bool isG3PP, FinishBlock finishBlock);
    static Ref<TLFShopCartQueryRequest> getRequestWithBlock(FinishBlock finishBlock);
    // The block runs on the main thread after a successful reply; a failure runs nothing.
    void requestWithFromType(long fromType, bool isG3PP, FinishBlock finishBlock);
    void requestWithFinishBlock(FinishBlock finishBlock);
    void requestStart();
    static Json appCountSendState();
    // The path under the mobile API base; empty for an unknown type.
    static std::string pathForFromType(long fromType);

    void handleReqSuccResult() override;

    // The shop groups of the last successful reply that had any.
    Json maryShopCartInfoList = Json::array();
};
