#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UITextField.h"

#include <string>
#include <vector>

class SBRequest;
class TLBButton;
class TLBLabel;
class TLBTableView;
class TLBTextField;
class TLRegisterCaptchaLoader;

// The kinds of the number step's rows, in the order the table may show them.
enum TLE_RegistCellType : long {
    TLE_RegistCellPhoneNumber = 0,
    TLE_RegistCellYanZhengMa = 1,
    TLE_RegistCellHQYanZhengMaButton = 2,
    TLE_RegistCellAgreement = 3,
    TLE_RegistCellEmpty = 32768,
};

// The first step of the phone registration: the number, a picture captcha while the store asks for one, and the
// agreement; "获取验证码" has the store send an SMS code and opens the code step. A number that already has an
// account may go back to the login sheet, which hears it through "tldOpExsitUserName:". Main thread.
class TLFRegistVC : public SBViewController, public UITextFieldDelegate, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFRegistVC, SBViewController)
public:
    static constexpr long existingAccountAlertTag = 1505061750;

    ~TLFRegistVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl&);
    // The row list: the number, the captcha when wanted, the button and the agreement.
    void buildTableCellType(bool withCaptcha);
    long tableViewCellTypeByRow(long row) const;
    bool isHuoQuYanZhengMaEnabled() const;
    void btnClickHuoQv(UIControl&);
    void btnTongYiClick(UIControl&);
    void btnYanZhengMaImgClick(UIControl&);
    void agreementClicked();
    void textFieldEditChanged(UIControl&);
    // The store's answer to whether a picture captcha is needed.
    void captchaNeedAnswered(bool isNeeded);
    void req_HuoQuClick_URL();
    void req_URL_ImgYanZhengMa();

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textFieldShouldClear(UITextField& field) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    // The login sheet; asked by selector.
    WeakRef<NSObject> delegate;
    std::string strExsitUserNumner;
    bool isShowYanZhengMa { false };
    std::vector<long> maryTableViewCellKey;
    Ref<TLBTableView> tableView;
    Ref<TLBTextField> textfPhoneNumber;
    Ref<TLBTextField> textfYanZhengMa;
    Ref<TLBButton> btnYanZhengMa;
    Ref<TLBButton> btnHuoQvYanZhengMa;
    Ref<TLBButton> btnAllow;
    Ref<TLBLabel> labAgreement;
    Ref<SBRequest> reqYanZhengMa;
    // The captcha address and picture requests (reqImgYanZhengMa, reqImageData).
    Ref<TLRegisterCaptchaLoader> captchaLoader;

private:
    void fillCell(UITableViewCell& cell, long kind);
    void updateButton();
    void sendCodeFailed(const Json& reply);
};
