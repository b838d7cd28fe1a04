#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <optional>
#include <string>

// The base of the crowdfunding service's requests: each operation is a "reqType" code inside the encrypted
// parameters, always posted to the one crowdfunding endpoint in the raw-JSON mode. The parameters are
// "reqType", "systemNo" "0002", "version" "0.2", the member's "userNo" where the operation concerns the user (""
// when nobody is logged in), then the operation's own keys. A send whose envelope could not be built is never made.
class TLZCBaseRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLZCBaseRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    // The logged-in member's profile number; "" when nobody is logged in.
    static std::string currentUserNo();

protected:
    // The operation's code.
    virtual std::string reqType() const { return {}; }
    // The operation's own keys, every value a text.
    virtual Json ownParams() const { return Json::object(); }
    // False for the operations that concern no user.
    virtual bool sendsUserNo() const { return true; }
    // The key of the inner system number; the address check spells it "sysytemNo".
    virtual std::string systemNoKey() const { return "systemNo"; }
    // The reply's "encReqInfo" opened; null when it is missing or does not open.
    Json openedReply() const;
    // A copy of the whole reply with the opened keys set over it (theirs win).
    Json mergedReply() const;
    // A key of an opened reply as text (a number as its digits); nothing when it is missing or null.
    static std::optional<std::string> replyText(const Json& reply, const char* key);
};
