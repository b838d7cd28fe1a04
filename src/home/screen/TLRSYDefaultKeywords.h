#pragma once

#include "src/network/SBRequest.h"

class TLMSYDefaultKeyWords;

// The default keywords of the home search bar.
class TLRSYDefaultKeywords : public SBRequest {
    TULO_OBJECT(TLRSYDefaultKeywords, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    Ref<TLMSYDefaultKeyWords> modelKeywords;
};
