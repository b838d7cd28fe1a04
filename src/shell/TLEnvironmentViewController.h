#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <string>
#include <vector>

class TLRGetAddressIP;
class TLRUpGrade;
class UITextField;

// The developer hub ("Debug设置"): the version check against the upgrade service, the forced-version switch,
// the local log, the polling screen, the push token, the device id, the channel, the font list and the
// choice of the service environment, which ends the app so that the next start uses it. Main thread.
class TLEnvironmentViewController final : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLEnvironmentViewController, SBViewController)
public:
    static constexpr long tokenAlertTag = 1;
    static constexpr long udidAlertTag = 2;
    static constexpr long environmentAlertTag = 3;
    static constexpr long versionAlertTag = 4;

    ~TLEnvironmentViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickChangeAppVersion(UIControl&);
    void btnClickUpdate(UIControl&);
    // The four buttons of the last row of the first section, by tag 0 to 3.
    void btnClickFunc(UIControl& sender);
    void req_addressIp_URL(const std::string& version);
    void req_upGrade_URL(const std::string& version);
    void textFieldDidChange(UIControl& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 2; }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string versionStr;
    std::vector<std::string> aryTestMode { "", "藏经阁(神圣不可侵犯)", "Test轮询生产ip(间隔10秒)", "" };
    Ref<TLRGetAddressIP> reqAddressIp;
    Ref<TLRUpGrade> reqUpGrade;
    Ref<UITextField> versionField;

private:
    void back(UIControl&);
    void pushScreen(const Ref<UIViewController>& screen);
    // An alert without title with "算了吧" and "拷一份吧"; the copy takes `copied`.
    void showCopyAlert(const std::string& shown, long tag);
    std::string _copyText;
};
