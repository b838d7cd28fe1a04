/*
 * Sends the key in strKey to the server with a status that tells how far the login has come. The
 * owner must set strKey before the view loads, as viewDidLoad already sends the first report. Each
 * of the two answer buttons stores its status in intDimensionalStatus and then sends, in that
 * order, because the request is built from the field. A confirmed login ends with a toast and a
 * return to the root screen, a rejected one with a toast and one step back, while refusing leaves
 * at once.
 */
#include "src/ShareModule/scan/TLQRScan_LoginVC.h"

#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLQRScan_LoginVC)

namespace {

Ref<UIImageView> picture(const char* name, const CGRect& frame)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(UIColor::clearColor());
    view->setImage(UIImage::imageNamed(name));
    return view;
}

}

void TLQRScan_LoginVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLQRScan_LoginVC>();
    double width = ControlStyle::screenWidth();
    view()->setBackgroundColor(TLBExtension::tlColorWithHexString("#F2F2F2"));
    createNavBarViewWithTitle("扫码登录");
    createNavLeftBtnWithItem(SBNavItem(""), { protectedSelf, &TLQRScan_LoginVC::btnClickBack });

    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(CGRectMake(0, 64, width, 136));
    panel->setBackgroundColor(UIColor::whiteColor());
    // The left edge of the 52-point arrow, which stands in the centre; the two pictures keep 20
    // points from it. At width 320 it is 134: the phone spans 65 to 114, the arrow 134 to 186, and
    // the computer starts at 206. Rounding down keeps the outer pictures on whole points when the
    // width is odd.
    double middle = (width - 52) / 2;
    panel->addSubview(picture("iphone0318", CGRectMake(std::floor(middle - 69), 30, 49, 75)));
    panel->addSubview(picture("jiantou0318", CGRectMake(middle, 62, 52, 11)));
    panel->addSubview(picture("diannao0318", CGRectMake(std::floor(middle + 72), 32, 86, 72)));
    view()->addSubview(panel);

    auto user = TLFUserInfo::shared();
    auto line = "您即将使用 : " + (user ? user->loginName : std::string()) + " (用户ID)";
    auto account = TLBLabel::getWithFrame(CGRectMake(0, 250, width, 20), line,
        TLBExtension::tlColorWithHexString("#EF3030"), UIFont::systemFontOfSize(15));
    account->setTextAlignment(NSTextAlignment::Center);
    // The first 8 characters are the caption up to the space after the colon. They turn black, and
    // the login name and what follows keep the red given above.
    account->setTextColor(UIColor::blackColor(), UIFont::systemFontOfSize(15), NSRange { 0, 8 });
    view()->addSubview(account);
    double lineWidth = TextMetrics::sizeWithFont(line, UIFont::systemFontOfSize(15)).width;
    auto site = TLBLabel::getWithFrame(CGRectMake((width - lineWidth) / 2, 275, 200, 20), "登录电脑版途洛在线",
        UIColor::blackColor(), UIFont::systemFontOfSize(15));
    view()->addSubview(site);
    auto ask = TLBLabel::getWithFrame(CGRectMake(0, 320, width, 20), "请确认是否本人操作",
        TLBExtension::tlColorWithHexString("#666666"), UIFont::systemFontOfSize(13));
    ask->setTextAlignment(NSTextAlignment::Center);
    view()->addSubview(ask);
    view()->addSubview(TLBButton::getTypeB20WithFrame(CGRectMake((width - 154) / 2, 350, 154, 36),
        { protectedSelf, &TLQRScan_LoginVC::loginButtonClick }, "登录电脑版途洛"));
    view()->addSubview(TLBButton::getTypeB30WithFrame(
        CGRectMake((width - 154) / 2, 400, 154, 36), { protectedSelf, &TLQRScan_LoginVC::cancleButtonClick }, "取消"));

    // The status is still 0 here, so opening the screen reports the scan without waiting for a
    // tap.
    req_twoDimensionCodeLogin_URL(false);
}

void TLQRScan_LoginVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLQRScan_LoginVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLQRScan_LoginVC::loginButtonClick(UIControl&)
{
    intDimensionalStatus = 1;
    req_twoDimensionCodeLogin_URL(true);
}

// The screen goes back without waiting for the reply; neither callback does anything for status 2.
void TLQRScan_LoginVC::cancleButtonClick(UIControl& sender)
{
    intDimensionalStatus = 2;
    req_twoDimensionCodeLogin_URL(false);
    btnClickBack(sender);
}

void TLQRScan_LoginVC::req_twoDimensionCodeLogin_URL(bool showsLoading)
{
    req_TwoDimensionCodeLogin_URL(
        Json { { "key", strKey }, { "dimensionalStatu", intDimensionalStatus } }, showsLoading);
}

void TLQRScan_LoginVC::req_TwoDimensionCodeLogin_URL(const Json& params, bool showsLoading)
{
    // One request at a time: a quick tap on a button cancels the scan report if it is still under
    // way.
    if (reqTwoDimensionCodeLogin)
        reqTwoDimensionCodeLogin->cancelRequest();
    reqTwoDimensionCodeLogin = std::make_shared<SBRequest>();
    // Kept as sent, because the field may have changed by the time the reply arrives, and the
    // callbacks must judge the reply by its own request.
    int status = intDimensionalStatus;
    WeakRef<TLQRScan_LoginVC> weakSelf = self<TLQRScan_LoginVC>();
    // Leaves the screen after the pause that lets the toast be read. It holds only a weak
    // reference, so if the screen has gone in the meantime, nothing is popped.
    auto pauseThen = [weakSelf](bool toRoot) {
        DispatchQueue::main()->after(resultPauseSeconds, [weakSelf, toRoot] {
            auto strongSelf = weakSelf.lock();
            auto navigation = strongSelf ? strongSelf->navigationController() : nullptr;
            if (!navigation)
                return;
            // The single step back is taken only while this screen is on top; if the user has
            // already moved on, it would remove some other screen. The return to the root needs no
            // such test, as it ends at the same place from any depth.
            if (toRoot)
                navigation->popToRootViewControllerAnimated(true);
            else if (navigation->topViewController() == strongSelf)
                navigation->popViewControllerAnimated(true);
        });
    };
    reqTwoDimensionCodeLogin->reqWithViewParamsUrl(
        showsLoading ? view() : nullptr, params, ScanFlows::mobileURL("/profile/twoDimensionCodeLogin.jsp"),
        [weakSelf, status, pauseThen](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (status == 0) {
                strongSelf->intDimensionalStatus = 1;
            } else if (status == 1) {
                strongSelf->showToastWithMessage(std::string("恭喜您登录成功！"));
                pauseThen(true);
            }
        },
        [weakSelf, status, pauseThen](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            // Only a confirmation that the server answers with isSuccess "N" is reported and left.
            // After other failures the screen stays, and the button can be tapped again.
            if (!strongSelf || status != 1 || JsonField::textOrNumber(request.idHandleredResult, "isSuccess") != "N")
                return;
            strongSelf->showToastWithMessage(std::string("登陆失败，请重试"));
            pauseThen(false);
        });
}
