#pragma once

#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLCSwitch;
class TLMWQDHomeMod;
class TLRWQDCheckLimitCardRequest;

// A settings row: icon, title, a value on the right and an optional arrow (the value keeps its place either way).
class TLCWQDSetCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDSetCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContentIcon(const std::string& icon, const std::string& title, const std::string& content, bool hasMore);

    Ref<TLBImageView> imgvOp;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labContent;
    Ref<TLBImageView> imgvMore;
};

// The wallet's settings: opening or the bound cards (counted by the limit reply on every appearance), the masked
// phone, the pay password, the gesture lock and the help page. Main thread.
class TLFWQDSetVC : public SBViewController {
    TULO_OBJECT(TLFWQDSetVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void req_URL_CheckCard_Request();
    void jumpToCardManagerVC();
    void jumpKHOrAddCardVC();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The row's icon, title, value and arrow.
    struct Row {
        std::string icon;
        std::string title;
        std::string content;
        bool hasMore;
    };
    Row rowAt(long section, long row) const;

    Ref<TLMWQDHomeMod> modWQDInf;
    bool isHasWQD { false };
    long long intCardLimit { 0 };
    Ref<TLRWQDCheckLimitCardRequest> reqCheckCard;
    std::string strPageName { "稳钱袋:设置" };
};

// The gesture lock's switch and its change: turning it on goes through the lock screen, turning it off and changing
// the gesture behind the pay password, checked by the service. Main thread.
class TLFWQDSetShouShiVC : public SBViewController, public GestureSecretBackDelegate, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFWQDSetShouShiVC, SBViewController)
public:
    // The pay-password alert's kinds.
    static constexpr long kindSwitchOff = 1;
    static constexpr long kindChange = 2;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void switchValueChanged(UIControl& sender);
    void getAlertViewOfPayMM(long kind);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void req_URL_CheckPayMMWith(const std::string& password, long kind);
    void inputWrongSecret(const Json& reply);
    void btnResetPayMM(UIControl& sender);
    void changeSwitch();
    void succeedSetSecret() override;
    void succeedInputSecret() override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLCSwitch> swit;
    Ref<NSObject> reqCheckPayMM;
    Ref<TLCusomAlertView> alertSwitch;

private:
    void showAlertError(const std::string& text);
    void closeAlert();
    void presentLock(bool reset);
};
