// The payment aids of the ordinary fill order: balance, wallet with its SMS code, online points and their rules,
// store points and the referee number.

#include "src/checkout/fillorder/TLFPTTianXieDingDanVC.h"
#include "src/foundation/FieldEdit.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderFunds.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/TLFPTTXDDTuloBeanRuleView.h"
#include "src/checkout/fillorder/WalletSmsCode.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBTool.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

// Defaults entry shared by the referee row and its text field handlers. It holds an object with
// refereeNo and, once the server has recognised the number, refereeInfo. It is kept in user
// defaults, not in a screen member, so it outlives a redraw of the row and the screen itself.
constexpr const char* refereeDefaultsKey = "tuiJianInfo";
constexpr size_t refereeMaximumLength = 8; // UTF-16 units.

// The entry may never have been written, so callers test is_object() before reading a member from
// it.
Json aidStoredReferee() { return TLBTool::getNSUserDefaultsValueForKey(refereeDefaultsKey); }

void aidSendAction(const std::string& name) { TLAppCount::sendAction(name, Json { { "eVar39", name } }); }

Ref<UILabel> aidCaption(UIView& panel, double height, const std::string& caption)
{
    return labelIn(panel, CGRectMake(10, (height - 14) / 2, 80, 14), caption, UIFont::systemFontOfSize(14), grey(51));
}

}

// Drawn rows.

void TLFPTTianXieDingDanVC::drawCouponRow(UIView& panel, double height)
{
    auto width = screenWidth();
    aidCaption(panel, height, "优惠券");
    auto count = JsonField::count(_detail, "availableTicketCount");
    if (count > 0) {
        auto badgeText = std::to_string(count) + "张可用";
        // The badge is sized from its own text plus 8 points, which leaves 4 on either side once
        // the text is centred. With no ticket available the badge is left out altogether.
        auto size = FillOrderRowSupport::textSize(badgeText, 11, width, NSLineBreakMode::ByWordWrapping);
        auto badge = labelIn(panel, CGRectMake(60, (height - size.height) / 2, size.width + 8, size.height), badgeText,
            UIFont::systemFontOfSize(11), UIColor::whiteColor());
        badge->setTextAlignment(NSTextAlignment::Center);
        badge->setBackgroundColor(rgb(255, 131, 107));
        badge->layer()->cornerRadius = 2;
    }
    // The emptiness test comes first, so a detail without the amount counts as nothing used. An
    // amount of 0 also keeps the grey hint; only one above zero turns the line red and shows the
    // sum.
    bool isUsed = !JsonField::plainDescription(_detail, "usedTicketAmount").empty()
        && decimalOf(_detail, "usedTicketAmount") > Decimal::zero();
    auto value = labelIn(panel, CGRectMake(130, (height - 13) / 2, width - 130 - 34, 13),
        isUsed ? "已抵用 ¥" + TLBMoneyCompute::readableAmount(_detail, "usedTicketAmount")
               : std::string("红券/蓝券/店铺券"),
        UIFont::systemFontOfSize(13), isUsed ? rgb(239, 48, 48) : grey(153));
    value->setTextAlignment(NSTextAlignment::Right);
    arrowIn(panel, height / 2);
}

void TLFPTTianXieDingDanVC::drawOnlinePointRow(UIView& panel, double height)
{
    auto width = screenWidth();
    hairlineIn(panel, 10, 0, width - 10);
    aidCaption(panel, height, "闪星");
    auto points = JsonField::plainDescription(_detail, "points");
    // Measured with the same width the label gets, so a long text that wraps receives the height
    // it needs. The measured width also places the info button directly after the text.
    auto size = FillOrderRowSupport::textSize(points, 13, width - 136, NSLineBreakMode::ByWordWrapping);
    auto label = labelIn(panel, CGRectMake(60, (height - size.height) / 2, width - 136, size.height), points,
        UIFont::systemFontOfSize(13), grey(51));
    label->numberOfLines = 0;
    auto weakScreen = weakSelf<TLFPTTianXieDingDanVC>();
    auto info = std::make_shared<UIButton>();
    info->initWithFrame(CGRectMake(60 + size.width, (height - 30) / 2, 30, 30));
    info->setImage(UIImage::imageNamed("Details_Notes"), UIControlState::Normal);
    info->addTarget(
        weakScreen, weakAction(weakScreen, &TLFPTTianXieDingDanVC::checkBeanInfo), UIControlEvents::TouchUpInside);
    panel.addSubview(info);
    // At least one whole point must be available: an availablePoint of 0 gives the disabled image,
    // 1 gives the empty tick.
    bool isUsable = decimalOf(_detail, "availablePoint").integerValue() >= 1;
    auto image = isUseOnlinePoint ? "icon_duigou0102" : isUsable ? "icon_duigou0101" : "icon_duigou0103";
    tickIn(panel, (height - 22) / 2, image);
    auto button = toggleIn(
        panel, height, weakScreen, weakAction(weakScreen, &TLFPTTianXieDingDanVC::useOnLineClick), "使用闪星");
    // Points already in use keep the button enabled even when fewer than one is left available.
    // Without that half of the test the owner could not switch them off again.
    button->setEnabled(isUseOnlinePoint || isUsable);
}

// Draws a fixed header of 45 points and, when expanded, a conversion line below it. The tick shows
// whether the row is expanded, not whether points have been converted.
void TLFPTTianXieDingDanVC::drawStorePointRow(UIView& panel, double height)
{
    auto width = screenWidth();
    hairlineIn(panel, 10, 0, width - 10);
    labelIn(panel, CGRectMake(10, 15.5, 80, 14), "门店积分", UIFont::systemFontOfSize(14), grey(51));
    labelIn(panel, CGRectMake(80, 16, width - 140, 13),
        "共" + JsonField::plainDescription(_detail, "storePoints") + "积分，本次使用"
            + JsonField::plainDescription(_detail, "availableStorePoint") + "积分",
        UIFont::systemFontOfSize(13), grey(51));
    tickIn(panel, (45.0 - 22) / 2, isStorePointExpanded ? "icon_duigou0102" : "icon_duigou0101");
    auto weakScreen = weakSelf<TLFPTTianXieDingDanVC>();
    auto tick = toggleIn(
        panel, 45, weakScreen, weakAction(weakScreen, &TLFPTTianXieDingDanVC::useStorePointClick), "使用门店积分");
    // 3003 stands for section 3, row 3, the same index path reloadStorePointRow reloads.
    tick->tag = 3 * 1000 + 3;
    // The conversion line ends at 53 + 30 = 83 points, so a row lower than 93 has no room for it
    // with its margin. The height is tested as well as the flag because it is computed separately,
    // in storePointHeight.
    if (!isStorePointExpanded || height < 93)
        return;
    // The available points are only a starting value. An amount the owner typed was saved by
    // textFieldDidEndEditing and must survive a redraw, so it is not overwritten here.
    if (strStorePointAmount.empty())
        strStorePointAmount = JsonField::plainDescription(_detail, "availableStorePoint");
    tfStorePoint
        = TLBTextField::getTypeTF10WithFrame(CGRectMake(10, 53, 80, 30), self<TLFPTTianXieDingDanVC>(), std::string());
    tfStorePoint->keyboardType = UIKeyboardType::NumberPad;
    tfStorePoint->setFont(UIFont::systemFontOfSize(13));
    tfStorePoint->setText(strStorePointAmount);
    panel.addSubview(tfStorePoint);
    labelIn(panel, CGRectMake(95, 61, 60, 14), "积分兑换", UIFont::systemFontOfSize(13), grey(51));
    // The label stops 5 points short of the button: on a width of 320 it runs from 155 to 245 and
    // the button starts at 250.
    labStorePointCoupon = labelIn(panel, CGRectMake(155, 61, width - 230, 14), "¥" + strStorePointAmount + "红券",
        UIFont::systemFontOfSize(13), rgb(239, 48, 48));
    auto convert = TLBButton::getTypeB10WithFrame(CGRectMake(width - 70, 53, 60, 30),
        { self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::pointConvertClick }, "兑换");
    panel.addSubview(convert);
}

// A balance of zero changes only the text. The tick and the toggle are drawn in either case, and
// whether the account can be used is decided on the tap, in useBalanceClick.
void TLFPTTianXieDingDanVC::drawBalanceRow(UIView& panel, double height)
{
    hairlineIn(panel, 10, 0, screenWidth() - 10);
    aidCaption(panel, height, "余额");
    auto balance = decimalOf(_detail, "balance");
    labelIn(panel, CGRectMake(60, (height - 13) / 2, screenWidth() - 130, 13),
        balance > Decimal::zero() ? "使用 ¥" + TLBMoneyCompute::twoPlaces(balance) : std::string("暂无可用余额"),
        UIFont::systemFontOfSize(13), grey(51));
    tickIn(panel, (height - 22) / 2, isUseBalance ? "icon_duigou0102" : "icon_duigou0101");
    auto weakScreen = weakSelf<TLFPTTianXieDingDanVC>();
    toggleIn(panel, height, weakScreen, weakAction(weakScreen, &TLFPTTianXieDingDanVC::useBalanceClick), "使用余额");
}

void TLFPTTianXieDingDanVC::drawWqdRow(UIView& panel, double height)
{
    hairlineIn(panel, 10, 0, screenWidth() - 10);
    aidCaption(panel, height, "稳钱袋");
    auto available = decimalOf(_detail, "wqdAvailableAmount");
    if (available > Decimal::zero()) {
        labelIn(panel, CGRectMake(60, (height - 13) / 2, screenWidth() - 130, 13),
            "使用 ¥" + TLBMoneyCompute::twoPlaces(available), UIFont::systemFontOfSize(13), grey(51));
    }
    // Three cases: "Y" draws a working tick, "N" the disabled image without a toggle, and any
    // other value, a missing one included, draws neither.
    auto support = JsonField::plainDescription(_detail, "isSupportWqd");
    if (support == "Y") {
        // The flag alone is not enough: the detail must also report an amount taken from the
        // wallet. With isUseWqd set and usedWqdAmount at 0 the tick stays empty.
        bool isTicked = isUseWqd && decimalOf(_detail, "usedWqdAmount") > Decimal::zero();
        tickIn(panel, (height - 22) / 2, isTicked ? "icon_duigou0102" : "icon_duigou0101");
        auto weakScreen = weakSelf<TLFPTTianXieDingDanVC>();
        toggleIn(panel, height, weakScreen, weakAction(weakScreen, &TLFPTTianXieDingDanVC::useWenQianDaiClick),
            "使用稳钱袋");
    } else if (support == "N") {
        tickIn(panel, (height - 22) / 2, "icon_duigou0103");
    }
}

void TLFPTTianXieDingDanVC::drawTuiJianRow(UIView& panel, double height)
{
    auto width = screenWidth();
    hairlineIn(panel, 10, 0, width - 10);
    aidCaption(panel, height, "使用推荐号");
    // A new field is made on each draw and replaces the one in tfTuiJian. The text field handlers
    // recognise the field by comparing addresses with this member, so it has to name the field now
    // on screen.
    tfTuiJian = TLBTextField::getTypeTF10WithFrame(
        CGRectMake(90, (height - 30) / 2, width - 150, 30), self<TLFPTTianXieDingDanVC>(), "门店营业员编号");
    tfTuiJian->keyboardType = UIKeyboardType::NumberPad;
    tfTuiJian->setTextColor(grey(153));
    panel.addSubview(tfTuiJian);
    auto hint = labelIn(panel, CGRectMake(90, (height - 13) / 2, width - 150, 13), "没有推荐人可不填",
        UIFont::systemFontOfSize(13), grey(153));
    auto stored = aidStoredReferee();
    bool showField = isUseTuiJian && stored.is_object();
    tfTuiJian->setHidden(!isUseTuiJian);
    // The hint lies in the same place as the field, so exactly one of the two is visible,
    // depending on isUseTuiJian.
    hint->setHidden(showField || isUseTuiJian);
    if (showField) {
        // The server's description is preferred to the bare number. A record saved after an
        // unrecognised number has only refereeNo, so the number itself is shown; the blank record
        // written when the row is switched on leaves the field empty.
        auto shown = JsonField::plainDescription(stored, "refereeInfo");
        tfTuiJian->setText(shown.empty() ? JsonField::plainDescription(stored, "refereeNo") : shown);
    }
    tickIn(panel, (height - 22) / 2, isUseTuiJian ? "icon_duigou0102" : "icon_duigou0101");
    auto weakScreen = weakSelf<TLFPTTianXieDingDanVC>();
    toggleIn(panel, height, weakScreen, weakAction(weakScreen, &TLFPTTianXieDingDanVC::useTuiJianClick));
}

// Balance.

void TLFPTTianXieDingDanVC::useBalanceClick(UIControl&)
{
    using Screen = TLFPTTianXieDingDanVC;
    // This order has always moved the balance over the plain request.
    if (isUseBalance) {
        // The flag is changed in the callback and not on the tap, so the tick follows the outcome
        // of the request. The same holds for switching the balance on below.
        FillOrderFunds::sendChange<Screen, TLFCancelVirtualAccountPay>(
            *this, &Screen::reqCancelBalance, std::make_shared<TLFCancelVirtualAccountPay>(), paramsBusinessType(),
            std::string(), false, [](Screen& screen) { screen.isUseBalance = false; }, nullptr,
            FillOrderFunds::AfterFailure::ReadOrder);
        return;
    }
    // The two callbacks tell the owner what stands in the way: a payment password still to be set,
    // or the status text of the account. When the result is false no request goes out and the flag
    // stays as it was.
    bool isUsable = FillOrderFunds::isAccountUsable(
        _detail, [this] { showSetPayPasswordAlert(); },
        [this] { showAlertWithTitle("提示", TLFUserInfo::shared()->virtualAccountStatusDesc); });
    if (!isUsable)
        return;
    // The whole balance is offered, not just the amount due. It is parsed from the decimal's text
    // so that it travels as a JSON number without a detour through a binary double; text that does
    // not parse is sent as 0.
    auto amount = JsonDescription::parse(decimalOf(_detail, "balance").toString());
    Json params { { "vPayAmount", amount.value_or(Json(0)) },
        { "businessType", paramsBusinessType()["businessType"] } };
    FillOrderFunds::sendChange<Screen, TLFVirtualAccountPayRequest>(
        *this, &Screen::reqBalance, std::make_shared<TLFVirtualAccountPayRequest>(), params,
        CheckoutRequests::virtualAccountPayURL(), false, [](Screen& screen) { screen.isUseBalance = true; },
        [](Screen& screen) { screen.isUseBalance = false; }, FillOrderFunds::AfterFailure::ReadOrder);
}

// Wallet.

FillOrderFunds::WalletParts<TLFPTTianXieDingDanVC> TLFPTTianXieDingDanVC::walletParts()
{
    using Screen = TLFPTTianXieDingDanVC;
    // The entries are matched by position, so their order must follow the fields of WalletParts.
    // The status text is read at each call, which is why the parts are built anew for every use
    // and not kept.
    return { &Screen::isUseWqd, &Screen::reqWqd, smsParts(), nullptr, TLFUserInfo::shared()->virtualAccountStatusDesc,
        &Screen::showSetPayPasswordAlert, &Screen::showYanZhengMaAlertView };
}

void TLFPTTianXieDingDanVC::useWenQianDaiClick(UIControl&)
{
    FillOrderFunds::toggleWallet(*this, _detail, walletParts());
}

void TLFPTTianXieDingDanVC::applyWqd(const std::string& opType)
{
    // Also handed out as a member pointer by smsParts, which gives the SMS dialogue its way back
    // to the wallet change.
    FillOrderFunds::applyWallet(*this, walletParts(), opType);
}

// Builds a fresh code dialogue on each call and replaces the members smsParts points to. A
// dialogue still open is dismissed first, so that two never compete for those members.
void TLFPTTianXieDingDanVC::showYanZhengMaAlertView()
{
    if (alertSMS)
        alertSMS->dismiss();
    // Must run before the views below are created: it works on the button, countdown image and
    // timer of the previous dialogue. Afterwards a timer left running would tick into the new one.
    stopSmsCountdown();
    // A code typed into an earlier dialogue must not be carried over to this one.
    strSMSCode.clear();
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRectMake(0, 0, 270, 125));
    content->setBackgroundColor(UIColor::whiteColor());
    auto title
        = labelIn(*content, CGRectMake(0, 12, 270, 18), "途洛账户支付密码", UIFont::systemFontOfSize(16), grey(51));
    title->setTextAlignment(NSTextAlignment::Center);
    auto mobile = JsonField::plainDescription(_detail, "wqdMobileNumber");
    labelIn(*content, CGRectMake(15, 40, 240, 14),
        "发送到的手机号码: " + (mobile.empty() ? std::string() : TLBExtension::tlEncryptPhoneNum(mobile)),
        UIFont::systemFontOfSize(13), grey(102));

    // The box is a separate view behind a transparent field. The field starts 5 points further in
    // and both end at 145, which indents the text.
    codeBoxIn(*content, CGRectMake(15, 70, 130, 33));
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(20, 70, 125, 33));
    field->setPlaceholder("点击获取验证码");
    field->keyboardType = UIKeyboardType::NumberPad;
    field->returnKeyType = UIReturnKeyType::Done;
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->setBackgroundColor(UIColor::clearColor());
    // As delegate the screen hears when editing ends and copies the text into strSMSCode.
    field->delegate = self<TLFPTTianXieDingDanVC>();
    content->addSubview(field);
    tfSMSCode = field;

    btnGetCode = TLBButton::getWithFrame(CGRectMake(151, 70, 104, 33),
        { self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::mobileCheckCodeBtnClick });
    btnGetCode->setTitle("获取验证码", UIControlState::Normal);
    btnGetCode->setBackgroundImage(UIImage::imageNamed("btn_red_95_32"), UIControlState::Normal);
    content->addSubview(btnGetCode);
    // Covers the button exactly and is added after it, so showing the image hides the button. The
    // seconds label is its subview and therefore appears and disappears with it.
    imgvCountdown = imageIn(*content, CGRectMake(151, 70, 104, 33), "btn_duan_hui");
    imgvCountdown->setHidden(true);
    labCountdown
        = labelIn(*imgvCountdown, CGRectMake(0, 0, 104, 33), "", UIFont::systemFontOfSize(14), UIColor::whiteColor());
    labCountdown->setTextAlignment(NSTextAlignment::Center);

    alertSMS = std::make_shared<TLCusomAlertView>();
    alertSMS->initWithContentView(
        content, std::nullopt, std::nullopt, false, self<TLFPTTianXieDingDanVC>(), "取消", { "确定" });
    alertSMS->noAutoCloseView = true;
    alertSMS->alertFootToKeyBoardTopHeight = 50;
    alertSMS->setRegestKeyBoardNSNotificationCenter(true);
    alertSMS->show();
}

void TLFPTTianXieDingDanVC::mobileCheckCodeBtnClick(UIControl&)
{
    // This order has always asked for the code over the plain request: the ask carries nothing of the owner's.
    WalletSmsCode::requestCode(*this, smsParts(), false);
}

void TLFPTTianXieDingDanVC::handleTime() { WalletSmsCode::tick(*this, smsParts()); }

void TLFPTTianXieDingDanVC::stopSmsCountdown() { WalletSmsCode::stopCountdown(*this, smsParts()); }

WalletSmsCode::Parts<TLFPTTianXieDingDanVC> TLFPTTianXieDingDanVC::smsParts()
{
    using Screen = TLFPTTianXieDingDanVC;
    // Matched by position like the wallet parts. These are pointers to members, not values, so the
    // shared code sees whichever dialogue the members hold at the time it runs.
    return { &Screen::alertSMS, &Screen::strSMSCode, &Screen::btnGetCode, &Screen::imgvCountdown, &Screen::labCountdown,
        &Screen::smsSeconds, &Screen::smsTimer, &Screen::isCodeGuard, &Screen::reqSMS, &Screen::applyWqd,
        smsCountdownSeconds };
}

void TLFPTTianXieDingDanVC::sendSmsCheck()
{
    // The text is read directly as well as through the end of editing, so strSMSCode is current
    // even when the field did not have the focus. It has to be set before checkCode, which gets at
    // it through smsParts.
    if (tfSMSCode) {
        tfSMSCode->endEditing(true);
        strSMSCode = tfSMSCode->text();
    }
    WalletSmsCode::checkCode(*this, smsParts());
}

// Online points.

void TLFPTTianXieDingDanVC::useOnLineClick(UIControl&)
{
    using Screen = TLFPTTianXieDingDanVC;
    // "1" switches the points on and "2" switches them off. The choice is fixed at the tap and
    // captured by value, so the callback judges the operation that was sent even if the screen's
    // flag has changed since. The flag itself is not touched here.
    auto operation = isUseOnlinePoint ? std::string("2") : std::string("1");
    FillOrderFunds::sendChange<Screen, TLFApplyTuloPointRequest>(
        *this, &Screen::reqTuloPoint, std::make_shared<TLFApplyTuloPointRequest>(),
        Json { { "operationType", operation } }, std::string(), false,
        [operation](Screen&) {
            // Only switching on is counted; switching off sends no action.
            if (operation == "1")
                aidSendAction("普通填写订单页:闪星");
        },
        nullptr, FillOrderFunds::AfterFailure::KeepOrder);
}

void TLFPTTianXieDingDanVC::checkBeanInfo(UIControl&)
{
    // The rules are fetched once per screen and shown from memory afterwards. A failed or empty
    // reply leaves pointsRules unset, so the next tap asks again.
    if (pointsRules) {
        showPointsRules();
        return;
    }
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::reqRules, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), CheckoutRequests::mobileURL("/order/checkoutV2/tuloBeansUseRule.jsp"),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto screen = current();
            if (!screen)
                return;
            const auto& reply = request->idHandleredResult;
            const auto* rules = list(reply, "useRules");
            if (JsonField::plainDescription(reply, "isSuccess") != "Y" || !rules || rules->empty())
                return;
            std::vector<std::string> texts;
            for (auto& entry : *rules) {
                // Each rule is an object of which only the first member's value is used, whatever
                // its key: {"a": "text"} yields "text". A value that is not a string is turned
                // into its description, and empty objects are skipped.
                if (entry.is_object() && !entry.empty()) {
                    const auto& value = entry.begin().value();
                    texts.push_back(value.is_string() ? value.get<std::string>() : JsonDescription::describe(value));
                }
            }
            screen->pointsRules = texts;
            screen->showPointsRules();
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFPTTianXieDingDanVC::showPointsRules()
{
    auto width = screenWidth();
    // The body takes 60 percent of the screen height less 44 points: a screen of 667 gives 400.2 -
    // 44 = 356.2. The button then starts at 305.2 and ends at 341.2, 15 points above the lower
    // edge.
    auto bodyHeight = DeviceProfile::shared().screenHeight * 0.6 - 44;
    auto body = std::make_shared<UIView>();
    body->initWithFrame(CGRectMake(0, 0, width, bodyHeight));
    body->setBackgroundColor(UIColor::whiteColor());
    auto rules = std::make_shared<TLFPTTXDDTuloBeanRuleView>();
    rules->initWithFrame(CGRectMake(0, 0, width, bodyHeight - 46));
    rules->setArrInfo(Json(pointsRules.value_or(std::vector<std::string> {})));
    body->addSubview(rules);

    rulesSheet = std::make_shared<TLCActionSheet>();
    rulesSheet->init();
    rulesSheet->initTopViewWithTitle("闪星使用规则", 0);
    rulesSheet->initMainViewWithView(body);
    rulesSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    // The button's action holds the sheet weakly, since the button sits inside the body given to
    // the sheet and a strong reference would close a ring. If the sheet is gone the tap does
    // nothing.
    auto sheet = WeakRef<TLCActionSheet>(rulesSheet);
    auto done = TLBButton::getTypeB20WithFrame(CGRectMake(15, bodyHeight - 51, width - 30, 36),
        TLBControlAction([sheet](UIControl& sender) {
            if (auto strongSheet = sheet.lock())
                strongSheet->close(sender.self());
        }),
        "我知道了");
    body->addSubview(done);
    rulesSheet->showInView(view(), nullptr);
}

// Store points.

void TLFPTTianXieDingDanVC::useStorePointClick(UIControl&)
{
    // Editing ends while the old field is still in the row, so textFieldDidEndEditing saves the
    // typed amount in strStorePointAmount. The reload would otherwise replace the field before its
    // text was kept.
    if (isStorePointExpanded && tfStorePoint)
        tfStorePoint->endEditing(true);
    isStorePointExpanded = !isStorePointExpanded;
    reloadStorePointRow();
}

void TLFPTTianXieDingDanVC::reloadStorePointRow()
{
    // The stored height is brought up to date before the reload. With the collapsed height left in
    // place, drawStorePointRow would stop after its header although the row is marked as expanded.
    _heightStorePoint = storePointHeight();
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(3, 3) }, UITableViewRowAnimation::Automatic);
}

void TLFPTTianXieDingDanVC::pointConvertClick(UIControl&)
{
    using Screen = TLFPTTianXieDingDanVC;
    // The live field comes first because the button can be tapped while editing is still going on,
    // when strStorePointAmount holds the older value. That member serves only when no field has
    // been drawn yet.
    auto amount = tfStorePoint ? tfStorePoint->text() : strStorePointAmount;
    FillOrderFunds::sendChange<Screen, TLFPointConvertRequest>(
        *this, &Screen::reqPointConvert, std::make_shared<TLFPointConvertRequest>(),
        Json { { "amount", amount }, { "pointType", "1" } }, std::string(), false,
        [](Screen& screen) {
            // The flag is cleared before the reload, because both the new height and the drawing
            // depend on it.
            screen.isStorePointExpanded = false;
            screen.reloadStorePointRow();
            aidSendAction("普通填写订单页:门店积分");
        },
        nullptr, FillOrderFunds::AfterFailure::KeepOrder);
}

// Referee number.

void TLFPTTianXieDingDanVC::useTuiJianClick(UIControl&)
{
    // Switching on starts from a blank record, so a number from an earlier order is not taken over
    // unnoticed. Switching off leaves the record as it is.
    if (!isUseTuiJian)
        TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", "" }, { "refereeInfo", "" } }, refereeDefaultsKey);
    // Flipped before the reload: if the reload ends editing in the old field,
    // textFieldDidEndEditing sees the row switched off and does not send the number for checking.
    isUseTuiJian = !isUseTuiJian;
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(6, 3) }, UITableViewRowAnimation::None);
}

// Has the server check the number and stores a record whatever the outcome. A recognised number is
// stored with its description, an unrecognised one or a failed request with the number alone.
void TLFPTTianXieDingDanVC::checkRefereeNumber(const std::string& number)
{
    auto request = std::make_shared<TLFCheckRefereeNoRequest>();
    auto current = keepAsLatestRequest(self<TLFPTTianXieDingDanVC>(), &TLFPTTianXieDingDanVC::reqReferee, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "refereeNo", number } }, std::string(),
        [current, weakRequest = std::weak_ptr(request), number](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto screen = current();
            if (!screen)
                return;
            const auto& reply = request->idHandleredResult;
            // A refereeInfo that is present and not null is what marks the number as recognised.
            // The field then shows the description in place of the digits.
            if (reply.is_object() && reply.contains("refereeInfo") && !reply["refereeInfo"].is_null()) {
                auto info = JsonField::plainDescription(reply, "refereeInfo");
                TLBTool::setNSUserDefaultsValue(
                    Json { { "refereeNo", JsonField::plainDescription(reply, "refereeNo") }, { "refereeInfo", info } },
                    refereeDefaultsKey);
                if (screen->tfTuiJian) {
                    screen->tfTuiJian->setText(info);
                    screen->tfTuiJian->resignFirstResponder();
                }
            } else {
                // Writing the record without refereeInfo also drops the description of a number
                // recognised earlier. The field keeps what was typed.
                TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", number } }, refereeDefaultsKey);
            }
        },
        [current, number](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // Stored before the field regains the focus, because textFieldDidBeginEditing fills
            // the field from this record. In the opposite order it would bring back the previous
            // number.
            TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", number } }, refereeDefaultsKey);
            if (screen->tfTuiJian) {
                screen->tfTuiJian->setText(number);
                screen->tfTuiJian->becomeFirstResponder();
            }
        });
}

// Text fields.

std::optional<bool> TLFPTTianXieDingDanVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (tfTuiJian && &field == tfTuiJian.get()) {
        // The limit applies to the text as it would be after the edit: with 7 digits present,
        // typing one more is accepted and pasting two is refused.
        if (!FieldEdit::fitsWithin(field, range, string, refereeMaximumLength))
            return false;
        auto current = Text::toUtf16(field.text());
        // The range counts UTF-16 units while the field's text is UTF-8, hence the conversion.
        // Position and length are cut to the text because replace throws on a position beyond the
        // end.
        auto location = std::min(range.location, current.size());
        current.replace(location, std::min(range.length, current.size() - location), Text::toUtf16(string));
        field.setTextColor(current.empty() ? grey(153) : grey(51));
        return true;
    }
    if (tfStorePoint && &field == tfStorePoint.get()) {
        // The field still holds the old text at this point, so the new one is worked out here to
        // keep the coupon label in step with typing. "100" with its last digit replaced by "5"
        // makes the label read ¥105红券.
        auto current = Text::toUtf16(field.text());
        auto location = std::min(range.location, current.size());
        current.replace(location, std::min(range.length, current.size() - location), Text::toUtf16(string));
        if (labStorePointCoupon)
            labStorePointCoupon->setText("¥" + Text::fromUtf16(current) + "红券");
        return true;
    }
    return true;
}

void TLFPTTianXieDingDanVC::textFieldDidBeginEditing(UITextField& field)
{
    if (tfTuiJian && &field == tfTuiJian.get()) {
        auto stored = aidStoredReferee();
        // Between edits the field may show the referee's description. Editing has to start from
        // the number, since textFieldDidEndEditing sends whatever the field contains as the number
        // to check.
        if (stored.is_object())
            field.setText(JsonField::plainDescription(stored, "refereeNo"));
    }
}

void TLFPTTianXieDingDanVC::textFieldDidEndEditing(UITextField& field)
{
    // Fields are told apart by address against the current members, so a field from an earlier
    // draw matches none of them and its text is ignored.
    if (tfSMSCode && &field == tfSMSCode.get()) {
        strSMSCode = field.text();
    } else if (tfStorePoint && &field == tfStorePoint.get()) {
        strStorePointAmount = field.text();
        if (labStorePointCoupon)
            labStorePointCoupon->setText("¥" + field.text() + "红券");
    } else if (tfTuiJian && &field == tfTuiJian.get() && isUseTuiJian) {
        auto number = field.text();
        // An empty field only brings up the reminder; no request is sent and the stored record is
        // not changed.
        if (number.empty())
            showToastWithMessage(std::string("请输入门店营业员编号"), TLBUITools::toastDuration);
        else
            checkRefereeNumber(number);
    }
}

std::optional<bool> TLFPTTianXieDingDanVC::textFieldShouldReturn(UITextField& field)
{
    // Giving up the focus ends editing, so the return key saves or checks the text through
    // textFieldDidEndEditing just as leaving the field does.
    field.resignFirstResponder();
    return true;
}
