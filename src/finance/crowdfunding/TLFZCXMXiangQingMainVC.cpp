/*
 * Shows one crowdfunding project: the controller requests it by package number and passes the
 * model to the content view. That view fills the header, measures it and gives the remaining
 * height to the web view, so the header must be filled first. A tap on the sponsor block travels
 * back through two weak delegates, from header to content view to controller, which pushes the
 * sponsor page. The outer scroll view and the web page's own scroll view report to the same
 * delegate method, which passes scrolling between them by switching their scrollEnabled flags. The
 * progress indicator hangs on the app window, so leaving the screen has to hide it explicitly.
 */
#include "src/finance/crowdfunding/TLFZCXMXiangQingMainVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCSponsorInfMainVC.h"
#include "src/finance/crowdfunding/TLZCXMXQInfoRequest.h"
#include "src/finance/crowdfunding/TLZCXQInfoModel.h"
#include "src/finance/crowdfunding/TLZCXiangQingMainVC.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLCZCXMXiangQingTopView)
TULO_REGISTER_CLASS(TLCZCXMXiangQingView)
TULO_REGISTER_CLASS(TLFZCXMXiangQingMainVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo))

namespace {

// Labels start with an empty frame and no text; setZCXMXiangQingTopViewContent gives them both
// once a model is there.
Ref<TLBLabel> describedLabel(UIView& parent, const Ref<UIFont>& font, const Ref<UIColor>& color)
{
    auto label = TLBLabel::getWithFrame(CGRectZero, "", color, font);
    parent.addSubview(label);
    return label;
}

// A count label sized to its text at the point.
void placeCount(const Ref<TLBLabel>& label, const std::string& text, double x, double y)
{
    label->setText(text);
    // Measured with the label's own font in a box 10000 wide, so the text stays on one line and
    // the frame's right edge is where the text ends. The next count is placed from that edge.
    auto size = TLBExtension::tlSizeWithFont(text, label->font(), CGSize { 10000, 100 }, 0);
    label->setFrame(CGRect { x, y, size.width, size.height });
}

}

// MARK: - Header

void TLCZCXMXiangQingTopView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    labXQName = describedLabel(*this, UIFont::boldSystemFontOfSize(18), ControlStyle::rgbColor(51, 51, 51));
    // Zero lifts the line limit, so the frame height worked out with the content decides how much
    // of the name shows.
    labXQName->numberOfLines = 0;
    labXQDesc = describedLabel(*this, UIFont::systemFontOfSize(12), ControlStyle::rgbColor(239, 48, 48));
    imgvLine = TLBImageView::getWithFrame(CGRectZero);
    if (auto divider = UIImage::imageNamed("divider"))
        imgvLine->setImage(divider->resizableImageWithCapInsets(UIEdgeInsets { 1, 2, 0, 2 }));
    imgvLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    addSubview(imgvLine);
    imgvUserHeader = TLBImageView::getTypeI30WithFrame(CGRectZero);
    // Half of the 50 point side set with the content, which makes the avatar a circle; change the
    // two together.
    imgvUserHeader->layer()->cornerRadius = 25;
    addSubview(imgvUserHeader);
    labUserName = describedLabel(*this, UIFont::systemFontOfSize(14), ControlStyle::rgbColor(51, 51, 51));
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    labFaQi = describedLabel(*this, UIFont::systemFontOfSize(12), grey);
    labZhiChi = describedLabel(*this, UIFont::systemFontOfSize(12), grey);
    labGuanZhu = describedLabel(*this, UIFont::systemFontOfSize(12), grey);
    // Added last, so it lies over the avatar, name and counts and takes their taps, while the
    // clear background keeps them visible.
    btnFaQi = TLBButton::getWithFrame(
        CGRectZero, TLBControlAction { self<TLCZCXMXiangQingTopView>(), &TLCZCXMXiangQingTopView::btnFaQiClick });
    btnFaQi->setBackgroundColor(UIColor::clearColor());
    // The button has no title, so this gives screen readers something to say.
    btnFaQi->accessibilityLabel = "发起人";
    addSubview(btnFaQi);
}

// Lays the header out from top to bottom, each frame starting from the one above, so the order of
// the steps matters. A null model or company is replaced by an empty one, and the layout still
// runs with blank texts.
void TLCZCXMXiangQingTopView::setZCXMXiangQingTopViewContent(const Ref<TLZCXMXQInfoModel>& model)
{
    auto project = model ? model : std::make_shared<TLZCXMXQInfoModel>();
    auto company = project->companyInfo ? project->companyInfo : std::make_shared<TLZCXQCompanyInfo>();
    auto width = financeScreenWidth();
    // Only the measured height is taken from the result; a missing entry counts as 0. The label
    // itself gets the full name.
    auto trunk = TLBUITools::getTrunkStringForMore(project->packageSnm, "", width - 30, 18, 2);
    auto nameHeight = JsonDescription::floatValue(trunk.value("height", Json("0")));
    labXQName->setText(project->packageSnm);
    labXQName->setFrame(CGRect { 15, 20, width - 30, nameHeight });
    labXQDesc->setText(project->beginTm + "-" + project->expireTm);
    labXQDesc->setFrame(CGRect { 15, CGRectGetMaxY(labXQName->frame()) + 10, width - 30, 20 });
    // Starts 15 points in and is 15 narrower than the screen, so it runs right up to the screen's
    // edge.
    imgvLine->setFrame(
        CGRect { 15, CGRectGetMaxY(labXQDesc->frame()) + 19, width - 15, TLBUITools::scaleAdaptWidth(0.5) });
    imgvUserHeader->setFrame(CGRect { 15, CGRectGetMaxY(imgvLine->frame()) + 15, 50, 50 });
    imgvUserHeader->setImageURL(company->companyImgPath);
    auto nameX = CGRectGetMaxX(imgvUserHeader->frame()) + 10;
    labUserName->setText(company->companyNm);
    labUserName->setFrame(CGRect { nameX, imgvUserHeader->frame().origin.y + 3, width - nameX, 16 });
    // With the avatar's top at y, the name covers y + 3 to y + 19 and the counts start at y + 34,
    // still beside the 50 point avatar.
    auto countsY = CGRectGetMaxY(labUserName->frame()) + 15;
    placeCount(labFaQi, "发起 " + company->supplierCount, nameX, countsY);
    placeCount(labZhiChi, "支持 " + project->supportCount, CGRectGetMaxX(labFaQi->frame()) + 25, countsY);
    placeCount(labGuanZhu, "关注 " + project->attentionCount, CGRectGetMaxX(labZhiChi->frame()) + 25, countsY);
    // Covers the sponsor block from the divider down. getViewHight reads the frame of labGuanZhu,
    // so this has to come after the counts are placed.
    btnFaQi->setFrame(CGRect { 0, CGRectGetMaxY(imgvLine->frame()), imgvLine->frame().size.width,
        getViewHight() - CGRectGetMaxY(imgvLine->frame()) });
}

// Follows the last count placed, so it is meaningful only after the content is set; before that
// the empty frame gives just 10.
double TLCZCXMXiangQingTopView::getViewHight() const { return CGRectGetMaxY(labGuanZhu->frame()) + 10; }

// The bottom of the divider. Scrolled by this much, the outer view has the sponsor block at its
// very top, which is where scrollViewDidScroll parks it.
double TLCZCXMXiangQingTopView::getTitleHight() const { return CGRectGetMaxY(imgvLine->frame()); }

void TLCZCXMXiangQingTopView::btnFaQiClick(UIControl& sender)
{
    if (auto listener = delegate.lock())
        listener->tldReClickFaQiBtn(sender);
}

// MARK: - Content

void TLCZCXMXiangQingView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    scrvXiangQing = TLBScrollView::getWithFrame(CGRect { 0, 0, frame.size.width, frame.size.height }, nullptr);
    scrvXiangQing->setDelegate(self<TLCZCXMXiangQingView>());
    scrvXiangQing->setBackgroundColor(UIColor::whiteColor());
    // Ten points taller than the view, so the ordinary scroll range is 10, the same limit
    // scrollViewDidScroll tests before it hands scrolling to the web page.
    scrvXiangQing->setContentSize(CGSize { financeScreenWidth(), frame.size.height + 10 });
    addSubview(scrvXiangQing);
    viewTop = std::make_shared<TLCZCXMXiangQingTopView>();
    viewTop->initWithFrame(CGRectZero);
    viewTop->delegate = self<TLCZCXMXiangQingView>();
    scrvXiangQing->addSubview(viewTop);
    webvDetail = std::make_shared<TLBWebView>();
    webvDetail->initWithFrame(CGRectZero);
    webvDetail->setDelegate(self<TLCZCXMXiangQingView>());
    // Both scroll views report to this object, which is why scrollViewDidScroll compares addresses
    // to tell them apart.
    webvDetail->scrollView()->setDelegate(self<TLCZCXMXiangQingView>());
    // The page starts with its own scrolling off, so a first drag moves the outer view and the
    // header with it.
    webvDetail->scrollView()->scrollEnabled = false;
    webvDetail->opaque = false;
    scrvXiangQing->addSubview(webvDetail);
    isAnimation = false;
}

// The header is filled before it is measured, because its height depends on the texts. With a view
// 600 high and a header of 180, the page gets y 180 and height 420.
void TLCZCXMXiangQingView::setZCXMXiangQingContent(const Ref<TLZCXMXQInfoModel>& model)
{
    viewTop->setZCXMXiangQingTopViewContent(model);
    auto width = frame().size.width;
    auto headerHeight = viewTop->getViewHight();
    viewTop->setFrame(CGRect { 0, 0, width, headerHeight });
    // Kept so that scrollViewDidScroll can put the page back to this exact frame after it has been
    // enlarged.
    rectOriginalWeb = CGRect { 0, headerHeight, financeScreenWidth(), frame().size.height - headerHeight };
    webvDetail->setFrame(rectOriginalWeb);
    wapLoadViewWithUrlString(model ? model->packageWapUrl : std::string());
}

void TLCZCXMXiangQingView::wapLoadViewWithUrlString(const std::string& address)
{
    // Only a web page: any other scheme (a file, a script, an app's own) is not the service's description.
    auto lower = Text::lowercase(address);
    // The lowercase copy serves only this test; the request below uses the address as given, since
    // paths can be case sensitive.
    if (!Text::hasPrefix(lower, "http://") && !Text::hasPrefix(lower, "https://")) {
        // A refused address also clears the previous description, which would otherwise stay under
        // the new header.
        webvDetail->loadHTMLString(" ", "");
        return;
    }
    NSURLRequest request;
    request.URL = address;
    request.timeoutInterval = 10;
    // A cached copy is used whatever its age, and the network is asked only when there is none.
    request.cachePolicy = NSURLRequestCachePolicy::ReturnCacheDataElseLoad;
    webvDetail->loadRequest(request);
}

// Creates the indicator on first use and then reuses it, so the text and mask arguments take
// effect only on the call that creates it.
void TLCZCXMXiangQingView::showHUD(bool show, bool isNotMask, const std::string& labelText)
{
    auto application = UIApplication::sharedApplication();
    auto windows = application->windows();
    if (!HUD) {
        // Without a window there is nothing to attach to; HUD stays null and a later call tries
        // again.
        if (windows.empty())
            return;
        HUD = std::make_shared<MBProgressHUD>();
        HUD->initWithWindow(windows.front());
        HUD->setLabelText(labelText);
        HUD->setIsNotMask(isNotMask);
    }
    // An indicator that has lost its superview is attached again before it is shown.
    if (!HUD->superview() && !windows.empty()) {
        windows.front()->addSubview(HUD);
        // An indicator left showing over the app when its screen goes would cover every tab.
        ScreenCover::removesWith(self(), HUD);
    }
    if (show) {
        application->networkActivityIndicatorVisible = true;
        HUD->show(true);
    } else {
        application->networkActivityIndicatorVisible = false;
        HUD->hide(true);
        HUD->setIsNotMask(false);
    }
}

void TLCZCXMXiangQingView::hiddenHDU()
{
    // Without this check, showHUD would create an indicator merely to hide it.
    if (HUD)
        showHUD(false, false, "");
}

void TLCZCXMXiangQingView::tldReClickFaQiBtn(UIControl& sender)
{
    if (auto listener = delegate.lock())
        listener->tldReGoSponsorVC(sender);
}

void TLCZCXMXiangQingView::webViewDidStartLoad(UIWebView&) { showHUD(true, false, ""); }

void TLCZCXMXiangQingView::webViewDidFinishLoad(UIWebView& webView)
{
    // Turns off text selection in the page, and so has to be run after each load, when the
    // document exists.
    webView.stringByEvaluatingJavaScriptFromString("document.documentElement.style.webkitUserSelect='none';");
    hiddenHDU();
    // The page may scroll only while the outer view may not. A load that ends after the hand-over
    // therefore leaves the page scrollable.
    webView.scrollView()->scrollEnabled = !scrvXiangQing->scrollEnabled;
}

void TLCZCXMXiangQingView::webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error)
{
    // Hidden before the cancelled check, so that an abandoned load does not leave the indicator
    // up.
    hiddenHDU();
    webView.scrollView()->scrollEnabled = true;
    // A cancelled load is not a failure to report, so no message replaces the page.
    if (error.code == UIWebViewError::cancelled)
        return;
    // The description that did not come says so where it would be, with a link that asks for it again.
    std::string again;
    // The address goes into a quoted HTML attribute, so the characters that could end or alter it
    // are escaped: "?a=1&b=2" becomes "?a=1&amp;b=2", which the page reads back as the original.
    // Working character by character keeps the added ampersands from being escaped again.
    for (char character : error.failingURL) {
        if (character == '&')
            again += "&amp;";
        else if (character == '"')
            again += "&quot;";
        else if (character == '<')
            again += "&lt;";
        else if (character == '>')
            again += "&gt;";
        else
            again += character;
    }
    auto page = std::string("<html><body><p>") + RequestFailure::networkMessage + "</p>";
    // Escaping leaves the scheme untouched, so the test still works here. With another scheme, or
    // no address, the message appears without a link.
    if (again.starts_with("http://") || again.starts_with("https://"))
        page += "<p><a href=\"" + again + "\">重新加载</a></p>";
    webView.loadHTMLString(page + "</body></html>", "");
}

void TLCZCXMXiangQingView::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto title = viewTop->getTitleHight();
    // The animation blocks hold the view weakly, so a running animation does not keep a closed
    // screen alive.
    WeakRef<TLCZCXMXiangQingView> weakSelf = self<TLCZCXMXiangQingView>();
    if (&scrollView == scrvXiangQing.get()) {
        auto offset = scrollView.contentOffset().y;
        // With a title height of 120, an offset of 8 is ignored, 11 hands over and 120 is ignored
        // again. Since the animation sets the offset to exactly the title height, its own scroll
        // callback does not start another one.
        if (offset <= 10 || offset >= title)
            return;
        scrvXiangQing->scrollEnabled = false;
        webvDetail->scrollView()->scrollEnabled = true;
        // Each run adds the title height to the page, so overlapping runs would enlarge it more
        // than once.
        if (isAnimation)
            return;
        isAnimation = true;
        UIView::animateWithDuration(
            handOffSeconds,
            [weakSelf, title] {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                strongSelf->scrvXiangQing->setContentOffset(CGPoint { 0, title });
                auto web = strongSelf->webvDetail->frame();
                // The outer view moves up by the title height; growing the page by the same amount
                // keeps its bottom edge at the bottom of the view.
                web.size.height += title;
                strongSelf->webvDetail->setFrame(web);
            },
            [weakSelf](bool) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->isAnimation = false;
            });
        return;
    }
    // A negative offset means the page was pulled down past its top, which returns scrolling to
    // the outer view.
    if (&scrollView == webvDetail->scrollView().get() && scrollView.contentOffset().y < 0) {
        scrvXiangQing->scrollEnabled = true;
        UIView::animateWithDuration(handOffSeconds, [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->scrvXiangQing->setContentOffset(CGPoint { 0, 0 });
            // Restores the saved frame instead of subtracting the title height, so repeated pulls
            // end in the same place.
            strongSelf->webvDetail->setFrame(strongSelf->rectOriginalWeb);
        });
        webvDetail->scrollView()->scrollEnabled = false;
    }
}

// MARK: - Screen

TLFZCXMXiangQingMainVC::~TLFZCXMXiangQingMainVC()
{
    if (reqZCXMXQInfo)
        reqZCXMXQInfo->cancelRequest();
    // The indicator belongs to the window, not to this screen's views, and would not disappear
    // with them.
    if (viewXiangQing)
        viewXiangQing->hiddenHDU();
}

void TLFZCXMXiangQingMainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("项目详情");
    auto target = self<TLFZCXMXiangQingMainVC>();
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { target, &TLFZCXMXiangQingMainVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("nav_btn_share")),
        TLBControlAction { target, &TLFZCXMXiangQingMainVC::btnShareClick });
    viewXiangQing = std::make_shared<TLCZCXMXiangQingView>();
    // The content starts 64 points down and is shorter by the same 64, so it ends at the bottom of
    // the screen.
    viewXiangQing->initWithFrame(CGRect { 0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 });
    viewXiangQing->delegate = std::static_pointer_cast<TLDZCXMXiangQingViewDelegete>(target);
    view()->addSubview(viewXiangQing);
    // Comes last because the reply fills viewXiangQing. strPackageNo has to be set before the view
    // loads.
    req_ZCxmxqInfo_URL();
}

void TLFZCXMXiangQingMainVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Repeated at each appearance, so it also applies on return from the sponsor page.
    TLBUITools::showBottomView(false);
}

void TLFZCXMXiangQingMainVC::req_ZCxmxqInfo_URL()
{
    // An earlier request is dropped first, which lets this method be run again as a retry.
    if (reqZCXMXQInfo) {
        reqZCXMXQInfo->cancelRequest();
        reqZCXMXQInfo = nullptr;
    }
    auto request = std::make_shared<TLZCXMXQInfoRequest>();
    request->setReqMode(1);
    request->strPackageNo = strPackageNo;
    reqZCXMXQInfo = request;
    // Both handlers ask this for the screen when the reply arrives and do nothing if it yields
    // null.
    auto current = financeWhileCurrent(self<TLFZCXMXiangQingMainVC>(), &TLFZCXMXiangQingMainVC::reqZCXMXQInfo, request);
    request->reqSuccess(
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            screen->hiddenWarningView();
            // Kept on the screen because sharing and the sponsor page read it later.
            screen->modelZCXMXQInfo = screen->reqZCXMXQInfo->modelZCXMXQInfo;
            TLZCMaiMa::ZCXMXiangQingMaiMa(
                Json(screen->modelZCXMXQInfo ? screen->modelZCXMXQInfo->packageSnm : std::string()),
                Json(screen->prop27));
            screen->viewXiangQing->setZCXMXiangQingContent(screen->modelZCXMXQInfo);
        },
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            financeShowNoNet(screen, &TLFZCXMXiangQingMainVC::req_ZCxmxqInfo_URL);
        },
        [](TLBaseDataRequest&) {});
}

void TLFZCXMXiangQingMainVC::btnClickBack(UIControl&)
{
    if (reqZCXMXQInfo)
        reqZCXMXQInfo->cancelRequest();
    viewXiangQing->hiddenHDU();
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

Json TLFZCXMXiangQingMainVC::shareBody() const
{
    // Until a project has loaded, the name and address passed on are empty.
    return TLZCXiangQingMainVC::shareBodyFor(modelZCXMXQInfo ? modelZCXMXQInfo->packageSnm : std::string(),
        modelZCXMXQInfo ? modelZCXMXQInfo->packageWapUrl : std::string());
}

void TLFZCXMXiangQingMainVC::btnShareClick(UIControl&)
{
    // Built anew for each tap, so it carries the current project, and held in a member so that it
    // outlives this call.
    shareHelper = std::make_shared<TLShareHelper>();
    shareHelper->initWithRootVC(self<UIViewController>(), shareBody());
    shareHelper->show();
}

void TLFZCXMXiangQingMainVC::tldReGoSponsorVC(UIControl&)
{
    auto sponsor = std::make_shared<TLFZCSponsorInfMainVC>();
    // Without a loaded project or company the number is empty, and the sponsor page is still
    // opened.
    sponsor->strCompanyNo
        = modelZCXMXQInfo && modelZCXMXQInfo->companyInfo ? modelZCXMXQInfo->companyInfo->companyNo : std::string();
    if (auto nav = navigationController())
        nav->pushViewController(sponsor, true);
}
