/*
 * Shows a form for a coupon number, an activation code and a captcha, and submits it to activate
 * the coupon. A scanned code can fill in the first two fields. Captcha and activation requests
 * share reqActivate, so starting one calls off the other, while activationGuard keeps a second
 * submit out as long as an activation runs. A failed activation fetches a new captcha. A
 * successful one is tracked and shown in an alert; dismissing that tells the opener and pops the
 * screen.
 */
#include "src/account/coupons/TLFActivateTicketVC.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/WeakProperty.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

// The selectors let callers drive the screen by name, without its type. Cancelling the login is
// accepted and changes nothing. delActivate is registered as weak, so the screen does not keep its
// opener alive.
TULO_REGISTER_CLASS(TLFActivateTicketVC, TULO_PROPERTY(typeController), TULO_WEAK_PROPERTY(delActivate),
    TULO_PROPERTY(keyboardIsVisible),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFActivateTicketVC, &TLFActivateTicketVC::prop27>)),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFActivateTicketVC& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFActivateTicketVC&, const Values&) { return Value(); }),
    TULO_METHOD("hiddenKeyboard",
        [](TLFActivateTicketVC& self, const Values&) {
            self.hiddenKeyboard();
            return Value();
        }),
    TULO_METHOD("trackStateBCL", [](TLFActivateTicketVC& self, const Values&) {
        self.trackStateBCL();
        return Value();
    }))

using CouponSupport::grey;

namespace {

// What a successful activation reports: action names the event, and prefix opens its eVar39 value.
struct ActivationTracking {
    const char* action;
    const char* prefix;
};

// Indexed by typeController, 0 to 4, so the order of the rows is part of the contract with the
// callers that set it.
constexpr ActivationTracking activationTracking[] = {
    { "购物流程:普通流程:填写订单:激活优惠券", "普通填写订单:优惠券:激活优惠券" },
    { "购物流程:团购流程:填写订单:激活优惠券", "团购填写订单:优惠券:激活优惠券" },
    { "购物流程:抢购流程:填写订单:激活优惠券", "抢购填写订单:优惠券:激活优惠券" },
    { "购物流程:预售流程:填写订单:激活优惠券", "预售填写订单:优惠券:激活优惠券" },
    { "我的途洛:优惠券:激活优惠券", "优惠券:激活优惠券" },
};

constexpr const char* activationSources[] = { "用户一般可以通过以下途径获得优惠券：", "1、促销活动指定界面领取；",
    "2、购物订单赠送优惠券，待确认收货后获得；", "3、消费积分兑换优惠券；", "4、成功参与家电维修、家电回收服务获得。" };

// Accepts ASCII letters and digits only; an empty text is refused.
bool isLettersAndDigits(const std::string& text)
{
    if (text.empty())
        return false;
    // Unsigned, because std::isalnum is undefined for negative values other than EOF. The 0x80
    // test keeps out the bytes of multi-byte UTF-8 characters whatever the locale says.
    for (unsigned char character : text) {
        if (!std::isalnum(character) || character >= 0x80)
            return false;
    }
    return true;
}

// The width, the screen's less 40, and the 12-point font must match those setupCommitBtn measures
// with, or the height passed in will not fit the wrapped text.
Ref<UILabel> activationLabel(const std::string& text, double y, double height)
{
    auto label = CouponSupport::label(CGRectMake(20, y, ControlStyle::screenWidth() - 40, height), text,
        UIFont::systemFontOfSize(12), grey(102), NSTextAlignment::Left);
    // 0 lifts the line limit, so the text can wrap and keep its line breaks.
    label->numberOfLines = 0;
    return label;
}

}

// Ends whatever could still call back: the two keyboard observers, the current request and the
// picture load.
TLFActivateTicketVC::~TLFActivateTicketVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqActivate)
        reqActivate->cancelRequest();
    if (reqImageData)
        reqImageData->cancel();
}

void TLFActivateTicketVC::viewDidLoad()
{
    TLFAutoLoginBaseVC::viewDidLoad();
    initViews();
    WeakRef<TLFActivateTicketVC> weakSelf = self<TLFActivateTicketVC>();
    auto& center = NSNotificationCenter::defaultCenter();
    // The flag is set after the keyboard has fully appeared and cleared before it starts to leave,
    // so it is false during both animations.
    center.addObserver(
        self<TLFActivateTicketVC>(), UIKeyboardDidShowNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardIsVisible = true;
        });
    center.addObserver(
        self<TLFActivateTicketVC>(), UIKeyboardWillHideNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardIsVisible = false;
        });
}

void TLFActivateTicketVC::initViews()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // Standing alone, the screen brings its own title bar and back button. Embedded, it makes only
    // the table, 109 points shorter than the screen: 558 on a height of 667.
    if (!isEmbedded()) {
        createNavBarViewWithTitle("激活优惠券");
        createNavLeftBtnWithItem(std::string(), { self<TLFActivateTicketVC>(), &TLFActivateTicketVC::btnClickBack });
        createTableViewWithIsKeyBoardResponse(true);
    } else {
        createTableViewWithFrame(
            CGRectMake(0, 0, width, height - 64 - 45), UITableViewStyle::Grouped, false, false, true);
    }
    sbTableView->setBackgroundColor(UIColor::clearColor());
    sbTableView->setRowHeight(44);

    // The screen is the delegate of all three fields, which is how the Return key reaches
    // textFieldShouldReturn.
    auto weakField = std::static_pointer_cast<UITextFieldDelegate>(self<TLFActivateTicketVC>());
    auto makeField = [&](double fieldWidth, const std::string& placeholder, UIReturnKeyType returnKey) {
        auto field = TLBTextField::getWithFrame(CGRectMake(75, 0, fieldWidth, 44), weakField);
        field->setFont(UIFont::systemFontOfSize(15));
        field->setTextColor(grey(51));
        field->setPlaceholder(placeholder);
        field->returnKeyType = returnKey;
        return field;
    };
    // Fields and buttons are made once and kept as members; the cells only borrow them. A reload
    // therefore keeps what was typed, but they must exist before reloadData asks for cells.
    textfID = makeField(width - 115, "请输入优惠券编号", UIReturnKeyType::Next);
    textfActivateNum = makeField(width - 90, "请输入激活码", UIReturnKeyType::Next);
    // Ends exactly where the captcha button begins: on a width of 375 the field runs from 75 to
    // 282, and the button starts at 375 - 93 = 282.
    textfConfirmNum = makeField(width - 168, "请输入验证码", UIReturnKeyType::Done);
    btnScan = UIButton::buttonWithType(UIButtonType::Custom);
    btnScan->setFrame(CGRectMake(width - 44, 0, 40, 44));
    btnScan->setImage(UIImage::imageNamed("erweima"), UIControlState::Normal);
    btnScan->addTarget(self<TLFActivateTicketVC>(), &TLFActivateTicketVC::btnScanClick, UIControlEvents::TouchUpInside);
    btnCode = UIButton::buttonWithType(UIButtonType::Custom);
    btnCode->setFrame(CGRectMake(width - 93, 7, 78, 30));
    btnCode->setBackgroundImage(UIImage::imageNamed("checkCode"), UIControlState::Normal);
    btnCode->addTarget(self<TLFActivateTicketVC>(), &TLFActivateTicketVC::btnCodeClick, UIControlEvents::TouchUpInside);
    setupCommitBtn();
    sbTableView->reloadData();
}

void TLFActivateTicketVC::setupCommitBtn()
{
    double width = ControlStyle::screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 222, width, ControlStyle::screenHeight() - 296));
    footer->setBackgroundColor(UIColor::clearColor());
    auto commit = TLBButton::getTypeB20WithFrame(CGRectMake(20, 10, width - 40, 42),
        { self<TLFActivateTicketVC>(), &TLFActivateTicketVC::btnCommitClick }, "提交");
    commit->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    footer->addSubview(commit);
    auto font = UIFont::systemFontOfSize(12);
    std::string heading = "优惠券获得途径？";
    // Measured first because the text below hangs on it: a heading 15 points high puts the sources
    // at 82 + 15 + 10 = 107.
    double headingHeight = TLBExtension::tlHeightWithFont(heading, font, width - 40);
    footer->addSubview(activationLabel(heading, 82, headingHeight));
    std::string sources;
    // The line break goes in front of each line but the first, so none trails and adds height.
    for (auto* line : activationSources)
        sources += (sources.empty() ? "" : "\n") + std::string(line);
    footer->addSubview(
        activationLabel(sources, 82 + headingHeight + 10, TLBExtension::tlHeightWithFont(sources, font, width - 40)));
    sbTableView->setTableFooterView(footer);
}

// Runs on each appearance, so coming back from the scanner also fetches a new captcha. An embedded
// screen sends no page tracking from here; trackStateBCL stays callable by name.
void TLFActivateTicketVC::viewWillAppear(bool animated)
{
    TLFAutoLoginBaseVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    if (!isEmbedded())
        trackStateBCL();
    // Without a login no captcha is requested yet; autoLoginSuccessed or
    // tldOp_loginSuccessAndWillDismiss makes up for it later.
    if (checkIsLogined())
        req_URL_pictureCheckCode();
}

void TLFActivateTicketVC::hiddenKeyboard()
{
    for (auto& field : { textfID, textfActivateNum, textfConfirmNum }) {
        if (field && field->isEditing())
            field->resignFirstResponder();
    }
}

void TLFActivateTicketVC::trackStateBCL() { TLMyTuloBCL::sendMaiMaJiHuoYouHuiQuanWithProp27(Json(prop27)); }

void TLFActivateTicketVC::autoLoginSuccessed() { req_URL_pictureCheckCode(); }

void TLFActivateTicketVC::tldOp_loginSuccessAndWillDismiss() { req_URL_pictureCheckCode(); }

// The captcha.

void TLFActivateTicketVC::req_URL_pictureCheckCode()
{
    // A new picture calls off an activation still on its way, which then never ends on its own.
    if (reqActivate)
        reqActivate->cancelRequest();
    // Otherwise take() would keep failing in req_URL_activateCoupon, and later submits would be
    // dropped without a word.
    activationGuard.release();
    // Loading takes two steps: this reply carries only the picture's address, and reqImageData
    // then fetches the picture itself.
    auto request = std::make_shared<SBRequest>();
    reqActivate = request;
    WeakRef<TLFActivateTicketVC> weakSelf = self<TLFActivateTicketVC>();
    request->reqWithViewParamsUrl(
        view(), Json::object(), CouponSupport::mobileURL("/profile/pictureCheckCode.jsp"),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto address = JsonField::plainDescription(finished.idHandleredResult, "photoUrl");
            // Created on first use and then reused, so the destructor has a single loader to
            // cancel.
            if (!strongSelf->reqImageData)
                strongSelf->reqImageData = std::make_shared<TLRegisterCaptchaLoader>();
            WeakRef<TLFActivateTicketVC> weakScreen = strongSelf;
            // A failed picture keeps the one shown.
            strongSelf->reqImageData->loadPicture(address, strongSelf->view(), [weakScreen](const Ref<UIImage>& image) {
                auto screen = weakScreen.lock();
                if (screen && image)
                    screen->btnCode->setBackgroundImage(image, UIControlState::Normal);
            });
        },
        [](TLBaseDataRequest&) {});
}

void TLFActivateTicketVC::btnCodeClick(UIControl&) { req_URL_pictureCheckCode(); }

// Scanning.

void TLFActivateTicketVC::btnScanClick(UIControl&)
{
    view()->endEditing(true);
    // Without camera access the user gets the refusal message, and no scanner is pushed.
    if (!TLBTool::checkEnableVideo()) {
        PhotoSourceAccess::showRefusal(PhotoSourceAccess::Source::Camera);
        return;
    }
    auto scanner = std::make_shared<TLCreditsScannerViewController>();
    scanner->setDelegate(std::static_pointer_cast<CreditsScannerDelegate>(self<TLFActivateTicketVC>()));
    if (auto navigation = navigationController())
        navigation->pushViewController(scanner, true);
}

// An absent or empty result leaves the fields alone. A recognised coupon code fills in number and
// activation code; any other text goes into the number field as a whole. Nothing is submitted
// here, as the captcha is still to be typed.
void TLFActivateTicketVC::creditsScannerWithCode(const std::optional<std::string>& code)
{
    if (!code || code->empty())
        return;
    if (!jieXiYouHuiQuanForType(*code))
        textfID->setText(*code);
}

// Both checks come before the first setText, so a false result leaves the fields untouched and the
// caller can use the raw text instead.
bool TLFActivateTicketVC::jieXiYouHuiQuanForType(const std::string& text)
{
    if (!text.starts_with(couponQRPrefix))
        return false;
    auto parameters = TLComUtilReqURL::getParameterWithURL(text);
    if (JsonField::plainDescription(parameters, "type") != "1")
        return false;
    textfID->setText(JsonField::plainDescription(parameters, "id"));
    textfActivateNum->setText(decryptedActivationCode(JsonField::plainDescription(parameters, "jihuoma")));
    return true;
}

// Takes hex text. A failed decryption gives an empty code rather than an error, and submitFault
// then asks the user to type one.
std::string TLFActivateTicketVC::decryptedActivationCode(const std::string& cipherText)
{
    if (cipherText.empty())
        return {};
    auto key = TLBCommonCrypto::keyOfQRS();
    auto code = TLBCommonCrypto::desDecrypt(cipherText, key, key, TLBCommonCrypto::KeySize::DES,
        TLBCommonCrypto::CipherEncoding::Hex, TLBCommonCrypto::OutFormat::Text);
    return code.value_or("");
}

// Submitting.

std::string TLFActivateTicketVC::submitFault(
    const std::string& number, const std::string& code, const std::string& captcha)
{
    // Checks follow the order of the form, and the first fault found is the one reported; an empty
    // result means the form may be sent. "AB12" with neither code nor captcha gives "请输入激活码".
    if (number.empty())
        return "请输入编号";
    // Checked as typed: a space anywhere, even at an end, is refused although the value sent is trimmed.
    if (!isLettersAndDigits(number))
        return "请输入正确的编号";
    if (code.empty())
        return "请输入激活码";
    if (captcha.empty())
        return "请输入验证码";
    return {};
}

void TLFActivateTicketVC::btnCommitClick(UIControl&) { submit(); }

// Shared by the commit button and the Return key of the captcha field.
void TLFActivateTicketVC::submit()
{
    view()->endEditing(true);
    auto fault = submitFault(textfID->text(), textfActivateNum->text(), textfConfirmNum->text());
    if (!fault.empty()) {
        showToastWithMessage(fault);
        return;
    }
    req_URL_activateCoupon();
}

void TLFActivateTicketVC::req_URL_activateCoupon()
{
    // Taken before anything else, so a double tap sends one request and the second call returns
    // silently.
    if (!activationGuard.take())
        return;
    // With the guard free no activation is running, so what this can stop is a captcha request
    // still on its way.
    if (reqActivate)
        reqActivate->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    // Ties the guard to the request's end, so success and failure both allow the next submit
    // without a release in each callback.
    request->releaseWhenEnded(activationGuard);
    reqActivate = request;
    Json params { { "couponNo", TLBExtension::tlSpaceTrim(textfID->text()) },
        { "activeCode", TLBExtension::tlSpaceTrim(textfActivateNum->text()) },
        { "captcha", TLBExtension::tlSpaceTrim(textfConfirmNum->text()) } };
    WeakRef<TLFActivateTicketVC> weakSelf = self<TLFActivateTicketVC>();
    request->reqWithViewParamsUrl(
        view(), params, CouponSupport::mobileURL("/profile/activateCoupon.jsp"),
        [weakSelf](TLBaseDataRequest& finished) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_activateCoupon(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_activateCoupon();
        });
}

// Builds the message from the reply: an amount shown as "20" and the name "家电券" read
// "您成功激活一张20元家电券". The tracking values come from the fields instead.
void TLFActivateTicketVC::reqSucc_URL_activateCoupon(const Json& reply)
{
    auto coupon
        = TLBMoneyCompute::readableAmount(reply, "ticketAmount") + "元" + JsonField::plainDescription(reply, "ticketName");
    auto message = "您成功激活一张" + coupon + "，请至我的优惠券查看优惠券详情。";
    // An unlisted typeController still reports, with an empty action and prefix. For type 4,
    // number A1 and code B2, eVar39 is "优惠券:激活优惠券:A1&B2"; for type 9 it is ":A1&B2".
    const ActivationTracking* tracking
        = typeController >= 0 && typeController <= 4 ? &activationTracking[typeController] : nullptr;
    TLAppCount::sendAction(tracking ? tracking->action : "",
        Json { { "eVar39",
            std::string(tracking ? tracking->prefix : "") + ":" + TLBExtension::tlSpaceTrim(textfID->text()) + "&"
                + TLBExtension::tlSpaceTrim(textfActivateNum->text()) } });
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::string("激活优惠券成功！"), message, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFActivateTicketVC>()), std::string("确定"), {});
    // Marks the success alert, the only one customAlertViewClickedButtonAtIndex reacts to. The
    // screen closes from there, once the user has confirmed.
    alert->tag = 1;
    alert->show();
}

// Replaces the captcha for the next try; what was typed in the three fields stays.
void TLFActivateTicketVC::reqFail_URL_activateCoupon() { req_URL_pictureCheckCode(); }

void TLFActivateTicketVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long)
{
    if (alert.tag != 1)
        return;
    // Popping may drop the navigation controller's reference to this screen, so one is held until
    // the method ends.
    auto protectedSelf = self<TLFActivateTicketVC>();
    // The opener is told before the pop. It may be gone or may not implement the selector, and the
    // screen closes either way.
    if (auto opener = delActivate.lock(); opener && opener->respondsToSelector("activateTicketSuccessed"))
        opener->performSelector("activateTicketSuccessed", {});
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFActivateTicketVC::btnClickBack(UIControl&)
{
    view()->endEditing(true);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Return walks down the form, from number to activation code to captcha, and submits from the last
// field, matching the Next, Next and Done keys set in initViews.
std::optional<bool> TLFActivateTicketVC::textFieldShouldReturn(UITextField& field)
{
    if (&field == textfID.get()) {
        textfActivateNum->becomeFirstResponder();
    } else if (&field == textfActivateNum.get()) {
        textfConfirmNum->becomeFirstResponder();
    } else {
        submit();
    }
    return true;
}

// The table: number, activation code, captcha.

std::optional<long> TLFActivateTicketVC::numberOfSectionsInTableView(UITableView&) { return numberOfSections(); }

// Each field has a section to itself, so headers and footers make the gaps between them.
long TLFActivateTicketVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFActivateTicketVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Built anew each time instead of being dequeued. The fields are single shared views, and
    // adding one to the new cell takes it out of the old one.
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->setTextColor(grey(51));
    auto content = cell->contentView();
    switch (indexPath.section()) {
    case 0:
        cell->textLabel()->setText("编   号：");
        content->addSubview(textfID);
        content->addSubview(btnScan);
        break;
    case 1:
        cell->textLabel()->setText("激活码：");
        content->addSubview(textfActivateNum);
        break;
    default:
        cell->textLabel()->setText("验证码：");
        content->addSubview(textfConfirmNum);
        content->addSubview(btnCode);
        break;
    }
    return cell;
}

std::optional<CGFloat> TLFActivateTicketVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Grouped tables in UIKit may use their default height for 0, so 0.1 serves as practically no
    // header.
    return section == 0 ? 10 : 0.1;
}

std::optional<CGFloat> TLFActivateTicketVC::tableViewHeightForFooterInSection(UITableView&, long) { return 30; }

std::optional<CGFloat> TLFActivateTicketVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Equals the height of the text fields and the scan button, which are placed at y 0 and fill
    // the row.
    return 44;
}
