/*
 * Lays out the about page from a single top offset and handles its hidden gestures. Two-finger
 * taps raise a process-wide counter, and certain counts show a value in a toast or in an alert
 * that offers to copy it. A long press on the official account's picture opens a sheet that can
 * save it. The alert and the sheet both answer later through delegate calls on this object.
 */
#include "src/account/settings/TLAboutViewController.h"

#include "src/account/settings/TLPushSwitchVC.h"
#include "src/account/settings/TLTeBieShengMingVC.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>

TULO_REGISTER_CLASS(TLAboutViewController)

namespace {

constexpr const char* officialAccountPicture = "weiXinGongGongZhangHao";

// The static lives inside the function, so it is made on first use and shared by every instance of
// the page. Leaving and reopening the page continues the count.
std::atomic<int>& aboutTapCounter()
{
    static std::atomic<int> counter { 0 };
    return counter;
}

bool showsDiagnostics()
{
    auto setting = NSBundle::mainBundle()->setting(TLAboutViewController::diagnosticsSetting);
    // The type is tested first because get<bool>() throws on a value that is not a boolean. A
    // missing setting or one of another type counts as off.
    return setting.is_boolean() && setting.get<bool>();
}

Ref<UILabel> aboutLabel(const CGRect& frame, const std::string& text, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(13));
    label->setTextColor(colour);
    label->setTextAlignment(NSTextAlignment::Center);
    // Zero lifts the line limit, which the texts with "\n" need.
    label->numberOfLines = 0;
    label->setText(text);
    return label;
}

}

// The base of 64 grows with the height beyond 480 and is cut to a whole number before the margin
// is added. A height of 480 gives 64 + 20 = 84; 568 gives 78.08, cut to 78, + 55 = 133.
double TLAboutViewController::topOffset(double screenHeight)
{
    double top = std::trunc((screenHeight / 480 - 1) * 1.2 * 64 + 64);
    return top + (screenHeight > 481 ? 55 : 20);
}

int TLAboutViewController::diagnosticTaps() { return aboutTapCounter(); }

void TLAboutViewController::resetForTesting() { aboutTapCounter() = 0; }

void TLAboutViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("关于"));
    createNavLeftBtnWithItem(std::string(), { self<TLAboutViewController>(), &TLAboutViewController::btnClickBack });
    createNavRightBtnWithItem(
        std::string("特别声明"), { self<TLAboutViewController>(), &TLAboutViewController::btnClickStatement });
    auto screen = UIScreen::mainScreen()->bounds().size;
    double top = topOffset(screen.height);
    double centre = screen.width / 2;
    auto logo = std::make_shared<UIImageView>();
    logo->initWithFrame(CGRectMake(centre - 92.5, top, 185, 39));
    logo->setImage(UIImage::imageNamed("about"));
    view()->addSubview(logo);
    view()->addSubview(aboutLabel(CGRectMake(0, top + 49, screen.width, 15), std::string("For iPhone ") + versionCode,
        UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1)));
    imgvOfficialAccount = std::make_shared<UIImageView>();
    // The blocks are stacked by hand from top: the picture ends at top + 214, exactly where its
    // caption starts. Changing one height means moving those below it.
    imgvOfficialAccount->initWithFrame(CGRectMake(centre - 75, top + 64, 150, 150));
    imgvOfficialAccount->setImage(UIImage::imageNamed(officialAccountPicture));
    // An image view ignores touches by default, so without this the long press would never fire.
    imgvOfficialAccount->userInteractionEnabled = true;
    auto press = std::make_shared<UILongPressGestureRecognizer>();
    press->initWithTarget(self<TLAboutViewController>(), &TLAboutViewController::longPress);
    press->minimumPressDuration = 1;
    imgvOfficialAccount->addGestureRecognizer(press);
    view()->addSubview(imgvOfficialAccount);
    view()->addSubview(aboutLabel(
        CGRectMake(0, top + 214, screen.width, 35), "途洛在线官方微信\n第一时间淘好货！", UIColor::blackColor()));
    view()->addSubview(aboutLabel(CGRectMake(0, top + 309, screen.width, 60),
        "Copyright © 2010-2016\n途洛在线 版权所有", UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1)));
    auto taps = std::make_shared<UITapGestureRecognizer>();
    taps->initWithTarget(self<TLAboutViewController>(), &TLAboutViewController::twoFingerTap);
    taps->numberOfTouchesRequired = 2;
    view()->addGestureRecognizer(taps);
}

void TLAboutViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLAboutViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLAboutViewController::btnClickStatement(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TLTeBieShengMingVC>(), true);
}

void TLAboutViewController::twoFingerTap(UIGestureRecognizer&)
{
    // The post-increment returns the count before this tap, so 19 means the 20th tap. The count
    // never goes back on its own, so each value comes up once per process unless resetForTesting
    // runs.
    int before = aboutTapCounter()++;
    if (before == 19) {
        showToastWithMessage(TLBaseAppInfo::shared()->strChannel);
        return;
    }
    // The push token and the device id identify this device: they are shown only on a diagnostics build.
    if ((before != 29 && before != 39) || !showsDiagnostics())
        return;
    // Only 29 and 39 get this far, so the else branch is the 40th tap.
    if (before == 29) {
        auto token = TLPushSwitchVC::pushToken();
        showValue(token.empty() ? "token没有值啊，没有值" : token);
    } else {
        auto device = TLBaseAppInfo::shared()->strUDID;
        showValue(device.empty() ? "udid没有值啊，没有值" : device);
    }
}

void TLAboutViewController::showValue(const std::string& value)
{
    // Kept in a member because the alert's answer arrives after this method has returned and
    // brings only a button index.
    _copyValue = value;
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("提示", value, std::static_pointer_cast<UIAlertViewDelegate>(self<TLAboutViewController>()),
        "算了吧", { "拷一份吧" });
    alert->show();
}

void TLAboutViewController::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    // The alert has one button besides cancel, so any other index means copy.
    if (buttonIndex != alertView.cancelButtonIndex)
        UIPasteboard::generalPasteboard()->setString(_copyValue);
}

void TLAboutViewController::longPress(UIGestureRecognizer& recognizer)
{
    // The recognizer reports again as the finger moves and lifts. Acting only on Began opens one
    // sheet per press.
    if (recognizer.state() != UIGestureRecognizerState::Began)
        return;
    auto sheet = std::make_shared<UIActionSheet>();
    sheet->initWithTitle(
        "", std::static_pointer_cast<UIActionSheetDelegate>(self<TLAboutViewController>()), "取消", "保存到相册", {});
    sheet->showInView(view());
}

void TLAboutViewController::actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex)
{
    // "保存到相册" is passed as the sheet's destructive button, so this index means save; cancelling
    // does nothing. The picture is loaded by the same name the page shows.
    if (buttonIndex == sheet.destructiveButtonIndex)
        UIImageWriteToSavedPhotosAlbum(UIImage::imageNamed(officialAccountPicture));
}
