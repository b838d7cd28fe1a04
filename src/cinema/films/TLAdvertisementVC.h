#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"

#include "platform/web/UIWebView.h"

#include <string>

class NSTimer;
class TLAdListItem;
class TLMovieAdDetailRequest;
class TLWebViewProgressView;
class UIImage;
class UIImageView;
class UILabel;
class UIScrollView;

// One advertisement of the cinema service: its large image, its name and its HTML description, all in one scroll
// view. The description is shown as a string only: no navigation leaves it and no script bridge is attached.
// Main thread.
class TLAdvertisementVC : public TLBaseMovieVC, public TLFMovieRequestOwner, public UIWebViewDelegate {
    TULO_OBJECT(TLAdvertisementVC, TLBaseMovieVC)
public:
    // Seconds between the description's load and its fitting.
    static constexpr double fitDelay = 0.1;

    ~TLAdvertisementVC() override;

    void viewDidLoad() override;
    void noNetReflash() override { initRequest(); }
    void initRequest();
    void btnClickBack(UIControl& sender);

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    void setContentForView();
    void downLoadImageView();
    // Lays the header out for the image; an image without width leaves the header 0 high.
    void didFinishWithImage(const Ref<UIImage>& image);
    // Fits the web view to its content.
    void click();

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType type) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;

    std::string adId;
    Ref<TLAdListItem> adItem;
    Ref<TLWebViewProgressView> viewProgress;
    Ref<UIScrollView> mainScllorView;
    Ref<UIImageView> headImageView;
    Ref<UILabel> titleLabel;
    Ref<UIWebView> webView_;
    Ref<TLMovieAdDetailRequest> adDetailRequest;

private:
    void initNecessaryViews();
    void layoutBelowHeader();

    Ref<NSTimer> _fitTimer;
    bool _loadsDescription { false };
};
