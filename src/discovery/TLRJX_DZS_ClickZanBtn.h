#pragma once

#include "src/network/SBRequest.h"

#include <functional>

// Praises a shared-order post, or withdraws the praise. Only the envelope of the reply is read.
class TLRJX_DZS_ClickZanBtn : public SBRequest {
    TULO_OBJECT(TLRJX_DZS_ClickZanBtn, SBRequest)
public:
    static constexpr const char* path = "/activities/jxpd/jxpdShareOrderPraise.jsp";

    // Cancels the request in the slot and sends a new one without indicator or toast. `ended` runs once on the
    // main thread with whether the server took it: also after an expired session, which calls neither block of
    // the send, so that the button it disabled comes back.
    static void send(Ref<TLRJX_DZS_ClickZanBtn>& slot, const std::string& shareId, bool isPraise,
        std::function<void(bool succeeded)> ended);

    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string shareId;
    // False withdraws the praise.
    bool isPraise { true };
};
