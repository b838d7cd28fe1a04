#pragma once

#include "src/cinema/core/TLBaseMovieVC.h"

#include "platform/kits/CLLocationManager.h"
#include "platform/web/UIWebView.h"

#include <string>

// "影院线路": the map service's page of the driving route from the user to the cinema. A tap on the page goes back.
// Main thread.
class TLWebMapViewController : public TLBaseMovieVC, public UIWebViewDelegate {
    TULO_OBJECT(TLWebMapViewController, TLBaseMovieVC)
public:
    ~TLWebMapViewController() override;

    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    void click(UIGestureRecognizer& recognizer);

    // The route page's address on the map host: every name, address and city goes as one escaped query value, so
    // none can add fields; positions with six decimals.
    std::string routeURL() const;
    // A route page that did not come shows the network's view, whose 重新加载 asks for it again.
    void webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error) override;
    void loadRoute();

    CLLocationCoordinate2D starLocation;
    CLLocationCoordinate2D desLocation;
    std::string starAddress;
    std::string desAddress;
    std::string starCity;
    std::string desCity;
    Ref<UIView> contentView;
    Ref<UIWebView> webView;
};
