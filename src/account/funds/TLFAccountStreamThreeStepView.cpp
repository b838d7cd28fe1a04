/*
 * Shows the withdrawal for a last look, takes the pay password and picture code, and submits it.
 * initViews fills the rows from the shared form and ends by asking for a picture, which takes two
 * requests: one for its path, one for the image. On commit, applicationForm gathers the values and
 * TLFAccountStreamAddSecret wraps them before they are posted. reqYanZhengMa serves both the path
 * lookup and the application, so starting either cancels the one before; reqImageData holds the
 * image download.
 */
#include "src/account/funds/TLFAccountStreamThreeStepView.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/funds/FundsSupport.h"
#include "src/account/funds/TLFAccountStreamAddSecret.h"
#include "src/account/funds/TLFAccountTiXianForm.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAccountStreamThreeStepView)

namespace {

constexpr const char* stepThreeCaptchaPath = "/profile/pictureCheckCode.jsp";
constexpr const char* stepThreeSubmitPath = "/profile/account/saveEncashInfo.jsp";

double stepThreeWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIColor> stepThreeGrey() { return UIColor::colorWithRed(0.4, 0.4, 0.4, 1); }

// View A takes view B's vertical centre, keeping its x.
void setViewCenterYEqualFromViewA(UIView& a, const UIView& b)
{
    auto frame = a.frame();
    frame.origin.y = b.frame().origin.y + b.frame().size.height / 2 - frame.size.height / 2;
    a.setFrame(frame);
}

// Removes spaces inside the text too, so a card number shown as "1234 5678" is sent as "12345678".
std::string stepThreeWithoutSpaces(const std::string& text) { return Text::replaceOccurrences(text, " ", ""); }

}

void TLFAccountStreamThreeStepView::initWithFrame(const CGRect& frame, const Ref<SBViewController>& host)
{
    UIView::initWithFrame(frame);
    superVC = host;
    // The form and the host must be in place before initViews, which reads the form for its rows
    // and the host for the picture request.
    form = TLFAccountTiXianForm::formOf(host);
    initViews();
}

bool TLFAccountStreamThreeStepView::hasPayPassword()
{
    // integerOf gives 0 for empty text, so a status that has not been loaded counts as having no
    // pay password.
    auto status = FundsSupport::integerOf(TLFUserInfo::shared()->virtualAccountStatus);
    return status != -2 && status != 0;
}

bool TLFAccountStreamThreeStepView::isCaptchaPath(const std::string& path)
{
    return !path.empty() && path.front() == '/' && path.find("//") == std::string::npos
        && path.find('@') == std::string::npos && path.find('\\') == std::string::npos;
}

void TLFAccountStreamThreeStepView::initViews()
{
    // Clears the page so that initViews can build it again. The loop walks a copy because removing
    // a child changes the view's own list.
    for (auto& child : std::vector<Ref<UIView>>(subviews()))
        child->removeFromSuperview();
    setBackgroundColor(UIColor::clearColor());
    double width = stepThreeWidth();
    // Adds the caption of a row and returns it, so the next row can be placed from its frame. Rows
    // are 14 high with gaps of 10, which puts the first three at y 15, 39 and 63.
    auto row = [this](double y, const std::string& text) {
        auto label = TLAccountViews::label(CGRectMake(15, y, 70, 14), text, 14, stepThreeGrey());
        addSubview(label);
        return label;
    };
    auto bankLabel = row(15, "选择银行:");
    labBankChoosedBank = TLAccountViews::label(
        CGRectMake(105, 15, width - 105, 14), form->labBankChooseBankText.value_or(""), 14, stepThreeGrey());
    addSubview(labBankChoosedBank);
    auto numberLabel = row(bankLabel->frame().origin.y + 14 + 10, "银行卡号:");
    labBankNum = TLAccountViews::label(CGRectMake(102, numberLabel->frame().origin.y, width - 102, 14),
        form->labBankNumText.value_or(""), 14, stepThreeGrey());
    addSubview(labBankNum);
    auto nameLabel = row(numberLabel->frame().origin.y + 14 + 10, form->isTiXianZiGongSi ? "开户公司:" : "开户姓名:");
    labBankCardName = TLAccountViews::label(CGRectMake(105, nameLabel->frame().origin.y, width - 135, 14),
        form->textfCardNameText.value_or(""), 14, stepThreeGrey());
    // A long company name may wrap to a second line, and sizeToFit then gives the label its real
    // height for the row below.
    labBankCardName->numberOfLines = 2;
    labBankCardName->sizeToFit();
    addSubview(labBankCardName);
    // The amount row starts 10 below whichever reaches lower, the caption or the name. With a
    // one-line name 14 high that is 63 + 14 + 10 = 87; a name 34 high pushes it to 107. The rows
    // below are all placed from this value.
    double moneyY = std::max(nameLabel->frame().origin.y + 14,
                        labBankCardName->frame().origin.y + labBankCardName->frame().size.height)
        + 10;
    auto moneyLabel = row(moneyY, "提取金额:");
    auto amount = TLAccountViews::trimmed(form->textfMoneyText.value_or(""));
    // An amount typed as "12." is displayed as "12元".
    if (!amount.empty() && amount.back() == '.')
        amount.pop_back();
    labBankMoney = TLAccountViews::label(
        CGRectMake(105, moneyY, width - 105, 14), amount + "元", 14, UIColor::colorWithRed(0.937, 0.188, 0.188, 1));
    addSubview(labBankMoney);

    auto passwordLabel = row(moneyY + 14 + 30, "支付密码:");
    auto passwordBox = TLAccountViews::fieldBox(CGRectMake(105, 0, width - 179, 44));
    setViewCenterYEqualFromViewA(*passwordBox, *passwordLabel);
    addSubview(passwordBox);
    textfPassWord = std::make_shared<UITextField>();
    textfPassWord->initWithFrame(CGRectMake(10, 0, width - 199, 44));
    textfPassWord->secureTextEntry = true;
    textfPassWord->tag = passwordTag;
    textfPassWord->setFont(UIFont::fontWithName("Arial", 14));
    textfPassWord->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    textfPassWord->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFAccountStreamThreeStepView>());
    passwordBox->addSubview(textfPassWord);
    bool hasPassword = hasPayPassword();
    btnForgetOrSetPWD = TLBButton::getWithFrame(CGRectMake(width - 70, moneyY + 14 + 25, 60, 30),
        { self<TLFAccountStreamThreeStepView>(), &TLFAccountStreamThreeStepView::btnForgetOrSetPWDClick });
    btnForgetOrSetPWD->setBackgroundColor(UIColor::clearColor());
    btnForgetOrSetPWD->setTitle(hasPassword ? "忘记密码?" : "设置密码", UIControlState::Normal);
    btnForgetOrSetPWD->setTitleColor(UIColor::blueColor(), UIControlState::Normal);
    btnForgetOrSetPWD->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    addSubview(btnForgetOrSetPWD);
    if (!hasPassword) {
        // Without a pay password nothing can be typed: a cover catches every touch.
        btnPasswordCover = TLBButton::getWithFrame(passwordBox->frame());
        btnPasswordCover->setBackgroundColor(UIColor::grayColor());
        btnPasswordCover->setAlpha(0.7);
        btnPasswordCover->layer()->cornerRadius = 6;
        // Added after the box and with the same frame, so it lies on top and takes the touches
        // meant for the field.
        addSubview(btnPasswordCover);
    }

    auto captchaLabel = row(passwordLabel->frame().origin.y + 14 + 45, "验证码:");
    auto captchaBox = TLAccountViews::fieldBox(CGRectMake(105, 0, width - 255, 44));
    setViewCenterYEqualFromViewA(*captchaBox, *captchaLabel);
    addSubview(captchaBox);
    textfConfirmWord = std::make_shared<UITextField>();
    textfConfirmWord->initWithFrame(CGRectMake(5, 0, width - 260, 44));
    textfConfirmWord->setFont(UIFont::fontWithName("Arial", 14));
    textfConfirmWord->tag = captchaTag;
    textfConfirmWord->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFAccountStreamThreeStepView>());
    captchaBox->addSubview(textfConfirmWord);
    // The y of 0 is a placeholder: the centring call below sets it from the caption. The commit
    // button is in turn placed from this picture's frame, so the centring must come first.
    imgvConfirmCode = TLBImageView::getWithFrame(CGRectMake(width - 145, 0, 70, 40));
    imgvConfirmCode->setBackgroundColor(UIColor::whiteColor());
    setViewCenterYEqualFromViewA(*imgvConfirmCode, *captchaLabel);
    addSubview(imgvConfirmCode);
    auto change = TLBButton::getWithFrame(CGRectMake(width - 70, 0, 60, 30),
        { self<TLFAccountStreamThreeStepView>(), &TLFAccountStreamThreeStepView::btnChangeCodeClick });
    change->setTitle("换一张", UIControlState::Normal);
    change->setTitleColor(stepThreeGrey(), UIControlState::Normal);
    change->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    setViewCenterYEqualFromViewA(*change, *captchaLabel);
    addSubview(change);
    auto commit
        = TLBButton::getTypeB21WithFrame(CGRectMake(10, imgvConfirmCode->frame().origin.y + 40 + 20, width - 20, 42),
            { self<TLFAccountStreamThreeStepView>(), &TLFAccountStreamThreeStepView::btnCommitClick }, "提交申请");
    commit->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    addSubview(commit);
    // Comes last because the callbacks of the download write into imgvConfirmCode, which must
    // exist by then.
    req_PictureCode_Url();
}

void TLFAccountStreamThreeStepView::btnChangeCodeClick(UIControl&) { req_PictureCode_Url(); }

// Fetches a new picture in two steps: the first reply only names a path in "photoUrl", and the
// success callback then downloads the image from there.
void TLFAccountStreamThreeStepView::req_PictureCode_Url()
{
    // Drops the previous request so that a late reply cannot start a download for an older
    // picture.
    if (reqYanZhengMa)
        reqYanZhengMa->cancelRequest();
    reqYanZhengMa = std::make_shared<SBRequest>();
    auto host = superVC.lock();
    WeakRef<TLFAccountStreamThreeStepView> weakSelf = self<TLFAccountStreamThreeStepView>();
    reqYanZhengMa->reqWithViewParamsUrlIsHTTPS(
        host ? host->view() : nullptr, Json(), FundsSupport::mobileAPIBase() + stepThreeCaptchaPath,
        FundsSupport::isSecureTransport(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto path = JsonField::textOrNumber(request.idHandleredResult, "photoUrl");
            // An unusable path leaves the current picture and any running download as they are.
            if (!isCaptchaPath(path))
                return;
            // Only the latest picture shows: the download before it is cancelled and forgotten.
            if (strongSelf->reqImageData)
                strongSelf->reqImageData->cancelRequest();
            auto download = std::make_shared<SBRequest>();
            strongSelf->reqImageData = download;
            download->setHttpReqType(1);
            // This request gets its address directly instead of with an HTTPS flag, so the scheme
            // is adjusted here to match the other calls.
            download->setReqUrl(FundsSupport::secureURL(FundsSupport::mobileAPIBase() + path));
            if (auto host = strongSelf->superVC.lock())
                download->setNetHUDShowView(host->view());
            // Weak because the download stores the callbacks: a strong capture would make it own
            // itself and never be freed.
            WeakRef<SBRequest> weakDownload = download;
            download->reqSuccess(
                [weakSelf, weakDownload](TLBaseDataRequest& loaded, long long) {
                    auto strongSelf = weakSelf.lock();
                    // A reply counts only while its download is still the one in reqImageData.
                    // Otherwise an older image could replace the newer one that belongs to the
                    // code on the server.
                    if (!strongSelf || strongSelf->reqImageData != weakDownload.lock())
                        return;
                    auto image = loaded.dataHandleredResult ? UIImage::imageWithData(*loaded.dataHandleredResult)
                                                            : Ref<UIImage>();
                    strongSelf->imgvConfirmCode->setImage(image);
                },
                [weakSelf, weakDownload](TLBaseDataRequest&, long long) {
                    auto strongSelf = weakSelf.lock();
                    // The same test guards the failure path, so a superseded download cannot wipe
                    // a newer picture. A failure of the current one clears the image rather than
                    // leave an outdated code on show.
                    if (strongSelf && strongSelf->reqImageData == weakDownload.lock())
                        strongSelf->imgvConfirmCode->clearImage();
                },
                [](TLBaseDataRequest&) {});
        },
        [](TLBaseDataRequest&) {});
}

void TLFAccountStreamThreeStepView::btnForgetOrSetPWDClick(UIControl&)
{
    auto host = superVC.lock();
    auto navigation = host ? host->navigationController() : nullptr;
    if (!navigation)
        return;
    auto screen = std::make_shared<TLModifyPayPasswordVC>();
    // The status is read again at the tap, so the screen opens in the mode that fits now, even if
    // the button's title was set earlier.
    screen->isSetPayPassword = !hasPayPassword();
    navigation->pushViewController(screen, true);
}

// Collects what the page shows together with the two typed fields. A value the form never had is
// left out of the object rather than sent as an empty string.
Json TLFAccountStreamThreeStepView::applicationForm() const
{
    Json application = Json::object();
    application["type"] = form->isTiXianZiGongSi ? "companyBankAccount" : "personalBankAccount";
    if (form->labBankCode)
        application["bankCode"] = *form->labBankCode;
    if (form->labBankChooseBankText)
        application["bankName"] = labBankChoosedBank->text();
    if (form->labBankNumText)
        application["bankAccount"] = stepThreeWithoutSpaces(labBankNum->text());
    if (form->textfCardNameText)
        application["accountName"] = TLAccountViews::trimmed(labBankCardName->text());
    // Taken from the form, not from labBankMoney, whose text ends in "元".
    if (form->textfMoneyText)
        application["amount"] = TLAccountViews::trimmed(*form->textfMoneyText);
    // The password and picture code go out exactly as typed, without trimming.
    application["virAccountPW"] = TLAccountViews::textOf(textfPassWord);
    application["captcha"] = TLAccountViews::textOf(textfConfirmWord);
    return application;
}

void TLFAccountStreamThreeStepView::btnCommitClick(UIControl&)
{
    // Closes the keyboard, whichever of the two fields has it, before the application is sent.
    for (auto& field : { textfPassWord, textfConfirmWord }) {
        if (field && field->isFirstResponder())
            field->resignFirstResponder();
    }
    req_CommitApply_URL();
}

// Posts the application as it stands at this moment: the form is read and encrypted when the
// request is made, so later typing does not alter what was sent.
void TLFAccountStreamThreeStepView::req_CommitApply_URL()
{
    if (reqYanZhengMa)
        reqYanZhengMa->cancelRequest();
    reqYanZhengMa = std::make_shared<SBRequest>();
    reqYanZhengMa->setIsMask(true);
    auto host = superVC.lock();
    WeakRef<TLFAccountStreamThreeStepView> weakSelf = self<TLFAccountStreamThreeStepView>();
    // The pay password leaves the field once the store has answered. When nothing came back the page stays as it
    // was, so that the same application goes again as typed: a lost answer is no wrong password. A refused password
    // is emptied where the person types it, and the field says so.
    reqYanZhengMa->reqWithViewParamsUrlIsHTTPS(
        host ? host->view() : nullptr, TLFAccountStreamAddSecret::encryptTiXianDict(applicationForm()),
        FundsSupport::mobileAPIBase() + stepThreeSubmitPath, FundsSupport::isSecureTransport(),
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto protectedSelf = strongSelf;
            // The password is emptied before the block runs, since the block may move on to
            // another page; the strong references keep this view alive meanwhile.
            strongSelf->textfPassWord->setText("");
            if (strongSelf->blockThreeStepClick)
                strongSelf->blockThreeStepClick();
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            // Only a refusal empties the password; after other failures the fields keep what was
            // typed.
            if (!strongSelf || !RequestFailure::beingReported().isRefused())
                return;
            strongSelf->textfPassWord->setText("");
            strongSelf->textfPassWord->setPlaceholder("请重新输入支付密码");
        });
    // Runs as soon as the request has been handed over, without waiting for its result, so it must
    // not be taken as a sign of success.
    if (blockReloadTable)
        blockReloadTable();
}
