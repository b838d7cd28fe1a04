#pragma once

#include "src/network/SBRequest.h"

// Asks whether a login or registration needs a picture captcha. The beacon manager makes it by class name and
// reads `st` by key once a callback runs.
class TLFISYZMReq : public SBRequest {
    TULO_OBJECT(TLFISYZMReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    // "c": the device id enciphered with the captcha-check key; "" when enciphering gives nothing.
    Json getDicParam() override;
    // YES only for a reply whose "isNeedCaptcha" is "Y".
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // Written by the reply hooks on a background queue before the callbacks run on the main queue.
    bool st { false };
};
