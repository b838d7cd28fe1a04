#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include <vector>

class TLFHYMTXXYouHuiRequest;
class TLMHYMTXXYouHuiListModel;
class TLBLabel;

// The promotion messages ("优惠促销") the push host keeps for this device, as cards, page by page; a tapped card
// opens its target as its push would. Main thread.
class TLFHYMTXXYouHuiVC : public SBViewController {
    TULO_OBJECT(TLFHYMTXXYouHuiVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void req_URL_HYYouhui();
    void didBeginLoadData(PullRefreshView& view) override;
    void btnClickBack(UIControl& sender);
    // The push payload a card opens: its content as a JSON object ("spid" and "spt" copied up from "sP").
    static Json pushPayload(const std::string& content);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLFHYMTXXYouHuiRequest> reqYouhui;
    long long intCurrentPage { 1 };
    std::vector<Ref<TLMHYMTXXYouHuiListModel>> maryYouhui;
    Ref<TLMHYMTXXYouHuiListModel> modelList;
    Ref<TLBLabel> labTime;

private:
    // Held while a page is on its way: a pull-up meanwhile would ask past the page still coming.
    TLBTapGuard _pageGuard;
};
