/*
 * Lays a dialog over the window that checks a mobile number by a code requested for it and then
 * books a goods. The code button leads from getCodeClick to requestCode and, on success, to the
 * resend countdown; the confirm button leads from checkMobileCode through the server's check of
 * the code to YyandQgClick, which sends the booking. The three requests go through send, which
 * hands each answer to a dataAnalysis method, and a booking made or left in doubt is told to the
 * owner held in delegate. initWithdelegate builds the views and has to run first.
 */
#include "src/promotions/flashsale/CustomAlertView.h"
#include "src/network/RequestFailure.h"

#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSCalendar.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(CustomAlertView,
    TULO_METHOD("initWithdelegate:WithProductId:WithSkuId:",
        [](CustomAlertView& dialog, const Values& arguments) {
            auto text = [&](size_t index) {
                auto* json = arguments.size() > index ? arguments[index].json() : nullptr;
                return json && json->is_string() ? json->get<std::string>() : std::string();
            };
            dialog.initWithdelegate(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>(), text(1), text(2));
            return Value();
        }),
    TULO_METHOD("showView",
        [](CustomAlertView& dialog, const Values&) {
            dialog.showView();
            return Value();
        }),
    TULO_METHOD("dismissMyAlertView", [](CustomAlertView& dialog, const Values&) {
        dialog.dismissMyAlertView();
        return Value();
    }))

namespace {

constexpr long cancelTag = 0;
constexpr long ensureTag = 1;
constexpr long codeTag = 2;
constexpr const char* codeButtonImage = "yuyue_yanzhengma@2x.png";

// Success is the text "Y" alone: a JSON true, a missing field or an answer that is not an object
// counts as failure.
bool customAlertIsYes(const std::optional<Json>& reply)
{
    if (!reply || !reply->is_object())
        return false;
    auto found = reply->find("isSuccess");
    return found != reply->end() && found->is_string() && found->get<std::string>() == "Y";
}

std::optional<std::string> customAlertReason(const std::optional<Json>& reply)
{
    if (!reply || !reply->is_object())
        return std::nullopt;
    auto found = reply->find("failReason");
    if (found == reply->end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

Ref<UIView> customAlertBox(const CGRect& frame)
{
    auto box = std::make_shared<UIView>();
    box->initWithFrame(frame);
    box->layer()->borderWidth = 0.5;
    box->layer()->cornerRadius = 5;
    box->layer()->borderColor = (TLBExtension::tlColorWithHexString("cccccc"));
    return box;
}

Ref<TLTextFieldNumberPad> customAlertField(const CGRect& frame, const std::string& placeholder)
{
    auto field = std::make_shared<TLTextFieldNumberPad>();
    field->initWithFrame(frame);
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::systemFontOfSize(14));
    // The number pad offers digits, yet pasted text can hold anything, so edits are still checked
    // in textField and isReady.
    field->keyboardType = UIKeyboardType::NumberPad;
    field->returnKeyType = UIReturnKeyType::Done;
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    return field;
}

}

CustomAlertView::~CustomAlertView()
{
    // The run loop keeps a scheduled timer alive, so the timer has to be stopped when the dialog
    // goes.
    if (yytimer)
        yytimer->invalidate();
}

void CustomAlertView::initWithdelegate(
    const Ref<NSObject>& owner, const std::string& productId, const std::string& skuId)
{
    delegate = owner;
    // Null when the owner is not a view controller; alertViewClickedButtonAtIndex then skips
    // popping a navigation stack.
    TlputongVc = std::dynamic_pointer_cast<UIViewController>(owner);
    CusProductId = productId;
    CusSkuId = skuId;
    // The wait before another code may be asked for, in seconds; starjishi and jishi both add it
    // to the present time.
    secondsPerDay = 60;
    initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.5));
    initNessaryView();
    auto application = UIApplication::sharedApplication();
    auto window = application->keyWindow();
    // Without a key window the first window is taken; with none at all the views are built but
    // shown nowhere.
    if (!window && !application->windows().empty())
        window = application->windows().front();
    if (!window)
        return;
    window->addSubview(self<CustomAlertView>());
    // The dialog lies over the whole app: it goes with the screen that asked for it.
    ScreenCover::closesWith(owner, [weakSelf = weakSelf<CustomAlertView>()] {
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->superview())
            strongSelf->dismissMyAlertView();
    });
}

void CustomAlertView::initNessaryView()
{
    double width = ControlStyle::screenWidth();
    bgview = std::make_shared<UIView>();
    bgview->initWithFrame(CGRectMake(0, 0, width, ControlStyle::screenHeight()));
    bgview->setBackgroundColor(UIColor::clearColor());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The recogniser sits on the backdrop, and the card is a sibling laid over it, so a touch on
    // the card does not end editing.
    tap->initWithTarget(self<CustomAlertView>(), &CustomAlertView::tapClicked);
    bgview->addGestureRecognizer(tap);
    addSubview(bgview);

    double cw = width - 60;
    CusShowView = std::make_shared<UIView>();
    CusShowView->initWithFrame(CGRectMake(30, cardY, cw, cardHeight));
    CusShowView->setBackgroundColor(UIColor::whiteColor());
    CusShowView->layer()->cornerRadius = 6;
    CusShowView->layer()->borderWidth = 1;
    CusShowView->layer()->borderColor = UIColor::clearColor();
    addSubview(CusShowView);

    titleLal = std::make_shared<UILabel>();
    titleLal->initWithFrame(CGRectMake(0, 20, cw, 20));
    titleLal->setText("请验证手机号");
    titleLal->setFont(UIFont::boldSystemFontOfSize(17));
    titleLal->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    titleLal->setTextAlignment(NSTextAlignment::Center);
    CusShowView->addSubview(titleLal);

    // Each box goes in before its field, so the field lies on top and takes the touches. The field
    // starts 10 points inside the box, which leaves the text clear of the border.
    CusShowView->addSubview(customAlertBox(CGRectMake(15, 60, cw - 30, 32)));
    textViewMobile = customAlertField(CGRectMake(25, 60, cw - 40, 32), "请输入11位手机号");
    textViewMobile->delegate = self<CustomAlertView>();
    CusShowView->addSubview(textViewMobile);

    CusShowView->addSubview(customAlertBox(CGRectMake(15, 115, 125, 32)));
    textViewCode = customAlertField(CGRectMake(25, 115, 115, 32), "请输入验证码");
    textViewCode->delegate = self<CustomAlertView>();
    CusShowView->addSubview(textViewCode);

    auto makeButton = [this](const CGRect& frame, long tag) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(frame);
        button->tag = tag;
        button->addTarget(self<CustomAlertView>(), &CustomAlertView::ButtonPress, UIControlEvents::TouchUpInside);
        CusShowView->addSubview(button);
        return button;
    };
    // The right edge lines up with the mobile box: on a 320 wide screen cw is 260, so the button
    // spans 150 to 245 and the code box ends at 140.
    codeButton = makeButton(CGRectMake(cw - 110, 115, 95, 32), codeTag);
    codeButton->layer()->cornerRadius = 4;
    codeButton->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    codeButton->setTitle("获取验证码", UIControlState::Normal);
    codeButton->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    // The red ground stretched by its caps, so its corners keep their shape at the button's size.
    if (auto ground = UIImage::imageNamed(codeButtonImage))
        codeButton->setBackgroundImage(ground->stretchableImageWithLeftCapWidth(5, 5), UIControlState::Normal);

    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 167, cw, 1));
    line->setBackgroundColor(TLBExtension::tlColorWithHexString("dddddd"));
    CusShowView->addSubview(line);
    auto middle = std::make_shared<UIView>();
    middle->initWithFrame(CGRectMake(cw / 2, 167, 1, 44));
    middle->setBackgroundColor(TLBExtension::tlColorWithHexString("dddddd"));
    CusShowView->addSubview(middle);

    cancleButton = makeButton(CGRectMake(0, 167, cw / 2, 44), cancelTag);
    cancleButton->setTitle("取消", UIControlState::Normal);
    cancleButton->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
    cancleButton->titleLabel()->setFont(UIFont::systemFontOfSize(17));
    ensureButton = makeButton(CGRectMake(cw / 2, 167, cw / 2, 44), ensureTag);
    ensureButton->setTitle("立即预约", UIControlState::Normal);
    ensureButton->setTitleColor(TLBExtension::tlColorWithHexString("2a8c01"), UIControlState::Normal);
    ensureButton->titleLabel()->setFont(UIFont::systemFontOfSize(17));
}

// The card starts at a tenth of its size and grows to full size in 0.1 seconds. It has to exist
// already, so initWithdelegate comes first.
void CustomAlertView::showView()
{
    CATransform3D small;
    small.m11 = 0.1;
    small.m22 = 0.1;
    CusShowView->layer()->transform = small;
    WeakRef<CustomAlertView> weakSelf = self<CustomAlertView>();
    UIView::animateWithDuration(0.1, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->CusShowView->layer()->transform = CATransform3DIdentity;
    });
}

// Ends the work under way before the dialog leaves its superview: typing, countdown, progress
// indicator and the three requests. The superview may hold the last reference, so callers that go
// on using the dialog keep their own, as tellOwnerOfLostAnswer does.
void CustomAlertView::dismissMyAlertView()
{
    endEditing();
    if (yytimer) {
        yytimer->invalidate();
        yytimer = nullptr;
    }
    hideProgress();
    for (auto* request : { &reqGenerateMobileVerifictioncode, &reqValidateMobileVerifyCode, &reqReserveCheck }) {
        if (*request)
            (*request)->cancelRequest();
    }
    removeFromSuperview();
}

void CustomAlertView::endEditing()
{
    if (textViewMobile)
        textViewMobile->resignFirstResponder();
    if (textViewCode)
        textViewCode->resignFirstResponder();
}

void CustomAlertView::moveCard(double y)
{
    WeakRef<CustomAlertView> weakSelf = self<CustomAlertView>();
    UIView::animateWithDuration(0.2, [weakSelf, y] {
        if (auto strongSelf = weakSelf.lock()) {
            auto frame = strongSelf->CusShowView->frame();
            frame.origin.y = y;
            strongSelf->CusShowView->setFrame(frame);
        }
    });
}

void CustomAlertView::showToast(const std::string& text)
{
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(self<CustomAlertView>(), text, static_cast<float>(toastSeconds));
    toast->show();
}

void CustomAlertView::showProgress()
{
    auto indicator = MBProgressHUD::showHUDAddedTo(self<CustomAlertView>(), true);
    if (indicator)
        indicator->setLabelText("");
}

void CustomAlertView::hideProgress() { MBProgressHUD::hideAllHUDsForView(self<CustomAlertView>(), true); }

void CustomAlertView::ButtonPress(UIControl& sender)
{
    switch (sender.tag) {
    case cancelTag:
        dismissMyAlertView();
        break;
    case ensureTag:
        checkMobileCode();
        break;
    case codeTag:
        getCodeClick();
        break;
    default:
        break;
    }
}

void CustomAlertView::tapClicked(UIGestureRecognizer&)
{
    endEditing();
    moveCard(cardY);
}

std::optional<bool> CustomAlertView::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Builds the text as it would stand after the edit, since the delegate is asked before the
    // field changes. The range counts UTF-16 units, hence the Text helpers instead of byte
    // offsets. Putting "7" at location 6 of "123456" gives seven units, so the code field refuses
    // it.
    auto current = field.text();
    auto changed = Text::substringToIndex(current, range.location) + string
        + Text::substringFromIndex(current, NSMaxRange(range));
    auto length = Text::utf16Length(changed);
    if (&field == textViewCode.get() && length > 6) {
        showToast("请输入正确的6位验证码");
        return false;
    }
    if (&field == textViewMobile.get()) {
        if (MobileNumberInput::shouldChangeCharacters(field, range, string))
            return true;
        // After a no, the field is looked at again: text that already differs from before means
        // the edit was dealt with and no toast is due, while unchanged text means it was refused.
        if (field.text() == current)
            showToast("请输入正确的手机号");
        return false;
    }
    return true;
}

// Screens over 480 points high put the card at 65 during typing, others at 45; tapClicked and
// textFieldShouldReturn bring it back to cardY.
void CustomAlertView::textFieldDidBeginEditing(UITextField&) { moveCard(ControlStyle::screenHeight() > 480 ? 65 : 45); }

std::optional<bool> CustomAlertView::textFieldShouldReturn(UITextField&)
{
    endEditing();
    moveCard(cardY);
    return true;
}

// True when each byte is an ASCII letter, digit or underscore, so a Chinese character fails. Empty
// text passes as well, which is why isReady tests for it first.
bool CustomAlertView::ishaveTeShuzifu(const std::string& code)
{
    return std::all_of(code.begin(), code.end(),
        [](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Reports the first fault alone, number before code, so one toast shows at a time.
bool CustomAlertView::isReady()
{
    auto mobile = textViewMobile->text();
    auto code = textViewCode->text();
    const char* fault = nullptr;
    if (mobile.empty())
        fault = "请输入手机号";
    else if (Text::utf16Length(mobile) != 11 || !TLBCheckRule::isMobileNumberForCode(mobile))
        fault = "请输入正确的手机号";
    else if (code.empty())
        fault = "请输入验证码";
    else if (!ishaveTeShuzifu(code))
        fault = "请输入正确的验证码";
    if (fault)
        showToast(fault);
    return !fault;
}

void CustomAlertView::getCodeClick()
{
    auto mobile = textViewMobile->text();
    if (Text::utf16Length(mobile) != 11 || !TLBCheckRule::isMobileNumberForCode(mobile)) {
        showToast(mobile.empty() ? "请输入手机号" : "请输入正确的手机号");
        return;
    }
    textViewMobile->resignFirstResponder();
    moveCard(cardY);
    showProgress();
    requestCode();
}

void CustomAlertView::checkMobileCode()
{
    if (!isReady())
        return;
    showProgress();
    RequestcheckMobileCode();
}

// Reached when the server has accepted the code. post_YuYue_URL sends what the fields hold at this
// moment, so they are checked once more.
void CustomAlertView::YyandQgClick()
{
    if (!isReady())
        return;
    showProgress();
    post_YuYue_URL();
}

// Sends one request and routes its answer to step. Success and failure share one block: step gets
// the reply when the handled result is a JSON object and nothing otherwise, so a handler can tell
// a missing answer from a refusal. The request is returned for the caller to keep, since
// dismissMyAlertView cancels through those members.
Ref<SBRequest> CustomAlertView::send(
    const char* path, const Json& params, void (CustomAlertView::*step)(const std::optional<Json>&))
{
    auto request = std::make_shared<SBRequest>();
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + path);
    request->setReqParams(params);
    request->setIsNotShowToastView(true);
    WeakRef<CustomAlertView> weakSelf = self<CustomAlertView>();
    auto finish = [weakSelf, step](TLBaseDataRequest& finished, long long) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        std::optional<Json> reply;
        if (finished.idHandleredResult.is_object())
            reply = finished.idHandleredResult;
        ((*strongSelf).*step)(reply);
    };
    // An expired session answers neither block: the dialog closes rather than leave its indicator up.
    request->setBlockHuiHuaGuoQi([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->dismissMyAlertView();
    });
    request->reqSuccess(finish, finish, [](TLBaseDataRequest&) {});
    return request;
}

void CustomAlertView::requestCode()
{
    // A new request for a code replaces one still under way; the other two requests follow the
    // same rule.
    if (reqGenerateMobileVerifictioncode)
        reqGenerateMobileVerifictioncode->cancelRequest();
    reqGenerateMobileVerifictioncode = send(codePath, { { "operateType", "5" }, { "mobile", textViewMobile->text() } },
        &CustomAlertView::dataAnalysis_getCode_With);
}

void CustomAlertView::RequestcheckMobileCode()
{
    if (reqValidateMobileVerifyCode)
        reqValidateMobileVerifyCode->cancelRequest();
    reqValidateMobileVerifyCode = send(checkPath,
        { { "operateType", "5" }, { "mobile", textViewMobile->text() }, { "verifyCode", textViewCode->text() } },
        &CustomAlertView::dataAnalysis_CkeckCode_With);
}

void CustomAlertView::post_YuYue_URL()
{
    if (reqReserveCheck)
        reqReserveCheck->cancelRequest();
    reqReserveCheck = send(reservePath,
        { { "goodsNo", CusProductId }, { "skuID", CusSkuId }, { "reserveMobile", textViewMobile->text() },
            { "verifyCode", textViewCode->text() } },
        &CustomAlertView::dataAnalysis_YuYue_With);
}

// Starts the countdown on success only. Without a reply a fixed text is shown, and a refusal shows
// the server's own reason when it gives one.
void CustomAlertView::dataAnalysis_getCode_With(const std::optional<Json>& reply)
{
    hideProgress();
    if (customAlertIsYes(reply)) {
        starjishi();
        return;
    }
    if (!reply) {
        TLBUITools::showAlertWithTitle("", "手机获取验证码失败");
        return;
    }
    if (auto reason = customAlertReason(reply))
        TLBUITools::showAlertWithTitle("", *reason);
}

// Acceptance leads straight on to the booking, so one press of the confirm button covers both
// steps. A refusal leaves the dialog open for another try.
void CustomAlertView::dataAnalysis_CkeckCode_With(const std::optional<Json>& reply)
{
    hideProgress();
    if (customAlertIsYes(reply)) {
        YyandQgClick();
        return;
    }
    if (!reply) {
        TLBUITools::showAlertWithTitle("", "校验失败，请重试");
        return;
    }
    if (auto reason = customAlertReason(reply))
        showToast(*reason);
}

// Takes seconds since 1970 and writes them in Shanghai time whatever the device's zone: 0 gives
// 1970-01-01 08:00:00.
std::string CustomAlertView::shijianchuoFromdate(long long seconds)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    formatter.setTimeZone("Asia/Shanghai");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(static_cast<double>(seconds)));
}

void CustomAlertView::dataAnalysis_YuYue_With(const std::optional<Json>& reply)
{
    hideProgress();
    // A booking whose answer was lost may have been made: the dialog closes and the page reads the reservation
    // again, rather than saying 预约失败 and offering the booking again.
    if (!reply && RequestFailure::beingReported().readAgainIfLost([this] { tellOwnerOfLostAnswer(); }))
        return;
    if (!customAlertIsYes(reply)) {
        showToast(RequestFailure::ofAnswer(reply.value_or(Json())).messageOr("预约失败"));
        return;
    }
    endEditing();
    long long start = 0;
    // The reply is known to be an object here, as customAlertIsYes accepts nothing else, so it can
    // be searched without another check. The start time is read from a number or from text.
    auto found = reply->find("rushbuyStartTime");
    if (found != reply->end() && found->is_number())
        start = JsonNumber::integerOr<long long>(*found, 0LL);
    else if (found != reply->end() && found->is_string())
        start = std::atoll(found->get<std::string>().c_str());
    // Kept as a member so that alertViewClickedButtonAtIndex can recognise this alert.
    successAlert = std::make_shared<UIAlertView>();
    successAlert->initWithTitle("恭喜，您已预约成功！",
        "\n 1、请在" + shijianchuoFromdate(start)
            + "参加抢购\n 2、商品开售前，您将收到短信提醒\n 3、您可在【我的途洛->我的预约】 中查看预约记录",
        self<CustomAlertView>(), std::string("知道了"), { "我的预约" });
    successAlert->show();
    // The card is hidden but the dialog stays, because it is the alert's delegate and still has to
    // handle the chosen button.
    CusShowView->setHidden(true);
    tellOwnerOfSuccess();
}

void CustomAlertView::tellOwnerOfLostAnswer()
{
    // Dismissing may release the last reference to the dialog, so one is held here. The owner is
    // taken before that and told afterwards, once the dialog has left the window.
    auto protectedSelf = self<CustomAlertView>();
    auto owner = delegate.lock();
    endEditing();
    dismissMyAlertView();
    TLBUITools::showToastWithMessage(std::string(RequestFailure::networkMessage));
    if (!owner)
        return;
    // An owner of the typed interface is called directly; another object is asked by selector
    // name.
    if (auto typed = std::dynamic_pointer_cast<CustomerAlertDelegate>(owner))
        typed->didLoseReserveAnswer();
    else if (owner->respondsToSelector("didLoseReserveAnswer"))
        owner->performSelector("didLoseReserveAnswer", {});
}

void CustomAlertView::tellOwnerOfSuccess()
{
    auto owner = delegate.lock();
    if (!owner)
        return;
    // The owner may let go of the dialog while being told.
    auto protectedSelf = self<CustomAlertView>();
    if (auto typed = std::dynamic_pointer_cast<CustomerAlertDelegate>(owner))
        typed->didYanzhengSuccess();
    else if (owner->respondsToSelector("didYanzhengSuccess"))
        owner->performSelector("didYanzhengSuccess", {});
}

void CustomAlertView::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    if (&alertView != successAlert.get())
        return;
    auto protectedSelf = self<CustomAlertView>();
    dismissMyAlertView();
    // Index 0 is the 知道了 button, which just closes; 1 is 我的预约, which goes on below.
    if (buttonIndex != 1)
        return;
    // The owner's stack goes back to its root without animation before the next page is asked for,
    // so no pop animation is running then.
    if (auto owner = TlputongVc.lock(); owner && owner->navigationController())
        owner->navigationController()->popToRootViewControllerAnimated(false);
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->jumpToMyTuloVCType = 402;
    parameter->strProp27 = "普通详情";
    ClassRegistry::shared().perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
}

// Fixes the end of the wait as a time of day and starts a timer that calls jishi each second.
// Starting at 10:00:00 stores 10:01:00.
void CustomAlertView::starjishi()
{
    auto calendar = NSCalendar::currentCalendar();
    auto end = calendar.components(NSDate::dateWithTimeIntervalSinceNow(secondsPerDay));
    hour = static_cast<int>(end.hour);
    minute = static_cast<int>(end.minute);
    second = static_cast<int>(end.second);
    // A countdown still running is stopped first, or two timers would tick together.
    if (yytimer)
        yytimer->invalidate();
    WeakRef<CustomAlertView> weakSelf = self<CustomAlertView>();
    yytimer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer& timer) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->jishi();
        else
            timer.invalidate();
    });
    // The common modes keep the countdown going while the user scrolls or drags.
    NSRunLoop::mainRunLoop().addTimer(yytimer, RunLoopMode::Common);
    // Run at once, so the button is disabled without waiting a second for the first tick.
    jishi();
}

// Works out the rest from the clock on each tick instead of counting ticks, so late ticks do not
// stretch the wait. With an end of 10:01:00, a tick at 10:00:45 shows 15 seconds.
void CustomAlertView::jishi()
{
    codeButton->setEnabled(false);
    // The number is locked as well, so it cannot change while the countdown for its code runs.
    textViewMobile->setEnabled(false);
    auto calendar = NSCalendar::currentCalendar();
    auto now = NSDate::date();
    auto end = calendar.components(NSDate::dateWithTimeIntervalSinceNow(secondsPerDay));
    end.hour = hour;
    end.minute = minute;
    end.second = second;
    // These derived fields are cleared so that year, month and day settle the date together with
    // the stored time.
    end.weekday = end.weekOfYear = end.dayOfYear = end.era = NSDateComponentUndefined;
    // If no date can be made, now stands in; nothing is then left and the countdown ends at once.
    auto endDate = calendar.dateFromComponents(end).value_or(now);
    auto left = calendar.componentsFromDateToDate(now, endDate);
    codeButton->setTitle(std::to_string(left.second) + "秒后重新获取", UIControlState::Disabled);
    codeButton->setTitleColor(UIColor::blackColor(), UIControlState::Disabled);
    codeButton->setBackgroundImage(UIImage::imageNamed("btn_chang_hui"), UIControlState::Disabled);
    // The minutes count too: with exactly 60 seconds to go the seconds read 0 and the minutes 1.
    if (left.second <= 0 && left.minute <= 0) {
        if (yytimer) {
            yytimer->invalidate();
            yytimer = nullptr;
        }
        codeButton->setEnabled(true);
        codeButton->setTitle("重新获取验证码", UIControlState::Normal);
        // The red ground stretched by its caps, so its corners keep their shape at the button's size.
        if (auto ground = UIImage::imageNamed(codeButtonImage))
            codeButton->setBackgroundImage(ground->stretchableImageWithLeftCapWidth(5, 5), UIControlState::Normal);
        codeButton->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        textViewMobile->setEnabled(true);
    }
}
