#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>

// An image verification code: the picture (`vcode`, Base64 image bytes), its id and its time stamp.
class TLMMCVerCodeModel : public SBModel {
    TULO_OBJECT(TLMMCVerCodeModel, SBModel)
public:
    std::string vcode;
    std::string cseq;
    long long cts { 0 };
};

// "crtcode": a new image verification code.
class TLRMCVerCodeRequest : public SBRequest {
    TULO_OBJECT(TLRMCVerCodeRequest, SBRequest)
public:
    TLRMCVerCodeRequest();

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    Ref<TLMMCVerCodeModel> modelVerCode;
    int intResPonseCOde { 0 };
    std::string strFailReason;
};

// "aldypaypwd": whether the account has a pay password (`intAset` not 0).
class TLRMCPayPwdRequest : public SBRequest {
    TULO_OBJECT(TLRMCPayPwdRequest, SBRequest)
public:
    TLRMCPayPwdRequest();

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    long long intAset { 0 };
    int intResPonseCOde { 0 };
    std::string strFailReason;
};

// "validcode": checks a typed code; success itself means it was right. The typed code is forgotten after the reply.
class TLRMCCheckCodeRequest : public SBRequest {
    TULO_OBJECT(TLRMCCheckCodeRequest, SBRequest)
public:
    TLRMCCheckCodeRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strCodeSEQuence;
    std::string strValidateCODE; // A secret: never logged.
    long long longlongValidateCodeTime { 0 };
    int intResPonseCOde { 0 };
    std::string strFailReason;

private:
    // On the main queue: the reply hooks run on a background queue.
    void forgetCode();
};
