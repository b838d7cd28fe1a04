#pragma once

#include "src/network/SBRequest.h"

class TLMMTXiaoXiModel;

// The message centre's summary request; modelXiaoxi holds the last reply.
class TLFMTXiaoXiRequest : public SBRequest {
    TULO_OBJECT(TLFMTXiaoXiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    Ref<TLMMTXiaoXiModel> modelXiaoxi;
};
