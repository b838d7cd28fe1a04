/*
 * Takes a card password and a captcha and uses them either to ask for the card's balance or to
 * bind the card. The captcha arrives in two steps, first its address and then the picture. Both
 * buttons check the lengths and go through sendCardRequest, which picks the handler for the reply.
 * A good reply opens a message box, and closing it fetches a new captcha and, after a binding,
 * tells the opener and leaves. The captcha address and the card requests share reqXDK, so a card
 * request waits for a pending address to finish.
 */
#include "src/account/prepaid/TLFXDKBangdingVC.h"

#include "src/account/prepaid/PrepaidCardRequests.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Decimal.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFXDKBangdingVC)

using ControlStyle::rgbColor;

namespace {

constexpr const char* captchaPath = "/profile/pictureCheckCode.jsp";
constexpr const char* balancePath = "/profile/memberNewRequire/getPrepaidCardRemainsAmount.jsp";
constexpr const char* bindingPath = "/profile/memberNewRequire/bindPrepaidCard.jsp";
constexpr const char* refusedText = "请求失败，请稍后重试";
// Both lengths are counted in UTF-16 units and serve twice: as the most the fields accept while
// editing, and as the least checkPasswordXDK lets through.
constexpr size_t passwordLength = 16;
constexpr size_t captchaLength = 4;

Ref<UIColor> idleBorder() { return rgbColor(230, 230, 230); }
Ref<UIColor> activeBorder() { return rgbColor(239, 48, 48); }

// A bordered box behind an input; it takes no touches itself.
Ref<TLBTextField> inputBox(const CGRect& frame)
{
    // The box is a text field used only for its border; with touches switched off they go to the
    // real input laid over it.
    auto box = TLBTextField::getWithFrame(frame, WeakRef<UITextFieldDelegate>());
    box->borderStyle = UITextBorderStyle::Line;
    box->layer()->borderWidth = 1;
    box->layer()->borderColor = idleBorder();
    box->userInteractionEnabled = false;
    box->setIsNoPaste(true);
    return box;
}

Ref<TLBTextField> input(
    const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder)
{
    auto field = TLBTextField::getWithFrame(frame, delegate, placeholder);
    field->keyboardType = UIKeyboardType::NumbersAndPunctuation;
    field->setFont(UIFont::systemFontOfSize(12));
    field->textAlignment = NSTextAlignment::Left;
    field->setIsNoPaste(false);
    field->setPlaceholderColor(rgbColor(153, 153, 153));
    field->setPlaceholderFont(UIFont::systemFontOfSize(12));
    // No border of its own, since the box behind the field draws it and changes its colour.
    field->borderStyle = UITextBorderStyle::None;
    return field;
}

// A reason counts only if it is text, not empty and without "null" anywhere in it, so "error:
// null" is turned down as well. The reply has to be a JSON object, because value() throws on
// anything else; the caller tests that first.
bool isRefusalReasonUsable(const Json& reply)
{
    auto reason = reply.value("failReason", Json());
    if (!reason.is_string())
        return false;
    auto text = reason.get<std::string>();
    return !text.empty() && text.find("null") == std::string::npos;
}

}

TLFXDKBangdingVC::~TLFXDKBangdingVC()
{
    // The captcha's address and its picture load separately, so either may still be running.
    if (reqXDK)
        reqXDK->cancelRequest();
    if (reqImageData)
        reqImageData->cancelRequest();
}

void TLFXDKBangdingVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto self = this->self<TLFXDKBangdingVC>();
    createNavBarViewWithTitle("绑定星点卡");
    createNavLeftBtnWithItem(std::string(), { self, &TLFXDKBangdingVC::btnClickBack });
    view()->setBackgroundColor(rgbColor(233, 233, 233));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self, &TLFXDKBangdingVC::tapClick);
    view()->addGestureRecognizer(tap);

    double width = ControlStyle::screenWidth();
    auto card = TLBView::getWithFrame(CGRectMake(10, 74, width - 20, 155));
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer()->cornerRadius = 2;
    view()->addSubview(card);
    card->addSubview(TLBImageView::getWithFrame(
        CGRectMake(-1, 0, card->frame().size.width + 2, 25), UIImage::imageNamed("xingdianka_red_tittle")));
    auto name = TLBLabel::getWithFrame(CGRectMake(10, 0, 33, 25), "星点卡", rgbColor(242, 242, 242),
        UIFont::systemFontOfSize(10), NSTextAlignment::Left);
    name->setAlpha(0.9);
    card->addSubview(name);

    // passwordXDK and yanzengma are only the drawn boxes; the typed text lives in passwordInput
    // and yanzengmaInput. Reading the text of the boxes would give nothing.
    passwordXDK = inputBox(CGRectMake(20, 50, width - 60, 30));
    card->addSubview(passwordXDK);
    const auto& passwordFrame = passwordXDK->frame();
    passwordInput
        = input(CGRectMake(passwordFrame.origin.x + 5, 50, passwordFrame.size.width - 5, 30), self, "请输入16位卡密码");
    card->addSubview(passwordInput);

    double passwordBottom = passwordFrame.origin.y + passwordFrame.size.height;
    // The password box ends at 50 + 30 = 80, so the captcha box starts at 95. The picture, 26
    // high, starts at 97 and has 2 points above and below it.
    yanzengma = inputBox(CGRectMake(20, passwordBottom + 15, width - 60, 30));
    card->addSubview(yanzengma);
    const auto& captchaFrame = yanzengma->frame();
    // The 76 points taken off leave room for the picture. On a width of 375 the box spans 20 to
    // 335, the input 25 to 264 and the picture 264 to 331.
    yanzengmaInput
        = input(CGRectMake(captchaFrame.origin.x + 5, captchaFrame.origin.y, captchaFrame.size.width - 76, 30), self,
            "请输入验证码");
    card->addSubview(yanzengmaInput);
    const auto& captchaInputFrame = yanzengmaInput->frame();
    imgvConfirmCode = TLBImageView::getWithFrame(
        CGRectMake(captchaInputFrame.origin.x + captchaInputFrame.size.width, passwordBottom + 17, 67, 26));
    imgvConfirmCode->setBackgroundColor(UIColor::whiteColor());
    imgvConfirmCode->userInteractionEnabled = true;
    auto pictureTap = std::make_shared<UITapGestureRecognizer>();
    pictureTap->initWithTarget(self, &TLFXDKBangdingVC::tapChangeImage);
    imgvConfirmCode->addGestureRecognizer(pictureTap);
    card->addSubview(imgvConfirmCode);

    double height = ControlStyle::screenHeight();
    auto bar = TLBView::getWithFrame(CGRectMake(0, height - 46, width, 46));
    bar->setBackgroundColor(rgbColor(242, 242, 242));
    view()->addSubview(bar);
    double buttonWidth = (width - 40) / 2;
    bar->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(15, 5, buttonWidth, 36), { self, &TLFXDKBangdingVC::btnYuEClick }, "查看余额"));
    bar->addSubview(TLBButton::getTypeB21WithFrame(
        CGRectMake(15 + buttonWidth + 10, 5, buttonWidth, 36), { self, &TLFXDKBangdingVC::btnBangDingClick }, "绑定"));

    // Asked for last, because the reply writes into imgvConfirmCode, which has to exist by then.
    req_PictureCode_Url();
}

void TLFXDKBangdingVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLMyTuloBCL::sendBDXingDianKaTrackStateBCL();
    TLBUITools::showBottomView(false);
}

void TLFXDKBangdingVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// The captcha.

void TLFXDKBangdingVC::req_PictureCode_Url()
{
    // There is no test for a running request here, unlike in sendCardRequest: a tap on the picture
    // may ask again at any time, and the newer request takes the place of the older one in reqXDK.
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(self<TLFXDKBangdingVC>(), &TLFXDKBangdingVC::reqXDK, request);
    request->reqWithViewParamsUrl(
        view(), nullptr, PrepaidCardRequests::mobileURL(captchaPath),
        [current](TLBaseDataRequest& finished) {
            auto screen = current();
            if (!screen)
                return;
            const auto& reply = finished.idHandleredResult;
            auto address = reply.is_object() ? reply.value("photoUrl", Json()) : Json();
            // An older picture still loading belongs to an address that has just been replaced. It
            // is cancelled before the new request takes its place, so that it cannot appear over
            // the newer one.
            if (screen->reqImageData)
                screen->reqImageData->cancelRequest();
            auto picture = std::make_shared<SBRequest>();
            auto currentPicture = keepAsLatestRequest(screen, &TLFXDKBangdingVC::reqImageData, picture);
            picture->setHttpReqType(1);
            picture->setNetHUDShowView(screen->view());
            picture->setReqUrl(
                PrepaidCardRequests::mobileURL(address.is_string() ? address.get<std::string>() : std::string()));
            picture->reqSuccess(
                [currentPicture](TLBaseDataRequest& loaded, long long) {
                    if (auto screen = currentPicture())
                        screen->showCaptchaPicture(
                            loaded.dataHandleredResult ? UIImage::imageWithData(*loaded.dataHandleredResult) : nullptr);
                },
                [currentPicture](TLBaseDataRequest&, long long) {
                    if (auto screen = currentPicture())
                        screen->showCaptchaPicture(nullptr);
                },
                [](TLBaseDataRequest&) {});
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFXDKBangdingVC::showCaptchaPicture(const Ref<UIImage>& picture)
{
    // A null picture stands for a failed download or a reply without data; the bundled "checkCode"
    // picture then gives the user something to tap for another try.
    imgvConfirmCode->setImage(picture ? picture : UIImage::imageNamed("checkCode"));
}

void TLFXDKBangdingVC::renewCaptcha()
{
    // Used after a failed attempt: the typed text belonged to the old picture, so it is emptied
    // along with asking for a new one.
    req_PictureCode_Url();
    yanzengmaInput->setText("");
}

void TLFXDKBangdingVC::tapChangeImage(UIGestureRecognizer&)
{
    passwordInput->resignFirstResponder();
    yanzengmaInput->resignFirstResponder();
    // Giving up the focus from code does not change the boxes, so their borders are reset by hand.
    setBoxBorders(false, false);
    req_PictureCode_Url();
}

// Checking and sending.

bool TLFXDKBangdingVC::checkPasswordXDK()
{
    // The first failed check decides the message: with captcha "12" and no password, only the
    // captcha is complained about. An empty password and one of 15 characters get different texts.
    // Only lengths are tested; whether the values are right is for the server to say.
    auto captcha = yanzengmaInput->text();
    auto password = passwordInput->text();
    if (Text::utf16Length(captcha) < captchaLength) {
        showToastWithMessage("请输入验证码");
        return false;
    }
    if (password.empty()) {
        showToastWithMessage("请输入16位卡密码");
        return false;
    }
    if (Text::utf16Length(password) < passwordLength) {
        showToastWithMessage("请输入正确的密码");
        return false;
    }
    return true;
}

void TLFXDKBangdingVC::btnYuEClick(UIControl&)
{
    // Reported before the check, so taps that send nothing are counted too. The binding button
    // does the same.
    TLMyTuloBCL::sendXDKBtnWithProp22("查看余额");
    if (checkPasswordXDK())
        req_YuE_URL(passwordInput->text(), yanzengmaInput->text());
}

void TLFXDKBangdingVC::btnBangDingClick(UIControl&)
{
    TLMyTuloBCL::sendXDKBtnWithProp22("绑定");
    if (checkPasswordXDK())
        req_BangDing_URL(passwordInput->text(), yanzengmaInput->text());
}

void TLFXDKBangdingVC::req_YuE_URL(const std::string& password, const std::string& captcha)
{
    sendCardRequest(balancePath, password, captcha, &TLFXDKBangdingVC::balanceArrived);
}

void TLFXDKBangdingVC::req_BangDing_URL(const std::string& password, const std::string& captcha)
{
    sendCardRequest(bindingPath, password, captcha, &TLFXDKBangdingVC::bindingArrived);
}

// success is a pointer to a member function, called on the screen when the reply arrives; this
// lets balance and binding share everything but the path and that handler. A refusal goes to
// attemptRefused for both.
void TLFXDKBangdingVC::sendCardRequest(
    const std::string& path, const std::string& password, const std::string& captcha, ReplyHandler success)
{
    // One card request at a time: a second tap would bind or ask again with the captcha the first one spends.
    if (reqXDK)
        return;
    auto request = std::make_shared<SBRequest>();
    // The test above refuses every request while reqXDK is set, and no other line of this class
    // empties it. Both handlers therefore start with current(), before anything that may send a
    // new request.
    auto current = keepAsLatestRequest(self<TLFXDKBangdingVC>(), &TLFXDKBangdingVC::reqXDK, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "prepaidCardPwd", password }, { "captcha", captcha } }, PrepaidCardRequests::mobileURL(path),
        [current, success](TLBaseDataRequest& finished) {
            if (auto screen = current())
                ((*screen).*success)(finished.idHandleredResult);
        },
        [current](TLBaseDataRequest& finished) {
            if (auto screen = current())
                screen->attemptRefused(finished.idHandleredResult);
        });
}

void TLFXDKBangdingVC::balanceArrived(const Json& reply)
{
    // The amount has to arrive as text: a JSON number such as 12.5 takes the failure branch, just
    // like a missing value.
    auto amount = reply.is_object() ? reply.value("remainsAmount", Json()) : Json();
    // A balance that does not read as an amount is a failure, never a card worth ¥0.00.
    if (!amount.is_string() || Decimal::fromString(amount.get<std::string>()).isNaN()) {
        showToastWithMessage(refusedText);
        renewCaptcha();
        return;
    }
    // The true marks a balance, which keeps close() from leaving the screen afterwards.
    popString("余额：¥" + TLBMoneyCompute::twoPlacesOrUnknown(amount.get<std::string>()), true);
}

// The success itself is the answer, so the reply is not read. The false makes close() tell the
// opener and go back.
void TLFXDKBangdingVC::bindingArrived(const Json&) { popString("绑定成功", false); }

void TLFXDKBangdingVC::attemptRefused(const Json& reply)
{
    // Without a readable reply the transfer failed, and the pipeline has said so.
    if (!reply.is_object())
        return;
    // A usable reason gets no message from this method; the general text stands in only when there
    // is none. The captcha is renewed in both cases.
    if (!isRefusalReasonUsable(reply))
        showToastWithMessage(refusedText);
    renewCaptcha();
}

// The message box.

void TLFXDKBangdingVC::popString(const std::string& text, bool isBalance)
{
    // Kept in a field because close() runs later, from the button, and needs to know which kind of
    // box it is closing.
    isYuE = isBalance;
    view()->endEditing(true);
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // The dimming control covers the whole screen, so the fields and buttons below take no touches
    // while the box is open. It has no action of its own, so a tap beside the box does not close
    // it.
    ctrlAlpha = std::make_shared<UIControl>();
    ctrlAlpha->initWithFrame(CGRectMake(0, 0, width, height));
    ctrlAlpha->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.4));
    view()->addSubview(ctrlAlpha);

    // The box is centred: on a 375 by 667 screen it starts at 52.5 and 255. Its height of 157 is
    // the label's 113 plus the button's 44.
    viewContent = TLBView::getWithFrame(CGRectMake((width - 270) / 2, (height - 157) / 2, 270, 157));
    viewContent->setBackgroundColor(UIColor::whiteColor());
    ctrlAlpha->addSubview(viewContent);
    lblYuE = TLBLabel::getWithFrame(
        CGRectMake(0, 0, 270, 113), text, rgbColor(51, 51, 51), UIFont::systemFontOfSize(17), NSTextAlignment::Center);
    if (isBalance) {
        // The body text style for the whole, the two decimals small.
        auto point = Text::rangeOfString(text, ".");
        // In "余额：¥12.50" the point is at index 6, so the characters at 7 and 8 become small. The
        // range assumes two characters after the point; text without a point keeps one size.
        if (point.location != NSNotFound)
            lblYuE->setTextColor(nullptr, UIFont::fontWithName("Arial", 12), NSMakeRange(point.location + 1, 2));
    }
    viewContent->addSubview(lblYuE);
    auto confirm = TLBButton::getTypeB40WithFrame(
        CGRectMake(0, 113, 270, 44), { self<TLFXDKBangdingVC>(), &TLFXDKBangdingVC::close }, "确定");
    if (auto title = confirm->titleLabel())
        title->setFont(UIFont::systemFontOfSize(18));
    confirm->adjustsImageWhenHighlighted = false;
    viewContent->addSubview(confirm);
}

void TLFXDKBangdingVC::close(UIControl&)
{
    // The opener's block or the pop may drop the last other reference to this screen, and
    // yanzengmaInput is still used after them.
    auto protectedSelf = self<TLFXDKBangdingVC>();
    req_PictureCode_Url();
    // The views move to local variables and the fields are emptied at once, so a new box can open
    // during the fade. The animation blocks hold the old views until they are removed after 0.37
    // seconds.
    auto dimming = ctrlAlpha;
    auto box = viewContent;
    ctrlAlpha = nullptr;
    viewContent = nullptr;
    UIView::animateWithDuration(
        0.37,
        [dimming, box] {
            if (dimming)
                dimming->setAlpha(0);
            if (box)
                box->setAlpha(0);
        },
        [dimming, box](bool) {
            if (box)
                box->removeFromSuperview();
            if (dimming)
                dimming->removeFromSuperview();
        });
    // Only a binding gets here. The opener is told first, while this screen is still on the stack;
    // after a balance the user stays and can go on to bind the card.
    if (!isYuE) {
        if (blockRefreshDone)
            blockRefreshDone();
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
    }
    // Goes with the captcha requested at the top: the old text does not fit the new picture. The
    // password stays, so it need not be typed again after a balance.
    yanzengmaInput->setText("");
}

// Editing.

void TLFXDKBangdingVC::tapClick(UIGestureRecognizer&) { view()->endEditing(true); }

void TLFXDKBangdingVC::setBoxBorders(bool passwordActive, bool captchaActive)
{
    passwordXDK->layer()->borderColor = passwordActive ? activeBorder() : idleBorder();
    yanzengma->layer()->borderColor = captchaActive ? activeBorder() : idleBorder();
}

std::optional<bool> TLFXDKBangdingVC::textFieldShouldBeginEditing(UITextField& field)
{
    // The fields are told apart by identity, since both report to this one delegate. Making one
    // box active sets the other back to idle, so at most one is red.
    if (&field == passwordInput.get())
        setBoxBorders(true, false);
    else if (&field == yanzengmaInput.get())
        setBoxBorders(false, true);
    return true;
}

std::optional<bool> TLFXDKBangdingVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    // An empty string is a deletion and always goes through, before any rule on length or
    // characters.
    if (string.empty())
        return true;
    // A limit of 0 stands for a field that is neither of the two, which takes any text.
    size_t limit = &field == passwordInput.get() ? passwordLength : &field == yanzengmaInput.get() ? captchaLength : 0;
    if (limit == 0)
        return true;
    // A password pasted as the card prints it, in groups, goes in without the separators.
    if (!FieldEdit::isWithoutGroupSeparators(field, range, string))
        return false;
    // The inserted text's last character must be an ASCII letter or digit; a paste is judged by its last one.
    static const Regex lastIsLetterOrDigit("[0-9a-zA-Z]{1}$");
    // "12-a" passes this test because of its last character, while "12a-" is refused as a whole.
    if (!lastIsLetterOrDigit.firstMatch(string).has_value())
        return false;
    return FieldEdit::fitsWithin(field, range, string, limit);
}

std::optional<bool> TLFXDKBangdingVC::textFieldShouldClear(UITextField& field)
{
    // Clearing also ends the editing, so only the cleared field's own box goes back to idle.
    // Returning true lets the field empty itself.
    field.resignFirstResponder();
    if (&field == passwordInput.get())
        passwordXDK->layer()->borderColor = idleBorder();
    else if (&field == yanzengmaInput.get())
        yanzengma->layer()->borderColor = idleBorder();
    return true;
}

std::optional<bool> TLFXDKBangdingVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    // The return key ends the editing without sending anything; a request starts only from the two
    // buttons.
    setBoxBorders(false, false);
    return true;
}
