#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLBaseDataRequest;
class TLRQHOrderTrackRequest;

// "订单跟踪": the delivery history of a QianHe order (enumTraceType 0) or of a one-yuan draw order (1) as a time
// line, newest entry first. The draw's request is reached by its class name. The opener sets strOrderNo and
// enumTraceType. Main thread.
class TLFQHOrederTrackVC : public SBViewController {
    TULO_OBJECT(TLFQHOrederTrackVC, SBViewController)
public:
    ~TLFQHOrederTrackVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void req_URL_QH_TrackRequest();
    void req_URL_OS_TrackRequest();
    void reqSucc_URL_QH_TrackRequest(TLRQHOrderTrackRequest& request);
    void reqFail_URL_QH_TrackRequest(TLRQHOrderTrackRequest& request);
    void reqSucc_URL_OS_TrackRequest(TLBaseDataRequest& request);
    void reqFail_URL_OS_TrackRequest(TLBaseDataRequest& request);
    void btnClickBack(UIControl& sender);
    // The entries of the screen's kind, as (statusDate, text).
    std::vector<std::pair<std::string, std::string>> entries() const;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strOrderNo;
    long long enumTraceType { 0 };
    Ref<TLRQHOrderTrackRequest> reqQHTrack;
    // A TLRJROneSnatchTraceRequest.
    Ref<TLBaseDataRequest> reqOSTrack;

private:
    void showEntriesOrEmpty();
};
