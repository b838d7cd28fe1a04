#pragma once

#include "src/network/SBRequest.h"

#include <optional>
#include <string>
#include <vector>

class TLFGiftSendModel;

// A page of the gifts the user sent ({"currentPage", "pageSize"}). A successful reply is read into records off the
// main thread, before the success block runs; the reply itself stays the handled result.
class TLFGiftSendReq : public SBRequest {
    TULO_OBJECT(TLFGiftSendReq, SBRequest)
public:
    static constexpr const char* path = "/profile/sendgift/sendGiftOrderList.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    // The records of "sendGiftList" in reply order; none for a reply without the list.
    std::vector<Ref<TLFGiftSendModel>> gifts;
    // The reply's "serverTime" ("yyyy-MM-dd HH:mm:ss"), when it has one.
    std::optional<std::string> serverTime;
};
