#pragma once

#include "src/hybrid/web/TLWebViewController.h"

#include <cstdint>
#include <memory>
#include <string>

class SBRequest;

// The store's web page that ends some payments: a group-buy order's success page, or the activity page a pay result
// names. The swipe-back gesture is off, and leaving the page (the back button at the first page, or the close
// button) opens the account-centre page `VcType` in place of going back to the cashier. Main thread.
class TLSYTPayActivityVC : public TLWebViewController {
    TULO_OBJECT(TLSYTPayActivityVC, TLWebViewController)
public:
    // Seconds a group-buy success address may take before the page gives up and leaves.
    static constexpr double successAddressWaitSeconds = 10;

    ~TLSYTPayActivityVC() override;

    static Ref<TLSYTPayActivityVC> cashierActivityVCWithUrl(
        const std::string& url, const std::string& title, std::int64_t closeVcType);
    // The address a success reply's "url" stands for: an http or https address as it is, any other with "https://"
    // in front. Nothing for an empty one.
    static std::string successPageURL(const std::string& replied);

    void viewDidLoad() override;
    // Asks for the order's group-buy success page and loads it, waiting in place (the main loop keeps turning)
    // until the reply, a failure, an expired login or the time limit; every ending without a usable address
    // leaves the page.
    void reqPinTuanSuccessPay(const std::string& orderNumber);

    // The account-centre page opened on leaving; 0 shows the account tab.
    std::int64_t VcType { 0 };

private:
    Ref<SBRequest> _requestSuccessAddress;
};
