#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBTableView;
class TLFZXKFGetManYiDuRequest;

// The satisfaction options of a company as a list, loaded once when the view is made (the saved options when the
// load fails); a tap hands the option to the owner, who submits it and closes the sheet. Main thread.
class TLFZXKFCommentView final : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFZXKFCommentView, UIView)
public:
    ~TLFZXKFCommentView() override;

    void initWithFrame(const CGRect& frame, const std::string& companyId);
    using UIView::initWithFrame;
    void setBlockSelect(std::function<void(const Json& option)> block) { blockSelect = std::move(block); }

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strCompmayId;
    Ref<TLFZXKFGetManYiDuRequest> reqMmanYiDu;
    Json aryDataSourse = Json::array();
    Ref<TLBTableView> tabvList;
    std::function<void(const Json& option)> blockSelect;

private:
    void loadOptions();
};
