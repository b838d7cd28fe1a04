#include "src/checkout/subsidy/TLFJieNengBuTieXuZhiVC.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/UIWebView.h"

TULO_REGISTER_CLASS(TLFJieNengBuTieXuZhiVC)

TLFJieNengBuTieXuZhiVC::TLFJieNengBuTieXuZhiVC() = default;

TLFJieNengBuTieXuZhiVC::~TLFJieNengBuTieXuZhiVC()
{
    if (webvXuZhi_)
        webvXuZhi_->stopLoading();
}

std::string TLFJieNengBuTieXuZhiVC::noticeURL() { return TLComUtilReqURL::wapDefaultUrl() + "/allowance_notice.html"; }

void TLFJieNengBuTieXuZhiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("节能补贴须知");
    createNavLeftBtnWithItem(std::string(), { self<TLFJieNengBuTieXuZhiVC>(), &TLFJieNengBuTieXuZhiVC::btnClickBack });
    createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_close_wap"),
        { self<TLFJieNengBuTieXuZhiVC>(), &TLFJieNengBuTieXuZhiVC::btnClickBack });
    auto& device = DeviceProfile::shared();
    webvXuZhi_ = std::make_shared<UIWebView>();
    webvXuZhi_->initWithFrame(CGRectMake(0, 64, device.screenWidth, device.screenHeight - 64));
    webvXuZhi_->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    webvXuZhi_->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<TLFJieNengBuTieXuZhiVC>()));
    view()->addSubview(webvXuZhi_);
    loadNotice();
}

void TLFJieNengBuTieXuZhiVC::loadNotice()
{
    NSURLRequest request;
    request.URL = noticeURL();
    webvXuZhi_->loadRequest(request);
}

void TLFJieNengBuTieXuZhiVC::webViewDidFinishLoad(UIWebView&) { hiddenWarningView(); }

void TLFJieNengBuTieXuZhiVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    if (error.code == UIWebViewError::cancelled)
        return;
    // The rules never came: the network view with 重新加载 rather than an empty page under the title.
    showNoNetOnSelfWithRrefresh(reloadWhileAlive(self<TLFJieNengBuTieXuZhiVC>(), &TLFJieNengBuTieXuZhiVC::loadNotice));
}

void TLFJieNengBuTieXuZhiVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJieNengBuTieXuZhiVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLFJieNengBuTieXuZhiVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
