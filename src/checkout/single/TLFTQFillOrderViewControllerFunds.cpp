// The single-item fill order's account funds: balance, wallet with its SMS code, beans with their rules and store
// points; the pay-password gate of the submission; and the picture captcha of flash sales.
// Every funds change is followed by a fresh read of the order.

#include "src/checkout/single/TLFTQFillOrderViewController.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFTQFillOrderBCL.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderFunds.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/FillOrderSubmissionInlines.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/fillorder/WalletSmsCode.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSTimer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace FillOrderSubmission;

namespace {

// Seconds.
constexpr double fundsKeyboardSeconds = 0.3;
// Shown when the address reply holds no usable path, when the loaded bytes are no picture, and
// when loading the picture fails for a reason other than the network.
constexpr const char* fundsCaptchaFailure = "操作过于频繁，请稍后重试";

// A captcha picture address is a path on the mobile API base: "/…", never a scheme-relative "//host".
bool fundsIsCaptchaPath(const Json& reply)
{
    auto path = JsonField::plainDescription(reply, "photoUrl");
    return path.size() > 1 && path[0] == '/' && path[1] != '/';
}

}

// Reports a funds action together with the screen's business type. The balance reports at the tap,
// whereas beans and store points report from their success callbacks.
void TLFTQFillOrderViewController::sendFundsAction(const std::string& label)
{
    TLFTQFillOrderBCL::pointConvertTrackActionBCL(Json(label), static_cast<long>(businessType));
}

// Balance.

void TLFTQFillOrderViewController::useBalanceClick(UIControl&)
{
    // Sent before anything is decided, so switching the balance off, or a tap that the account
    // check turns down, is reported too.
    sendFundsAction("余额");
    // Taking the balance off skips the account check below: the check stands only in the way of
    // using the balance.
    if (isUseBalanceFlag_) {
        cancelBalance();
        return;
    }
    // The two callbacks are the alerts this screen lends to the check: one to set a pay password,
    // one with the account's status text. The balance is sent only on a true result.
    bool isUsable = FillOrderFunds::isAccountUsable(
        dictRusult_, [this] { showSetPayPasswordAlert(); },
        [this] { showAlertWithTitle("提示", TLFUserInfo::shared()->virtualAccountStatusDesc); });
    if (isUsable)
        checkBalancePwd();
}

// Sends the change at once; this method itself prompts for nothing.
void TLFTQFillOrderViewController::checkBalancePwd() { sendBalance(true); }

void TLFTQFillOrderViewController::cancelBalance() { sendBalance(false); }

// One path for both directions. The argument picks the parameters, the address and the request
// slot, and it is captured by both callbacks, so isUseBalanceFlag_ ends as asked on success and as
// the opposite on failure. That flag decides the tick in yuEView and what the next tap does.
void TLFTQFillOrderViewController::sendBalance(bool apply)
{
    using Screen = TLFTQFillOrderViewController;
    Json params { { "businessType", businessType } };
    std::string url;
    if (apply) {
        // The decimal is written out and parsed back so that the amount travels as a JSON number,
        // not as text: a decimal printed as 12.5 is sent as the number 12.5. Text that does not
        // parse sends 0.
        auto amount = JsonDescription::parse(decimalValue(dictRusult_.value("balance", Json())).toString());
        params["vPayAmount"] = amount.value_or(Json(0));
        url = CheckoutRequests::virtualAccountPayURL();
    } else {
        // Cancelling carries no amount, only the business type set above.
        url = CheckoutRequests::mobileURL("/order/checkout/cancelVirtualAccountPay.jsp");
    }
    // Either way the order is read again; a failure leaves the opposite of what was asked. The balance moves only
    // over verified HTTPS.
    FillOrderFunds::sendChange<Screen, SBRequest>(
        *this, apply ? &Screen::reqBalance : &Screen::reqCancelBalance, std::make_shared<SBRequest>(), params, url,
        true, [apply](Screen& screen) { screen.isUseBalanceFlag_ = apply; },
        [apply](Screen& screen) { screen.isUseBalanceFlag_ = !apply; }, FillOrderFunds::AfterFailure::ReadOrder);
}

// Wallet.

FillOrderFunds::WalletParts<TLFTQFillOrderViewController> TLFTQFillOrderViewController::walletParts()
{
    using Screen = TLFTQFillOrderViewController;
    // Mostly pointers to members, which let the shared wallet code work on this screen's own flag,
    // request slot and dialogues. The account's status text is read while the parts are being
    // built, so build them anew for each use instead of keeping them.
    return { &Screen::isWenQianDaiFlag_, &Screen::reqWqd, smsParts(), &Screen::alertMiMaCuoWu_,
        TLFUserInfo::shared()->virtualAccountStatusDesc, &Screen::showSetPayPasswordAlert,
        &Screen::showYanZhengMaAlertView };
}

void TLFTQFillOrderViewController::useWenQianDaiClick(UIControl&)
{
    FillOrderFunds::toggleWallet(*this, dictRusult_, walletParts());
}

void TLFTQFillOrderViewController::cancelZhiLianTong() { applyWqd("2"); }

// Also handed to the SMS parts as a member pointer, so the code check can send the wallet change
// itself without knowing this class's flags.
void TLFTQFillOrderViewController::applyWqd(const std::string& opType)
{
    FillOrderFunds::applyWallet(*this, walletParts(), opType);
}

void TLFTQFillOrderViewController::showYanZhengMaAlertView()
{
    // The countdown goes first, because it works on the label, cover and button that are replaced
    // below. Left running, it would go on counting inside the new dialogue.
    stopSmsCountdown();
    // Opening the dialogue again replaces the earlier one, so two never lie on top of each other.
    if (huoQuYanZhengMa_Alert)
        huoQuYanZhengMa_Alert->dismiss();
    // A code typed into the earlier dialogue must not be checked as if it belonged to this one.
    strVerifyCode_.clear();
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRectMake(0, 0, 270, 125));
    content->setBackgroundColor(UIColor::whiteColor());
    labelIn(*content, CGRectMake(73, 20, 128, 16), "途洛账户支付密码", UIFont::systemFontOfSize(16), grey(51));
    labelIn(*content, CGRectMake(20, 55, 126, 14), "发送到的手机号码: ", UIFont::systemFontOfSize(14), grey(51));
    // Without a number in the detail the caption stands alone and the dialogue still opens.
    if (auto mobile = JsonField::plainDescription(dictRusult_, "wqdMobileNumber"); !mobile.empty())
        labelIn(*content, CGRectMake(146, 55, 104, 14), TLBExtension::tlEncryptPhoneNum(mobile),
            UIFont::systemFontOfSize(14), grey(51));

    auto box = codeBoxIn(*content, CGRectMake(20, 81, 118, 32));
    // Kept as a member because sendSmsCheck reads the typed code from it. It starts 5 points into
    // the 118-point box and is 113 wide, so it ends at the box's right edge.
    yanZhengMaField = std::make_shared<UITextField>();
    yanZhengMaField->initWithFrame(CGRectMake(5, 0, 113, 32));
    yanZhengMaField->setPlaceholder("点击获取验证码");
    yanZhengMaField->setFont(UIFont::systemFontOfSize(14));
    yanZhengMaField->keyboardType = UIKeyboardType::NumberPad;
    yanZhengMaField->returnKeyType = UIReturnKeyType::Done;
    yanZhengMaField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    yanZhengMaField->delegate = self<TLFTQFillOrderViewController>();
    box->addSubview(yanZhengMaField);

    mobileCheckCode = TLBButton::getWithFrame(CGRectMake(146, 81, 104, 33),
        { self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::mobileCheckCodeBtnClick });
    mobileCheckCode->setTitle("获取验证码", UIControlState::Normal);
    mobileCheckCode->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    mobileCheckCode->setBackgroundImage(UIImage::imageNamed("btn_red_95_32"), UIControlState::Normal);
    content->addSubview(mobileCheckCode);
    // The grey cover has the button's exact frame and is added after it, so once unhidden it lies
    // over the button. The timer label is its child and is therefore hidden and shown with it.
    btn_hui = imageIn(*content, CGRectMake(146, 81, 104, 33), "btn_duan_hui");
    btn_hui->setHidden(true);
    timerLabel = labelIn(*btn_hui, CGRectMake(0, 0, 104, 33), "", UIFont::systemFontOfSize(14), UIColor::whiteColor());
    timerLabel->setTextAlignment(NSTextAlignment::Center);
    // Each new dialogue starts from the full count, whatever an earlier countdown had left.
    pastTime = smsCountdownSeconds;

    huoQuYanZhengMa_Alert = std::make_shared<TLCusomAlertView>();
    huoQuYanZhengMa_Alert->initWithContentView(
        content, std::nullopt, std::nullopt, false, self<TLFTQFillOrderViewController>(), "取消", { "确定" });
    huoQuYanZhengMa_Alert->noAutoCloseView = true;
    huoQuYanZhengMa_Alert->alertFootToKeyBoardTopHeight = 50;
    huoQuYanZhengMa_Alert->setRegestKeyBoardNSNotificationCenter(true);
    huoQuYanZhengMa_Alert->show();
}

void TLFTQFillOrderViewController::mobileCheckCodeBtnClick(UIControl&)
{
    WalletSmsCode::requestCode(*this, smsParts(), true);
}

void TLFTQFillOrderViewController::handleTime() { WalletSmsCode::tick(*this, smsParts()); }

void TLFTQFillOrderViewController::stopSmsCountdown() { WalletSmsCode::stopCountdown(*this, smsParts()); }

WalletSmsCode::Parts<TLFTQFillOrderViewController> TLFTQFillOrderViewController::smsParts()
{
    using Screen = TLFTQFillOrderViewController;
    // Member pointers, not values: the shared code reads whichever dialogue, label or timer is
    // current at the moment of use, so replacing the dialogue needs no new registration. The list
    // is matched to the fields of Parts by position, so keep its order when adding an entry.
    return { &Screen::huoQuYanZhengMa_Alert, &Screen::strVerifyCode_, &Screen::mobileCheckCode, &Screen::btn_hui,
        &Screen::timerLabel, &Screen::pastTime, &Screen::timer, &Screen::isHuoQuYZMa, &Screen::reqSMS,
        &Screen::applyWqd, smsCountdownSeconds };
}

void TLFTQFillOrderViewController::sendSmsCheck()
{
    // The keyboard is put away and the text copied here, at the moment of the check. If no
    // dialogue has been built yet there is no field, and strVerifyCode_ goes on as it stands.
    if (yanZhengMaField) {
        yanZhengMaField->resignFirstResponder();
        // The shared check is given strVerifyCode_ through the parts and does not know the text
        // field, so the copy has to come before checkCode.
        strVerifyCode_ = yanZhengMaField->text();
    }
    WalletSmsCode::checkCode(*this, smsParts());
}

// Beans.

void TLFTQFillOrderViewController::req_tuloBeansUseRule()
{
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(
        self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::reqBeansRule, request);
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, CheckoutRequests::mobileURL("/order/checkoutV2/tuloBeansUseRule.jsp"),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The request is captured weakly: a request that owns a callback which owns the
            // request would never be freed. The reply is read only when both the request and the
            // screen are still there.
            auto request = weakRequest.lock();
            auto screen = current();
            if (!request || !screen)
                return;
            const auto& reply = request->idHandleredResult;
            // An empty reply, or one that is no object, leaves the rules text as it was.
            if (!reply.is_object() || reply.empty())
                return;
            // Built in a local and stored once complete. Entries "A" and "B" give "A", a blank
            // line, "B" and a closing blank line; a reply without a "useRules" list gives an empty
            // text.
            std::string rules;
            if (const auto* entries = list(reply, "useRules")) {
                for (auto& entry : *entries)
                    rules += JsonField::plainDescription(entry, "content") + "\n\n";
            }
            screen->strTuloBeansUseRule_ = rules;
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFTQFillOrderViewController::popShanXingDes(UIControl&)
{
    // Built at the first tap and reused afterwards; the screen size and the rules text are those
    // of that tap.
    if (!actionSheetSku_) {
        auto& device = DeviceProfile::shared();
        auto width = device.screenWidth;
        // The sheet gives its body the room its 45-point title bar leaves.
        auto bodyHeight = device.screenHeight * 0.6 - 45;
        auto body = std::make_shared<UIView>();
        body->initWithFrame(CGRectMake(0, 0, width, bodyHeight));
        body->setBackgroundColor(UIColor::whiteColor());
        auto scroll = std::make_shared<UIScrollView>();
        // On a screen 800 points high the body is 800 * 0.6 - 45 = 435 and the scroll area 390.
        // The lower 45 points hold the button, 35 high with 10 left beneath it.
        scroll->initWithFrame(CGRectMake(0, 0, width, bodyHeight - 45));
        body->addSubview(scroll);
        // Measured at the label's own width and font size, 20 points in from either side; change
        // the measure and the label together or the text will be cut.
        auto size = textSize(strTuloBeansUseRule_, 13, width - 40, NSLineBreakMode::ByWordWrapping);
        auto rules = labelIn(*scroll, CGRectMake(20, 20, width - 40, size.height), strTuloBeansUseRule_,
            UIFont::systemFontOfSize(13), grey(51));
        // Zero lifts the line limit. A label shows a single line by default, however tall its
        // frame is.
        rules->numberOfLines = 0;
        // The 40 extra points are the 20 above the text and another 20 below it.
        scroll->setContentSize(CGSizeMake(width, size.height + 40));
        // The screen keeps the sheet, and the sheet's body keeps this button, so the action holds
        // the screen weakly; a strong hold would close the circle and keep all of them alive.
        body->addSubview(TLBButton::getTypeB20WithFrame(CGRectMake(20, bodyHeight - 45, width - 40, 35),
            TLBControlAction([weakScreen = weakSelf<TLFTQFillOrderViewController>()](UIControl&) {
                if (auto screen = weakScreen.lock())
                    screen->close();
            }),
            "我知道了"));
        actionSheetSku_ = std::make_shared<TLCActionSheet>();
        actionSheetSku_->init();
        actionSheetSku_->initTopViewWithTitle("闪星使用规则", 45);
        actionSheetSku_->setTitleTextAlignment(NSTextAlignment::Left);
        actionSheetSku_->initMainViewWithView(body);
        actionSheetSku_->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    }
    actionSheetSku_->showInView(view(), nullptr);
}

void TLFTQFillOrderViewController::close()
{
    // The sheet is closed but stays in actionSheetSku_, ready for the next tap. Before the first
    // one there is nothing to close.
    if (actionSheetSku_)
        actionSheetSku_->close(nullptr);
}

void TLFTQFillOrderViewController::useOnLineClick(UIControl&)
{
    using Screen = TLFTQFillOrderViewController;
    // isOnLineFlag_ comes from the last order detail, by way of onLineHeight: "2" is sent when the
    // beans are in use, "1" when they are not. The flag is not changed here; it follows the next
    // detail, so a failed request leaves the tick as it was.
    auto operation = isOnLineFlag_ ? std::string("2") : std::string("1");
    FillOrderFunds::sendChange<Screen, TLFApplyTuloPointRequest>(
        *this, &Screen::reqTuloPoint, std::make_shared<TLFApplyTuloPointRequest>(),
        Json { { "operationType", operation }, { "businessType", businessType } }, std::string(), false,
        [operation](Screen& screen) {
            // Judged by the captured operation and not by isOnLineFlag_, which a new detail may
            // have changed before this runs. Only putting beans to use is reported.
            if (operation == "1")
                screen.sendFundsAction("闪星");
        },
        nullptr, FillOrderFunds::AfterFailure::KeepOrder);
}

// Store points.

void TLFTQFillOrderViewController::useStorePointClick(UIControl&)
{
    // The tick only folds the row open or shut and sends nothing; the points are converted by
    // duiHuanBtn.
    if (isStorePointFlag_) {
        // The keyboard belongs to a field that the folded row no longer draws, so it is put away
        // before the redraw.
        if (menDianJFField_)
            menDianJFField_->resignFirstResponder();
        isStorePointFlag_ = false;
    } else {
        isStorePointFlag_ = true;
    }
    reloadStorePointRow();
}

void TLFTQFillOrderViewController::reloadStorePointRow()
{
    // The height must be recomputed before the reload, because the table lays the row out anew: 93
    // open, 45 folded, 0 without points.
    storePointHeight();
    // Row 2 of section 3 is taken to be the store points row. Moving rows in the table means
    // changing this index too.
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(2, 3) }, UITableViewRowAnimation::Automatic);
}

void TLFTQFillOrderViewController::duiHuanBtn(UIControl&)
{
    using Screen = TLFTQFillOrderViewController;
    // Goes out as the text in the field. If the open row was never drawn there is no field, and
    // the amount is an empty text.
    auto amount = menDianJFField_ ? menDianJFField_->text() : std::string();
    FillOrderFunds::sendChange<Screen, SBRequest>(
        *this, &Screen::reqPointConvert, std::make_shared<SBRequest>(),
        Json { { "amount", amount }, { "pointType", "1" }, { "businessType", businessType } },
        CheckoutRequests::mobileURL("/order/checkoutV2/pointConvert.jsp"), false,
        [](Screen& screen) {
            // Folded only on success, so after a failure the row stays open for another try. The
            // next storePointHeight reads the flag and gives the folded 45.
            screen.isStorePointFlag_ = false;
            screen.sendFundsAction("门店积分");
        },
        nullptr, FillOrderFunds::AfterFailure::KeepOrder);
}

// The pay-password gate.

void TLFTQFillOrderViewController::checkZhiFuMiMa() { askScreenForPayPassword(*this, dictRusult_, setPayPasswordTag); }

void TLFTQFillOrderViewController::showSetPayPasswordAlert()
{
    // The namespace is spelled out because this method's own name hides the free function. The tag
    // is the one checkZhiFuMiMa passes, so an answer to either alert arrives under the same
    // number.
    FillOrderSubmission::showSetPayPasswordAlert(self<TLFTQFillOrderViewController>(), setPayPasswordTag);
}

// The shared dialogue: its alerts answer the prompt, which hands the password back.
void TLFTQFillOrderViewController::showBalanceAlertView()
{
    promptForPayPassword(*this, passwordPrompt, &TLFTQFillOrderViewController::password);
}

// The picture captcha.

void TLFTQFillOrderViewController::judgeCanShowDisplayCode()
{
    // The detail must be a JSON object here, as value() throws on any other kind. A missing key
    // yields null, which counts as no captcha.
    auto flag = dictRusult_.value("isShowPicCaptcha", Json());
    // The type is tested first because get<std::string>() throws on anything but text. Only the
    // text "Y" asks for the captcha; a boolean true does not.
    isDisplayCode = flag.is_string() && flag.get<std::string>() == "Y";
}

// Brings the strip in line with isDisplayCode, so judgeCanShowDisplayCode has to run first. It can
// be called after every detail: a strip already in place is left alone, with its picture and
// whatever has been typed.
void TLFTQFillOrderViewController::placeCodeStrip()
{
    if (!isDisplayCode) {
        if (codeImageView)
            codeImageView->removeFromSuperview();
        // All three handles are dropped together, since the field and the button live inside the
        // strip. The empty codeImageView is also what lets a later call build a new one.
        codeImageView = nullptr;
        codeText = nullptr;
        codeImageBtn = nullptr;
        return;
    }
    if (codeImageView || !imgvDiBu_)
        return;
    // The strip belongs to the flash sale, above this library: made by name, its blocks set by selector, its field
    // and picture button found by their tags.
    auto strip = std::dynamic_pointer_cast<UIView>(ClassRegistry::shared().create("TLCQGImageCodeView"));
    // If no class is registered under that name, or it is not a view, the bar simply stays without
    // a strip.
    if (!strip)
        return;
    strip->initWithFrame(CGRectMake(0, 0, screenWidth(), codeStripHeight));
    // Has to come before the tag searches below, which start from the bar and would not find the
    // children of a strip that is not yet in it.
    imgvDiBu_->addSubview(strip);
    codeImageView = strip;
    // Both blocks are kept by the strip, which the screen keeps, so they refer to the screen
    // weakly.
    auto weakScreen = weakSelf<TLFTQFillOrderViewController>();
    strip->performSelector("setBlockBtnClicked:", { Value(Value::Callback([weakScreen](const Values&) {
        if (auto screen = weakScreen.lock())
            screen->codeImageBtnClicked();
        return Value();
    })) });
    strip->performSelector("setBlockChangeViewFrame:", { Value(Value::Callback([weakScreen](const Values& arguments) {
        // A missing or non-numeric height becomes 0, which didChangeFrameToHeight takes as no
        // keyboard.
        auto height = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        if (auto screen = weakScreen.lock())
            screen->didChangeFrameToHeight(height.is_number() ? height.get<double>() : 0);
        return Value();
    })) });
    // A missing tag or another kind of view leaves the handle null; the later uses of both handles
    // test for that.
    codeText = std::dynamic_pointer_cast<UITextField>(imgvDiBu_->viewWithTag(1412161222));
    codeImageBtn = std::dynamic_pointer_cast<UIButton>(imgvDiBu_->viewWithTag(1412161225));
    if (codeText)
        codeText->delegate = self<TLFTQFillOrderViewController>();
    // Comes last, because the picture can only be placed once codeImageBtn is known.
    getCodeImage();
}

void TLFTQFillOrderViewController::codeImageBtnClicked()
{
    if (requestCodeImage)
        return;
    getCodeImage();
}

void TLFTQFillOrderViewController::getCodeImage()
{
    // On the main thread, like every other request of the screen.
    requestCodeImage = true;
    // The captcha takes two requests: this one asks for the picture's address, and
    // post_CheckCodeImageData_URL then loads the bytes. An answer for which current() gives no
    // screen is dropped.
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(
        self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::requestPictureCheckCode, request);
    request->reqWithViewParamsUrl(
        nullptr, Json::object(), CheckoutRequests::mobileURL("/profile/pictureCheckCode.jsp"),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (!request || !screen)
                return;
            const auto& reply = request->idHandleredResult;
            // Checked before the path is joined to the base address. On refusal the button keeps
            // the picture it had.
            if (!fundsIsCaptchaPath(reply)) {
                screen->showToastWithMessage(std::string(fundsCaptchaFailure));
                return;
            }
            screen->post_CheckCodeImageData_URL(
                CheckoutRequests::mobileBase() + JsonField::plainDescription(reply, "photoUrl"));
        },
        [current](TLBaseDataRequest&) {
            // The order cannot go without the code: the person learns why there is none to read, and a tap on the
            // picture's place asks again.
            if (auto screen = current())
                screen->showReportedFailureToast();
        });
    requestCodeImage = false;
}

void TLFTQFillOrderViewController::post_CheckCodeImageData_URL(const std::string& url)
{
    auto request = std::make_shared<SBRequest>();
    // Has its own slot, apart from that of the address request, so the two steps do not displace
    // each other.
    auto current = keepAsLatestRequest(
        self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::requestPictureData, request);
    request->setHttpReqType(1);
    // The request's own toast is switched off because the handlers below show one; otherwise a
    // single failure would be told twice.
    request->setIsNotShowToastView(true);
    request->setReqUrl(url);
    request->reqSuccess(
        [current](TLBaseDataRequest& loaded, long long) {
            auto screen = current();
            if (!screen)
                return;
            // A reply without bytes and bytes that do not decode both end as a null image and
            // share one message.
            auto image = loaded.dataHandleredResult ? UIImage::imageWithData(*loaded.dataHandleredResult) : nullptr;
            if (!image) {
                screen->showToastWithMessage(std::string(fundsCaptchaFailure));
                return;
            }
            screen->updateImageView(image);
        },
        [current](TLBaseDataRequest&, long long) {
            auto screen = current();
            if (!screen)
                return;
            // A picture that never came is the network's failure, not the store's refusal of too many asks.
            auto failure = RequestFailure::beingReported();
            // Only a network failure brings its own message; every other kind gets the general
            // captcha text.
            screen->showToastWithMessage(failure.kind == RequestFailure::Kind::Network
                    ? failure.message()
                    : std::string(fundsCaptchaFailure));
        },
        [](TLBaseDataRequest&) {});
}

void TLFTQFillOrderViewController::updateImageView(const Ref<UIImage>& image)
{
    // The strip may have been taken away while the picture was loading, and its button with it.
    if (!image || !codeImageBtn)
        return;
    auto height = image->size().height;
    // The width is fixed and the height follows the picture. On a screen 375 wide, a picture 30
    // high sits at x = 288, ending 10 points before the edge, with its top at (45 - 30) / 2 + 3 =
    // 10.5.
    codeImageBtn->setFrame(CGRectMake(screenWidth() - 87, (45 - height) / 2 + 3, 77, height));
    codeImageBtn->setBackgroundImage(image, UIControlState::Normal);
}

void TLFTQFillOrderViewController::didChangeFrameToHeight(double height)
{
    // Moves the bar only while this screen is on top of its navigation stack, so a keyboard raised
    // on a screen pushed above it does not shift this one.
    auto navigation = navigationController();
    if (!navigation || navigation->topViewController().get() != this || !imgvDiBu_)
        return;
    auto screenHeight = DeviceProfile::shared().screenHeight;
    // Other fields raise the keyboard as well, such as the one for store points. The bar rises
    // only for the code field; in every other case the height is treated as 0 and the bar goes to
    // its resting place.
    bool isCodeEditing = height > 0 && codeText && codeText->isFirstResponder();
    if (!isCodeEditing)
        height = 0;
    auto bar = imgvDiBu_;
    // With a view 600 high, a keyboard of 250 and a bar of, say, 90, the top is 600 - 250 - 90 =
    // 260, so the bar ends exactly where the keyboard begins.
    auto top
        = isCodeEditing ? view()->frame().size.height - height - barWithCodeHeight : screenHeight - barWithCodeHeight;
    // The animation holds the bar itself, not the screen, and changes only the vertical position.
    UIView::animateWithDuration(fundsKeyboardSeconds, [bar, top] {
        auto frame = bar->frame();
        frame.origin.y = top;
        bar->setFrame(frame);
    });
    // Gets the height after the zeroing above, so the table's bottom inset is taken back together
    // with the bar.
    scrollViewToHeight(height);
}

void TLFTQFillOrderViewController::scrollViewToHeight(double height)
{
    auto table = std::dynamic_pointer_cast<TLBTableView>(sbTableView);
    if (!sbTableView)
        return;
    // The table's own keyboard handling is off while the inset and offset are set here, and on
    // again afterwards, so the two do not work against each other. A table of another class has no
    // such switch and is just scrolled.
    if (table)
        table->setFuncIsKeyBoardResponse(false);
    auto insets = sbTableView->contentInset();
    insets.bottom = height;
    sbTableView->setContentInset(insets);
    // Scrolls to the end of the content: 1000 points of rows in a 600-point table with a 250-point
    // keyboard give 650. Rows shorter than the table give a negative number, which is raised to 0
    // so that they stay at the top.
    auto offset = sbTableView->contentSize().height - sbTableView->frame().size.height + height;
    sbTableView->setContentOffset(CGPointMake(0, std::max(offset, 0.0)), true);
    if (table)
        table->setFuncIsKeyBoardResponse(true);
}
