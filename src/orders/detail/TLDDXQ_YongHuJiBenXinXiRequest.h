#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLDDXQ_JiBenXinXiModel;

// The basic information of an order or shipping group ("/profile/order/mainOrderViewBasic.jsp"); the caller
// passes the parameters and no URL. One object per send.
class TLDDXQ_YongHuJiBenXinXiRequest : public SBRequest {
    TULO_OBJECT(TLDDXQ_YongHuJiBenXinXiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // A reply whose "isSuccess" is "Y" replaces modelJiBenXinXi; any
    // other reply leaves it. Runs on the pipeline's background queue.
    void handleReqSuccResult() override;

    Ref<TLDDXQ_JiBenXinXiModel> modelJiBenXinXi;
};
