#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class TLBaseDataRequest;
class TLFPhoneInfoRequest;

// Sends the device fingerprint report and keeps the fingerprint it answers: in the keychain item
// "DeviceFingerprinting" and in the device facts, from where every request carries it. Main thread.
class TLFPhoneInfo : public NSObject {
    TULO_OBJECT(TLFPhoneInfo, NSObject)
public:
    static constexpr const char* keychainItem = "DeviceFingerprinting";
    using Completion = std::function<void(const std::string& fingerprint)>;

    static Ref<TLFPhoneInfo> shared();
    static void resetForTesting();

    // Reports the device; the block hears the fingerprint, or "" on failure.
    void getPhoneInfo(Completion completion);
    // Fills the report from the device facts and sends it.
    void req_URL_PhoneInfo();
    void reqSucc_URL_PI(TLBaseDataRequest& request);
    void reqFail_URL_PI(TLBaseDataRequest& request);

    Completion blcokGetPhoneInfo;
    Ref<TLFPhoneInfoRequest> reqPI;
};
