#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"

#include <string>
#include <vector>

class SBRequest;
class TLBButton;
class TLBLabel;

// The last step of the phone registration: the login password, typed twice, with a hint that shows the length
// rule while the password is empty and its strength once it holds text. "提交" creates the account; its reply is
// the logged-in user, and the login sheet closes 1.4 seconds later. Main thread.
class TLFRegistSetLoginSecretVC : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLFRegistSetLoginSecretVC, SBViewController)
public:
    static constexpr const char* registerPath = "/profile/profileNewRequire/userNewRegister.jsp";
    static constexpr const char* lengthRule = "6-20个字符,包含字母、数字或符号";
    static constexpr const char* passwordRuleMessage = "6-20个字符，支持字母、数字或下划线";
    // From the toast "注册成功" to the sheet's dismissal, in seconds.
    static constexpr double dismissDelaySeconds = 1.4;
    // Tags of the two fields, so that a person driving the app can reach each.
    static constexpr long passwordFieldTag = 82071;
    static constexpr long confirmationFieldTag = 82072;

    ~TLFRegistSetLoginSecretVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl&);
    void disableKeyboard();
    void stateOfButton();
    void buttonStatue(bool isEnabled);
    // Refreshes the hint line from the password.
    void statueOfCustomn();
    // "弱", "中" or "强": how many of symbols, letters and digits the text holds.
    static std::string qiangDu(const std::string& text);
    // Holds a digit and neither a letter nor a symbol.
    static bool isDigitsOnly(const std::string& text);
    // The message an entry breaks on "提交", or empty: 6 to 20 characters, not digits only, no white space at
    // either end.
    static std::string entryFault(const std::string& text);
    void btnClickHuoQv(UIControl&);
    void req_TiJiao_URL();
    void dismissRegist();

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    std::string strNumber;
    Ref<UITableView> tableView;
    Ref<UITextField> textfLoginSecret;
    Ref<UITextField> textfEnsureLoginSecret;
    Ref<TLBLabel> labTiShi;
    Ref<TLBButton> btnTiJiao;
    Ref<SBRequest> reqTiJiao;
    // Held while a registration is on its way: a second "提交" sends nothing until it has ended.
    TLBTapGuard submitGuard;
    std::vector<double> aryHeightCell;
    std::string strFirst;
    std::string strSecond;

private:
    Ref<UITextField> makeField(const std::string& placeholder);
    double hintHeight(const std::string& text) const;
    void registered(const Json& reply, const std::string& password);
    void scheduleHint(double seconds);
};
