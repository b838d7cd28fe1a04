#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLMZCNoticeInfoModel;
class TLRZCNoticeRequest;

// The crowdfunding notices ("公告"): the current winners' announcements, ten a page with pull-down and pull-up;
// "往期中奖" opens the past winners. Entries are information only. Main thread.
class TLFZCNoticeVC : public SBViewController {
    TULO_OBJECT(TLFZCNoticeVC, SBViewController)
public:
    ~TLFZCNoticeVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void initNavView();
    void initMainViews();

    // The period the screen asks for: "010" the current announcements.
    virtual std::string period() const { return "010"; }

    void req_URL_Notice(long loadingKind);
    void reqSucc_URL_Notice();
    void reqFail_URL_Notice();
    void didBeginLoadData(PullRefreshView& view) override;
    void btnClickBack(UIControl& sender);
    void btnRightClick(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMZCNoticeInfoModel>> maryNotice;
    Ref<TLRZCNoticeRequest> reqNotice;
    unsigned long intReqCurrentPage { 1 };

private:
    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};

// The past winners ("往期中奖"): the same list for earlier periods ("020"), without the right button.
class TLFZCPastWinNoticeVC : public TLFZCNoticeVC {
    TULO_OBJECT(TLFZCPastWinNoticeVC, TLFZCNoticeVC)
public:
    void initNavView() override;
    std::string period() const override { return "020"; }
};
