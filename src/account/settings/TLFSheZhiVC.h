#pragma once

#include "src/account/settings/TLPushSwitchVC.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>
#include <vector>

class SBRequest;
class TLBImageView;

// The account centre's settings: account security, traffic saving, the cache, the new-message switch, about,
// help and feedback, the rating prompt, the hotline and, while logged in, the logout. Its delegate (the account
// tab) answers "LoginOut".
class TLFSheZhiVC : public TLPushSwitchVC, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFSheZhiVC, TLPushSwitchVC)
public:
    static constexpr const char* trafficSavingKey = "isOpenShengliuLiang";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 44; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void switchChangeImage(UIControl& sender);
    // The footer follows the login state.
    void UpdateLogoutLogic();
    void btnClickLogout(UIControl&);
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override;
    void btnClose(UIControl&);
    // The local logout and the request that tells the store, in the order the session cookie needs.
    void logout();

    WeakRef<NSObject> delegate;
    std::vector<std::vector<std::string>> aryShow;
    Ref<UIView> viewLogout;
    Ref<TLCSwitch> swtImageQuality;
    Ref<TLBImageView> imgvPhone;
    Ref<SBRequest> reqLogOut;

protected:
    bool isSettingsScreen() const override { return true; }

private:
    void clearCache();
    void showRatingPrompt();
    void pushScreen(const char* className, const std::string& source = {});
    Ref<TLCusomAlertView> _ratingPrompt;
    WeakRef<UIAlertView> _logoutAlert;
};
