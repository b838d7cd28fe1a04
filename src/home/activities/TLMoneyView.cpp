/*
 * Draws the overlay of a lucky-draw game and moves it from screen to screen. The view itself is
 * the dark veil; the pictures, texts and buttons of a screen sit in viewMoneyBg, which is emptied
 * and refilled for a new screen, while the captcha screen is made by reworking the intro in place.
 * Taps, and a typed captcha of the right length, go to the weakly held delegate, whose owner then
 * asks for the next screen. The captcha picture takes two requests, one for its address and one
 * for the image, with a bundled picture standing in. initWithType must run first, as it creates
 * viewMoneyBg.
 */
#include "src/home/activities/TLMoneyView.h"

#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <numbers>

TULO_REGISTER_CLASS(TLMoneyView)

namespace {

double screenW() { return UIScreen::mainScreen()->bounds().size.width; }
double screenH() { return UIScreen::mainScreen()->bounds().size.height; }

// A point as a two-number array, x first, which is the form posAnimWithDurTimes puts into the key
// values.
Value pointValue(CGPoint point) { return Value(Json::array({ point.x, point.y })); }

// Null when the bundle has no such file; the captcha button then gets no background picture.
Ref<UIImage> captchaResourcePicture()
{
    auto path = NSBundle::mainBundle()->pathForResource("checkCode", "png");
    return path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
}

// The intro's texts and action button picture by screen.
struct IntroLook {
    const char* message;
    const char* picture;
    void (TLMoneyView::*action)(UIControl&);
};

// Empty for types outside the intro. noAnimationChangeViewsWithType uses that as its test for an
// intro step, which needs only a new text and button.
std::optional<IntroLook> introLook(long long type)
{
    switch (type) {
    case TLMoneyViewJoin:
        return IntroLook { " 天上掉红包啦,快参与抢好运吧！", "btn_load_cy", &TLMoneyView::btnLoadcyClick };
    case TLMoneyViewLogIn:
        return IntroLook { " 天上掉红包啦,快登录抢好运吧！", "btn_load_up", &TLMoneyView::btnLoadupClick };
    case TLMoneyViewVerifyPhone:
        return IntroLook { "您的账号需要手机验证", "btn_load_yzsj", &TLMoneyView::btnLoadyzsjClick };
    default:
        return std::nullopt;
    }
}

}

TLMoneyView::~TLMoneyView()
{
    // viewMoneyBg is still null when the view is destroyed before initWithType has run.
    if (viewMoneyBg)
        for (auto& subview : viewMoneyBg->subviews())
            subview->layer()->removeAllAnimations();
    // The callbacks hold the view weakly and would do nothing by now, so the answers are no longer
    // of use.
    if (reqImgYanZhengMa)
        reqImgYanZhengMa->cancelRequest();
    if (reqImageData)
        reqImageData->cancelRequest();
}

void TLMoneyView::initWithType(long long type)
{
    auto bounds = UIScreen::mainScreen()->bounds();
    UIView::initWithFrame(bounds);
    setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.5));
    // The content has a container of its own because the fade between screens and the lift while
    // typing act on it alone: the veil keeps its darkness and its place.
    viewMoneyBg = std::make_shared<UIView>();
    viewMoneyBg->initWithFrame(bounds);
    viewMoneyBg->setBackgroundColor(UIColor::clearColor());
    addSubview(viewMoneyBg);
    setUpViewWithType(type);
}

// Adds a screen to viewMoneyBg without clearing what is there, so a caller that replaces a screen
// runs removeContent first.
void TLMoneyView::setUpViewWithType(long long type)
{
    // changeViewsWithTypeTips has faded the container to 0 by the time it calls this; without the
    // reset the new screen would stay invisible.
    viewMoneyBg->setAlpha(1);
    switch (type) {
    case TLMoneyViewJoin:
    case TLMoneyViewLogIn:
    case TLMoneyViewVerifyPhone:
        addIntro(type);
        break;
    case TLMoneyViewEnvelope:
        addEnvelope();
        break;
    case TLMoneyViewPrize:
    case TLMoneyViewNoPrize:
        addResult(type);
        break;
    // The captcha type lands here and builds nothing: that screen starts from the intro's views
    // and is made by noAnimationChangeViewsWithType.
    default:
        break;
    }
}

// Later pictures lie over earlier ones, so the order of the calls is the drawing order of a
// screen.
Ref<UIImageView> TLMoneyView::addPicture(const char* name, const CGRect& frame)
{
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(frame);
    picture->setImage(UIImage::imageNamed(name));
    viewMoneyBg->addSubview(picture);
    return picture;
}

Ref<UIButton> TLMoneyView::addButton(const CGRect& frame, void (TLMoneyView::*action)(UIControl&))
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    // The intro's action button comes without an action, since applyIntro adds the one that fits
    // the step.
    if (action)
        button->addTarget(self<TLMoneyView>(), action, UIControlEvents::TouchUpInside);
    viewMoneyBg->addSubview(button);
    return button;
}

// Expects a button fresh from addButton: addTarget adds to the targets already there, so a reused
// button would report its former step as well. Does nothing for a type outside the intro.
void TLMoneyView::applyIntro(long long type, const Ref<UIButton>& button)
{
    auto look = introLook(type);
    if (!look)
        return;
    // The label is found by its tag among the container's views, so it must have been added before
    // this call.
    if (auto message = std::dynamic_pointer_cast<UILabel>(viewMoneyBg->viewWithTag(messageTag)))
        message->setText(look->message);
    button->setImage(UIImage::imageNamed(look->picture), UIControlState::Normal);
    button->addTarget(self<TLMoneyView>(), look->action, UIControlEvents::TouchUpInside);
}

void TLMoneyView::addIntro(long long type)
{
    double W = screenW(), H = screenH();
    auto cloud = addPicture("money_cloud", CGRectMake(W / 2 - 115, H / 2 - 87, 250, 174));
    cloud->userInteractionEnabled = true;
    addPicture("moneygod_load", CGRectMake(W / 2 - 140, H / 2 - 50, 95, 118));
    auto action = addButton(CGRectMake(W / 2 - 35, H / 2 - 5, 103, 37), nullptr);
    // The tags let noAnimationChangeViewsWithType find the button and the label again later; no
    // field refers to them.
    action->tag = actionButtonTag;
    auto message = std::make_shared<UILabel>();
    message->initWithFrame(CGRectMake(W / 2 - 40, H / 2 - 50, 120, 40));
    message->tag = messageTag;
    message->setBackgroundColor(UIColor::clearColor());
    message->setTextAlignment(NSTextAlignment::Center);
    message->numberOfLines = 2;
    message->setTextColor(ControlStyle::rgbColor(100, 110, 111));
    message->setFont(UIFont::systemFontOfSize(14));
    viewMoneyBg->addSubview(message);
    // Must follow the adding of the label above, or the text would find no label to go to.
    applyIntro(type, action);
    auto rules = addButton(CGRectMake(W / 2 - 35, H / 2 + 30, 103, 37), &TLMoneyView::btnTipsClick);
    rules->setTitle(rulesTitle, UIControlState::Normal);
    rules->setTitleColor(ControlStyle::rgbColor(133, 198, 196), UIControlState::Normal);
    rules->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    addPicture("red-zuo-shang", CGRectMake(W / 2 - 90, H / 2 - 185, 39, 32));
    addPicture("red-zuo-xia", CGRectMake(W / 2 - 110, H / 2 - 100, 39, 33));
    addPicture("red-you-big", CGRectMake(W / 2 + 70, H / 2 - 150, 48, 40));
    addPicture("red-you-little", CGRectMake(W / 2 + 40, H / 2 - 130, 38, 34));
    // Level with the cloud's top edge, H / 2 - 87, and 50 points in from the right of the screen.
    auto close = addButton(CGRectMake(W - 50, cloud->frame().origin.y, 25, 25), &TLMoneyView::btnRemoveClick);
    close->setImage(UIImage::imageNamed("btn_close_up"), UIControlState::Normal);
}

// Places the four small envelopes for the envelope screen or the result. On the envelope screen
// each flies in along its own curve in 0.4 to 0.65 seconds; on the result they make a short hop of
// 0.2 seconds while fading in.
void TLMoneyView::addSmallEnvelopes(bool forResult)
{
    double W = screenW(), H = screenH();
    // `to` ends both kinds of flight and has to stay at the centre of `frame`, within half a
    // point: the first frame starts at W / 2 - 95 and is 39 wide, which puts its centre at W / 2 -
    // 75.5, and its `to` is W / 2 - 76. Move one without the other and the picture jumps when its
    // flight ends.
    struct Small {
        const char* name;
        CGRect frame;
        const char* key;
        double flight;
        CGPoint from, to, control;
        CGPoint resultFrom, resultControl;
    };
    const Small smalls[] = {
        { "red-zuo-shang", CGRectMake(W / 2 - 95, H / 2 - 165, 39, 32), "ivRedzuoshang", 0.4, CGPointMake(-100, 0),
            CGPointMake(W / 2 - 76, H / 2 - 149), CGPointMake(0, 100), CGPointMake(W / 2 - 90, H / 2 - 160),
            CGPointMake(W / 2 - 95, H / 2 - 165) },
        { "red-zuo-xia", CGRectMake(W / 2 - 149, H / 2 - 16, 39, 33), "ivRedzuoxia", 0.5, CGPointMake(W / 2, 50),
            CGPointMake(W / 2 - 130, H / 2), CGPointMake(W / 2, 150), CGPointMake(W / 2 - 91, H / 2 - 43),
            CGPointMake(W / 2 - 111, H / 2) },
        { "red-you-big", CGRectMake(W / 2 + 105, H / 2 - 100, 48, 40), "ivRedyoubig", 0.65,
            CGPointMake(W / 2 - 100, 10), CGPointMake(W / 2 + 129, H / 2 - 80), CGPointMake(W / 2, 100),
            CGPointMake(W / 2 + 100, H / 2 - 105), CGPointMake(W / 2 + 105, H / 2 - 100) },
        // Beside the packet's right edge, below the large one: not over the packet's corner.
        { "red-you-little", CGRectMake(W / 2 + 104, H / 2 - 30, 38, 34), "ivRedyoulittle", 0.6,
            CGPointMake(W + 100, 50), CGPointMake(W / 2 + 123, H / 2 - 13), CGPointMake(W, 150), CGPointMake(W / 2 + 140, H / 2 - 75),
            CGPointMake(W / 2 + 140, H / 2 - 70) },
    };
    for (auto& small : smalls) {
        auto picture = addPicture(small.name, small.frame);
        if (forResult)
            picture->layer()->addAnimation(
                groupAnimation({ posAnimWithDurTimes(0.2, small.resultFrom, small.to, small.resultControl),
                                   opacityForever_Animation(0.2, 0.5) },
                    0.2, 1),
                small.key);
        else
            picture->layer()->addAnimation(
                posAnimWithDurTimes(small.flight, small.from, small.to, small.control), small.key);
    }
}

void TLMoneyView::addEnvelope()
{
    // The packet is 201 by 133 points around the middle of the screen, hence the offsets 100.5 and
    // 66.5; the open button, 57 points square, is centred on the same point with 28.5.
    double W = screenW(), H = screenH();
    auto centre = CGPointMake(W / 2, H / 2);
    auto envelope = addPicture("redbag1", CGRectMake(centre.x - 100.5, centre.y - 66.5, 201, 133));
    envelope->userInteractionEnabled = true;
    envelope->layer()->addAnimation(opacityForever_Animation(0.2, 0.5), "ivRedbag1");
    auto open = addButton(CGRectMake(centre.x - 28.5, centre.y - 28.5, 57, 57), &TLMoneyView::btnChaiClick);
    open->setImage(UIImage::imageNamed("money_up"), UIControlState::Normal);
    open->layer()->addAnimation(opacityForever_Animation(0.2, 0.5), "btnChai");
    auto hint = std::make_shared<UILabel>();
    hint->initWithFrame(CGRectMake(W / 2 - 100, H / 2 + 15, 200, 50));
    hint->setBackgroundColor(UIColor::clearColor());
    hint->setTextAlignment(NSTextAlignment::Center);
    hint->setTextColor(UIColor::whiteColor());
    hint->setFont(UIFont::boldSystemFontOfSize(12));
    hint->setText("点击打开红包");
    viewMoneyBg->addSubview(hint);
    // Each blink lasts two seconds, one to appear and one to vanish, and goes on until the
    // animation is removed with the screen.
    hint->layer()->addAnimation(opacityForever_Animation(1.0, CAAnimationRepeatForever), "labDJCKHB");
    // The god and its tail land above the packet, clear of its top edge.
    double above = centre.y - 66.5 - 108;
    // Added before the god and therefore drawn behind it. It stays invisible until
    // animationDidStop sees the god's flight end.
    ivWeiba = addPicture("weiba", CGRectMake(W / 2 + 28, above + 15, 78, 80));
    ivWeiba->setAlpha(0);
    ivMoneygod_fly = addPicture("moneygod_fly", CGRectMake((W - 114) / 2, above, 114, 108));
    // The god grows from a tenth of its size while flying in from the upper right. The flight ends
    // at above + 54, half its height of 108, which is the centre of its frame. On a screen 800
    // points high `above` is 225.5, so the god's lower edge meets the packet's top at 333.5.
    // animationDidStop looks this group up by its key, so the key has to match there.
    ivMoneygod_fly->layer()->addAnimation(
        groupAnimation({ scale(1.0, 0.1, 0.3, 0),
                           posAnimWithDurTimes(0.3, CGPointMake(W - 20, 50), CGPointMake(W / 2, above + 54),
                               CGPointMake(W - 20, 140)) },
            0.3, 1),
        "ivMoneygod_fly");
    addSmallEnvelopes(false);
    auto close = addButton(CGRectMake(W - 50, ivMoneygod_fly->frame().origin.y, 25, 25), &TLMoneyView::btnRemoveClick);
    close->setImage(UIImage::imageNamed("btn_close_up"), UIControlState::Normal);
    close->layer()->addAnimation(opacityForever_Animation(0.2, 0.5), "btnRemove");
}

// Builds the prize and the no-prize screen, which differ in the god's picture and the button's
// title. The packet's back, the god, the money and the packet's front are added in this order so
// that the god seems to rise out of the packet.
void TLMoneyView::addResult(long long type)
{
    double W = screenW(), H = screenH();
    auto back = addPicture("redbag_back", CGRectMake(W / 2 - 101, H / 2 - 102, 202, 204));
    back->layer()->addAnimation(opacityForever_Animation(0.2, 0.5), "ivRedbag_back");
    bool prize = type == TLMoneyViewPrize;
    auto god = prize ? addPicture("moneygod_zhongjiang", CGRectMake((W - 122) / 2 - 10, (H - 121) / 2 + 20, 122, 121))
                     : addPicture("moneygod2", CGRectMake((W - 84) / 2, (H - 118) / 2 + 20, 84, 118));
    // The frame centres the god at H / 2 + 20 and the animation lifts it by 80 to H / 2 - 60. Only
    // the animation holds it up there: the frame does not change, so removing the animation drops
    // the god back.
    god->layer()->addAnimation(
        groupAnimation({ opacityForever_Animation(0.2, 0.5), moveYWithDurTimes(0.2, -80) }, 0.2, 1),
        prize ? "ivMoneygod_zhongjiang" : "ivMoneygod2");
    addPicture("money", CGRectMake((W - 195) / 2, (H - 63) / 2, 195, 63))
        ->layer()
        ->addAnimation(opacityForever_Animation(0.2, 0.5), "ivMoney");
    addPicture("redbag_front", CGRectMake((W - 202) / 2, (H - 140) / 2 + 35, 202, 140))
        ->layer()
        ->addAnimation(opacityForever_Animation(0.2, 0.5), "ivRedbag_front");
    // Reads the text stored in tips, which changeViewsWithTypeTips has set before the screen is
    // built.
    auto text = TLBLabel::getWithFrame(CGRectMake(W / 2 - 70, H / 2 + 15, 140, 40), tips,
        ControlStyle::rgbColor(251, 219, 48), UIFont::boldSystemFontOfSize(15));
    text->setTextAlignment(NSTextAlignment::Center);
    // Zero means no limit on the number of lines, for a reason of unknown length from the service.
    text->numberOfLines = 0;
    viewMoneyBg->addSubview(text);
    text->layer()->addAnimation(opacityForever_Animation(0.2, 0.5), "labTips");
    auto button = addButton(CGRectMake(W / 2 - 38, H / 2 + 68, 76, 20), &TLMoneyView::btnTipsClick);
    button->setBackgroundColor(UIColor::whiteColor());
    // The title also decides what a tap reports, as btnTipsClick tells its buttons apart by it.
    button->setTitle(prize ? couponsTitle : rulesTitle, UIControlState::Normal);
    button->setTitleColor(ControlStyle::rgbColor(219, 58, 51), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    button->layer()->cornerRadius = 2;
    button->layer()->addAnimation(opacityForever_Animation(0.2, 0.5), "btnTips");
    addSmallEnvelopes(true);
    auto close = addButton(CGRectMake(W - 50, back->frame().origin.y - 25, 25, 25), &TLMoneyView::btnRemoveClick);
    close->setImage(UIImage::imageNamed("btn_close_up"), UIControlState::Normal);
    close->layer()->addAnimation(opacityForever_Animation(0.2, 0.5), "btnRemove");
}

// Empties the container but leaves the fields alone: ivWeiba, ivMoneygod_fly and the captcha
// controls go on holding their views until another screen replaces them.
void TLMoneyView::removeContent()
{
    // A copy: removing a view changes the list.
    auto subviews = viewMoneyBg->subviews();
    for (auto& subview : subviews) {
        subview->layer()->removeAllAnimations();
        subview->removeFromSuperview();
    }
}

// Fades the old content out in 0.2 seconds, then swaps it for the new screen at full opacity. The
// text is stored at once, before the fade, and a call without one clears the text of an earlier
// result.
void TLMoneyView::changeViewsWithTypeTips(long long type, const std::optional<std::string>& text)
{
    tips = text.value_or("");
    WeakRef<TLMoneyView> weakSelf = self<TLMoneyView>();
    UIView::animateWithDuration(
        0.2,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->viewMoneyBg->setAlpha(0);
        },
        [weakSelf, type](bool) {
            // The flag is ignored, so the screen is also swapped when the fade was cut short. A
            // view that died during the fade is left alone.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->removeContent();
            strongSelf->setUpViewWithType(type);
        });
}

void TLMoneyView::changeViewsWithType(long long type) { changeViewsWithTypeTips(type, std::nullopt); }

// Reworks the intro in place, for a step after log-in or phone verification or for the captcha,
// keeping the cloud, the god and the close button. The action button is replaced rather than
// changed, so that no target of the former step remains on it.
void TLMoneyView::noAnimationChangeViewsWithType(long long type)
{
    double W = screenW(), H = screenH();
    if (auto old = viewMoneyBg->viewWithTag(actionButtonTag))
        old->removeFromSuperview();
    // Null when the screen on show has no intro label; the captcha text is then left out.
    auto message = std::dynamic_pointer_cast<UILabel>(viewMoneyBg->viewWithTag(messageTag));
    auto action = addButton(CGRectMake(W / 2 - 35, H / 2 - 5, 103, 37), nullptr);
    action->tag = actionButtonTag;
    if (introLook(type)) {
        applyIntro(type, action);
        return;
    }
    if (type != TLMoneyViewCaptcha)
        return;
    // The captcha screen has no action button: the typed code arrives through searchTextFinish.
    action->removeFromSuperview();
    if (message) {
        message->setText("请输入验证码");
        message->setFrame(CGRectMake(W / 2 - 40, H / 2 - 35, 80, 25));
        message->setFont(UIFont::systemFontOfSize(12));
    }
    // Must be set before showCaptchaPicture, which does nothing without the button.
    btnYanZhengMa = TLBButton::getWithFrame(CGRectMake(W / 2 + 40, H / 2 - 32, 60, 20),
        TLBControlAction { self<TLMoneyView>(), &TLMoneyView::btnYanZhengMaImgClick });
    TLBExtension::setCornerRadius(*btnYanZhengMa, 0, 1, ControlStyle::rgbColor(242, 242, 242));
    // The bundled picture fills the button until the service's picture arrives.
    showCaptchaPicture(nullptr);
    viewMoneyBg->addSubview(btnYanZhengMa);
    // Runs once on entering the screen; a tap on the picture, or a captcha the service refused,
    // runs it again.
    req_URL_ImgYanZhengMa();
    searchView = std::make_shared<TLCommonSearchBar>();
    searchView->initWithFrame(CGRectMake(W / 2 - 35, H / 2 - 5, 120, 30),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(self<TLMoneyView>()));
    searchView->searchTextField->setPlaceholder("验证码");
    searchView->searchTextField->returnKeyType = UIReturnKeyType::Go;
    viewMoneyBg->addSubview(searchView);
}

// A picture from the service, or the built-in one.
void TLMoneyView::showCaptchaPicture(const Ref<UIImage>& picture)
{
    if (btnYanZhengMa)
        btnYanZhengMa->setBackgroundImage(picture ? picture : captchaResourcePicture(), UIControlState::Normal);
}

// Fetches a new captcha picture. The first answer carries only the picture's address, so a second
// request downloads the image; if either request fails, the bundled picture is shown.
void TLMoneyView::req_URL_ImgYanZhengMa()
{
    if (reqImgYanZhengMa)
        reqImgYanZhengMa->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqImgYanZhengMa = request;
    WeakRef<TLMoneyView> weakSelf = self<TLMoneyView>();
    // Held weakly so that the request's own callback does not keep it alive.
    WeakRef<SBRequest> weakRequest = request;
    request->reqWithViewParamsUrl(
        nullptr, Json { { "codeType", "gamebackground" } }, TLComUtilReqURL::getDefaultUrl() + captchaPath,
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // Drops an answer that a newer fetch has overtaken: after two quick taps only the
            // second request equals reqImgYanZhengMa.
            if (!strongSelf || !sent || strongSelf->reqImgYanZhengMa != sent)
                return;
            // photoUrl is appended to the API's base address, so it is taken as a path and not as
            // a full address.
            auto address = JumpSupport::mobileAPIBase() + JsonField::textOrNumber(sent->idHandleredResult, "photoUrl");
            // A download begun for an earlier address gives way to the one for this address.
            if (strongSelf->reqImageData)
                strongSelf->reqImageData->cancelRequest();
            auto download = std::make_shared<SBRequest>();
            strongSelf->reqImageData = download;
            download->setHttpReqType(1);
            download->setReqUrl(address);
            WeakRef<SBRequest> weakDownload = download;
            auto fallBack = [weakSelf](TLBaseDataRequest&) {
                if (auto view = weakSelf.lock())
                    view->showCaptchaPicture(nullptr);
            };
            download->reqSuccess(
                [weakSelf, weakDownload](TLBaseDataRequest&, long long) {
                    auto view = weakSelf.lock();
                    auto done = weakDownload.lock();
                    if (!view || !done)
                        return;
                    // An answer without data passes null on, which shows the bundled picture.
                    view->showCaptchaPicture(
                        done->dataHandleredResult ? UIImage::imageWithData(*done->dataHandleredResult) : nullptr);
                },
                [fallBack](TLBaseDataRequest& failed, long long) { fallBack(failed); }, fallBack);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showCaptchaPicture(nullptr);
        });
}

void TLMoneyView::toast(const std::string& text)
{
    auto message = std::make_shared<TLToast>();
    message->initWithView(viewMoneyBg, text, 1);
    message->show();
}

void TLMoneyView::searchTextShouldBegin(TLCommonSearchBar&, const std::string&)
{
    auto frame = this->frame();
    // Measured from the overlay's own frame and not from the container's present one, so a second
    // call does not lift the content further: with the overlay at y 0 the container goes to -80
    // both times.
    frame.origin.y -= 80;
    WeakRef<TLMoneyView> weakSelf = self<TLMoneyView>();
    UIView::animateWithDuration(0.1, [weakSelf, frame] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->viewMoneyBg->setFrame(frame);
    });
}

// Only the length is checked here; whether the code is right is for the service to say. A rejected
// text leaves the content lifted for another try, while an accepted one lowers it again before the
// delegate hears of it.
void TLMoneyView::searchTextFinish(TLCommonSearchBar& bar, const std::string& text)
{
    // The delegate may remove the overlay during its call, so a reference is held until the end.
    auto protectedSelf = self<TLMoneyView>();
    if (text.empty() || TLBCheckRule::tlCheckAllWhitespace(text)) {
        toast("请输入验证码");
        return;
    }
    // Four characters as the service counts them (UTF-16 units; an emoji is two).
    if (Text::utf16Length(text) != 4) {
        toast("请输入正确验证码");
        return;
    }
    auto frame = this->frame();
    UIView::animateWithDuration(0.1, [protectedSelf, frame] { protectedSelf->viewMoneyBg->setFrame(frame); });
    if (bar.searchTextField)
        bar.searchTextField->resignFirstResponder();
    if (auto listener = delegate.lock())
        listener->tldYZMWithText(text);
}

// Passes a tap on to the delegate, and drops it if the delegate is gone. The reference held
// meanwhile keeps the view alive should the delegate remove it.
void TLMoneyView::send(long long type)
{
    auto protectedSelf = self<TLMoneyView>();
    if (auto listener = delegate.lock())
        listener->tldBtnClickWithType(type);
}

void TLMoneyView::btnLoadcyClick(UIControl&) { send(TLMoneyBtnJoin); }

void TLMoneyView::btnLoadupClick(UIControl&) { send(TLMoneyBtnLogIn); }

void TLMoneyView::btnLoadyzsjClick(UIControl&) { send(TLMoneyBtnVerifyPhone); }

void TLMoneyView::btnChaiClick(UIControl& sender)
{
    auto protectedSelf = self<TLMoneyView>();
    // The envelope opens once: the button keeps spinning until the next screen and takes no further tap.
    sender.removeTarget(this, UIControlEvents::TouchUpInside);
    // Runs until removeContent or the close button takes the screen's animations away.
    sender.layer()->addAnimation(rotateAnimationWithDurTimes(1.2), "money_up");
    send(TLMoneyBtnOpen);
}

// Serves the rules and the coupons button, told apart by their titles alone. A new wording goes
// through the two constants; a button with another title would report nothing.
void TLMoneyView::btnTipsClick(UIControl& sender)
{
    auto* button = dynamic_cast<UIButton*>(&sender);
    auto title = button ? button->titleForState(UIControlState::Normal) : std::string();
    if (title == rulesTitle)
        send(TLMoneyBtnRules);
    else if (title == couponsTitle)
        send(TLMoneyBtnCoupons);
}

void TLMoneyView::btnYanZhengMaImgClick(UIControl&) { req_URL_ImgYanZhengMa(); }

namespace {

// The app's bar of tabs in a window (reached by its class: it belongs to the shell), shown or hidden for now (a page
// pushed over the home screen hides it until the page is popped), if there is one.
Ref<UIView> tabBarIn(const Ref<UIView>& root)
{
    // Searches level by level, so the bar nearest the root is found first. The root must not be
    // null.
    std::vector<Ref<UIView>> next { root };
    // Counted by index because the vector grows during the walk, which can invalidate iterators.
    for (size_t index = 0; index < next.size(); ++index) {
        auto& view = next[index];
        if (view->isKindOfClass("TPFootBar"))
            return view;
        // A push may also move the element that `view` refers to, so `view` must not be read again
        // inside this loop.
        for (auto& subview : view->subviews())
            next.push_back(subview);
    }
    return nullptr;
}

}

void TLMoneyView::didMoveToWindow()
{
    // Runs both when the overlay enters a window and when it leaves one.
    UIView::didMoveToWindow();
    // The old shade goes first in either case: leaving a window clears the bar, and moving to
    // another never leaves two shades, which would darken it twice.
    if (auto shade = _tabBarShade.lock())
        shade->removeFromSuperview();
    _tabBarShade.reset();
    auto bar = window() ? tabBarIn(window()) : nullptr;
    if (!bar)
        return;
    auto shade = std::make_shared<UIView>();
    shade->initWithFrame(bar->bounds());
    // The same half-transparent black as the veil, so the bar and the page look equally dim.
    shade->setBackgroundColor(backgroundColor());
    bar->addSubview(shade);
    // The bar owns the shade; the weak reference serves only to find it again for removal.
    _tabBarShade = shade;
}

void TLMoneyView::btnRemoveClick(UIControl&)
{
    // Leaving the superview may release the last other reference to the view.
    auto protectedSelf = self<TLMoneyView>();
    for (auto& subview : viewMoneyBg->subviews())
        subview->layer()->removeAllAnimations();
    // Also brings about didMoveToWindow without a window, which takes the shade off the tab bar.
    removeFromSuperview();
}

void TLMoneyView::showWeiBaView()
{
    WeakRef<UIImageView> tail = ivWeiba;
    UIView::animateWithDuration(0.2, [tail] {
        if (auto view = tail.lock())
            view->setAlpha(1);
    });
}

// Each group made by groupAnimation reports here, the small envelopes' and the result's included,
// so the god's flight is picked out by its key. An animation removed before its end comes with
// `finished` false and does not bring out the tail.
void TLMoneyView::animationDidStop(CAAnimation& animation, bool finished)
{
    if (!finished || !ivMoneygod_fly)
        return;
    // The flight can still be found after its end because groupAnimation leaves finished groups on
    // the layer.
    auto flight = ivMoneygod_fly->layer()->animationForKey("ivMoneygod_fly");
    if (flight.get() == &animation)
        showWeiBaView();
}

// The animations.

Ref<CABasicAnimation> TLMoneyView::opacityForever_Animation(double duration, float repeatCount)
{
    auto animation = CABasicAnimation::animationWithKeyPath("opacity");
    animation->fromValue = Value(0.0);
    animation->toValue = Value(1.0);
    animation->autoreverses = true;
    animation->duration = duration;
    animation->repeatCount = repeatCount;
    animation->removedOnCompletion = true;
    animation->fillMode = kCAFillModeForwards;
    return animation;
}

Ref<CABasicAnimation> TLMoneyView::scale(double to, double from, double duration, float)
{
    auto animation = CABasicAnimation::animationWithKeyPath("transform.scale");
    animation->fromValue = Value(from);
    animation->toValue = Value(to);
    animation->duration = duration;
    // Kept on the layer with its end value, so the size does not jump when the time is up.
    animation->removedOnCompletion = false;
    animation->fillMode = kCAFillModeForwards;
    return animation;
}

// Moves a layer's centre along a curve from `from` to `to`, with `center` as the control point
// that bends it; the curve as a rule does not pass through that point.
Ref<CAKeyframeAnimation> TLMoneyView::posAnimWithDurTimes(double duration, CGPoint from, CGPoint to, CGPoint center)
{
    auto animation = CAKeyframeAnimation::animationWithKeyPath("position");
    auto path = CGPath::create();
    path->moveToPoint(from);
    path->addQuadCurveToPoint(center, to);
    // Core Animation follows the path and ignores the values when both are set.
    animation->path = path;
    animation->values = { pointValue(from), pointValue(to) };
    animation->duration = duration;
    animation->removedOnCompletion = false;
    return animation;
}

Ref<CABasicAnimation> TLMoneyView::rotateAnimationWithDurTimes(double duration)
{
    auto animation = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    // Without a start value the turn begins at the layer's present angle. One repeat ends a full
    // circle later, which looks the same, so the spin has no visible seam.
    animation->toValue = Value(2 * std::numbers::pi);
    animation->duration = duration;
    animation->repeatCount = CAAnimationRepeatForever;
    animation->cumulative = false;
    return animation;
}

Ref<CABasicAnimation> TLMoneyView::moveYWithDurTimes(double duration, double y)
{
    auto animation = CABasicAnimation::animationWithKeyPath("transform.translation.y");
    // Relative to the layer's own place, with negative values going up: -80 lifts it by 80 points.
    animation->toValue = Value(y);
    animation->duration = duration;
    animation->removedOnCompletion = false;
    animation->fillMode = kCAFillModeForwards;
    return animation;
}

// Plays the animations together. The group's duration cuts off longer members instead of speeding
// them up, so it should be at least as long as its longest member.
Ref<CAAnimationGroup> TLMoneyView::groupAnimation(
    const std::vector<Ref<CAAnimation>>& animations, double duration, float repeatCount)
{
    auto group = CAAnimationGroup::animation();
    group->animations = animations;
    group->duration = duration;
    group->repeatCount = repeatCount;
    group->removedOnCompletion = false;
    group->fillMode = kCAFillModeForwards;
    // The reason this maker is not static: the view itself hears the end of the group, in
    // animationDidStop.
    group->delegate = std::static_pointer_cast<CAAnimationDelegate>(self<TLMoneyView>());
    return group;
}
