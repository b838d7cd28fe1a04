#pragma once

#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

class TLCSwitch;

// "设置手势密码": the wallet's gesture lock on or off, and changing the gesture while it is on. Switching on draws a
// new gesture first (the switch stays off until one is saved); switching off and changing ask for the wallet pay
// password, checked by the server over HTTPS. Main thread.
class TLWQDSheZhiShouShiMiMaVC : public SBViewController,
                                 public GestureSecretBackDelegate,
                                 public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLWQDSheZhiShouShiMiMaVC, SBViewController)
public:
    static constexpr long tagSwitchOff = 1503091409;
    static constexpr long tagChange = 1503091410;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void switchValueChanged(UIControl& sender);
    void tiShiShuRuZhiFuMiMa(long tag);
    void requestCheckPaySecret(const std::string& password, long kindTag);
    void ResetPayPassword(UIControl& sender);
    void changeSwitch();

    void succeedSetSecret() override;
    void succeedInputSecret() override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alertView, long buttonIndex) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<UITableView> tabSheZhi;
    Ref<TLCSwitch> swit;
    Ref<NSObject> request;
    Ref<TLCusomAlertView> alertSwitch;

private:
    void showStoredSwitch();
    void inputWrongSecret(const Json& reply);
    void presentLock(bool reset);
    long payPasswordStatus() const;
};
