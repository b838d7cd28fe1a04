/*
 * Puts a navigation bar on the hybrid page screen and gives its two buttons their actions. The
 * base class's viewDidLoad runs first and starts the package check; the bar is then made with its
 * share button hidden. Back tries the web view's history, then the owner's block, then the
 * navigation stack, and stops at the first that applies. Share hands dicShare to a helper class
 * looked up by name.
 */
#include "src/hybrid/container/TLFBybirdMainVC.h"

#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/UIWebView.h"

TULO_REGISTER_CLASS(TLFBybirdMainVC)

void TLFBybirdMainVC::viewDidLoad()
{
    TLFBybridBaseVC::viewDidLoad();
    createNavBarViewWithTitle(std::string());
    WeakRef<TLFBybirdMainVC> weakSelf = self<TLFBybirdMainVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(&sender);
    }));
    auto image = UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("nav_btn_share", "png"));
    createNavRightBtnWithItem(image ? SBNavItem(image) : SBNavItem(UIImage::imageNamed("nav_btn_share")),
        TLBControlAction([weakSelf](UIControl& sender) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->sharedBtn(&sender);
        }));
    // This has to follow the bar's creation, because shareButton() takes the button from the bar
    // and gives null without one.
    if (auto button = shareButton())
        button->setHidden(true);
}

Ref<UIView> TLFBybirdMainVC::shareButton() const { return superNavBarView ? superNavBarView->btnRight() : nullptr; }

void TLFBybirdMainVC::btnClickBack(UIControl*)
{
    // The block or the pop may drop the last outside reference to this screen, so one is held
    // until the method returns.
    auto protectedSelf = self<TLFBybirdMainVC>();
    if (auto webView = this->webView(); webView && webView->canGoBack()) {
        webView->goBack();
        return;
    }
    if (rtnBlock) {
        rtnBlock(protectedSelf);
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFBybirdMainVC::sharedBtn(UIControl*)
{
    auto helper = ClassRegistry::shared().create("TLShareHelper");
    if (!helper)
        return;
    auto protectedSelf = self<TLFBybirdMainVC>();
    helper->performSelector("initWithRootVC:bodyDict:", { Value(protectedSelf), Value(dicShare) });
    helper->performSelector("setIsCMS:", { true });
    // Keeps the helper alive after this method returns; the next tap replaces it with a new one.
    share = helper;
    helper->performSelector("show", {});
}
