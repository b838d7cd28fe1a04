#pragma once

#include "src/chat/core/TLFZXKFBaseVC.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>
#include <vector>

class TLCSwitch;
class UIControl;

// A row of the chat settings: its title in the text label.
class TLFChatSetCell final : public SBTableViewCell {
    TULO_OBJECT(TLFChatSetCell, SBTableViewCell)
public:
    void setStrId(const std::string& title);
    std::string strId;
};

// "设置" of the customer-service list: whether the system lets the app post notifications, whether a new chat
// message sounds and vibrates (stored at once), and emptying the conversation list or all local chat messages
// after a confirmation. Main thread.
class TLFZXKFChatSetVC final : public TLFZXKFBaseVC, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFZXKFChatSetVC, TLFZXKFBaseVC)
public:
    static constexpr long clearListTag = 3720201;
    static constexpr long clearMessagesTag = 3720202;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void soundSwitchChanged(UIControl& sender);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 43.5; }
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 35; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<std::vector<std::string>> aryShow;
    bool isSound { true };
    bool isShake { true };
    std::string strPageName;
    Ref<TLCSwitch> switchSound;
    Ref<TLCSwitch> switchShake;
    Ref<TLCusomAlertView> viewClearAlert;
};
