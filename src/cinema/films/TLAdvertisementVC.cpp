/*
 * Shows one advertisement by stacking image, name and HTML description in an outer scroll view.
 * viewDidLoad builds the views and sends the request; its answer fills the name, loads the
 * description into the web view and fetches the image. Image and description finish in either
 * order, so each lays out again from the current frames: layoutBelowHeader moves title and web
 * view under the image, and click gives the web view the height of its content. adItem must be set
 * before setContentForView runs.
 */
#include "src/cinema/films/TLAdvertisementVC.h"

#include "src/cinema/api/TLAdListModel.h"
#include "src/cinema/api/TLMovieAdListRequest.h"
#include "src/hybrid/web/TLWebViewProgressView.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLAdvertisementVC, TULO_PROPERTY(adId), TULO_PROPERTY(adItem))

namespace {

constexpr double adGap = 23;

CGSize adScreenSize() { return UIScreen::mainScreen()->bounds().size; }

}

TLAdvertisementVC::~TLAdvertisementVC()
{
    // Neither the pending fitting nor a running request should outlive the screen.
    if (_fitTimer)
        _fitTimer->invalidate();
    if (adDetailRequest)
        adDetailRequest->cancelRequest();
}

void TLAdvertisementVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    initNecessaryViews();
    initRequest();
}

void TLAdvertisementVC::initNecessaryViews()
{
    auto size = adScreenSize();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLAdvertisementVC>(), &TLAdvertisementVC::btnClickBack });
    viewProgress = std::make_shared<TLWebViewProgressView>();
    viewProgress->init();
    superNavBarView->addSubview(viewProgress);

    mainScllorView = std::make_shared<UIScrollView>();
    mainScllorView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
    mainScllorView->setBackgroundColor(UIColor::clearColor());
    mainScllorView->showsVerticalScrollIndicator = false;
    view()->addSubview(mainScllorView);

    headImageView = std::make_shared<UIImageView>();
    headImageView->initWithFrame(CGRectZero);
    headImageView->contentMode = UIViewContentMode::ScaleAspectFill;
    headImageView->setClipsToBounds(true);
    mainScllorView->addSubview(headImageView);

    titleLabel = std::make_shared<UILabel>();
    // The image is still 0 high, so the title starts at 23 and ends at 43, and the web view starts
    // at 66. layoutBelowHeader keeps the same gaps once the image has its height.
    titleLabel->initWithFrame(CGRectMake(0, CGRectGetMaxY(headImageView->frame()) + adGap, size.width, 20));
    titleLabel->setFont(UIFont::boldSystemFontOfSize(16));
    titleLabel->setTextColor(UIColor::blackColor());
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    mainScllorView->addSubview(titleLabel);

    double webTop = CGRectGetMaxY(titleLabel->frame()) + adGap;
    webView_ = std::make_shared<UIWebView>();
    webView_->initWithFrame(CGRectMake(0, webTop, size.width, mainScllorView->frame().size.height - webTop));
    webView_->scalesPageToFit = false;
    // The outer scroll view does all the scrolling. The web view therefore has to be as tall as
    // its content, or the end of the description would be cut off.
    webView_->scrollView()->scrollEnabled = false;
    webView_->scrollView()->bounces = false;
    webView_->dataDetectorTypes = 0;
    // Touches fall through to the outer scroll view, so a drag that starts on the description
    // scrolls the whole page.
    webView_->userInteractionEnabled = false;
    webView_->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<TLAdvertisementVC>()));
    mainScllorView->addSubview(webView_);
}

void TLAdvertisementVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLAdvertisementVC::initRequest()
{
    // Also reached from noNetReflash, so an earlier request may still be running; it is cancelled
    // and replaced by a new object.
    if (adDetailRequest)
        adDetailRequest->cancelRequest();
    adDetailRequest = std::make_shared<TLMovieAdDetailRequest>();
    adDetailRequest->setNetHUDShowView(view());
    adDetailRequest->adID = adId;
    adDetailRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLAdvertisementVC>()));
}

void TLAdvertisementVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    // An answer from a request that has since been replaced is dropped here.
    if (&request != adDetailRequest.get())
        return;
    auto protectedSelf = self<TLAdvertisementVC>();
    hiddenNoNetView();
    auto model = std::make_shared<TLAdDetailModel>();
    model->initWithJSON(result);
    adItem = model->adItem;
    // An answer without an advertisement shows the notice below the 64-point bar and stops, since
    // setContentForView reads adItem unchecked.
    if (!adItem) {
        auto size = adScreenSize();
        showEmptyViewForText("我们的同事太懒了，什么都没有留下！！", CGRectMake(0, 64, size.width, size.height - 64));
        return;
    }
    hiddenEmptyView();
    setContentForView();
}

// Whatever is already on screen stays; just the reload flag is reset.
void TLAdvertisementVC::requestFail(const Json&, TLFMovieBaseReq&) { reLoadButtonClicked = false; }

void TLAdvertisementVC::setContentForView()
{
    superNavBarView->setIdNavTitle(adItem->adName);
    titleLabel->setText(adItem->adName);
    auto frame = webView_->frame();
    webView_->setFrame(
        CGRectMake(frame.origin.x, CGRectGetMaxY(titleLabel->frame()) + adGap, frame.size.width, frame.size.height));
    // Must be set before loadHTMLString, because webViewShouldStartLoadWithRequest refuses a load
    // that finds the flag down.
    _loadsDescription = true;
    webView_->loadHTMLString(adItem->adDescription, std::string());
    downLoadImageView();
}

void TLAdvertisementVC::downLoadImageView()
{
    auto& downloader = WebImageDownloader::shared();
    // A cached image is laid out at once, without a download.
    if (auto cached = downloader.cachedImageForURL(adItem->adLargeImage)) {
        didFinishWithImage(cached);
        return;
    }
    WeakRef<TLAdvertisementVC> weakSelf = self<TLAdvertisementVC>();
    downloader.downloadImageWithURL(adItem->adLargeImage, ImageLoadOptionNone,
        [weakSelf](const Ref<UIImage>& image, const std::optional<Error>&, ImageCacheType, bool, const std::string&) {
            // The screen may be gone when the download ends. A failed download can arrive without
            // an image, which didFinishWithImage accepts.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->didFinishWithImage(image);
        });
}

void TLAdvertisementVC::didFinishWithImage(const Ref<UIImage>& image)
{
    // The image fills the screen's width and keeps its proportions: 640 × 400 on a screen 320 wide
    // becomes 200 high.
    double width = adScreenSize().width;
    // An image without width (or none) has no height to give: the header stays 0 high.
    double height = image && image->size().width > 0 ? width * image->size().height / image->size().width : 0;
    headImageView->setImage(height > 0 ? image : nullptr);
    headImageView->setFrame(CGRectMake(0, 0, width, height));
    layoutBelowHeader();
}

void TLAdvertisementVC::layoutBelowHeader()
{
    // With an image 200 high the title moves to 223 and the web view to 266. Heights are left
    // alone, so a web view already fitted by click stays fitted when the image arrives later.
    auto titleFrame = titleLabel->frame();
    titleFrame.origin.y = CGRectGetMaxY(headImageView->frame()) + adGap;
    titleLabel->setFrame(titleFrame);
    auto webFrame = webView_->frame();
    webFrame.origin.y = CGRectGetMaxY(titleFrame) + adGap;
    webView_->setFrame(webFrame);
    // The scrollable area ends at the web view's bottom edge, so it has to be set again after each
    // move.
    mainScllorView->setContentSize(CGSizeMake(mainScllorView->frame().size.width, CGRectGetMaxY(webFrame)));
}

bool TLAdvertisementVC::webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType)
{
    // Only the description given as a string is shown; links and page moves lead nowhere.
    bool isDescription = _loadsDescription;
    // The flag is good for one load: the first request after loadHTMLString uses it up, and later
    // ones are refused until setContentForView raises it again.
    _loadsDescription = false;
    return isDescription;
}

void TLAdvertisementVC::webViewDidStartLoad(UIWebView&) { viewProgress->pWebViewDidStartLoad(); }

void TLAdvertisementVC::webViewDidFinishLoad(UIWebView&)
{
    viewProgress->pWebViewDidFinishLoad();
    // A further finish replaces the pending timer, so one fitting runs, fitDelay after the last
    // finish.
    if (_fitTimer)
        _fitTimer->invalidate();
    WeakRef<TLAdvertisementVC> weakSelf = self<TLAdvertisementVC>();
    _fitTimer = NSTimer::scheduledTimerWithTimeInterval(fitDelay, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->click();
    });
}

void TLAdvertisementVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&)
{
    viewProgress->pWebViewDidFailLoadWithError();
}

void TLAdvertisementVC::click()
{
    auto frame = webView_->frame();
    // A web view reports a content height no smaller than its own frame. Without shrinking it
    // first, a description 300 high in a frame of 438 would measure 438 and leave a blank strip
    // below.
    frame.size.height = 1;
    webView_->setFrame(frame);
    auto fitting = webView_->scrollView()->contentSize();
    frame.size.height = fitting.height;
    webView_->setFrame(frame);
    webView_->scrollView()->setContentSize(CGSizeMake(frame.size.width, fitting.height));
    // The web view's top is unchanged: at 266 with 300 points of content, the page ends at 566.
    mainScllorView->setContentSize(CGSizeMake(mainScllorView->frame().size.width, CGRectGetMaxY(frame)));
}
