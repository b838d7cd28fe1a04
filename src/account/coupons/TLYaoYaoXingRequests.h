#pragma once

#include "src/network/SBRequest.h"

// The shake game's three requests. Each sends the device id as "imei" and "sign", the upper-case MD5 of the id
// followed by the game's signing key; nothing else.
class TLYaoYaoXingRequest : public SBRequest {
    TULO_OBJECT(TLYaoYaoXingRequest, SBRequest)
public:
    Json getDicParam() override;
    // The digest of the device id and the key.
    static std::string sign(const std::string& deviceId);
};

// Draws left today.
class TLYaoYaoXingGlobalShakePrizeRequest : public TLYaoYaoXingRequest {
    TULO_OBJECT(TLYaoYaoXingGlobalShakePrizeRequest, TLYaoYaoXingRequest)
public:
    std::string getStrRequestURL() override;
};

// One draw.
class TLYaoYaoXingShakePrizeRequest : public TLYaoYaoXingRequest {
    TULO_OBJECT(TLYaoYaoXingShakePrizeRequest, TLYaoYaoXingRequest)
public:
    std::string getStrRequestURL() override;
};

// Takes up a coupon won while logged out; the login travels in the envelope's cookies.
class TLYaoYaoXingTakeUpshakePrizeRequest : public TLYaoYaoXingRequest {
    TULO_OBJECT(TLYaoYaoXingTakeUpshakePrizeRequest, TLYaoYaoXingRequest)
public:
    std::string getStrRequestURL() override;
};
