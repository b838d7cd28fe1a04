#pragma once

#include "src/checkout/overseas/TLShouQuanView.h"
#include "src/ui/base/SBViewController.h"

class SBRequest;

// The overseas purchase authorisation ("授权须知"), opened by the cart when the server says the user has not yet
// authorised overseas purchases: authorising records it on the server, moves the overseas cart to checkout again
// and opens the overseas fill order. Either failure closes the screen back onto the cart. Main thread.
class TLShouQuanVC : public SBViewController, public TLDShouQuanViewDelegate {
    TULO_OBJECT(TLShouQuanVC, SBViewController)
public:
    ~TLShouQuanVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void tldLabXZCheckDelegate() override;
    void tldBtnShouQuanCheckDelegate(TLBButton& button) override;
    // Authorises, then moves to checkout, then opens the fill order.
    void req_URL_ShouQuan();
    // The notice page for the environment the user default "environment" names ("" where none is published).
    static std::string noticeURL();

    WeakRef<UIViewController> fromViewController;
    Ref<TLShouQuanView> viewShouQuan;
    Ref<SBRequest> reqShouQuan;
    Ref<SBRequest> reqMove2Check;

private:
    void btnBackClick(UIControl& sender);
    void req_URL_Move2Check();
    void authorisationFailed();
};
