#pragma once

#include "src/ui/base/SBViewController.h"

#include <vector>

class TLFMTWuLiuRequest;
class TLMMTWuLiuListModel;

// The logistics messages ("物流信息"): the user's recent shipping events; a tapped one opens the tracking of its
// shipping group. Loaded once, and again only from the no-network view's retry. Main thread.
class TLFMTWuLiuVC : public SBViewController {
    TULO_OBJECT(TLFMTWuLiuVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void req_URL_XiaoxiWuLiu();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLFMTWuLiuRequest> reqWuLiu;
    std::vector<Ref<TLMMTWuLiuListModel>> maryWuliu;
    Ref<TLMMTWuLiuListModel> modelList;
};
