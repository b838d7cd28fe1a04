#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLMZCOrderTrackInfoModel;
class TLRZCOrderTrackRequest;

// "订单跟踪": the delivery history of one support order as a timeline, newest first, read once on opening; a
// failure offers a retry. Main thread.
class TLFZCOrderTrackVC : public SBViewController {
    TULO_OBJECT(TLFZCOrderTrackVC, SBViewController)
public:
    ~TLFZCOrderTrackVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void req_URL_OrderTrack();
    void reqSucc_URL_OrderTrack(TLRZCOrderTrackRequest& request);
    void reqFail_URL_OrderTrack(TLRZCOrderTrackRequest& request);
    void btnClickBack(UIControl&);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::string strOrderNo;
    Ref<TLRZCOrderTrackRequest> reqOrderTrack;
    std::vector<Ref<TLMZCOrderTrackInfoModel>> maryOderTrack;
};
