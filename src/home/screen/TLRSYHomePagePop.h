#pragma once

#include "src/network/SBRequest.h"

class TLMSYPopHuoDong;

// The activity the home pop-up announces, for this install channel and device.
class TLRSYHomePagePop : public SBRequest {
    TULO_OBJECT(TLRSYHomePagePop, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    Ref<TLMSYPopHuoDong> modelPopHuoDong; // Nothing unless the reply was a dictionary.
};
