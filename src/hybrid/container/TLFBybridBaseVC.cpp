/*
 * Opens a package page step by step: viewDidLoad sets the paths and the whitelist, a passed
 * configuration check starts the download, and a successful download calls loadIndexHtml. A step
 * that fails records itself in reqFailType, and the button of the warning view reads that field to
 * choose what to repeat. The request callbacks hold the screen weakly and do nothing once it is
 * gone. The owner must set plugId and startHtml before the view loads, because the paths are built
 * from them there.
 */
#include "src/hybrid/container/TLFBybridBaseVC.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSURLRequest.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/web/WebViewEngine.h"

namespace {

std::string hybridWarningText(const std::string& key)
{
    return NSBundle::mainBundle()->localizedStringForKey(key, "", "WarningView");
}

}

TULO_REGISTER_CLASS(TLFBybridBaseVC, TULO_PROPERTY(plugId), TULO_PROPERTY(startHtml), TULO_PROPERTY(reqFailType))

bool TLFBybridBaseVC::isSafePlugId(const std::string& plugId)
{
    // The character test below would accept all three: it is true for empty text, and dots are
    // allowed characters. As a path segment, "." names the folder itself and ".." its parent.
    if (plugId.empty() || plugId == "." || plugId == "..")
        return false;
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char may hold for bytes above 127. "shop-1.2" passes, while "a/b" fails on the slash.
    return std::all_of(plugId.begin(), plugId.end(),
        [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

bool TLFBybridBaseVC::isSafeStartHtml(const std::string& startHtml)
{
    // The path rules ignore the query and fragment, so "index.html?from=/../x" is judged as
    // "index.html". The test for "://" covers the whole text, so a full URL inside the query is
    // refused too.
    auto path = startHtml.substr(0, startHtml.find_first_of("?#"));
    if (startHtml.find("://") != std::string::npos || path.starts_with("/") || path.find('\\') != std::string::npos)
        return false;
    // Unescaping comes before the split so that "%2e%2e/a" is seen as "../a". A path that cannot
    // be unescaped is refused.
    auto unescaped = Text::percentUnescape(path);
    if (!unescaped)
        return false;
    // Whole components are compared, so "a..b/c.html" passes and "a/../c.html" does not.
    for (auto& component : Text::componentsSeparatedByString(*unescaped, "/")) {
        if (component == "..")
            return false;
    }
    return true;
}

void TLFBybridBaseVC::viewDidLoad()
{
    init();
    // The same 64 points are used as the top of the warning view in makeWarningView; change both
    // together.
    navBarHeight_ = 64;
    // A plugId of "T1" with an empty startHtml gives the folder "T1/src" and the page
    // "index.html".
    wwwFolderName = plugId + "/src";
    startPage = startHtml.empty() ? "index.html" : startHtml;
    indexHtmlPath = TLFGetwwwPath::getBoxChajianPath();
    whiteList = intallWhiteList();
    PLRViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::colorWithRed(0.9490196, 0.9490196, 0.9490196, 1));
    // A plug-in id or start page that would leave the package tree opens nothing.
    if (!isSafePlugId(plugId) || !isSafeStartHtml(startPage)) {
        showEmptyView();
        return;
    }
    sendConfigReq();
}

void TLFBybridBaseVC::viewWillAppear(bool animated)
{
    PLRViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

std::vector<std::string> TLFBybridBaseVC::intallWhiteList() const
{
    std::vector<std::string> list = TLBAppInfo::shared()->domainList;
    if (list.empty()) {
        // Until the service's signed list arrives, only the store's own hosts may talk to the plug-ins.
        auto domain = TLFHybridAppURL::getDomainOfEnvironment();
        // The patterns below add their own dot, so ".a.b" is cut to "a.b" and the wildcard form
        // ends in "*.a.b". An empty domain adds no host at all.
        if (domain.starts_with("."))
            domain = domain.substr(1);
        if (!domain.empty())
            list = { "http://*." + domain, "https://*." + domain, "http://" + domain, "https://" + domain };
    }
    // Added whichever way the list was filled, since the package's own pages are local files and
    // must reach the plug-ins. It goes into the local copy, so the shared domainList stays as it
    // was.
    list.push_back("file://");
    return list;
}

void TLFBybridBaseVC::sendConfigReq()
{
    auto manager = TLFHybridFileManager::defautHybridFileManager();
    WeakRef<TLFBybridBaseVC> weakSelf = self<TLFBybridBaseVC>();
    manager->reqCheckNetConfig(manager->clientFacts(), plugId, view(), [weakSelf](bool canGoOn) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (canGoOn) {
            strongSelf->sendCurrentPlugDownLoad();
            return;
        }
        strongSelf->reqFailType = ReqFailConfig;
        strongSelf->showNoNetView();
    });
}

void TLFBybridBaseVC::sendCurrentPlugDownLoad()
{
    WeakRef<TLFBybridBaseVC> weakSelf = self<TLFBybridBaseVC>();
    TLFHybridFileManager::defautHybridFileManager()->sendSinglePlugDownLoad(
        plugId, view(), [](const Ref<TLFFIleModel>&, bool, bool, double) {},
        [weakSelf](bool, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&) {
            // Loading the page and adding views belong on the main thread. The weak reference is
            // locked inside the queued block because the screen may go away before the block runs.
            DispatchQueue::main()->async([weakSelf, isSuccess] {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                if (isSuccess) {
                    strongSelf->loadIndexHtml();
                    strongSelf->judgeNetConnect();
                    return;
                }
                strongSelf->reqFailType = ReqFailDownload;
                strongSelf->showNoNetView();
            });
        });
}

Ref<TLCWarningView> TLFBybridBaseVC::makeWarningView(const std::optional<std::string>& title,
    const std::optional<std::string>& message, const std::vector<std::string>& buttons)
{
    auto size = view()->bounds().size;
    auto warningView = std::make_shared<TLCWarningView>();
    WeakRef<TLFBybridBaseVC> weakSelf = self<TLFBybridBaseVC>();
    // Without buttons the view gets an empty event, so there is nothing to retry. The step is read
    // from reqFailType when the button is tapped, not when the view is made.
    warningView->initWarningViewWithIcon(
        UIImage::imageNamed("warning_noResult"), title, message, view(),
        buttons.empty() ? TLCWarningView::ButtonEvent() : [weakSelf](long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            switch (strongSelf->reqFailType) {
            case ReqFailConfig:
                strongSelf->sendConfigReq();
                break;
            case ReqFailDownload:
                strongSelf->sendCurrentPlugDownLoad();
                break;
            // The page that failed need not be the start page, so its own URL is loaded again.
            // With no stored URL or no engine, the retry falls back to loadHtmlReq.
            case ReqFailMovedToPage:
                if (!strongSelf->failedPageURL.empty() && strongSelf->webViewEngine) {
                    NSURLRequest request;
                    request.URL = strongSelf->failedPageURL;
                    strongSelf->webViewEngine->loadRequest(request);
                } else {
                    strongSelf->loadHtmlReq();
                }
                break;
            default:
                strongSelf->loadHtmlReq();
                break;
            }
            strongSelf->reqFailType = ReqFailLoadPage;
        });
    if (!buttons.empty())
        warningView->setAryBtns(buttons);
    // Fills the screen below the bar: a view 667 points high gives a top of 64 and a height of
    // 603.
    warningView->setFrame(CGRectMake(0, 64, size.width, size.height - 64));
    view()->addSubview(warningView);
    return warningView;
}

void TLFBybridBaseVC::showNoNetView()
{
    WeakRef<TLFBybridBaseVC> weakSelf = self<TLFBybridBaseVC>();
    // The view is built in a queued block, so a caller on the main thread returns before it
    // appears.
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto warningView = strongSelf->makeWarningView(
            hybridWarningText("WarningLoadFail.Title"), std::nullopt, { hybridWarningText("WarningNoNet.Button") });
        warningView->setBackgroundColor(UIColor::whiteColor());
    });
}

// Passes no buttons, because repeating the step would meet the same bad id, bad start page or
// missing file.
void TLFBybridBaseVC::showEmptyView() { makeWarningView(std::nullopt, std::string("宝贝没找到 T_T"), {}); }

void TLFBybridBaseVC::notFoundHtml() { showEmptyView(); }

void TLFBybridBaseVC::pageDidNotCome(const std::string& URL)
{
    // The URL and the step are both stored before the view is shown, since its retry button needs
    // the two together.
    failedPageURL = URL;
    reqFailType = ReqFailMovedToPage;
    showNoNetView();
}

void TLFBybridBaseVC::showHUdView(bool show)
{
    // The indicator is found by its tag instead of being kept in a field, so repeated calls reuse
    // the one still in the view. The cast gives null when no view has the tag or when that view is
    // of another type; hiding then does nothing and showing makes a new one.
    auto hud = std::dynamic_pointer_cast<MBProgressHUD>(view()->viewWithTag(hudTag));
    if (!show) {
        if (hud)
            hud->hide(true);
        return;
    }
    if (!hud) {
        hud = std::make_shared<MBProgressHUD>();
        hud->initWithView(view());
        hud->tag = hudTag;
        hud->setLabelText("");
        view()->addSubview(hud);
    }
    hud->show(true);
}

void TLFBybridBaseVC::showTost(const std::string& text) { TLBUITools::showToastWithView(view(), text); }
