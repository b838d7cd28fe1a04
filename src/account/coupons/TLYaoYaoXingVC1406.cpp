/*
 * Runs the shake game's screen: it loads the draws left today, turns a shake or a tap on the horse
 * into one draw request, and answers with a toast or the prize dialog. isOpenShake is the gate
 * that lets one draw run at a time: startDraw shuts it, and each outcome opens it again, through a
 * delay, the dialog's close or the return from a pushed page. The idle wiggle of the horse is
 * paused and resumed along with the draw. A coupon won while logged out is taken up by a further
 * request once the user has logged in.
 */
#include "src/account/coupons/TLYaoYaoXingVC1406.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/account/coupons/CouponSupport.h"
#include "src/account/coupons/TLYaoYaoXingHorse.h"
#include "src/account/coupons/TLYaoYaoXingRequests.h"
#include "src/account/coupons/TLYaoYaoXingRuleVC.h"
#include "src/analytics/tables/TLYaoYaoXingBCL150112.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// The two login callbacks are registered under their names. Cancelling the login does nothing
// here: the prize dialog is still open, and closing it is what lets the user shake again.
TULO_REGISTER_CLASS(TLYaoYaoXingVC1406, TULO_PROPERTY(prop27),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLYaoYaoXingVC1406& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLYaoYaoXingVC1406&, const Values&) { return Value(); }))

namespace {

// playSoundIndex counts from 1: 1 is a draw starting, 2 a prize, 3 no prize or no draws left. The
// fallback sounds below must keep the same order and length.
constexpr const char* shakeSounds[] = { "shake", "prize", "crow" };
constexpr SystemSoundID shakeFallbackSounds[] = { 5001, 5002, 5003 };

}

TLYaoYaoXingVC1406::~TLYaoYaoXingVC1406()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The casts give the three requests one common type, which the braced list needs.
    for (auto request : { std::static_pointer_cast<SBRequest>(globalShakePrizeRequest),
             std::static_pointer_cast<SBRequest>(shakePrizeRequest),
             std::static_pointer_cast<SBRequest>(takeUpShakePrizeRequest) }) {
        if (request)
            request->cancelRequest();
    }
}

void TLYaoYaoXingVC1406::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Only a placeholder until the count arrives; _drawsKnown keeps startDraw from taking it for a
    // day with no draws left.
    remainingTimes = "0";
    // The views have to exist before the request and the observers are set up, since their
    // callbacks use the horse, the label and the animated picture without a null check.
    initAllSubviews();
    getGlobalShakePrize();
    isGoSubVC = false;
    isOpenShake = true;
    WeakRef<TLYaoYaoXingVC1406> weakSelf = self<TLYaoYaoXingVC1406>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(
        self<TLYaoYaoXingVC1406>(), "applicationWillEnterForeground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->enterForeground();
        });
    center.addObserver(
        self<TLYaoYaoXingVC1406>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->enterBackground();
        });
}

void TLYaoYaoXingVC1406::initAllSubviews()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    bool isTall = height > 480;
    view()->setBackgroundColor(TLBExtension::tlColorWithHexString("0x120132"));
    createBackBtnAddTarget({ self<TLYaoYaoXingVC1406>(), &TLYaoYaoXingVC1406::btnClickBack });
    auto shareButton = TLBButton::getWithFrame(
        CGRectMake(width - 53, 25, 33, 33), { self<TLYaoYaoXingVC1406>(), &TLYaoYaoXingVC1406::shareBtnClicked });
    shareButton->setBackgroundImage(UIImage::imageNamed("round_share_btn"), UIControlState::Normal);
    shareButton->accessibilityLabel = "分享";
    view()->addSubview(shareButton);

    auto picture = UIImage::imageNamed("yyx_yaoyaoxing");
    // Keeps the picture's proportions at full width. If the image is missing, 230 / 320 stands in
    // for them, so the layout below still has a usable height.
    double pictureHeight = picture && picture->size().width > 0 ? width * picture->size().height / picture->size().width
                                                                : width * 230 / 320;
    double top = isTall ? 20 : 0;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, top, width, pictureHeight));
    background->setImage(picture);
    view()->addSubview(background);
    auto rules = UIButton::buttonWithType(UIButtonType::Custom);
    // Placed in proportion to the background picture so that it stays on the same spot of it. On a
    // tall screen 320 wide, with a picture 230 high, that is x 235 and y 84 + 20 = 104.
    rules->setFrame(CGRectMake(width * 235 / 320, pictureHeight * 84 / 230 + top, 55, 33));
    rules->setBackgroundImage(UIImage::imageNamed("yyx_btn_rule"), UIControlState::Normal);
    rules->setBackgroundImage(UIImage::imageNamed("yyx_btn_rule_h"), UIControlState::Highlighted);
    rules->accessibilityLabel = "规则";
    rules->addTarget(self<TLYaoYaoXingVC1406>(), &TLYaoYaoXingVC1406::lookRuleClick, UIControlEvents::TouchUpInside);
    view()->addSubview(rules);
    auto cloud = std::make_shared<UIImageView>();
    // Vertical positions are written for a height of 568 and scaled: at 667 the 400 becomes about
    // 470. Screens up to 480 high start from a value 20 less, matching the background's missing
    // top offset.
    cloud->initWithFrame(CGRectMake(0, height / 568 * (isTall ? 400 : 380), width, width / 320 * 100));
    cloud->setImage(UIImage::imageNamed("yyx_cloud"));
    view()->addSubview(cloud);
    caiDengImgV = std::make_shared<UIImageView>();
    caiDengImgV->initWithFrame(CGRectMake(0, height / 568 * (isTall ? 210 : 190), width, width / 320 * 250));
    for (int frame = 1; frame <= 6; ++frame) {
        // A frame that fails to load is skipped, and the rest share the 1.2 seconds; with all six,
        // each shows for 0.2 seconds.
        if (auto image = UIImage::imageNamed("yyx_caideng" + std::to_string(frame)))
            caiDengImgV->animationImages.push_back(image);
    }
    // The still picture shown whenever the animation is stopped, as in the background.
    caiDengImgV->setImage(UIImage::imageNamed("yyx_caideng1"));
    caiDengImgV->animationDuration = 1.2;
    // Zero means repeat without end.
    caiDengImgV->animationRepeatCount = 0;
    caiDengImgV->startAnimating();
    view()->addSubview(caiDengImgV);
    remainingTimesLab = TLBLabel::getWithFrame(CGRectMake(0, height - 40, width, 30));
    remainingTimesLab->setTextAlignment(NSTextAlignment::Center);
    remainingTimesLab->setBackgroundColor(UIColor::clearColor());
    remainingTimesLab->setTextColor(UIColor::colorWithRed(1, 1, 1, 0.5));
    remainingTimesLab->setFont(UIFont::systemFontOfSize(15));
    view()->addSubview(remainingTimesLab);
    double horseWidth = width / 320 * 266;
    horse = std::make_shared<TLYaoYaoXingHorse>();
    horse->initWithFrame(
        CGRectMake((width - horseWidth) / 2, height / 568 * (isTall ? 237 : 217), horseWidth, width / 320 * 208));
    // The horse belongs to this screen, so a strong reference in its callback would keep both
    // alive for good.
    WeakRef<TLYaoYaoXingVC1406> weakSelf = self<TLYaoYaoXingVC1406>();
    horse->touchHorse = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->startDraw();
    };
    view()->addSubview(horse);
}

void TLYaoYaoXingVC1406::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyle::LightContent, false);
    // Set only when a prize led to another page, which also shut the gate. Coming back from there
    // opens it once; other returns leave the gate as it was.
    if (isGoSubVC) {
        isOpenShake = true;
        isGoSubVC = false;
    }
}

void TLYaoYaoXingVC1406::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

void TLYaoYaoXingVC1406::motionEnded(long subtype, const UIEvent*)
{
    if (subtype == motionShake)
        startDraw();
}

void TLYaoYaoXingVC1406::startDraw()
{
    // Shakes and taps are dropped while a draw, its pause or a dialog is under way, and also
    // before the first count has arrived.
    if (!isOpenShake || !_drawsKnown)
        return;
    isOpenShake = false;
    playSoundIndex(1);
    // Also pauses the idle wiggle, so each way out of a draw has to resume it.
    horse->addFastAnimation();
    // The delayed step keeps the screen until it has run.
    auto protectedSelf = self<TLYaoYaoXingVC1406>();
    DispatchQueue::main()->after(drawStepSeconds, [protectedSelf] { protectedSelf->handleShankeEvent(); });
}

void TLYaoYaoXingVC1406::handleShankeEvent() { getShakePrize(); }

void TLYaoYaoXingVC1406::reopenShakeAfter(double seconds)
{
    // Held strongly, so the screen lives until the step has run. The gate and the idle wiggle come
    // back together.
    auto protectedSelf = self<TLYaoYaoXingVC1406>();
    DispatchQueue::main()->after(seconds, [protectedSelf] {
        protectedSelf->isOpenShake = true;
        protectedSelf->horse->pauseHorseTimer(false);
    });
}

void TLYaoYaoXingVC1406::getShakePrize()
{
    // The count is kept as the text of the reply, so this compares strings. No request is sent at
    // "0"; the gate opens again after the pause.
    if (remainingTimes == "0") {
        playSoundIndex(3);
        CouponSupport::windowToast("您今天的摇奖机会使用完了，明天再来摇吧！", 1.5);
        reopenShakeAfter(noDrawsLeftPauseSeconds);
        return;
    }
    tuloShowHUD(true, true, "正在为您搜寻礼物…");
    if (shakePrizeRequest)
        shakePrizeRequest->cancelRequest();
    shakePrizeRequest = std::make_shared<TLYaoYaoXingShakePrizeRequest>();
    WeakRef<TLYaoYaoXingVC1406> weakSelf = self<TLYaoYaoXingVC1406>();
    shakePrizeRequest->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest& finished) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleShakePrizeRequestSuccess(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // No new count came with the failure, so remainingTimes stays as it was.
            strongSelf->tuloShowHUD(false, false);
            strongSelf->horse->removeAnimation();
            // The draw has no view of its own for the request stack to speak on: the shake is told it failed.
            strongSelf->showReportedFailureToast();
            strongSelf->reopenShakeAfter(afterDrawPauseSeconds);
        });
}

void TLYaoYaoXingVC1406::handleShakePrizeRequestSuccess(const Json& reply)
{
    // Kept beyond this call, because the product jump and the record of the tapped button read it
    // later.
    shakeGetDict = reply;
    tuloShowHUD(false, false);
    // Ends the strong wiggle at once if the reply comes before it is over.
    horse->removeAnimation();
    remainingTimes = JsonField::plainDescription(reply, "remainingTimes");
    refreshRemainingTimes();
    auto code = JsonField::longLongValue(reply, "priceReturnCode");
    // A code the game does not know counts as no prize, so that shaking comes back.
    if (code < 0 || code > 6)
        code = 0;
    // For example, a code of 7 has become 0 here and gives the sound, the message and the pause.
    // Codes 1 to 6 go on to the dialog, and the gate stays shut until that has gone.
    if (code == 0) {
        playSoundIndex(3);
        CouponSupport::windowToast(JsonField::plainDescription(reply, "returnMessage"), 2);
        reopenShakeAfter(afterDrawPauseSeconds);
        return;
    }
    playSoundIndex(2);
    auto alert = std::make_shared<TLYaoYaoXingAlert>();
    alert->initShowToView(view());
    // Without a delegate the end of the dialog would go unnoticed and shaking would stay shut. The
    // dialog holds it weakly, so it does not keep the screen alive.
    alert->delegate = std::static_pointer_cast<TLYaoYaoXingAlertDelegate>(self<TLYaoYaoXingVC1406>());
    alert->setAlertInfoDict(reply);
    alert->showAlert();
    yaoYaoXingAlert = alert;
    TLYaoYaoXingBCL150112::yaoYaoxingWinPrize(Json(prop27));
}

void TLYaoYaoXingVC1406::getGlobalShakePrize()
{
    if (globalShakePrizeRequest)
        globalShakePrizeRequest->cancelRequest();
    globalShakePrizeRequest = std::make_shared<TLYaoYaoXingGlobalShakePrizeRequest>();
    hiddenWarningView();
    WeakRef<TLYaoYaoXingVC1406> weakSelf = self<TLYaoYaoXingVC1406>();
    globalShakePrizeRequest->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->tuloShowHUD(false);
            // From here on startDraw lets shakes through.
            strongSelf->_drawsKnown = true;
            strongSelf->remainingTimes = JsonField::plainDescription(finished.idHandleredResult, "remainingTimes");
            strongSelf->refreshRemainingTimes();
            // Safe to reach again after a reload, as a second start only resumes the idle timer.
            strongSelf->horse->startRotation();
            TLYaoYaoXingBCL150112::yaoYaoXingShow(Json(strongSelf->prop27));
        },
        [weakSelf](TLBaseDataRequest& failed) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Without the day's draws left the game cannot be played (a shake would read as none left): the
            // failure's view, whose 重新加载 asks again.
            strongSelf->showRequestFailureOnSelf(
                failed.failure(), reloadWhileAlive(strongSelf, &TLYaoYaoXingVC1406::getGlobalShakePrize));
        });
}

void TLYaoYaoXingVC1406::takeUpshakePrize()
{
    if (takeUpShakePrizeRequest)
        takeUpShakePrizeRequest->cancelRequest();
    takeUpShakePrizeRequest = std::make_shared<TLYaoYaoXingTakeUpshakePrizeRequest>();
    WeakRef<TLYaoYaoXingVC1406> weakSelf = self<TLYaoYaoXingVC1406>();
    takeUpShakePrizeRequest->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Closing the dialog is also what takes its login button away once the coupon is taken
            // up.
            if (strongSelf->yaoYaoXingAlert)
                strongSelf->yaoYaoXingAlert->close();
            // The strong reference keeps the screen until the toast has been shown. The gate is
            // opened here as well, which covers the case where there was no dialog to close.
            auto protectedSelf = strongSelf;
            DispatchQueue::main()->after(takeUpToastPauseSeconds, [protectedSelf] {
                CouponSupport::windowToast("领取成功，您可在【我的途洛->我的优惠券】中看到！", 2.5);
                protectedSelf->isOpenShake = true;
            });
        },
        [](TLBaseDataRequest&) {});
}

void TLYaoYaoXingVC1406::refreshRemainingTimes()
{
    std::string text = "您今天还可以摇　" + remainingTimes + "　次";
    remainingTimesLab->setText(text);
    // An empty count has no digits to highlight, so the plain sentence stays.
    if (remainingTimes.empty())
        return;
    auto position = text.find(remainingTimes);
    if (position == std::string::npos)
        return;
    // find gives a byte offset, while NSRange counts UTF-16 units. With "3" left, the number
    // starts at byte 24, after eight characters of three bytes each, which is unit 8.
    auto location = Text::byteOffsetToUtf16Offset(text, position);
    auto font = UIFont::systemFontOfSize(17);
    // The whole text is dimmed first and the number brightened after it; in the reverse order the
    // dimming would cover the number.
    remainingTimesLab->setTextColor(UIColor::colorWithRed(1, 1, 1, 0.5), font, NSRange { 0, Text::utf16Length(text) });
    remainingTimesLab->setTextColor(
        UIColor::whiteColor(), font, NSRange { location, Text::utf16Length(remainingTimes) });
}

void TLYaoYaoXingVC1406::playSoundIndex(long index)
{
    if (index < 1 || index > 3)
        return;
    auto path = NSBundle::mainBundle()->pathForResource(shakeSounds[index - 1], "wav");
    SystemSoundID sound = 0;
    // A status other than 0 means the file could not be loaded, and the system sound in the same
    // place of the other table is played.
    if (AudioServicesCreateSystemSoundID(path, &sound) != 0)
        sound = shakeFallbackSounds[index - 1];
    AudioServicesPlaySystemSound(sound);
}

void TLYaoYaoXingVC1406::lookRuleClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TLYaoYaoXingRuleVC>(), true);
}

void TLYaoYaoXingVC1406::shareBtnClicked(UIControl&)
{
    TLBUITools::showBottomView(false);
    // A setting that is missing or not a string gives an empty link, and both the text and
    // "shareUrl" then go out without an address.
    auto setting = NSBundle::mainBundle()->setting("TLYaoYaoXingVC1406.shareURL");
    auto link = setting.is_string() ? setting.get<std::string>() : std::string();
    // Kept in a member rather than a local, so that the helper outlives this call.
    share = std::make_shared<TLShareHelper>();
    share->initWithRootVC(self<TLYaoYaoXingVC1406>(),
        Json { { "title", "摇摇星" },
            { "placeHolder",
                "途洛手机客户端摇摇星给小伙伴们派发礼物喽！每天摇一摇，就有机会获得优惠券哦！赶快摇摇吧！\n"
                "下载途洛iPhone客户端："
                    + link },
            { "shareUrl", link }, { "goodName", "途洛在线 摇摇星" } });
    share->show();
}

void TLYaoYaoXingVC1406::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLYaoYaoXingVC1406::enterForeground() { caiDengImgV->startAnimating(); }

void TLYaoYaoXingVC1406::enterBackground() { caiDengImgV->stopAnimating(); }

// Completes the dialog's login button: the coupon is taken up without a second tap.
void TLYaoYaoXingVC1406::tldOp_loginSuccessAndWillDismiss() { takeUpshakePrize(); }

void TLYaoYaoXingVC1406::yaoYaoXingAlerlDidDisappear(TLYaoYaoXingAlert&)
{
    // The normal end of a winning draw, opening the gate that startDraw shut.
    isOpenShake = true;
    horse->pauseHorseTimer(false);
}

void TLYaoYaoXingVC1406::yaoYaoXingAlertButtonClickType(TLYaoYaoXingAlert& alert, long type)
{
    // The delayed steps below capture this, so the screen is still there when they open the next
    // page.
    auto protectedSelf = self<TLYaoYaoXingVC1406>();
    // The dialog stays open on this path, and closes only once the take-up has succeeded. It
    // returns before the record at the end, so this tap is not recorded there.
    if (type == TLYaoYaoXingAlert::typeLoginTakeUp) {
        if (TLFBaseUserInfo::shared()->isLogined) {
            takeUpshakePrize();
        } else {
            // The screen passes itself on for the login's outcome; success arrives in
            // tldOp_loginSuccessAndWillDismiss.
            TLFLoginTool::toLoginVCWithCurrentVC(protectedSelf, protectedSelf, nullptr, [] {});
            isOpenShake = false;
        }
        return;
    }
    // Types 101 to 104 lead to the page for 302, and 106 to the product. Others, such as 105,
    // leave the dialog open and are only recorded.
    if (type >= 101 && type <= 104) {
        alert.close();
        DispatchQueue::main()->after(followUpPauseSeconds, [protectedSelf] {
            auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
            parameter->nav = protectedSelf->navigationController();
            parameter->jumpToMyTuloVCType = 302;
            TLFJumpToMyTulo::pushToMyTulosVC(parameter);
            // The dialog's close opens the gate, so it is shut again for as long as the pushed
            // page is up; isGoSubVC has viewWillAppear open it on return.
            protectedSelf->isOpenShake = false;
            protectedSelf->isGoSubVC = true;
        });
    } else if (type == TLYaoYaoXingAlert::typeProduct) {
        alert.close();
        DispatchQueue::main()->after(followUpPauseSeconds, [protectedSelf] {
            // Read when the delayed step runs, not when the button is tapped. The object check
            // comes first because value() throws on other kinds, and a missing "goodBean" becomes
            // null.
            auto product = protectedSelf->shakeGetDict.is_object()
                ? protectedSelf->shakeGetDict.value("goodBean", Json())
                : Json();
            // Without a product no page is pushed, so neither flag may change: isGoSubVC would be
            // left waiting for a return that does not come.
            if (!product.is_object()) {
                CouponSupport::windowToast("数据连接失败，请重试", 1.5);
                return;
            }
            GoodsPage::open(protectedSelf->navigationController(),
                { .goodsNo = JsonField::plainDescription(product, "goodsNo"),
                    .skuId = JsonField::plainDescription(product, "skuID"),
                    .prop27 = "摇摇星" });
            protectedSelf->isOpenShake = false;
            protectedSelf->isGoSubVC = true;
        });
    }
    // Runs at once, before the delayed page opens, with the whole draw reply.
    TLYaoYaoXingBCL150112::yaoYaoxingWinPrizeAction(shakeGetDict);
}
