#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBTableView;
class TLFZXKFGetUsualWordRequest;

// The common questions of the customer service as a list, loaded once when the view is made (the cached list when
// the load fails); a tap hands the question's text to the owner. Main thread.
class TLFZXKFUsualWordView final : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFZXKFUsualWordView, UIView)
public:
    ~TLFZXKFUsualWordView() override;

    // The foot (points) stays free below the table.
    void initWithFrame(const CGRect& frame, double footHeight);
    using UIView::initWithFrame;

    void setBlockSelect(std::function<void(const std::string& question)> block) { blockSelect = std::move(block); }

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLBTableView> tabvList;
    Json aryData = Json::array();
    Ref<TLFZXKFGetUsualWordRequest> reqUsualWord;
    double fltFootHeight { 0 };
    std::function<void(const std::string& question)> blockSelect;
};
