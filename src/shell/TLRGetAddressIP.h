#pragma once

#include "src/network/SBRequest.h"

#include <functional>
#include <string>

class HTTPRequest;

// Asks the outer-address service for the device's public address: a plain GET of "/ip" on the service's host
// (a setting), outside the mobile API envelope. A 2xx reply that is an IP address becomes strIP of the device
// facts; any other answer keeps it. The blocks run on the main thread after any reply (success) or none
// (failure).
class TLRGetAddressIP : public SBRequest {
    TULO_OBJECT(TLRGetAddressIP, SBRequest)
public:
    static constexpr const char* hostSetting = "TLRGetAddressIP.host";
    static constexpr double timeOutSeconds = 30;

    TLRGetAddressIP();
    ~TLRGetAddressIP() override;

    // Either block may be empty.
    void sendRequestWithSuccess(std::function<void()> success, std::function<void()> failed);
    void cancelRequest() override;
    std::string getStrRequestURL() override;
    // Takes the reply text (line feeds removed) as the outer address when it is one.
    void handleReqSuccResult() override;

    // Whether the text is an IPv4 or IPv6 address.
    static bool isIPAddress(const std::string& text);

private:
    class Delegate;
    void finished(HTTPRequest& request);
    void failed();

    Ref<HTTPRequest> _request;
    std::shared_ptr<Delegate> _delegate;
    std::function<void()> _success;
    std::function<void()> _failed;
    int _statusCode { 0 };
};
