#pragma once

#include "src/cart/Forward.h"
#include "src/network/SBRequest.h"

#include "platform/core/Result.h"

#include <optional>

// The cart query of the ordinary or the overseas cart, also the request of every cart change that the cart
// request queue sends. Replies of types 0 (the cart), 7 (guess-you-like) and 8 (empty-cart recommendation) are
// mapped onto their models on the request stack's background queue, before the caller's block.
class TLFSCHomeRequest : public SBRequest {
    TULO_OBJECT(TLFSCHomeRequest, SBRequest)
public:
    // The "divisionCode" of one level ("provinceDict", ...) of a saved area, when it is a non-empty text.
    static std::optional<std::string> areaDivisionCode(const Json& area, const char* level);
    // The mobile API's cart query path of the ordinary or the overseas cart.
    std::string getStrRequestURL() override;
    // Type 8: none. Other types: the preferred delivery area's four region ids, those it has.
    Json getDicParam() override;
    void handleReqSuccResult() override;

    unsigned long enumReqInfoType { 0 }; // The cart operation type.
    bool isHaiWaiGouRequest { false };
    bool isSelectedRequest { false }; // Marked by the screen on a request back from a queued change.
    Ref<TLMSCInfoModel> modelSCInfo;
    Ref<TLFSCGuessLikeModel> modelSCGuessLike;
    Ref<TLMSCEmptyPromModel> modelSCEmptyProm;
    // Set when the cart request queue ended this request through its failure block although the request stack
    // did not: SessionExpired after an expired session, BadReply after an accepted reply that was no dictionary
    // with "isSuccess". Written on the main thread before the block.
    std::optional<ErrorKind> failureKind;
};
