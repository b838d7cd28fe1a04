#pragma once

#include "src/chat/core/TLFZXKFBaseVC.h"
#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLFZXKFGetOperationRequest;
class UILabel;

// A row of the consultation types: the skill group's name and description.
class TLDChatOperationTeamCell final : public SBTableViewCell {
    TULO_OBJECT(TLDChatOperationTeamCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContentModel(const Json& team);

    Ref<UILabel> labTitle;
    Ref<UILabel> labBiref;
    // "" when the group has no "skillId".
    std::string strOperationId;
};

// The choice of a consultation type (a skill group of the call centre) before a call-centre chat: the choice goes
// into the call centre's conversation ext, then a new chat opens (enumFromVC 1) or the chat below asks for an agent
// of that group. Main thread.
class TLFZXKFChatOperationTeamVC final : public TLFZXKFBaseVC {
    TULO_OBJECT(TLFZXKFChatOperationTeamVC, TLFZXKFBaseVC)
public:
    ~TLFZXKFChatOperationTeamVC() override;

    // "1" every group, "2" the partial list.
    std::string strPart;
    unsigned long long enumFromVC { 0 };
    Json dicGoodsInfo;
    std::string strPageName;
    Json aryOperationTeams = Json::array();

    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

private:
    void requestTeams();

    Ref<TLFZXKFGetOperationRequest> _reqOperation;
};
