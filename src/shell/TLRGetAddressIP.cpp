/*
 * Fetches the device's outer address with a single request and hands the answer to the shared
 * device facts. The HTTP request reports to a small delegate, which passes the result to finished
 * or failed as long as the owner still lives. One request is in flight per object: a new send or a
 * cancel first detaches the old one.
 */
#include "src/shell/TLRGetAddressIP.h"

#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Encoding.h"
#include "platform/core/HeldCall.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <arpa/inet.h>

namespace {

// Gives an empty function when the argument is no callback; otherwise the callback is copied into
// the result, so it outlives the argument list.
std::function<void()> blockOf(const Value& value)
{
    auto* callback = value.callback();
    if (!callback)
        return {};
    return [block = *callback] { block({}); };
}

}

TULO_REGISTER_CLASS(TLRGetAddressIP,
    TULO_METHOD("sendRequestWithSuccess:failed:",
        [](TLRGetAddressIP& request, const Values& arguments) {
            request.sendRequestWithSuccess(blockOf(argumentAt(arguments, 0)), blockOf(argumentAt(arguments, 1)));
            return Value();
        }),
    TULO_METHOD("cancelRequest", [](TLRGetAddressIP& request, const Values&) {
        request.cancelRequest();
        return Value();
    }))

class TLRGetAddressIP::Delegate : public HTTPRequestDelegate {
public:
    explicit Delegate(WeakRef<TLRGetAddressIP> owner)
        : _owner(std::move(owner))
    {
    }
    void requestFinished(HTTPRequest& request) override
    {
        if (auto owner = _owner.lock())
            owner->finished(request);
    }
    void requestFailed(HTTPRequest&) override
    {
        if (auto owner = _owner.lock())
            owner->failed();
    }

private:
    // Weak, because the owner holds the delegate: a strong reference back would be a cycle, and
    // the owner would never be destroyed.
    WeakRef<TLRGetAddressIP> _owner;
};

TLRGetAddressIP::TLRGetAddressIP() = default;

TLRGetAddressIP::~TLRGetAddressIP()
{
    if (_request)
        _request->clearDelegatesAndCancel();
}

std::string TLRGetAddressIP::getStrRequestURL()
{
    auto host = NSBundle::mainBundle()->setting(hostSetting);
    // A host setting that is missing or not text leaves just "/ip".
    return (host.is_string() ? host.get<std::string>() : std::string()) + "/ip";
}

void TLRGetAddressIP::sendRequestWithSuccess(std::function<void()> success, std::function<void()> failedBlock)
{
    // Detaches an earlier request before its blocks are overwritten, so its late reply cannot run
    // the new blocks.
    if (_request)
        _request->clearDelegatesAndCancel();
    _success = std::move(success);
    _failed = std::move(failedBlock);
    _delegate = std::make_shared<Delegate>(self<TLRGetAddressIP>());
    _request = HTTPRequest::requestWithURL(getStrRequestURL());
    _request->timeOutSeconds = timeOutSeconds;
    _request->delegate = _delegate;
    _request->startAsynchronous();
}

void TLRGetAddressIP::cancelRequest()
{
    if (_request)
        _request->clearDelegatesAndCancel();
    _request = nullptr;
}

void TLRGetAddressIP::finished(HTTPRequest& request)
{
    // The block may release the last outside reference to this object, so one is held until the
    // method returns.
    auto protectedSelf = self<TLRGetAddressIP>();
    responseData = request.responseData();
    _statusCode = request.responseStatusCode();
    // Runs before the success block, so the block already reads the new address.
    handleReqSuccResult();
    callHeld(_success);
}

void TLRGetAddressIP::failed()
{
    auto protectedSelf = self<TLRGetAddressIP>();
    callHeld(_failed);
}

void TLRGetAddressIP::handleReqSuccResult()
{
    // An error page or a proxy's notice is no address: the device's own address stays.
    if (_statusCode / 100 != 2 || !Encoding::isValidUtf8(responseData))
        return;
    std::string text = responseData;
    // inet_pton accepts no trailing characters, so a line feed after the address would make it
    // fail.
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    if (isIPAddress(text))
        TLBaseAppInfo::shared()->setStrIP(text);
}

bool TLRGetAddressIP::isIPAddress(const std::string& text)
{
    // 16 bytes hold an IPv6 address, the longer of the two forms; the converted bytes themselves
    // are not used.
    unsigned char buffer[16];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}
