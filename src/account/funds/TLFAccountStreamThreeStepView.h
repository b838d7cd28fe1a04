#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class SBRequest;
class SBViewController;
class TLBButton;
class TLBImageView;
class TLFAccountTiXianForm;
class UIControl;
class UILabel;

// Step three of the withdrawal: the form records for confirmation, the pay password (or the way to set one), a
// picture captcha, and the application sent in its envelope. Main thread.
class TLFAccountStreamThreeStepView : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLFAccountStreamThreeStepView, UIView)
public:
    // The tags of the two fields, for the runner and tests to find them.
    static constexpr long long passwordTag = 2215006;
    static constexpr long long captchaTag = 2215007;

    // Keeps the host weakly, builds the page from the form records and asks for a captcha.
    void initWithFrame(const CGRect& frame, const Ref<SBViewController>& host);
    void initViews();
    // Whether the account has a pay password: any status but "-2" and "0".
    static bool hasPayPassword();
    // Whether a captcha path may be joined to the API base: a path of the host, nothing that names another one.
    static bool isCaptchaPath(const std::string& path);
    void req_PictureCode_Url();
    void btnChangeCodeClick(UIControl& sender);
    void btnForgetOrSetPWDClick(UIControl& sender);
    void btnCommitClick(UIControl& sender);
    // The application as sent, before its envelope; a missing record leaves its key out.
    Json applicationForm() const;
    void req_CommitApply_URL();

    WeakRef<SBViewController> superVC;
    std::function<void()> blockThreeStepClick;
    std::function<void()> blockReloadTable;
    Ref<SBRequest> reqYanZhengMa;
    Ref<SBRequest> reqImageData;
    Ref<TLBImageView> imgvConfirmCode;
    Ref<UILabel> labBankChoosedBank;
    Ref<UILabel> labBankNum;
    Ref<UILabel> labBankCardName;
    Ref<UILabel> labBankMoney;
    Ref<UITextField> textfPassWord;
    Ref<UITextField> textfConfirmWord;
    Ref<TLBButton> btnForgetOrSetPWD;
    Ref<TLBButton> btnPasswordCover;
    Ref<TLFAccountTiXianForm> form;
};
