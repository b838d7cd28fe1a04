#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLFGiftReceiveModel;

// A page of the gifts the user received, and the confirmation of a received gift: it has no address or parameters
// of its own, its users give both. A successful reply is read into records off the main thread, before the success
// block runs; the reply itself stays the handled result.
class TLFGiftReceiveReq : public SBRequest {
    TULO_OBJECT(TLFGiftReceiveReq, SBRequest)
public:
    static constexpr const char* path = "/profile/sendgift/receiveGiftOrderList.jsp";
    static constexpr const char* confirmPath = "/order/orderprocessing/confirmReceiveOrderNew.jsp";

    std::string getStrRequestURL() override { return {}; }
    Json getDicParam() override { return Json(); }
    void handleReqSuccResult() override;

    // The parameters of the confirmation: "orderId", and "sgId" only when the gift names its shipping group.
    static Json confirmParams(const TLFGiftReceiveModel& gift);

    // The records of "receiveGiftList" in reply order; none for a reply without the list.
    std::vector<Ref<TLFGiftReceiveModel>> gifts;
};
