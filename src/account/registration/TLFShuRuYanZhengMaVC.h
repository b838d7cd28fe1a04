#pragma once

#include "src/account/TLAccountAwait.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UITextField.h"

#include <cstdint>
#include <string>

class CountDownBtn;
class SBRequest;
class TLBButton;
class TLBTextField;
class TLRegisterCaptchaLoader;

// The second step of the phone registration: the SMS code sent to the number. A 120-second countdown guards the
// resend, which may ask for a picture captcha in an alert; "提交" has the store check the code and opens the
// password step. Main thread.
class TLFShuRuYanZhengMaVC : public SBViewController, public UITextFieldDelegate, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFShuRuYanZhengMaVC, SBViewController)
public:
    static constexpr long captchaAlertTag = 20160119;
    static constexpr const char* validatePath = "/profile/common/validateMobileVerifyCode.jsp";

    ~TLFShuRuYanZhengMaVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initViews();
    void initMainViews();
    void initNavView();
    void btnClickBack(UIControl&);
    void btnSendCaptchaForPhone(UIControl&);
    void btnClickHuoQv(UIControl&);
    void btnYanZhengMaImgClick(UIControl&);
    void buildAlertView();
    void buttonStatue(bool isEnabled);
    void textFieldOfImagYZMEditChanged(UIControl&);
    void disableKeyboard();
    void req_HuoQuClick_URL();
    void req_URL_ImgYanZhengMa();
    // The app came back to the foreground; the app went to the background.
    void handleNotify();
    void handleNotify2();

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldClear(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    std::string strPhoneNumber;
    Ref<UITableView> tableView;
    Ref<UITextField> textfCheckNumber;
    Ref<CountDownBtn> btnCountDown;
    Ref<TLBButton> btnTiJiao;
    // The resend and the validation share this slot: either cancels the other.
    Ref<SBRequest> reqCheckNumner;
    // Held while a code check is on its way: a second "提交" sends nothing until it has ended.
    TLBTapGuard submitGuard;
    bool isShowImgYanZhengMa { false };
    Ref<TLCusomAlertView> alertImgYanZhengMa;
    Ref<TLBTextField> textImgYanZhengMa;
    Ref<TLBButton> btnImgYanZhengMa;
    // The captcha address and picture requests (reqImgYanZhengMaUrl, reqImgYanZhengMaData).
    Ref<TLRegisterCaptchaLoader> captchaLoader;
    // dateOriginDate, intPastTime and intBackGroundTime of a stay in the background.
    TLAccountCountdownKeeper stay;

private:
    void sendCodeFailed(const Json& reply);
    Ref<UITableViewCell> _cell;
    bool _isObserving { false };
};
