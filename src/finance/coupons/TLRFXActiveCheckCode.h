#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class UIImage;

// "P600000005" in two modes: with isImg the verification picture itself (the reply is the picture), without it
// the note that says where exchange codes come from (its "title" and "channels").
class TLRFXActiveCheckCode : public TLJRBaseRequest {
    TULO_OBJECT(TLRFXActiveCheckCode, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    bool isImg { false };
    Ref<UIImage> imgCode;
    std::string strTitle;
    std::string strContent;
};
