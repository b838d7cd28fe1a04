#include "src/account/registration/TLRegistProtocolViewController.h"

#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/UIWebView.h"

TULO_REGISTER_CLASS(TLRegistProtocolViewController,
    TULO_METHOD("setStrTitle:", [](TLRegistProtocolViewController& self, const Values& arguments) {
        auto* text = arguments.empty() ? nullptr : arguments[0].json();
        if (text && text->is_string())
            self.strTitle = text->get<std::string>();
        return Value();
    }))

void TLRegistProtocolViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    if (strTitle.empty())
        strTitle = "注册协议";
    createNavBarViewWithTitle(strTitle);
    createNavLeftBtnWithItem(
        std::string(), { self<TLRegistProtocolViewController>(), &TLRegistProtocolViewController::btnClickBack });
    TLRegisterSupport::styleFlowNavigationBar(*this);
    auto& device = DeviceProfile::shared();
    webView = TLRegisterSupport::makeWebView();
    webView->initWithFrame(CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 });
    webView->setBackgroundColor(UIColor::whiteColor());
    // A missing or unreadable text leaves the page empty.
    auto path = NSBundle::mainBundle()->pathForResource("agree", "txt");
    auto text = path.empty() ? std::nullopt : FileIO::readFile(path);
    if (text)
        webView->loadHTMLString(*text, std::string());
    view()->addSubview(webView);
}

void TLRegistProtocolViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, false);
    TLBUITools::showBottomView(false);
}

void TLRegistProtocolViewController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

void TLRegistProtocolViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
