#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

// The base of the QianHe service's requests: the operation's own keys (every value a text, unless the operation
// says otherwise) go into the QianHe envelope, and its eight-digit code "reqType" is set beside the envelope, in
// clear and outside the sign. Every send posts raw JSON to the one QianHe endpoint; one whose envelope could not
// be built is never sent.
class TLRQHBaseRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRQHBaseRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

protected:
    virtual std::string reqType() const { return {}; }
    virtual Json ownParams() const;
    // The reply's "encResInfo" opened; null when there is none or it does not open. Any thread.
    Json openedReply() const;
};
