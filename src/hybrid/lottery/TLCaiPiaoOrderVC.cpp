#include "src/hybrid/lottery/TLCaiPiaoOrderVC.h"

#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/web/UIWebView.h"

TULO_REGISTER_CLASS(TLCaiPiaoOrderVC, TULO_PROPERTY(url))

void TLCaiPiaoOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    auto protectedSelf = self<TLCaiPiaoOrderVC>();
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(std::string(), LotteryPageSupport::action(protectedSelf, &TLCaiPiaoOrderVC::btnClickBack));
    if (url.empty())
        return;
    auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<UIWebView>();
    webView->initWithFrame(CGRect { { 0, 64 }, { 320, screen.height - 64 } });
    webView->setBackgroundColor(UIColor::whiteColor());
    webView->opaque = false;
    webView->loadHTMLString(url, "");
    view()->addSubview(webView);
}

void TLCaiPiaoOrderVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLCaiPiaoOrderVC::btnClickBack(UIControl*)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
